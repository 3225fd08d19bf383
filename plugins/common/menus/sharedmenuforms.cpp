#include "sharedmenuforms.h"

#include "menumarkbase.h"
#include "menutoolbase.h"

namespace MenuForms {

Form toolStrip(const QString &folder)
{
    Form form = makeForm(Kind::ToolStrip, "MenuToolStrip", folder, QSize(52, 277));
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
    Form form = makeForm(Kind::ImageBar, "MenuImageBar", folder, QSize(190, 58));
    form.fixedSize = true;
    form.entries = {{"imageHot", "ic_hotimg.png", QT_TRANSLATE_NOOP("MenuImageBar", "热成像"), 0},
                    {"imageWhite", "ic_vimg.png", QT_TRANSLATE_NOOP("MenuImageBar", "可见光"), 1},
                    {"imageFuse", "ic_fuseimg.png", QT_TRANSLATE_NOOP("MenuImageBar", "融合图"), 2},
                    {"imagePip", "ic_pip.png", QT_TRANSLATE_NOOP("MenuImageBar", "画中画"), 3}};
    return form;
}

Form markStrip(const QString &folder)
{
    Form form = makeForm(Kind::MarkStrip, "MenuMarkStrip", folder, QSize(52, 190));
    form.fixedSize = true;
    form.entries = {
        {"centreTem", "ic_cent.png", QT_TRANSLATE_NOOP("MenuMarkStrip", "中心点"), MenuMarkBase::CentreMark},
        {"maxTem", "ic_maxt.png", QT_TRANSLATE_NOOP("MenuMarkStrip", "高温点"), MenuMarkBase::MaxMark},
        {"minTem", "ic_mint.png", QT_TRANSLATE_NOOP("MenuMarkStrip", "低温点"), MenuMarkBase::MinMark},
        {"textTem", "ic_numt.png", QT_TRANSLATE_NOOP("MenuMarkStrip", "温度值"), MenuMarkBase::ValueTextMark}};
    return form;
}

Form underOwnContext(Form form, const char *context)
{
    form.context = context;
    form.fixedSize = false;
    return form;
}

Form scaleDropDown(const QString &folder, DropDownEntries entries, const ScaleDropDownLook &look)
{
    using Automatic = ScaleDropDownLook::Automatic;
    const bool ownEntry = look.automatic == Automatic::Offered;
    // 44 pixels an entry: the list and its panel grow with the automatic mode's own entry
    Form form = makeForm(Kind::DropDown, look.context, folder, QSize(look.width, ownEntry ? 276 : 232));
    form.innerName = "scaleMenu";
    form.innerHeight = ownEntry ? 268 : 224;
    form.entryHeight = entries == DropDownEntries::Compact ? 0 : 40;
    form.swatches = look.pictures == ScaleDropDownLook::PicturesBehind;
    const Entry automatic{"scaleAGC", "ic_scaleagc.png", QT_TRANSLATE_NOOP("MenuScaleDropDown", "自动等温"), 0};
    if (ownEntry)
        form.entries.push_back(automatic);
    if (look.automatic == Automatic::InPlaceOfProportional)
        form.entries.push_back({automatic.objectName, automatic.iconFile, automatic.text, 1});
    else
        form.entries.push_back({"scaleAuto", "ic_scaleauto.png", QT_TRANSLATE_NOOP("MenuScaleDropDown", "比例等温"), 1});
    form.entries.insert(
        form.entries.end(),
        {{"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleDropDown", "向下等温"), 2},
         {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleDropDown", "向上等温"), 3},
         {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleDropDown", "区间等温"), 4},
         {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleDropDown", "手动等温"), 5}});
    return form;
}

Form paletteDropDown(DropDownEntries entries)
{
    Form form = makeForm(Kind::DropDown, "MenuPalettePopup", QStringLiteral(":/funscale"), QSize(220, 320));
    form.innerName = "paletteMenu";
    form.swatches = true;
    form.entryHeight = entries == DropDownEntries::Compact ? 0 : 40;
    form.entries = {{"whitehot", "ic_whitehot_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "白热"), 0},
                    {"redhot", "ic_redhot_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "红热"), 1},
                    {"iron", "ic_iron_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "铁红"), 2},
                    {"blackhot", "ic_blackhot_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "黑热"), 3},
                    {"rain_bowhc", "ic_rainhc_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "高彩虹"), 4},
                    {"lava", "ic_lava_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "熔岩"), 5},
                    {"rain_bow", "ic_rain_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "彩虹"), 6}};
    return form;
}

Form paletteScaleBar(int width)
{
    Form form = makeForm(Kind::Host, "MenuPaletteScaleHost", QStringLiteral(":/menus"), QSize(width, 58));
    form.entries = {{"menupalette", "ic_color.png", QT_TRANSLATE_NOOP("MenuPaletteScaleHost", "色板切换")},
                    {"menuscale", "ic_scale.png", QT_TRANSLATE_NOOP("MenuPaletteScaleHost", "色条工具")}};
    return form;
}

} // namespace MenuForms
