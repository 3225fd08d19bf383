#include "obranomenus.h"

namespace {

const QString Folder = QLatin1String(ObranoMenus.folder);

// The colour-scale drop-down's texts in its own context, for lupdate; the
// shared form translates its entries in that context.
[[maybe_unused]] const char *const ScaleTexts[] = {
    QT_TRANSLATE_NOOP("MenuScaleObrano", "自动等温"), QT_TRANSLATE_NOOP("MenuScaleObrano", "向下等温"),
    QT_TRANSLATE_NOOP("MenuScaleObrano", "向上等温"), QT_TRANSLATE_NOOP("MenuScaleObrano", "区间等温"),
    QT_TRANSLATE_NOOP("MenuScaleObrano", "手动等温")};

} // namespace

// ---------------------------------------------------------------------------

MenuAnalysisObrano::MenuAnalysisObrano(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    buildBar(ObranoMenus, new MenuPaletteObrano(this), new MenuScaleObrano(this), &MenuAnalysisObrano::colorSignal,
             &MenuAnalysisObrano::scaleSignal);
}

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
