#pragma once

#include "sharedui_global.h"
#include "windowcover.h"

class DororButton;
namespace Ui {
class MessageBox;
}

// Result-code box in the look of the waiting box: a message on the dark panel
// over the parent and two buttons, "确定" (result 1) and "取消" (result 0).
// Like the other overlays it is owned by the caller's scope, shown with
// show() and only hidden by its buttons; resultCode() tells which one ended
// it (-1 while none has, or after btn2Slot()).
class SHAREDUI_EXPORT MessageBox : public WindowCover
{
    Q_OBJECT

public:
    explicit MessageBox(QWidget *parent);
    ~MessageBox() override;

    int resultCode() const;

public slots:
    void btn0Slot();
    void btn1Slot();
    void btn2Slot();
    void labelText(QString text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Ui::MessageBox *ui;
    DororButton *m_okButton;
    DororButton *m_cancelButton;
    int m_result = -1;
};
