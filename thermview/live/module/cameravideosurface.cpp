#include "cameravideosurface.h"

#include "videosurface.h"

#include <QTransform>

CameraVideoSurface::CameraVideoSurface(QObject *parent)
    : QAbstractVideoSurface(parent)
    , m_converter(new VideoSurface(this))
{
    // Direct: the rotation runs on the presenting thread, and the page's
    // connection to sendImgToShow decides how the picture reaches the view.
    connect(m_converter, &VideoSurface::sendImgToShow, this, &CameraVideoSurface::converted,
            Qt::DirectConnection);
}

CameraVideoSurface::~CameraVideoSurface() = default;

QList<QVideoFrame::PixelFormat> CameraVideoSurface::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    return m_converter->supportedPixelFormats(type);
}

bool CameraVideoSurface::present(const QVideoFrame &frame)
{
    if (!frame.isValid()) {
        stop();
        return false;
    }
    m_converter->present(frame);
    return true;
}

void CameraVideoSurface::converted(const QImage &img)
{
    if (!m_rotate.load()) {
        emit sendImgToShow(img);
        return;
    }
    QTransform turn;
    turn.rotate(-90);
    emit sendImgToShow(img.transformed(turn, Qt::SmoothTransformation));
}
