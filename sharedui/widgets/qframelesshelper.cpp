#include "qframelesshelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

QFramelessHelper::QFramelessHelper(QWidget *window, bool resizable, bool shadow, bool nativeFrame,
                                   QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_resizable(resizable)
    , m_shadow(shadow)
    , m_nativeFrame(nativeFrame)
{
    if (m_nativeFrame) {
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
        QCoreApplication::setAttribute(Qt::AA_NativeWindows, false);
    }
    if (!m_window)
        return;
    m_window->setWindowFlags(m_window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_window->installEventFilter(this);
    if (m_nativeFrame)
        m_window->setAttribute(Qt::WA_DontCreateNativeAncestors);
    // Presses in the resize band land on whichever child covers the edge, so
    // the band is watched application-wide for this window's widgets.
    qApp->installEventFilter(this);
}

QFramelessHelper::~QFramelessHelper()
{
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
}

void QFramelessHelper::setTitleBar(QWidget *titleBar)
{
    m_titleBar = titleBar;
    if (m_titleBar)
        m_titleBar->installEventFilter(this);
}

QFramelessHelper::HitArea QFramelessHelper::hitTest(const QSize &windowSize, const QPoint &pos, int border,
                                                    bool resizable, bool inTitleBar, bool onButton)
{
    const bool left = pos.x() < border;
    const bool right = pos.x() > windowSize.width() - border;
    const bool top = pos.y() < border;
    const bool bottom = pos.y() > windowSize.height() - border;
    if (resizable) {
        if (left && top)
            return HitTopLeft;
        if (left && bottom)
            return HitBottomLeft;
        if (right && top)
            return HitTopRight;
        if (right && bottom)
            return HitBottomRight;
        if (left)
            return HitLeft;
        if (right)
            return HitRight;
        if (top)
            return HitTop;
        if (bottom)
            return HitBottom;
    }
    if (inTitleBar && !onButton)
        return HitCaption;
    return HitClient;
}

QFramelessHelper::HitArea QFramelessHelper::hitTestAt(const QPoint &windowPos) const
{
    if (!m_window)
        return HitClient;
    bool inTitleBar = false;
    bool onButton = false;
    if (m_titleBar && m_titleBar->isVisible()) {
        const QPoint titlePos = m_titleBar->mapFrom(m_window, windowPos);
        inTitleBar = m_titleBar->rect().contains(titlePos);
        if (inTitleBar) {
            const QWidget *child = m_titleBar->childAt(titlePos);
            onButton = child && child->inherits("QAbstractButton");
        }
    }
    return hitTest(m_window->size(), windowPos, m_borderWidth, m_resizable, inTitleBar, onButton);
}

void QFramelessHelper::showMinimized()
{
    if (m_window)
        m_window->showMinimized();
}

void QFramelessHelper::showMaximized()
{
    if (m_window)
        m_window->showMaximized();
}

void QFramelessHelper::showNormal()
{
    if (m_window)
        m_window->showNormal();
}

void QFramelessHelper::switchMaximizedNormal()
{
    if (!m_window)
        return;
    if (m_window->isMaximized()) {
        m_window->showNormal();
        emit maximizedChanged(false);
    } else {
        m_window->showMaximized();
        emit maximizedChanged(true);
    }
}

void QFramelessHelper::updateCursor(HitArea area)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (area) {
    case HitLeft:
    case HitRight:
        shape = Qt::SizeHorCursor;
        break;
    case HitTop:
    case HitBottom:
        shape = Qt::SizeVerCursor;
        break;
    case HitTopLeft:
    case HitBottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case HitTopRight:
    case HitBottomLeft:
        shape = Qt::SizeBDiagCursor;
        break;
    default:
        if (m_cursorOverridden) {
            QApplication::restoreOverrideCursor();
            m_cursorOverridden = false;
        }
        return;
    }
    if (m_cursorOverridden)
        QApplication::changeOverrideCursor(QCursor(shape));
    else
        QApplication::setOverrideCursor(QCursor(shape));
    m_cursorOverridden = true;
}

bool QFramelessHelper::handleMouse(QWidget *widget, QEvent *event)
{
    if (!m_window || !widget || widget->window() != m_window)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint windowPos = m_window->mapFromGlobal(mouse->globalPos());
    const HitArea area = m_window->isMaximized() ? hitTest(m_window->size(), windowPos, 0, false,
                                                           hitTestAt(windowPos) == HitCaption, false)
                                                 : hitTestAt(windowPos);
    if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        updateCursor(area);
        return false;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    QWindow *handle = m_window->windowHandle();
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (area == HitCaption && m_resizable) {
            switchMaximizedNormal();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress || !handle)
        return false;
    Qt::Edges edges;
    switch (area) {
    case HitCaption:
        handle->startSystemMove();
        return true;
    case HitLeft: edges = Qt::LeftEdge; break;
    case HitRight: edges = Qt::RightEdge; break;
    case HitTop: edges = Qt::TopEdge; break;
    case HitBottom: edges = Qt::BottomEdge; break;
    case HitTopLeft: edges = Qt::TopEdge | Qt::LeftEdge; break;
    case HitTopRight: edges = Qt::TopEdge | Qt::RightEdge; break;
    case HitBottomLeft: edges = Qt::BottomEdge | Qt::LeftEdge; break;
    case HitBottomRight: edges = Qt::BottomEdge | Qt::RightEdge; break;
    default:
        return false;
    }
    handle->startSystemResize(edges);
    return true;
}

bool QFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (watched == m_window) {
            m_isNormal = m_window->windowState() == Qt::WindowNoState;
            emit maximizedChanged(!m_isNormal);
        }
        break;
    case QEvent::Show:
        if (watched == m_window)
            m_window->setAttribute(Qt::WA_Mapped);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (watched->isWidgetType())
            return handleMouse(static_cast<QWidget *>(watched), event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
