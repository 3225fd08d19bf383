#pragma once

#include "sharedui_global.h"

#include <QPixmap>
#include <QPushButton>

// A device button of the live page's device list: the model name and its
// number, with a picture at the right, remembering which device of its model
// it stands for.
class SHAREDUI_EXPORT ConnectButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ConnectButton(QWidget *parent = nullptr);

    void setBtnText(const QString &text);
    QString btnText() const;
    void setDevIndex(int index) { m_devIndex = index; }
    int devIndex() const { return m_devIndex; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    int m_devIndex = -1;
};
