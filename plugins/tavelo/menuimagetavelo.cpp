#include "menuimagetavelo.h"

MenuImageTavelo::MenuImageTavelo(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImageTavelo"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::ImageBar;
    form.context = "MenuImageTavelo";
    form.folder = QStringLiteral(":/tavelores");
    form.size = QSize(190, 58);
    form.fixedSize = true;
    form.entries = {{"imageHot", "ic_hotimg.png", QT_TRANSLATE_NOOP("MenuImageTavelo", "热成像"), 0},
                    {"imageWhite", "ic_vimg.png", QT_TRANSLATE_NOOP("MenuImageTavelo", "可见光"), 1},
                    {"imageFuse", "ic_fuseimg.png", QT_TRANSLATE_NOOP("MenuImageTavelo", "融合图"), 2},
                    {"imagePip", "ic_pip.png", QT_TRANSLATE_NOOP("MenuImageTavelo", "画中画"), 3}};
    buildForm(form);
}

void MenuImageTavelo::emitChoice(int id)
{
    emit imageSignal(id);
}
