#include "rtpicturearea.h"

#include "graphicsview.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

RtPictureArea::RtPictureArea(GraphicsView *view, QWidget *area, QWidget *home, QBoxLayout *homeLayout,
                             std::function<bool()> connected, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_area(area)
    , m_home(home)
    , m_homeLayout(homeLayout)
    , m_connected(std::move(connected))
{
    m_area->installEventFilter(this);
}

int RtPictureArea::fitZoomStep(QSize sceneSize, QSize areaSize)
{
    if (sceneSize.isEmpty() || areaSize.isEmpty())
        return 10;
    const int fittedWidth = sceneSize.scaled(areaSize, Qt::KeepAspectRatio).width();
    int step = 4;
    for (int n = 5; n <= 80; ++n) {
        if (n * sceneSize.width() * 0.1 <= fittedWidth)
            step = n;
        else
            break;
    }
    return step;
}

void RtPictureArea::delFitScreen()
{
    const QRectF scene = m_view->getSceneRect();
    const int n = fitZoomStep(QSize(int(scene.width()), int(scene.height())), m_area->size());
    m_view->scaleManual(n * 0.1, n * 0.1);
}

bool RtPictureArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->objectName() != m_area->objectName() || !m_connected())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (!m_fullScreen)
            enterFullScreen();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            leaveFullScreen();
            delFitScreen();
        }
        break;
    case QEvent::Show:
        delFitScreen();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void RtPictureArea::enterFullScreen()
{
    QWidget *top = m_home;
    while (top->parentWidget())
        top = top->parentWidget();
    m_hiddenTop = top;
    top->hide();
    m_areaTypeBits = m_area->windowFlags() & Qt::WindowFlags(0x13);
    const Qt::WindowFlags flags = m_area->windowFlags();
    m_area->setParent(nullptr);
    m_area->setWindowFlags((flags & ~Qt::WindowFlags(0x12)) | Qt::Window);
    m_area->showFullScreen();
    m_fullScreen = true;
}

void RtPictureArea::leaveFullScreen()
{
    if (!m_fullScreen)
        return;
    if (m_hiddenTop)
        m_hiddenTop->show();
    m_area->setParent(m_home);
    m_homeLayout->insertWidget(0, m_area);
    m_area->show();
    m_fullScreen = false;
}
