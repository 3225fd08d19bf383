#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class GraphicsView;
class QBoxLayout;
class QWidget;

// The live page's picture area: fitting the picture to the area, and full
// screen on a double click (Escape ends it). While full screen, the area is
// a window of its own and the page's top-level window is hidden. GUI thread
// only.
class RtPictureArea : public QObject
{
    Q_OBJECT

public:
    // area: the picture area (watched); home and homeLayout: where it lives
    // when not full screen; connected: whether a device is connected.
    RtPictureArea(GraphicsView *view, QWidget *area, QWidget *home, QBoxLayout *homeLayout,
                  std::function<bool()> connected, QObject *parent = nullptr);

    // Zoom step n (zoom n x 0.1) for a scene of sceneSize in an area of
    // areaSize: the largest n of 5 to 80 with n x scene width x 0.1 within
    // the fitted width; 4 when even 5 exceeds it.
    static int fitZoomStep(QSize sceneSize, QSize areaSize);

    bool isFullScreen() const { return m_fullScreen; }
    void delFitScreen();
    void leaveFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterFullScreen();

    GraphicsView *m_view;
    QWidget *m_area;
    QWidget *m_home;
    QBoxLayout *m_homeLayout;
    std::function<bool()> m_connected;
    bool m_fullScreen = false;
    QPointer<QWidget> m_hiddenTop;
    Qt::WindowFlags m_areaTypeBits;
};
