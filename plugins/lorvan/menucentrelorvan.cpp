/*
 * Describes the four marker entries as data for the base to build, and links the base's mark
 * functions to this menu's slots and signal. Calls for a single marker are range-checked here,
 * while setCentreFlag hands over all four flags at once.
 */
#include "menucentrelorvan.h"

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
    // The check runs on the unsigned value, so 0xFFFFFFFF is ignored instead of reaching the base
    // as -1 after the cast.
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
