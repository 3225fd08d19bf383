#include "sharedmenuforms.h"

#include "menutoolbase.h"

namespace MenuForms {

Form toolStrip(const QString &folder)
{
    Form form;
    form.kind = Kind::ToolStrip;
    form.context = "MenuToolStrip";
    form.folder = folder;
    form.size = QSize(52, 277);
    form.spacing = 5;
    form.entries = {
        {"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolStrip", "点 (P)"), MenuToolBase::PointTool,
         QT_TRANSLATE_NOOP("MenuToolStrip", "P")},
        {"line", "ic_linetool.png", QT_TRANSLATE_NOOP("MenuToolStrip", "线 (L)"), MenuToolBase::LineTool,
         QT_TRANSLATE_NOOP("MenuToolStrip", "L")},
        {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolStrip", "矩形 (R)"), MenuToolBase::RectTool,
         QT_TRANSLATE_NOOP("MenuToolStrip", "R")},
        {"circle", "ic_circletool.png", QT_TRANSLATE_NOOP("MenuToolStrip", "圆形 (C)"), MenuToolBase::CircleTool,
         QT_TRANSLATE_NOOP("MenuToolStrip", "C")},
        {"diff", "ic_difftool.png", QT_TRANSLATE_NOOP("MenuToolStrip", "区域对比"), MenuToolBase::DiffTool},
        {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolStrip", "删除 (Delete)"), MenuToolBase::DeleteTool,
         QT_TRANSLATE_NOOP("MenuToolStrip", "Del")}};
    return form;
}

Form imageBar(const QString &folder)
{
    Form form;
    form.kind = Kind::ImageBar;
    form.context = "MenuImageBar";
    form.folder = folder;
    form.size = QSize(190, 58);
    form.fixedSize = true;
    form.entries = {{"imageHot", "ic_hotimg.png", QT_TRANSLATE_NOOP("MenuImageBar", "热成像"), 0},
                    {"imageWhite", "ic_vimg.png", QT_TRANSLATE_NOOP("MenuImageBar", "可见光"), 1},
                    {"imageFuse", "ic_fuseimg.png", QT_TRANSLATE_NOOP("MenuImageBar", "融合图"), 2},
                    {"imagePip", "ic_pip.png", QT_TRANSLATE_NOOP("MenuImageBar", "画中画"), 3}};
    return form;
}

} // namespace MenuForms
