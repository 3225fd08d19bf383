#include "menutoolbase.h"

#include <QEvent>

MenuToolBase::MenuToolBase(QWidget *parent)
    : QWidget(parent)
{
}

void MenuToolBase::on_point_clicked()
{
    emitTool(PointTool);
}

void MenuToolBase::on_line_clicked()
{
    emitTool(LineTool);
}

void MenuToolBase::on_rect_clicked()
{
    emitTool(RectTool);
}

void MenuToolBase::on_circle_clicked()
{
    emitTool(CircleTool);
}

void MenuToolBase::on_diff_clicked()
{
    emitTool(DiffTool);
}

void MenuToolBase::on_del_clicked()
{
    emitTool(DeleteTool);
}

void MenuToolBase::on_clear_clicked()
{
    emitTool(ClearTools);
}

void MenuToolBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}
