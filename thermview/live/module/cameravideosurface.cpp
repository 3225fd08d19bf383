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
    // A quarter turn moves pixels and resamples none: Qt takes the same
    // path for either transformation mode, never its split smooth scaling.
    QTransform turn;
    turn.rotate(-90);
    return picture.transformed(turn);
}
