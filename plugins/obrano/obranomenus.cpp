#include "obranomenus.h"

namespace {

const QString Folder = QStringLiteral(":/obranores");

} // namespace

// ---------------------------------------------------------------------------

MenuImageObrano::MenuImageObrano(QWidget *parent)
    : MenuSelectionBase(parent)
{
    MenuForms::Form form = MenuForms::makeForm(MenuForms::Kind::ImageBar, "MenuImageObrano", Folder, QSize(190, 58));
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

MenuScaleObrano::MenuScaleObrano(QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QStringLiteral("MenuScaleObrano"));
    MenuForms::Form form = MenuForms::makeForm(MenuForms::Kind::DropDown, "MenuScaleObrano", Folder, QSize(234, 232));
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
    buildForm(MenuForms::paletteScaleBar(122), palette, scale);
    connect(palette, &MenuPaletteObrano::colorSignal, this, &MenuAnalysisObrano::colorSignal);
    connect(scale, &MenuScaleObrano::scaleSignal, this, &MenuAnalysisObrano::scaleSignal);
}

// ---------------------------------------------------------------------------

MenuMarkObrano::MenuMarkObrano(QWidget *parent)
    : MenuMarkBase(parent)
{
    MenuForms::Form form = MenuForms::makeForm(MenuForms::Kind::MarkStrip, "MenuMarkObrano", Folder, QSize(52, 144));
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
