/*
 * Shows the elapsed time of a recording and turns the pictures it receives into I420 frames for a
 * VideoRecord. Starting fixes the frame size, picks a free path and allocates three planes, which
 * are then refilled for each picture. The VideoRecord answers with the duration, which drives the
 * label and the dot, and announces the end at the limit, which leaves here as stopping(). The
 * trailer is added last, once the container has been closed.
 */
#include "vrecorderwidget.h"

#include "pictureops.h"
#include "cf.h"
#include "livephotowriter.h"
#include "rgb24toi420.h"
#include "videorecord.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

int VRecorderWidget::s_limitSeconds = VRecorderWidget::DefaultLimitSeconds;

void VRecorderWidget::setLimitSeconds(int seconds)
{
    // Zero or a negative value restores the default, so the limit handed to a recording is always
    // positive.
    s_limitSeconds = seconds > 0 ? seconds : DefaultLimitSeconds;
}

VRecorderWidget::VRecorderWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("VRecorderWidget"));
    setWindowTitle(tr("Form"));
    resize(157, 52);
    setMinimumHeight(52);
    setMaximumSize(10000, 52);
    setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0, 0%);"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(6, 6, 6, 6);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setFixedSize(145, 40);
    panel->setStyleSheet(QStringLiteral("QWidget#widget{\n\tbackground-color: rgb(0, 0, 0, 60%);\n\tborder-radius:20px;\n}"));
    outer->addWidget(panel);
    auto *row = new QHBoxLayout(panel);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(5);
    row->setContentsMargins(20, 0, 20, 0);
    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("label"));
    icon->setFixedWidth(25);
    icon->setStyleSheet(QStringLiteral("image: url(:/img/analysis/ic_Frame.png);"));
    icon->setAlignment(Qt::AlignCenter);
    row->addWidget(icon);
    m_timeLabel = new QLabel(QStringLiteral("00:00:00"), panel);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setStyleSheet(QStringLiteral("font-weight: 500;\nfont-size: 14px;\nline-height: 22px;\ncolor: rgb(255,255,255);"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_timeLabel);

    // The dot belongs to no layout and lies at a fixed place over the icon. At the initial width
    // of 157 the icon starts at x = 6 + 20 = 26 and is 25 wide, so x = 31 falls inside it.
    m_dot = new QFrame(this);
    m_dot->setGeometry(31, 21, 4, 4);
    m_dot->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(249, 121, 50);border-radius: 2px;}"));
    m_dot->hide();

    m_record = new VideoRecord(this);
    connect(m_record, &VideoRecord::onDurationChanged, this, &VRecorderWidget::showDuration);
    connect(m_record, &VideoRecord::recordOver, this, &VRecorderWidget::stopping);
}

VRecorderWidget::~VRecorderWidget()
{
    m_record->close();
}

bool VRecorderWidget::startRecord(int width, int height, const QString &suffix)
{
    // 4:2:0 chroma planes hold (w / 2) x (h / 2) samples, and the frame
    // conversion writes one per two pixels rounded up: an odd size would
    // write past the planes' end.
    if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0)
        return false;
    m_width = width;
    m_height = height;
    const QString folder = *CF::GRTE_folderPath() + QStringLiteral("/DCIM");
    if (!QDir().mkpath(folder))
        return false;
    // A recording never replaces an earlier file of the same second nor
    // takes the voice note of a photo taken in it.
    m_path = LivePhotoWriter::freePath(folder, QDateTime::currentDateTime(), suffix);
    // For 640 x 512 this gives 327680 bytes of Y and 81920 each of U and V.
    m_y = QVector<uint8_t>(width * height);
    m_u = QVector<uint8_t>(width * height / 4);
    m_v = QVector<uint8_t>(width * height / 4);
    // No duration equals -1, so the first report, second 0, already updates the label and the dot.
    m_lastSecond = -1;
    m_createdAt = QDateTime::currentDateTime();
    return m_record->open(m_path, width, height, frameRate(), s_limitSeconds);
}

void VRecorderWidget::saveVideoSlot(QImage img)
{
    if (img.isNull() || m_width <= 0 || m_height <= 0)
        return;
    // The planes were sized in startRecord(), so a picture of another size must be scaled to that
    // size first. The row length is passed along with the pixels because QImage pads its rows to a
    // multiple of four bytes.
    const QImage rgb = PictureOps::converted(PictureOps::smoothScaled(img, m_width, m_height), QImage::Format_RGB888);
    if (rgb24ToI420(rgb.constBits(), rgb.bytesPerLine(), m_y.data(), m_width, m_u.data(), m_width / 2,
                    m_v.data(), m_width / 2, m_width, m_height) != 0)
        return;
    m_record->saveRecordImg(m_y.data(), m_u.data(), m_v.data());
}

bool VRecorderWidget::appendVideoTrailer(LiveVideoTrailerInput input)
{
    // If the time limit has closed the file already, this returns the stored outcome, so the
    // trailer can still be added afterwards.
    const bool finished = m_record->close();
    if (!finished || m_record->recordedNothing() || !QFileInfo::exists(m_path))
        return false;
    // The start time kept here replaces whatever the caller put in the field.
    input.createdAt = m_createdAt;
    return LiveVideoTrailer::append(m_path, input);
}

bool VRecorderWidget::recordedNothing() const
{
    return m_record->recordedNothing();
}

void VRecorderWidget::showDuration(qlonglong duration, qlonglong pts)
{
    // The count is already 1 after the first frame, so the overlay appears with the second.
    if (pts > 1 && isHidden())
        show();
    // Reports come once per frame. Leaving early while the second is unchanged makes the dot blink
    // once a second, not at the frame rate.
    if (duration == m_lastSecond)
        return;
    // For example, 3725 seconds give 1, 2 and 5, shown as 01:02:05.
    const qlonglong h = duration / 3600, m = duration % 3600 / 60, s = duration % 60;
    m_timeLabel->setText(QStringLiteral("%1:%2:%3")
                             .arg(h, 2, 10, QLatin1Char('0'))
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(s, 2, 10, QLatin1Char('0')));
    m_lastSecond = duration;
    m_dot->setVisible(m_dot->isHidden());
}
