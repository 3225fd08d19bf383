#include "voiceplayer.h"
#include "filedoor.h"
#include "ui_voiceplayer.h"

#include "dialogprovider.h"
#include "kitclock.h"
#include "mediabackend.h"
#include "waitingbox.h"

#include "cu.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMediaPlayer>
#include <QTime>

#include <memory>

namespace {
QTime clockTime(qint64 seconds)
{
    return QTime(int((seconds / 3600) % 60), int((seconds / 60) % 60), int(seconds % 60));
}
} // namespace

VoicePlayer::VoicePlayer(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VoicePlayer)
{
    ui->setupUi(this);
    setDisableThis(true);
    connect(ui->seekSlider, &QSlider::sliderMoved, this, &VoicePlayer::seek);
}

VoicePlayer::~VoicePlayer()
{
    if (m_player)
        m_player->stop();
    delete ui;
}

QMediaPlayer *VoicePlayer::mediaPlayer()
{
    MediaPlayerPort *player = port();
    return player ? player->player() : nullptr;
}

MediaPlayerPort *VoicePlayer::port()
{
    if (!m_player) {
        if (!MediaBackend::started())
            return nullptr;
        MediaPlayerPort::Events events;
        events.durationChanged = [this](qint64 ms) { durationChanged(ms); };
        events.positionChanged = [this](qint64 ms) { positionChanged(ms); };
        events.stateChanged = [this](int state) { onPlayerStateChanged(state); };
        events.error = [this](int error) { onPlayerError(error); };
        m_player.reset(MediaBackend::newPlayer(this, events, false));
        if (!m_player)
            return nullptr;
        // the note offered before the player existed
        if (!m_voicePath.isEmpty())
            m_player->setFile(m_voicePath);
    }
    return m_player.get();
}

void VoicePlayer::setVoiceMeadia(QString path)
{
    // Offering a note loads no media framework: a player made earlier takes
    // the file at once, otherwise the first press of play makes one.
    dropWaitingPlay();
    if (m_player) {
        m_player->stop();
        m_player->setFile(path);
    }
    m_voicePath = path;
    showFileDuration();
    emit playVoicePathChange(path);
}

void VoicePlayer::setVoiceFile(QString path)
{
    m_voicePath = path;
    showFileDuration();
}

void VoicePlayer::showFileDuration()
{
    const qint64 ms = m_voicePath.isEmpty() ? -1 : wavDurationMs(m_voicePath);
    if (ms >= 0) {
        durationChanged(ms);
    } else {
        m_duration = 0;
        ui->curTime->setText(QString());
        ui->totalTime->setText(QString());
    }
}

qint64 VoicePlayer::wavDurationMs(const QString &path)
{
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return -1;
    const qint64 fileSize = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return -1;
    auto le32 = [](const QByteArray &b, int at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
            | quint32(quint8(b[at + 3])) << 24;
    };
    quint32 byteRate = 0;
    qint64 pos = 12;
    while (pos + 8 <= fileSize) {
        if (!file.seek(pos))
            return -1;
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return -1;
        const QByteArray id = head.left(4);
        const qint64 size = le32(head, 4);
        const qint64 body = pos + 8;
        if (id == "fmt ") {
            if (size < 16)
                return -1;
            const QByteArray fmt = file.read(16);
            if (fmt.size() != 16)
                return -1;
            byteRate = le32(fmt, 8);
        } else if (id == "data") {
            if (byteRate == 0)
                return -1;
            // a recording cut short may claim more than it holds
            const qint64 bytes = qMin(size, fileSize - body);
            return bytes * 1000 / byteRate;
        }
        pos = body + size + (size & 1);
    }
    return -1;
}

QString VoicePlayer::voiceFile() const
{
    return m_voicePath;
}

void VoicePlayer::waitForStart()
{
    m_playWaiting = true;
    ui->playBtn->setEnabled(false);
    setCursor(Qt::BusyCursor);
    if (!m_startAsked) {
        m_startAsked = true;
        MediaBackend::whenStarted(this, [this] { playWaited(); });
    }
}

void VoicePlayer::playWaited()
{
    if (!m_playWaiting)
        return;
    dropWaitingPlay();
    on_playBtn_clicked();
}

void VoicePlayer::dropWaitingPlay()
{
    if (!m_playWaiting)
        return;
    m_playWaiting = false;
    ui->playBtn->setEnabled(true);
    unsetCursor();
}

void VoicePlayer::stopPlayVoice()
{
    dropWaitingPlay();
    ++m_playAttempt;
    if (m_player)
        m_player->stop();
    // a press that never got the player going leaves no pause icon behind
    if (m_playState != 0) {
        m_playState = 0;
        ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_play.png")));
    }
}

void VoicePlayer::setDisableThis(bool disable)
{
    if (disable) {
        ui->curTime->setText(QString());
        ui->totalTime->setText(QString());
        ui->delBtn->hide();
        ui->seekSlider->setValue(0);
        setEnabled(false);
    } else {
        ui->delBtn->show();
        setEnabled(true);
    }
}

