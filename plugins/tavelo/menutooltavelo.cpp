#include "menutooltavelo.h"

MenuToolTavelo::MenuToolTavelo(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolTavelo"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::ToolStrip;
    form.context = "MenuToolTavelo";
    form.folder = QStringLiteral(":/tavelores");
    form.size = QSize(52, 277);
    form.spacing = 5;
    form.entries = {
        {"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolTavelo", "点 (P)"), PointTool,
         QT_TRANSLATE_NOOP("MenuToolTavelo", "P")},
        {"line", "ic_linetool.png", QT_TRANSLATE_NOOP("MenuToolTavelo", "线 (L)"), LineTool,
         QT_TRANSLATE_NOOP("MenuToolTavelo", "L")},
        {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolTavelo", "矩形 (R)"), RectTool,
         QT_TRANSLATE_NOOP("MenuToolTavelo", "R")},
        {"circle", "ic_circletool.png", QT_TRANSLATE_NOOP("MenuToolTavelo", "圆形 (C)"), CircleTool,
         QT_TRANSLATE_NOOP("MenuToolTavelo", "C")},
        {"diff", "ic_difftool.png", QT_TRANSLATE_NOOP("MenuToolTavelo", "区域对比"), DiffTool},
        {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolTavelo", "删除 (Delete)"), DeleteTool,
         QT_TRANSLATE_NOOP("MenuToolTavelo", "Del")}};
    buildForm(form);
}

void MenuToolTavelo::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
