/*
 * Describes a five-entry drop-down for the base to build and sends the chosen entry's id out as an
 * 8-bit scaleSignal.
 */
#include "menuscalelorvan.h"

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
    // Ids start at 1 and are not list positions: the third entry, scaleUp, sends 3.
    form.entries = {{"scaleAuto", "ic_scaleauto.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "比例等温"), 1},
                    {"scaleDown", "ic_scaledown.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "向下等温"), 2},
                    {"scaleUp", "ic_scaleup.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "向上等温"), 3},
                    {"scaleUpDown", "ic_scaleinterval.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "区间等温"), 4},
                    {"scaleLock", "ic_scalemanual.png", QT_TRANSLATE_NOOP("MenuScaleLorvan", "手动等温"), 5}};
    buildDropDown(form);
}

void MenuScaleLorvan::emitChoice(int id)
{
    // The mask keeps the low eight bits: ids 1 to 5 pass unchanged, while 256 would become 0.
    emit scaleSignal(uchar(id & 0xFF));
}
