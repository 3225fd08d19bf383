/*
 * Numbers the frames of one recording at a time and passes them to an encoder obtained from
 * VideoBackend. Opening clears what the previous recording left, saving a frame also reports the
 * time and checks the limit, and closing stores an outcome that later calls repeat. The state they
 * share is m_nextPts, which is both the timestamp of the next frame and the count handed over so
 * far.
 */
#include "videorecord.h"

#include "video/videobackend.h"

#include <QDebug>
#include <QTimer>
#include <kivlog.h>

VideoRecord::VideoRecord(QObject *parent) : QObject(parent) {}

VideoRecord::~VideoRecord()
{
    close();
}

bool VideoRecord::isOpen() const
{
    return m_encoder && m_encoder->isOpen();
}

bool VideoRecord::open(const QString &path, int width, int height, int fps, int maxSeconds)
{
    // Has to come before the fields are overwritten, because close() reads m_path, m_made and
    // m_nextPts of the earlier recording.
    close();
    if (width <= 0 || height <= 0 || fps <= 0) {
        qCDebug(KivLog::liveRecord) << "video size or rate invalid" << width << height << fps;
        return false;
    }
    m_path = path;
    m_width = width;
    m_height = height;
    m_fps = fps;
    m_maxSeconds = maxSeconds;
    m_nextPts = 0;
    m_closedOk = false; // until this recording is finished cleanly
    m_recordedNothing = false;
    m_made = {};

    m_encoder = VideoBackend::createEncoder();
    if (!m_encoder || !m_encoder->open(path, width, height, fps)) {
        m_encoder.reset();
        return false;
    }
    m_made = FileDoor::made(path);
    return true;
}

bool VideoRecord::write_video_frame(uint8_t *y8, uint8_t *u, uint8_t *v)
{
    if (!isOpen()) {
        qCDebug(KivLog::liveRecord) << "get_video_frame is NULL";
        return false;
    }
    // The number advances even when the encoder refuses the frame, so a failed frame leaves a gap
    // and its timestamp is not used again.
    return m_encoder->writeFrame(y8, u, v, m_nextPts++);
}

void VideoRecord::saveRecordImg(uint8_t *y8, uint8_t *u, uint8_t *v)
{
    if (!write_video_frame(y8, u, v)) {
        qCDebug(KivLog::liveRecord) << "编码失败" << m_nextPts;
        if (!isOpen())
            return;
    }
    emit onDurationChanged(m_nextPts / m_fps, m_nextPts);
    // With 86400 seconds at 25 fps the limit is 2160000 frames. Widening to qint64 before
    // multiplying keeps long limits from overflowing int.
    if (m_nextPts >= qint64(m_maxSeconds) * m_fps) {
        qCDebug(KivLog::liveRecord) << "定时录像完成" << m_nextPts;
        close();
        // Delayed so that the caller's frame call has returned before listeners react to the end.
        QTimer::singleShot(100, this, &VideoRecord::recordOver);
    }
}

bool VideoRecord::close()
{
    // closed already (at the time limit): the outcome of that close
    if (!m_encoder)
        return m_closedOk;
    const bool ok = m_encoder->isOpen() && m_encoder->close();
    m_encoder.reset();
    // Must be worked out before m_nextPts is reset below.
    m_recordedNothing = m_nextPts == 0;
    if (m_recordedNothing && m_made.isValid() && !FileDoor::removeMade(m_made))
        qCDebug(KivLog::liveRecord) << "empty recording not removed:" << m_path;
    m_made = {};
    m_nextPts = 0;
    m_closedOk = ok;
    return ok;
}
