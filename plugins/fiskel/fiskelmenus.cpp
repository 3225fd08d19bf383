#include "fiskelmenus.h"

#include <QAbstractButton>
#include <QToolButton>

namespace {

const QString FiskelFolder = QStringLiteral(":/fiskelres");

MenuForms::Form fiskelForm(MenuForms::Kind kind, const char *context, QSize size)
{
    MenuForms::Form form;
    form.kind = kind;
    form.context = context;
    form.folder = FiskelFolder;
    form.size = size;
    return form;
}

} // namespace

// ---------------------------------------------------------------------------

MenuImageFiskel::MenuImageFiskel(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImageFiskel"));
    MenuForms::Form form = fiskelForm(MenuForms::Kind::ImageBar, "MenuImageFiskel", QSize(190, 58));
    form.entries = {{"imageHot", "ic_hotimg.png", QT_TRANSLATE_NOOP("MenuImageFiskel", "热成像"), 0},
                    {"imageWhite", "ic_vimg.png", QT_TRANSLATE_NOOP("MenuImageFiskel", "可见光"), 1},
                    {"imageFuse", "ic_fuseimg.png", QT_TRANSLATE_NOOP("MenuImageFiskel", "融合图"), 2},
                    {"imagePip", "ic_pip.png", QT_TRANSLATE_NOOP("MenuImageFiskel", "画中画"), 3}};
    buildForm(form);
}

void MenuImageFiskel::emitChoice(int id)
{
    emit imageSignal(id);
}

// ---------------------------------------------------------------------------

MenuPaletteFiskel::MenuPaletteFiskel(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuPaletteFiskel"));
    MenuForms::Form form = fiskelForm(MenuForms::Kind::DropDown, "MenuPaletteFiskel", QSize(220, 320));
    form.innerName = "paletteMenu";
    form.swatches = true;
    form.entries = {{"whitehot", "ic_whitehot_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "白热"), 0},
                    {"redhot", "ic_redhot_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "红热"), 1},
                    {"iron", "ic_iron_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "铁红"), 2},
                    {"blackhot", "ic_blackhot_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "黑热"), 3},
                    {"rain_bowhc", "ic_rainhc_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "高彩虹"), 4},
                    {"lava", "ic_lava_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "熔岩"), 5},
                    {"rain_bow", "ic_rain_menu.png", QT_TRANSLATE_NOOP("MenuPaletteFiskel", "彩虹"), 6}};
    buildDropDown(form);
}

void MenuPaletteFiskel::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}

// ---------------------------------------------------------------------------

MenuScaleFiskel::MenuScaleFiskel(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleFiskel"));
    MenuForms::Form form = fiskelForm(MenuForms::Kind::DropDown, "MenuScaleFiskel", QSize(220, 232));
    form.innerName = "scaleMenu";
    form.innerHeight = 224;
    form.swatches = true;
    form.entries = {{"scaleAuto", "ic_scaleauto.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "比例等温"), 1},
                    {"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "向下等温"), 2},
                    {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "向上等温"), 3},
                    {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "区间等温"), 4},
                    {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleFiskel", "手动等温"), 5}};
    buildDropDown(form);
}

void MenuScaleFiskel::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}

// ---------------------------------------------------------------------------

MenuAnalysisFiskel::MenuAnalysisFiskel(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisFiskel"));
    m_palette = new MenuPaletteFiskel(this);
    m_scale = new MenuScaleFiskel(this);
    MenuForms::Form form = fiskelForm(MenuForms::Kind::Host, "MenuAnalysisFiskel", QSize(104, 58));
    form.entries = {{"menupalette", "ic_color.png", QT_TRANSLATE_NOOP("MenuAnalysisFiskel", "色板切换")},
                    {"menuscale", "ic_scale.png", QT_TRANSLATE_NOOP("MenuAnalysisFiskel", "色条工具")}};
    buildForm(form, m_palette, m_scale);
    connect(m_palette, &MenuPaletteFiskel::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(m_scale, &MenuScaleFiskel::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
    // the colour-scale mode is not offered in this window; its drop-down
    // still follows the window's focus calls
    scaleButton()->hide();
}

// ---------------------------------------------------------------------------

MenuCentreFiskel::MenuCentreFiskel(QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QStringLiteral("MenuCentreFiskel"));
    MenuForms::Form form = fiskelForm(MenuForms::Kind::MarkStrip, "MenuCentreFiskel", QSize(52, 190));
    form.entries = {{"centreTem", "ic_cent.png", QT_TRANSLATE_NOOP("MenuCentreFiskel", "中心点"), CentreMark},
                    {"maxTem", "ic_maxt.png", QT_TRANSLATE_NOOP("MenuCentreFiskel", "高温点"), MaxMark},
                    {"minTem", "ic_mint.png", QT_TRANSLATE_NOOP("MenuCentreFiskel", "低温点"), MinMark},
                    {"textTem", "ic_numt.png", QT_TRANSLATE_NOOP("MenuCentreFiskel", "温度值"), ValueTextMark}};
    buildForm(form);
}

void MenuCentreFiskel::setCentreFlag(bool pos, bool max, bool min, bool text)
{
    setMarkFlags(pos, max, min, text);
}

void MenuCentreFiskel::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuCentreFiskel::setCenterSingleFlag(uchar markType, bool flag)
{
    if (markType > 3)
        return;
    QAbstractButton *button = markButton(markType);
    const bool checked = button && button->isChecked();
    setMarkFocus(markType, flag);
    if (button)
        button->setChecked(checked);
}

void MenuCentreFiskel::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

// ---------------------------------------------------------------------------

MenuToolFiskel::MenuToolFiskel(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolFiskel"));
    MenuForms::Form form = fiskelForm(MenuForms::Kind::ToolStrip, "MenuToolFiskel", QSize(52, 136));
    form.spacing = 4;
    form.margin = 4;
    form.entries = {{"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "点"), PointTool},
                    {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "矩形"), RectTool},
                    {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolFiskel", "删除"), DeleteTool,
                     QT_TRANSLATE_NOOP("MenuToolFiskel", "Del")}};
    buildForm(form);
}

void MenuToolFiskel::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
