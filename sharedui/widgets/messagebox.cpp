#include "messagebox.h"
#include "ui_messagebox.h"

#include "dororbutton.h"

#include <QEvent>

namespace {
const char *const kButtonStyle =
    "QPushButton{color:rgb(255,255,255);border:1px solid rgb(255,255,255);border-radius:4px;"
    "background-color:rgb(61,60,81);}"
    "QPushButton:hover{color:rgb(255,255,255);border:none;border-radius:4px;"
    "background-color:rgb(255,107,0);}";
}

MessageBox::MessageBox(QWidget *parent)
    : WindowCover(parent)
    , ui(new Ui::MessageBox)
{
    ui->setupUi(this);
    coverParent(ui->widget);
    ui->label->setWordWrap(true);

    // Two buttons under the message, in the panel's lower part.
    m_okButton = new DororButton(ui->widget);
    m_cancelButton = new DororButton(ui->widget);
    m_okButton->setGeometry(20, 92, 90, 32);
    m_cancelButton->setGeometry(130, 92, 90, 32);
    for (DororButton *button : {m_okButton, m_cancelButton})
        button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    connect(m_okButton, &QPushButton::clicked, this, &MessageBox::btn0Slot);
    connect(m_cancelButton, &QPushButton::clicked, this, &MessageBox::btn1Slot);
    retranslate();
}

MessageBox::~MessageBox()
{
    delete ui;
}

int MessageBox::resultCode() const
{
    return m_result;
}

void MessageBox::btn0Slot()
{
    m_result = 1;
    close();
}

void MessageBox::btn1Slot()
{
    m_result = 0;
    close();
}

void MessageBox::btn2Slot()
{
    m_result = -1;
    close();
}

void MessageBox::labelText(QString text)
{
    ui->label->setText(text);
}

void MessageBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    WindowCover::changeEvent(event);
}

void MessageBox::retranslate()
{
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
}
