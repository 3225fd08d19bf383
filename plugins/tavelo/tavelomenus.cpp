#include "tavelomenus.h"

MenuMarkTavelo::MenuMarkTavelo(QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QStringLiteral("MenuMarkTavelo"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::MarkStrip;
    form.context = "MenuMarkTavelo";
    form.folder = QStringLiteral(":/tavelores");
    form.size = QSize(52, 190);
    form.fixedSize = true;
    form.entries = {{"centreTem", "ic_cent.png", QT_TRANSLATE_NOOP("MenuMarkTavelo", "中心点"), CentreMark},
                    {"maxTem", "ic_maxt.png", QT_TRANSLATE_NOOP("MenuMarkTavelo", "高温点"), MaxMark},
                    {"minTem", "ic_mint.png", QT_TRANSLATE_NOOP("MenuMarkTavelo", "低温点"), MinMark},
                    {"textTem", "ic_numt.png", QT_TRANSLATE_NOOP("MenuMarkTavelo", "温度值"), ValueTextMark}};
    buildForm(form);
}

void MenuMarkTavelo::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuMarkTavelo::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

// ---------------------------------------------------------------------------

MenuOtherTavelo::MenuOtherTavelo(QWidget *parent)
    : MenuPaletteScaleHost(parent)
{
    setObjectName(QStringLiteral("MenuOtherTavelo"));
    auto *palette = new MenuPaletteTavelo(this);
    auto *scale = new MenuScaleTavelo(this);
    adoptPopups(palette, scale);
    connect(palette, &MenuPaletteTavelo::colorSignal, this, &MenuOtherTavelo::colorSignal);
    connect(scale, &MenuScaleTavelo::scaleSignal, this, &MenuOtherTavelo::scaleSignal);
}

// ---------------------------------------------------------------------------

MenuPaletteTavelo::MenuPaletteTavelo(QWidget *parent)
    : MenuPalettePopup(parent)
{
    setObjectName(QStringLiteral("MenuPaletteTavelo"));
}

// ---------------------------------------------------------------------------

MenuScaleTavelo::MenuScaleTavelo(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleTavelo"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::DropDown;
    form.context = "MenuScaleTavelo";
    form.folder = QStringLiteral(":/tavelores");
    form.size = QSize(234, 276);
    form.innerName = "scaleMenu";
    form.innerHeight = 268;
    form.entryHeight = 0; // the entries keep their own height and share the panel
    form.entries = {{"scaleAGC", "ic_scaleagc.png", QT_TRANSLATE_NOOP("MenuScaleTavelo", "自动等温"), 0},
                    {"scaleAuto", "ic_scaleauto.png", QT_TRANSLATE_NOOP("MenuScaleTavelo", "比例等温"), 1},
                    {"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleTavelo", "向下等温"), 2},
                    {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleTavelo", "向上等温"), 3},
                    {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleTavelo", "区间等温"), 4},
                    {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleTavelo", "手动等温"), 5}};
    buildDropDown(form);
}

void MenuScaleTavelo::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}
