#include "cameravideosurface.h"

#include <QTransform>

CameraVideoSurface::CameraVideoSurface(QObject *parent)
    : VideoSurface(parent)
{
}

CameraVideoSurface::~CameraVideoSurface() = default;

bool CameraVideoSurface::present(const QVideoFrame &frame)
{
    if (!frame.isValid()) {
        stop();
        return false;
    }
    VideoSurface::present(frame);
    return true;
}

QImage CameraVideoSurface::shown(const QImage &picture) const
{
    if (!m_rotate.load())
        return picture;
    QTransform turn;
    turn.rotate(-90);
    return picture.transformed(turn, Qt::SmoothTransformation);
}
