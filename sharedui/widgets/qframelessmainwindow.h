#pragma once

#include "sharedui_global.h"

#include "qframelesshelper.h"

#include <QMainWindow>

// A QMainWindow without a system caption; its QFramelessHelper gives it moving,
// resizing and maximising through its own title-bar widget.
class SHAREDUI_EXPORT QFramelessMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit QFramelessMainWindow(QWidget *parent = nullptr, bool resizable = true, bool shadow = true,
                                bool nativeFrame = true);

    QFramelessHelper *framelessHelper() const { return m_framelessHelper; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    QFramelessHelper *m_framelessHelper = nullptr;
};
