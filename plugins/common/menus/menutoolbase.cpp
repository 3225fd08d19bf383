#include "menutoolbase.h"

#include <QAbstractButton>
#include <QEvent>

MenuToolBase::MenuToolBase(QWidget *parent)
    : QWidget(parent)
{
}

QList<QAbstractButton *> MenuToolBase::buildForm(const MenuForms::Form &form)
{
    m_form = form;
    const QList<QAbstractButton *> buttons = MenuForms::build(this, form);
    for (int i = 0; i < buttons.size(); ++i) {
        const int tool = form.entries.at(size_t(i)).id;
        connect(buttons.at(i), &QAbstractButton::clicked, this, [this, tool] { emitTool(tool); });
    }
    MenuForms::translate(this, form);
    return buttons;
}

void MenuToolBase::retranslate()
{
    MenuForms::translate(this, m_form);
}

void MenuToolBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}
