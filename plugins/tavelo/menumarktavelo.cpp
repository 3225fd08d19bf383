#include "menumarktavelo.h"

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
