#include "menutoollorvan.h"

MenuToolLorvan::MenuToolLorvan(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolLorvan"));
    MenuForms::Form form;
    form.kind = MenuForms::Kind::ToolStrip;
    form.context = "MenuToolLorvan";
    form.folder = QStringLiteral(":/lorvanres");
    form.size = QSize(52, 277);
    form.spacing = 5;
    form.entries = {
        {"point", "ic_pointtool.png", QT_TRANSLATE_NOOP("MenuToolLorvan", "点 (P)"), PointTool,
         QT_TRANSLATE_NOOP("MenuToolLorvan", "P")},
        {"line", "ic_linetool.png", QT_TRANSLATE_NOOP("MenuToolLorvan", "线 (L)"), LineTool,
         QT_TRANSLATE_NOOP("MenuToolLorvan", "L")},
        {"rect", "ic_recttool.png", QT_TRANSLATE_NOOP("MenuToolLorvan", "矩形 (R)"), RectTool,
         QT_TRANSLATE_NOOP("MenuToolLorvan", "R")},
        {"circle", "ic_circletool.png", QT_TRANSLATE_NOOP("MenuToolLorvan", "圆形 (C)"), CircleTool,
         QT_TRANSLATE_NOOP("MenuToolLorvan", "C")},
        {"diff", "ic_difftool.png", QT_TRANSLATE_NOOP("MenuToolLorvan", "区域对比"), DiffTool},
        {"del", "ic_deltool.png", QT_TRANSLATE_NOOP("MenuToolLorvan", "删除 (Delete)"), DeleteTool,
         QT_TRANSLATE_NOOP("MenuToolLorvan", "Del")}};
    buildForm(form);
}

void MenuToolLorvan::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
