#include "menuselectionbase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QLayout>
#include <QSet>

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
    fitEntries();
}

QList<QAbstractButton *> MenuSelectionBase::buildForm(const MenuForms::Form &form)
{
    m_form = form;
    const QList<QAbstractButton *> buttons = MenuForms::build(this, form);
    MenuForms::translate(this, form);
    for (int i = 0; i < buttons.size(); ++i)
        m_group->addButton(buttons.at(i), form.entries.at(size_t(i)).id);
    connect(m_group, &QButtonGroup::idClicked, this, &MenuSelectionBase::delImageBtnClicked);
    fitEntries();
    return buttons;
}

void MenuSelectionBase::retranslate()
{
    MenuForms::translate(this, m_form);
}

void MenuSelectionBase::fitEntries()
{
    ensurePolished();
    if (layout())
        layout()->activate();
    int grow = 0;
    const auto buttons = m_group->buttons();
    for (QAbstractButton *button : buttons) {
        button->ensurePolished();
        grow = qMax(grow, button->sizeHint().width() - button->width());
    }
    if (grow <= 0)
        return;
    // the entries' panels of a fixed width pass the added width on to them
    QSet<QWidget *> panels;
    for (QAbstractButton *button : buttons) {
        for (QWidget *w = button->parentWidget(); w && w != this; w = w->parentWidget())
            panels.insert(w);
    }
    for (QWidget *panel : qAsConst(panels)) {
        if (panel->minimumWidth() == panel->maximumWidth())
            panel->setFixedWidth(panel->width() + grow);
    }
    const int wanted = width() + grow;
    if (minimumWidth() == maximumWidth())
        setFixedWidth(wanted);
    else
        setMinimumWidth(wanted);
    resize(wanted, height());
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
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fitEntries();
    } else
        QWidget::changeEvent(event);
}
