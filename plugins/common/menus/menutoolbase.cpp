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

void MenuToolBase::wireNamedEntries()
{
    static const struct {
        const char *name;
        ToolChoice tool;
    } entries[] = {{"point", PointTool}, {"line", LineTool},     {"circle", CircleTool}, {"rect", RectTool},
                   {"diff", DiffTool},   {"del", DeleteTool}, {"clear", ClearTools}};
    for (const auto &entry : entries) {
        if (auto *button = findChild<QAbstractButton *>(QString::fromLatin1(entry.name))) {
            const int tool = entry.tool;
            connect(button, &QAbstractButton::clicked, this, [this, tool] { emitTool(tool); });
        }
    }
}
