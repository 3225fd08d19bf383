/*
 * Lays out six tool buttons from one table, which pairs a button's object name with the base class
 * slot its click runs. The constructor creates the buttons first, then calls retranslate, which
 * finds them again by name to set their texts. The texts must therefore stand in the same order as
 * the table.
 */
#include "menutoolressik.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
struct Entry
{
    const char *name;
    void (MenuToolBase::*slot)();
};
const Entry kEntries[] = {
    {"point", &MenuToolBase::on_point_clicked}, {"line", &MenuToolBase::on_line_clicked},
    {"circle", &MenuToolBase::on_circle_clicked}, {"rect", &MenuToolBase::on_rect_clicked},
    {"diff", &MenuToolBase::on_diff_clicked}, {"del", &MenuToolBase::on_del_clicked},
};
} // namespace

MenuToolRessik::MenuToolRessik(QWidget *parent)
    : MenuToolBase(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Entry &entry : kEntries) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(entry.name));
        button->setFixedSize(36, 30);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, entry.slot);
    }
    retranslate();
}

void MenuToolRessik::retranslate()
{
    const QString texts[] = {tr("点"), tr("线"), tr("圆形"), tr("矩形"), tr("对比"), tr("删除")};
    int i = 0;
    for (const Entry &entry : kEntries) {
        if (auto *button = findChild<QToolButton *>(QLatin1String(entry.name)))
            button->setText(texts[i]);
        // Counts on even when a button is not found, so the later texts stay with their own
        // entries.
        ++i;
    }
}
