#include "menuimagelorvan.h"

MenuImageLorvan::MenuImageLorvan(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImageLorvan"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::ImageBar;
    form.context = "MenuImageLorvan";
    form.folder = QStringLiteral(":/lorvanres");
    form.size = QSize(190, 58);
    form.fixedSize = true;
    form.entries = {{"imageHot", "ic_hotimg.png", QT_TRANSLATE_NOOP("MenuImageLorvan", "热成像"), 0},
                    {"imageWhite", "ic_vimg.png", QT_TRANSLATE_NOOP("MenuImageLorvan", "可见光"), 1},
                    {"imageFuse", "ic_fuseimg.png", QT_TRANSLATE_NOOP("MenuImageLorvan", "融合图"), 2},
                    {"imagePip", "ic_pip.png", QT_TRANSLATE_NOOP("MenuImageLorvan", "画中画"), 3}};
    buildForm(form);
}

void MenuImageLorvan::emitChoice(int id)
{
    emit imageSignal(id);
}