void VoicePlayer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);  // title and tool tips; the times keep their values
    else
        QWidget::changeEvent(event);
}

void VoicePlayer::durationChanged(qlonglong duration)
{
    const qint64 seconds = duration / 1000;
    m_duration = seconds;
    ui->seekSlider->setMaximum(int(seconds));
    ui->curTime->setText(clockTime(0).toString(m_timeFormat));
    ui->totalTime->setText(clockTime(seconds).toString(m_timeFormat));
}

void VoicePlayer::positionChanged(qlonglong position)
{
    const qint64 seconds = position / 1000;
    if (!ui->seekSlider->isSliderDown())
        ui->seekSlider->setValue(int(seconds));
    ui->curTime->setText(clockTime(seconds).toString(m_timeFormat));
}

void VoicePlayer::seek(int position)
{
    m_lastSeek = qint64(position) * 1000;
    if (port())
        m_player->setPosition(m_lastSeek);
}

void VoicePlayer::on_playBtn_clicked()
{
    if (m_voicePath.isEmpty())
        return;
    if (!MediaBackend::started()) {
        waitForStart();
        return;
    }
    if (!port()) {
        playbackFailed(QString());
        return;
    }
    if (!m_player->hasMedia()) {
        // a note that is no regular file (a named pipe, a device, a link to
        // either, or gone) is never handed to the player: said at once
        if (!m_player->setFile(m_voicePath)) {
            playbackFailed(QString());
            return;
        }
        m_player->setPosition(m_lastSeek);
    }
    if (m_playState == 0 || m_playState == 2) {
        m_player->play();
        ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_pause.png")));
        m_playState = 1;
        // A platform without sound output neither plays nor says why: a
        // start that has not begun in time counts as a failure.
        const int attempt = ++m_playAttempt;
        // (a wait for the player's answer: real time, never scaled)
        QTimer::singleShot(StartTimeoutMs, this, [this, attempt] {
            if (attempt == m_playAttempt && m_playState == 1 && m_player->state() != QMediaPlayer::PlayingState)
                playbackFailed(QString());
        });
    } else {
        m_player->pause();
        ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_play.png")));
        m_playState = 2;
    }
}

void VoicePlayer::onPlayerStateChanged(int state)
{
    if (state != QMediaPlayer::StoppedState)
        return;
    ui->seekSlider->setValue(0);
    ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_play.png")));
    m_playState = 0;
    KitClock::singleShot(200, this, [this] { ui->curTime->setText(QStringLiteral("00:00:00")); });
}

void VoicePlayer::onPlayerError(int error)
{
    if (error == QMediaPlayer::NoError || m_playState == 0)
        return;
    playbackFailed(m_player->errorString());
}

void VoicePlayer::playbackFailed(const QString &reason)
{
    ++m_playAttempt;
    qWarning() << "voice note playback failed:" << m_voicePath << reason;
    m_playState = 0;
    if (m_player)
        m_player->stop();
    ui->seekSlider->setValue(0);
    ui->playBtn->setIcon(QIcon(QStringLiteral(":/media/ic_play.png")));
    ui->curTime->setText(clockTime(0).toString(m_timeFormat));
    // without a player the media module is missing: no note plays, and the
    // user is told what is missing rather than only that this one failed
    QString text = m_player ? tr("语音备注无法播放") + QLatin1Char('!') : tr("媒体组件缺失，无法播放语音备注");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    DialogProvider::critical(this, tr("错误"), text);
}

void VoicePlayer::on_delBtn_clicked()
{
    dropWaitingPlay();
    ++m_playAttempt;
    if (m_player && (m_playState == 1 || m_playState == 2))
        m_player->stop();
    else
        ui->seekSlider->setValue(0);
    m_playState = 0;

    std::unique_ptr<WaitingBox> box;
    if (QMainWindow *window = CU::getMainWindow()) {
        box.reset(new WaitingBox(window));
        box->raise();
        box->show();
    }
    WaitingBox::sleep(200);
    // The player may still hold the file open; it lets go of it first.
    if (m_player)
        m_player->setFile(QString());
    const QString path = m_voicePath;
    // The user asked for it: to the trash, for good only where no trash can
    // be had at all; a trash that is there but refuses (a full disk) keeps
    // the note where it is.
    bool removed = path.isEmpty() || !QFileInfo::exists(path);
    if (!removed && !QFileInfo(path).isDir()) {
        if (FileDoor::canTrash(path))
            removed = FileDoor::moveToTrash(path);
        else // trash-promise: no trash on this volume, and the user asked to delete
            removed = FileDoor::removeForGood(path);
    }
    WaitingBox::sleep(200);
    if (box)
        box->close();

    if (!removed) {
        qWarning() << "cannot delete voice note" << path;
        if (m_player)
            m_player->setFile(path);
        DialogProvider::critical(this, tr("错误"),
                                 QFileInfo(path).fileName() + " " + tr("被占用或无权限，无法删除") + "!");
        return;
    }
    m_voicePath.clear();
    setDisableThis(true);
    emit playVoicePathChange(QString());
}
