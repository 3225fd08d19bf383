#include "playercontrol.h"
#include "ui_playercontrol.h"

#include "kitclock.h"
#include "mediabackend.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QTime>

#include <utility>

namespace {
QString timeText(qint64 seconds, const QString &format)
{
    const QTime time(int((seconds / 3600) % 60), int((seconds / 60) % 60), int(seconds % 60));
    return time.toString(format);
}

QString formatFor(qint64 seconds)
{
    return seconds >= 3600 ? QStringLiteral("hh:mm:ss") : QStringLiteral("mm:ss");
}
} // namespace

PlayerControl::PlayerControl(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PlayerControl)
{
    ui->setupUi(this);
    // no length before a file has told its own
    ui->curTime->clear();
    ui->totalTime->clear();
    m_failure = new QLabel(ui->widget);
    m_failure->setObjectName(QStringLiteral("failureLabel"));
    m_failure->setStyleSheet(QStringLiteral("color: rgb(255, 200, 120);"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->hide();
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->seekSlider) + 1, m_failure);
    connect(ui->seekSlider, &QSlider::sliderMoved, this, &PlayerControl::seek);
}

QMediaPlayer *PlayerControl::mediaPlayer()
{
    MediaPlayerPort *player = port();
    return player ? player->player() : nullptr;
}

MediaPlayerPort *PlayerControl::port()
{
    if (!m_player) {
        if (!MediaBackend::started())
            return nullptr;
        MediaPlayerPort::Events events;
        events.durationChanged = [this](qint64 ms) { durationChanged(ms); };
        events.positionChanged = [this](qint64 ms) { positionChanged(ms); };
        events.stateChanged = [this](int state) { onPlayerStateChanged(state); };
        events.mediaStatusChanged = [this](int status) { onMediaStatusChanged(status); };
        events.error = [this](int error) { onPlayerError(error); };
        events.frame = [this](const QImage &img) { emit sendImgToShow(img); };
        m_player.reset(MediaBackend::newPlayer(this, events, true));
    }
    return m_player.get();
}

PlayerControl::~PlayerControl()
{
    if (m_player)
        m_player->stop();
    delete ui;
}

void PlayerControl::setVideoFile(QString path)
{
    clearFailure();
    // the length is the new file's, told by the player once it has read it
    m_duration = 0;
    ui->seekSlider->setValue(0);
    ui->curTime->clear();
    ui->totalTime->clear();
    m_missingFile.clear();
    if (!MediaBackend::started()) {
        // the framework starts beside the window; the bar waits for it
        m_waitingFile = path;
        setWaiting(true);
        if (!m_startAsked) {
            m_startAsked = true;
            MediaBackend::whenStarted(this, [this] { takeWaitingFile(); });
        }
        return;
    }
    if (port() && m_player->setFile(path))
        return;
    // no player, or a path that is no regular file (a named pipe, a device,
    // a link to either, or gone): the player is never handed it
    m_missingFile = path;
    showFailure(QString());
}

void PlayerControl::takeWaitingFile()
{
    if (!m_waiting)
        return;
    setWaiting(false);
    setVideoFile(std::exchange(m_waitingFile, QString()));
}

void PlayerControl::setWaiting(bool waiting)
{
    m_waiting = waiting;
    ui->playBtn->setEnabled(!waiting);
    ui->seekSlider->setEnabled(!waiting);
    if (waiting)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void PlayerControl::setStopThis()
{
    // a file still waiting for the framework is dropped
    if (m_waiting) {
        setWaiting(false);
        m_waitingFile.clear();
    }
    m_missingFile.clear();
    if (m_player) {
        m_player->play();
        m_player->stop();
        // No media at all, so the play button does nothing until the next file.
        m_player->setFile(QString());
    }
    clearFailure();
}

void PlayerControl::durationChanged(qlonglong duration)
{
    const qint64 seconds = duration / 1000;
    m_duration = seconds;
    ui->seekSlider->setMaximum(int(seconds));
    const QString format = formatFor(seconds);
    ui->totalTime->setText(timeText(seconds, format));
    ui->curTime->setText(timeText(0, format));
}

void PlayerControl::positionChanged(qlonglong position)
{
    const qint64 seconds = position / 1000;
    if (!ui->seekSlider->isSliderDown())
        ui->seekSlider->setValue(int(seconds));
    ui->curTime->setText(timeText(seconds, formatFor(seconds)));
}

void PlayerControl::seek(int position)
{
    if (m_player)
        m_player->setPosition(qint64(position) * 1000);
}

void PlayerControl::on_playBtn_clicked()
{
    if (!m_player || !m_player->hasMedia())
        return;
    if (m_playState == 0 || m_playState == 2) {
        m_player->play();
        ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_pause.png")));
        m_playState = 1;
    } else {
        m_player->pause();
        ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_play.png")));
        m_playState = 2;
    }
}

void PlayerControl::onPlayerStateChanged(int state)
{
    if (state != QMediaPlayer::StoppedState)
        return;
    KitClock::singleShot(100, this, [this] {
        m_player->setPosition(0);
        ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_play.png")));
        m_playState = 0;
        emit endPlaySignal();
    });
}

void PlayerControl::onMediaStatusChanged(int status)
{
    if (status == QMediaPlayer::InvalidMedia)
        showFailure(m_player->errorString());
}

void PlayerControl::onPlayerError(int error)
{
    if (error != QMediaPlayer::NoError)
        showFailure(m_player->errorString());
}

QString PlayerControl::failureText() const
{
    return m_failure->isHidden() ? QString() : m_failure->text();
}

void PlayerControl::showFailure(const QString &reason)
{
    const QString file = m_player && m_player->hasMedia() ? m_player->mediaFile() : m_missingFile;
    if (file.isEmpty())
        return;
    // the status and the error signal report one failure: keep the reason
    if (!m_failure->isHidden()) {
        if (!reason.isEmpty())
            m_failure->setToolTip(reason);
        return;
    }
    qWarning() << "video playback failed:" << file << reason;
    m_failure->setText(failureMessage());
    m_failure->setToolTip(reason);
    ui->seekSlider->hide();
    // the message takes the times' room and the bar's whole height: in the
    // longer languages it needs three lines of the bar's width
    ui->curTime->hide();
    ui->totalTime->hide();
    m_sliderMargins = ui->verticalLayout->contentsMargins();
    ui->verticalLayout->setContentsMargins(m_sliderMargins.left(), 0, m_sliderMargins.right(), 0);
    m_failure->show();
}

QString PlayerControl::failureMessage() const
{
    // without the media module no file plays: that is what the user is told
    return m_player ? tr("视频无法播放") : tr("媒体组件缺失，无法播放视频");
}

void PlayerControl::clearFailure()
{
    if (!m_failure->isHidden()) {
        ui->verticalLayout->setContentsMargins(m_sliderMargins);
        ui->curTime->show();
        ui->totalTime->show();
    }
    m_failure->hide();
    m_failure->clear();
    m_failure->setToolTip(QString());
    ui->seekSlider->show();
}

void PlayerControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !m_failure->isHidden())
        m_failure->setText(failureMessage());
    QWidget::changeEvent(event);
}
