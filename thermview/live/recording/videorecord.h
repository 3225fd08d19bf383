#pragma once

#include "filedoor.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class VideoEncoder;

// Encodes I420 frames into a video file with FFmpeg (through the video
// module, VideoBackend). The container comes from the file name's suffix
// and the codec is that container's default. All on the caller's thread;
// one frame per call.
class VideoRecord : public QObject
{
    Q_OBJECT
public:
    explicit VideoRecord(QObject *parent = nullptr);
    ~VideoRecord() override;

    // Opens path for width x height at fps frames a second; the recording
    // ends by itself after maxSeconds. False (nothing open, no file left)
    // when the container, the encoder or the file cannot be set up.
    bool open(const QString &path, int width, int height, int fps, int maxSeconds);
    bool isOpen() const;
    // Drains the encoder and finishes the container. False when the
    // container could not be finished cleanly; once closed, it repeats the
    // outcome of that close. A recording that no frame reached leaves no
    // file: a container without a picture is one some players refuse, so
    // the file open() made is removed (only while it is still that file).
    bool close();
    // Whether the recording closed last held no frame (its file removed).
    bool recordedNothing() const { return m_recordedNothing; }

    qint64 framesWritten() const { return m_nextPts; }
    int width() const { return m_width; }
    int height() const { return m_height; }

public slots:
    // Encodes one frame (planes of width x height, width/2 x height/2),
    // reports the duration and ends the recording at the limit.
    void saveRecordImg(uint8_t *y8, uint8_t *u, uint8_t *v);
    bool write_video_frame(uint8_t *y8, uint8_t *u, uint8_t *v);

signals:
    void onDurationChanged(qlonglong duration, qlonglong pts);
    void recordOver();

private:
    int m_width = 640;
    int m_height = 512;
    int m_fps = 25;
    int m_maxSeconds = 86400;
    QString m_path;
    std::unique_ptr<VideoEncoder> m_encoder;   // null while closed
    qint64 m_nextPts = 0;
    bool m_closedOk = true;
    bool m_recordedNothing = false;
    FileDoor::Made m_made; // the file open() made, while open
};
