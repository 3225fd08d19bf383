#pragma once

#include "sharedui_global.h"

#include "qframelesshelper.h"

#include <QDialog>

// A QDialog without a system caption; its QFramelessHelper gives it moving,
// resizing and maximising through its own title-bar widget.
class SHAREDUI_EXPORT QFramelessDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QFramelessDialog(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
                                bool nativeFrame = true);

    QFramelessHelper *framelessHelper() const { return m_framelessHelper; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    QFramelessHelper *m_framelessHelper = nullptr;
};
