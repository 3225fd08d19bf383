#include "rtmenutool.h"

#include "ui_rtmenutool.h"

RtMenuTool::RtMenuTool(QWidget *parent)
    : MenuToolBase(parent)
    , ui(new Ui::RtMenuTool)
{
    ui->setupUi(this);
    wireNamedEntries();
}

RtMenuTool::~RtMenuTool()
{
    delete ui;
}

void RtMenuTool::hideExtraTools(bool hide)
{
    for (QWidget *entry : {static_cast<QWidget *>(ui->circle), static_cast<QWidget *>(ui->diff),
                           static_cast<QWidget *>(ui->line)}) {
        if (hide)
            entry->hide();
        else if (entry->isHidden())
            entry->show();
    }
}

void RtMenuTool::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

void RtMenuTool::retranslate()
{
    ui->retranslateUi(this);
}
