#include "obranomenus.h"

namespace {

MenuForms::Form obranoForm(MenuForms::Kind kind, const char *context, QSize size)
{
    MenuForms::Form form;
    form.kind = kind;
    form.context = context;
    form.folder = QStringLiteral(":/obranores");
    form.size = size;
    return form;
}

} // namespace

// ---------------------------------------------------------------------------

MenuImageObrano::MenuImageObrano(QWidget *parent)
    : MenuSelectionBase(parent)
{
    MenuForms::Form form = obranoForm(MenuForms::Kind::ImageBar, "MenuImageObrano", QSize(190, 58));
    // the visible picture is mode 0 in this family
    form.entries = {{"imageHot", "ic_hotimg.png", QT_TRANSLATE_NOOP("MenuImageObrano", "热成像"), 1},
                    {"imageWhite", "ic_vimg.png", QT_TRANSLATE_NOOP("MenuImageObrano", "可见光"), 0},
                    {"imageFuse", "ic_fuseimg.png", QT_TRANSLATE_NOOP("MenuImageObrano", "融合图"), 2},
                    {"imagePip", "ic_pip.png", QT_TRANSLATE_NOOP("MenuImageObrano", "画中画"), 3}};
    buildForm(form);
}

void MenuImageObrano::emitChoice(int id)
{
    emit imageSignal(uchar(id));
}

// ---------------------------------------------------------------------------

MenuPaletteObrano::MenuPaletteObrano(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuPaletteObrano"));
    MenuForms::Form form = obranoForm(MenuForms::Kind::DropDown, "MenuPaletteObrano", QSize(220, 320));
    form.innerName = "paletteMenu";
    form.swatches = true;
    form.entries = {{"whitehot", "ic_whitehot_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "白热"), 0},
                    {"redhot", "ic_redhot_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "红热"), 1},
                    {"iron", "ic_iron_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "铁红"), 2},
                    {"blackhot", "ic_blackhot_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "黑热"), 3},
                    {"rain_bowhc", "ic_rainhc_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "高彩虹"), 4},
                    {"lava", "ic_lava_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "熔岩"), 5},
                    {"rain_bow", "ic_rain_menu.png", QT_TRANSLATE_NOOP("MenuPaletteObrano", "彩虹"), 6}};
    buildDropDown(form);
}

void MenuPaletteObrano::emitChoice(int id)
{
    emit colorSignal(uchar(id));
}

// ---------------------------------------------------------------------------

MenuScaleObrano::MenuScaleObrano(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleObrano"));
    MenuForms::Form form = obranoForm(MenuForms::Kind::DropDown, "MenuScaleObrano", QSize(234, 232));
    form.innerName = "scaleMenu";
    form.innerHeight = 224;
    form.entries = {{"scaleAGC", "ic_scaleagc.png", QT_TRANSLATE_NOOP("MenuScaleObrano", "自动等温"), 1},
                    {"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleObrano", "向下等温"), 2},
                    {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleObrano", "向上等温"), 3},
                    {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleObrano", "区间等温"), 4},
                    {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleObrano", "手动等温"), 5}};
    buildDropDown(form);
}

void MenuScaleObrano::emitChoice(int id)
{
    emit scaleSignal(uchar(id));
}

// ---------------------------------------------------------------------------

MenuAnalysisObrano::MenuAnalysisObrano(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    auto *palette = new MenuPaletteObrano(this);
    auto *scale = new MenuScaleObrano(this);
    MenuForms::Form form = obranoForm(MenuForms::Kind::Host, "MenuAnalysisObrano", QSize(122, 58));
    form.entries = {{"menupalette", "ic_color.png", QT_TRANSLATE_NOOP("MenuAnalysisObrano", "色板切换")},
                    {"menuscale", "ic_scale.png", QT_TRANSLATE_NOOP("MenuAnalysisObrano", "色条工具")}};
    buildForm(form, palette, scale);
    connect(palette, &MenuPaletteObrano::colorSignal, this, &MenuAnalysisObrano::colorSignal);
    connect(scale, &MenuScaleObrano::scaleSignal, this, &MenuAnalysisObrano::scaleSignal);
}

// ---------------------------------------------------------------------------

MenuMarkObrano::MenuMarkObrano(QWidget *parent)
    : MenuMarkBase(parent)
{
    MenuForms::Form form = obranoForm(MenuForms::Kind::MarkStrip, "MenuMarkObrano", QSize(52, 144));
    form.entries = {{"centreTem", "ic_cent.png", QT_TRANSLATE_NOOP("MenuMarkObrano", "中心点"), CentreMark},
                    {"maxTem", "ic_maxt.png", QT_TRANSLATE_NOOP("MenuMarkObrano", "高温点"), MaxMark},
                    {"minTem", "ic_mint.png", QT_TRANSLATE_NOOP("MenuMarkObrano", "低温点"), MinMark}};
    buildForm(form);
}

void MenuMarkObrano::setMarkFlags(bool centerFlag, bool maxFlag, bool minFlag)
{
    MenuMarkBase::setMarkFlags(centerFlag, maxFlag, minFlag, markFlag(ValueTextMark));
}

void MenuMarkObrano::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 2)
        setMarkFocus(int(markType), isChecked);
}

void MenuMarkObrano::emitMark(int markType, bool isShow)
{
    emit markSignal(uchar(markType), isShow);
}

// ---------------------------------------------------------------------------

MenuToolObrano::MenuToolObrano(QWidget *parent)
    : MenuToolBase(parent)
{
    MenuForms::Form form = obranoForm(MenuForms::Kind::ToolStrip, "MenuToolObrano", QSize(52, 282));
    form.entries = {{"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolObrano", "点 (P)"), PointTool,
                     QT_TRANSLATE_NOOP("MenuToolObrano", "P")},
                    {"line", "ic_linetool.png", QT_TRANSLATE_NOOP("MenuToolObrano", "线 (L)"), LineTool,
                     QT_TRANSLATE_NOOP("MenuToolObrano", "L")},
                    {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolObrano", "矩形 (R)"), RectTool,
                     QT_TRANSLATE_NOOP("MenuToolObrano", "R")},
                    {"circle", "ic_circletool.png", QT_TRANSLATE_NOOP("MenuToolObrano", "圆形 (C)"), CircleTool,
                     QT_TRANSLATE_NOOP("MenuToolObrano", "C")},
                    {"diff", "ic_difftool.png", QT_TRANSLATE_NOOP("MenuToolObrano", "区域对比"), DiffTool},
                    {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolObrano", "删除 (Delete)"), DeleteTool,
                     QT_TRANSLATE_NOOP("MenuToolObrano", "Del")}};
    buildForm(form);
}

void MenuToolObrano::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
