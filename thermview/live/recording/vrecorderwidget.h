#pragma once

#include "livevideotrailer.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class VideoRecord;

// The recording overlay of the live page: a blinking dot and the elapsed
// time in the bottom-left corner of the picture. It takes the page's frames,
// converts them to I420 and hands them to its VideoRecord. Deleted when
// closed; closing finishes the file (without trailer) if still open, and
// removes it when no frame reached it.
class VRecorderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VRecorderWidget(QWidget *parent = nullptr);
    ~VRecorderWidget() override;

    // Opens "<album>/DCIM/yyyyMMddhhmmss.<suffix>" (named as photos are, see
    // LivePhotoWriter::freePath) for width x height.
    // False when the recording cannot be started (nothing is left on disk),
    // and for a size that is not positive and even.
    bool startRecord(int width, int height, const QString &suffix);
    static int frameRate() { return 25; }
    // A recording ends by itself after this many seconds (one day unless
    // changed; tests shorten it). Applies to recordings started afterwards.
    static constexpr int DefaultLimitSeconds = 86400;
    static void setLimitSeconds(int seconds);
    QString recordPath() const { return m_path; }

    // Finishes the container and appends the trailer made from input.
    // True only when the file is complete with its trailer. A recording that
    // no frame reached gets no trailer and leaves no file (recordedNothing).
    bool appendVideoTrailer(LiveVideoTrailerInput input);
    bool recordedNothing() const;

public slots:
    void saveVideoSlot(QImage img);

signals:
    void stopping();

private:
    void showDuration(qlonglong duration, qlonglong pts);

    static int s_limitSeconds;

    QFrame *m_dot = nullptr;
    QLabel *m_timeLabel = nullptr;
    VideoRecord *m_record = nullptr;
    QString m_path;
    QDateTime m_createdAt;
    int m_width = 0;
    int m_height = 0;
    QVector<uint8_t> m_y, m_u, m_v;
    qlonglong m_lastSecond = -1;
};
