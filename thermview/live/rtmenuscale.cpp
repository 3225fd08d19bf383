#include "rtmenuscale.h"

#include "rtmenupalette.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

// The live page's pictures, entries 40 high.
constexpr MenuFamily LiveMenus{":/img/analysis", MenuForms::DropDownEntries::Tall,
                               {MenuForms::ScaleDropDownLook::Automatic::Offered, "RtMenuScale",
                                MenuForms::ScaleDropDownLook::PicturesBehind}};

// The texts in this menu's own context, for lupdate; the shared form
// translates its entries in that context.
[[maybe_unused]] const char *const ScaleTexts[] = {
    QT_TRANSLATE_NOOP("RtMenuScale", "自动等温"), QT_TRANSLATE_NOOP("RtMenuScale", "比例等温"),
    QT_TRANSLATE_NOOP("RtMenuScale", "向下等温"), QT_TRANSLATE_NOOP("RtMenuScale", "向上等温"),
    QT_TRANSLATE_NOOP("RtMenuScale", "区间等温"), QT_TRANSLATE_NOOP("RtMenuScale", "手动等温")};

} // namespace

RtMenuScale::RtMenuScale(QWidget *parent)
    : ScaleDropDownMenu("RtMenuScale", LiveMenus, parent)
{
}

void RtMenuScale::setScaleChecked(uchar mode)
{
    if (mode > 5)
        return;
    if (QAbstractButton *button = buttonGroup()->button(mode))
        button->setChecked(true);
}

int RtMenuScale::pointerX() const
{
    return RtMenuPalette::PointerX;
}
