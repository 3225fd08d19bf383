#include "menuscaletavelo.h"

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
