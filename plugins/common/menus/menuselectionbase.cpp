#include "menuselectionbase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QEvent>

MenuSelectionBase::MenuSelectionBase(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
}

void MenuSelectionBase::initButtonGroup(std::initializer_list<Entry> entries)
{
    for (const Entry &entry : entries) {
        auto *button = findChild<QAbstractButton *>(QString::fromLatin1(entry.objectName));
        if (!button) {
            qWarning() << metaObject()->className() << "has no entry" << entry.objectName;
            continue;
        }
        m_group->addButton(button, entry.id);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &MenuSelectionBase::delImageBtnClicked);
}

QString MenuSelectionBase::checkedName() const
{
    const QAbstractButton *button = m_group->checkedButton();
    return button ? button->objectName() : QString();
}

void MenuSelectionBase::mainMenuSetFocus(const QString &name)
{
    if (name.isEmpty())
        return;
    const auto buttons = m_group->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->objectName() == name) {
            button->setChecked(true);
            return;
        }
    }
}

void MenuSelectionBase::delImageBtnClicked(int id)
{
    emitChoice(id);
}

void MenuSelectionBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}
