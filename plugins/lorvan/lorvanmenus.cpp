#include "lorvanmenus.h"

MenuAnalysisLorvan::MenuAnalysisLorvan(QWidget *parent)
    : MenuPaletteScaleHost(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisLorvan"));
    auto *palette = new MenuPaletteLorvan(this);
    auto *scale = new MenuScaleLorvan(this);
    adoptPopups(palette, scale);
    // the pop-ups' 8-bit choices go on as int
    connect(palette, &MenuPaletteLorvan::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(scale, &MenuScaleLorvan::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
}

// ---------------------------------------------------------------------------

MenuCentreLorvan::MenuCentreLorvan(QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QStringLiteral("MenuCentreLorvan"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::MarkStrip;
    form.context = "MenuCentreLorvan";
    form.folder = QStringLiteral(":/lorvanres");
    form.size = QSize(52, 190);
    form.fixedSize = true;
    form.entries = {{"centreTem", "ic_cent.png", QT_TRANSLATE_NOOP("MenuCentreLorvan", "中心点"), CentreMark},
                    {"maxTem", "ic_maxt.png", QT_TRANSLATE_NOOP("MenuCentreLorvan", "高温点"), MaxMark},
                    {"minTem", "ic_mint.png", QT_TRANSLATE_NOOP("MenuCentreLorvan", "低温点"), MinMark},
                    {"textTem", "ic_numt.png", QT_TRANSLATE_NOOP("MenuCentreLorvan", "温度值"), ValueTextMark}};
    buildForm(form);
}

void MenuCentreLorvan::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuCentreLorvan::setCentreFlag(bool pos, bool max, bool min, bool text)
{
    setMarkFlags(pos, max, min, text);
}

void MenuCentreLorvan::setCenterSingleFlag(uchar markType, bool flag)
{
    if (markType <= 3)
        storeMarkFlag(int(markType), flag);
}

void MenuCentreLorvan::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

// ---------------------------------------------------------------------------

MenuPaletteLorvan::MenuPaletteLorvan(QWidget *parent)
    : MenuPalettePopup(parent)
{
    setObjectName(QStringLiteral("MenuPaletteLorvan"));
}

// ---------------------------------------------------------------------------

MenuScaleLorvan::MenuScaleLorvan(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleLorvan"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::DropDown;
    form.context = "MenuScaleLorvan";
    form.folder = QStringLiteral(":/lorvanres");
    form.size = QSize(234, 232);
    form.innerName = "scaleMenu";
    form.innerHeight = 224;
    form.entryHeight = 0; // the entries keep their own height and share the panel
    form.entries = {{"scaleAuto", "ic_scaleauto.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "比例等温"), 1},
                    {"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "向下等温"), 2},
                    {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "向上等温"), 3},
                    {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "区间等温"), 4},
                    {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "手动等温"), 5}};
    buildDropDown(form);
}

void MenuScaleLorvan::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}
