#include "fiskelmenus.h"

namespace {

// The colour-scale drop-down's texts in its own context, for lupdate; the
// shared form translates its entries in that context.
[[maybe_unused]] const char *const ScaleTexts[] = {
    QT_TRANSLATE_NOOP("MenuScaleFiskel", "比例等温"), QT_TRANSLATE_NOOP("MenuScaleFiskel", "向下等温"),
    QT_TRANSLATE_NOOP("MenuScaleFiskel", "向上等温"), QT_TRANSLATE_NOOP("MenuScaleFiskel", "区间等温"),
    QT_TRANSLATE_NOOP("MenuScaleFiskel", "手动等温")};

// Its own tool strip: three entries, their texts without keys.
MenuForms::Form toolStrip()
{
    MenuForms::Form form = MenuForms::makeForm(MenuForms::Kind::ToolStrip, "MenuToolFiskel",
                                               QLatin1String(FiskelMenus.folder), QSize(52, 136));
    form.spacing = 4;
    form.margin = 4;
    form.entries = {{"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "点"), MenuToolBase::PointTool},
                    {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "矩形"), MenuToolBase::RectTool},
                    {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "删除"), MenuToolBase::DeleteTool,
                     QT_TRANSLATE_NOOP("MenuToolFiskel", "Del")}};
    return form;
}

} // namespace

MenuToolFiskel::MenuToolFiskel(QWidget *parent)
    : ToolStripMenu("MenuToolFiskel", toolStrip(), parent)
{
}
