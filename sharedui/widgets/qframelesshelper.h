#pragma once

#include "sharedui_global.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// Gives one window a frame without caption: the window manager still moves
// it by its title-bar widget, maximises it on a double click there and
// resizes it in a band of borderWidth pixels along its edges, while every
// pixel inside belongs to the program.
//
// On Linux the window is frameless (Qt::FramelessWindowHint) and moving and
// resizing are handed to the window manager through
// QWindow::startSystemMove / startSystemResize, decided by hitTest().
class SHAREDUI_EXPORT QFramelessHelper : public QObject
{
    Q_OBJECT
public:
    enum HitArea {
        HitClient,
        HitCaption,
        HitLeft,
        HitRight,
        HitTop,
        HitBottom,
        HitTopLeft,
        HitTopRight,
        HitBottomLeft,
        HitBottomRight,
    };
    Q_ENUM(HitArea)

    QFramelessHelper(QWidget *window, bool resizable, bool shadow, bool nativeFrame, QObject *parent = nullptr);
    ~QFramelessHelper() override;

    void setTitleBar(QWidget *titleBar);
    QWidget *titleBar() const { return m_titleBar; }
    int borderWidth() const { return m_borderWidth; }
    bool isResizable() const { return m_resizable; }

    // Where a point of the window falls. pos is in window coordinates;
    // inTitleBar tells whether it lies inside the title bar, onButton whether
    // the title bar's child under it is a button. Pure, for the tests.
    static HitArea hitTest(const QSize &windowSize, const QPoint &pos, int border, bool resizable,
                           bool inTitleBar, bool onButton);

    // The hit area of a window position, with this helper's window and title bar.
    HitArea hitTestAt(const QPoint &windowPos) const;

public slots:
    void showMinimized();
    void showMaximized();
    void showNormal();
    void switchMaximizedNormal();

signals:
    void maximizedChanged(bool max);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleMouse(QWidget *widget, QEvent *event);
    void updateCursor(HitArea area);

    QPointer<QWidget> m_window;
    int m_borderWidth = 4;
    bool m_isNormal = true;
    bool m_resizable = true;
    bool m_shadow = true;
    QPointer<QWidget> m_titleBar;
    bool m_nativeFrame = true;
    bool m_cursorOverridden = false;
};
