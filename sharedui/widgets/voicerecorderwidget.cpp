#include "voicerecorderwidget.h"
#include "filedoor.h"
#include "ui_voicerecorderwidget.h"

#include "mediabackend.h"

#include <QAudioRecorder>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <kivlog.h>

namespace {
VoiceRecorderWidget::Backend &backend()
{
    static VoiceRecorderWidget::Backend instance;
    return instance;
}

// Some platforms list a placeholder input even without any microphone; only
// a device with a name counts (the media module asks). Without the module
// nothing can be recorded.
bool systemHasAudioInput()
{
    const MediaModuleApi *media = mediaModule();
    return media && media->hasAudioInput();
}

QString clockText(qint64 seconds)
{
    return QTime(int((seconds / 3600) % 60), int((seconds / 60) % 60), int(seconds % 60))
        .toString(QStringLiteral("hh:mm:ss"));
}

const QString IdleIcon = QStringLiteral(":/media/ic_voice.png");
} // namespace

void VoiceRecorderWidget::setBackend(const Backend &replacement)
{
    backend() = replacement;
}

VoiceRecorderWidget::VoiceRecorderWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VoiceRecorderWidget)
{
    ui->setupUi(this);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(200);
    ui->time->setText(QString());
    connect(m_blinkTimer, &QTimer::timeout, this, &VoiceRecorderWidget::blink);
}

VoiceRecorderWidget::~VoiceRecorderWidget()
{
    m_session = false;
    if (m_recorder)
        m_recorder->stop();
    delete ui;
}

bool VoiceRecorderWidget::ensureRecorder()
{
    if (m_recorder || !MediaBackend::started())
        return false;
    AudioRecorderPort::Events events;
    events.durationChanged = [this](qint64 ms) { onDurationChanged(ms); };
    events.stateChanged = [this](int state) { onStateChanged(state); };
    events.error = [this](int error) { delError(error); };
    m_recorder.reset(MediaBackend::newRecorder(this, events));
    return bool(m_recorder);
}

QString VoiceRecorderWidget::recordingFolder()
{
    return FileDoor::privateFolder();
}

QString VoiceRecorderWidget::reserveRecordingPath(const QDateTime &start)
{
    static QSet<QString> handedOut;
    const QString folder = recordingFolder();
    QDateTime time = start;
    QString path;
    for (;;) {
        path = QDir::toNativeSeparators(QStringLiteral("%1/%2.wav")
                                            .arg(folder, time.toString(QStringLiteral("yyyyMMddhhmmss"))));
        if (!handedOut.contains(path) && !QFileInfo::exists(path))
            break;
        time = time.addSecs(1);
    }
    handedOut.insert(path);
    return path;
}

void VoiceRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}

void VoiceRecorderWidget::on_recordBtn_clicked()
{
    if (m_recorderState != QMediaRecorder::StoppedState)
        finishRecording();
    else
        startRecording();
}

void VoiceRecorderWidget::startRecording()
{
    // The first recording of the process waits for the media framework's
    // start beside the window, the button disabled meanwhile; the press is
    // carried out then, while the widget is still shown.
    if (!m_recorder && !MediaBackend::started()) {
        ui->recordBtn->setEnabled(false);
        setCursor(Qt::BusyCursor);
        if (!m_startAsked) {
            m_startAsked = true;
            MediaBackend::whenStarted(this, [this] {
                unsetCursor();
                ui->recordBtn->setEnabled(true);
                if (isVisible())
                    startRecording();
            });
        }
        return;
    }
    // the first recording loads the media module; without it nothing records
    if (!m_recorder && !mediaModule()) {
        emit vRecordErr(MediaModuleMissing);
        return;
    }
    const bool hasInput = backend().hasAudioInput ? backend().hasAudioInput() : systemHasAudioInput();
    if (!hasInput) {
        qWarning() << "no audio input device";
        emit vRecordErr(4);
        return;
    }
    const QString folder = recordingFolder();
    if (!QDir().mkpath(folder)) {
        qWarning() << "cannot create the recording folder" << folder;
        emit vRecordErr(QMediaRecorder::ResourceError);
        return;
    }
    ui->recordBtn->setEnabled(false);
    // The platform recorder checks its default settings once after it is
    // created and posts its complaint; a new recorder's session begins after
    // that report has been delivered, so it is not taken for this
    // recording's failure.
    if (ensureRecorder())
        QMetaObject::invokeMethod(this, &VoiceRecorderWidget::beginSession, Qt::QueuedConnection);
    else
        beginSession();
}

void VoiceRecorderWidget::beginSession()
{
    m_outputPath = reserveRecordingPath(QDateTime::currentDateTime());
    ui->time->setText(QStringLiteral("00:00:00"));
    m_blinkFrame = 0;
    m_recordedLength = 0;
    // The session starts before the recorder is set up: a recorder that fails
    // reports it from inside the calls below, and the failure handling ends
    // the session and enables the button again.
    m_session = true;
    m_sessionFailed = false;

    if (backend().startRecording)
        backend().startRecording(m_recorder->recorder(), m_outputPath);
    else
        startPlatformRecorder();
    if (m_session)
        qCDebug(KivLog::media) << "start record";
}

void VoiceRecorderWidget::startPlatformRecorder()
{
    m_recorder->setOutput(m_outputPath);
    const QPair<QString, QString> wav =
        wavEncoding(m_recorder->supportedContainers(), m_recorder->supportedAudioCodecs());
    m_recorder->setEncoding(wav.first, wav.second);
    if (m_session)
        m_recorder->record();
}

QPair<QString, QString> VoiceRecorderWidget::wavEncoding(const QStringList &containers, const QStringList &codecs)
{
    QPair<QString, QString> result(QStringLiteral("audio/x-wav"), QString());
    for (const QString &name : {QStringLiteral("audio/x-wav"), QStringLiteral("wav"), QStringLiteral("audio/wav")}) {
        if (containers.contains(name)) {
            result.first = name;
            break;
        }
    }
    for (const QString &name : {QStringLiteral("audio/pcm"), QStringLiteral("audio/x-raw"), QStringLiteral("audio/PCM")}) {
        if (codecs.contains(name)) {
            result.second = name;
            break;
        }
    }
    return result;
}

QString VoiceRecorderWidget::errorText(int error)
{
    switch (error) {
    case QMediaRecorder::ResourceError: return tr("文件占用");
    case QMediaRecorder::FormatError: return tr("录制格式不支持");
    case QMediaRecorder::OutOfSpaceError: return tr("空间不足");
    case 4: return tr("无录音设备");
    case MediaModuleMissing: return tr("媒体组件缺失，无法录音");
    default: return QString();
    }
}

QString VoiceRecorderWidget::errorTitle()
{
    return tr("备注音频录制");
}

void VoiceRecorderWidget::finishRecording()
{
    m_session = false;
    m_recorder->stop();
    ui->recordBtn->setIcon(QIcon(IdleIcon));
    ui->time->setText(QString());
    emit recordFinish(m_outputPath);
    qCDebug(KivLog::media) << "finish record" << m_outputPath;
    ui->recordBtn->setEnabled(true);
}

void VoiceRecorderWidget::resetIdle()
{
    m_session = false;
    m_blinkTimer->stop();
    ui->recordBtn->setIcon(QIcon(IdleIcon));
    ui->time->setText(QString());
    ui->recordBtn->setEnabled(true);
    // A recording that never got going leaves at most an empty file behind.
    QFileInfo output(m_outputPath);
    if (!m_outputPath.isEmpty() && output.exists() && output.size() == 0)
        FileDoor::removeOwnCopy(m_outputPath);
}

void VoiceRecorderWidget::onDurationChanged(qlonglong duration)
{
    if (!m_session)
        return;
    const qint64 seconds = duration / 1000;
    ui->time->setText(clockText(seconds));
    m_recordedLength = seconds;
    if (seconds > 1 && !ui->recordBtn->isEnabled())
        ui->recordBtn->setEnabled(true);
    if (seconds > m_lengthLimit)
        finishRecording();
}

void VoiceRecorderWidget::onStateChanged(int state)
{
    m_recorderState = state;
    if (state == QMediaRecorder::RecordingState)
        m_blinkTimer->start();
    else
        m_blinkTimer->stop();
    // The recorder stopped by itself (a device lost, a failure): end the
    // session so the widget does not stay busy.
    if (state == QMediaRecorder::StoppedState && m_session) {
        if (m_sessionFailed)
            resetIdle();
        else
            finishRecording();
    }
}

void VoiceRecorderWidget::delError(int err)
{
    // Only a recording the user started is reported, and only once: the
    // platform recorder also checks its settings when it is created, and
    // sends several reports for one failure.
    if (!m_session || m_sessionFailed)
        return;
    qWarning() << "voice recording failed:" << m_recorder->errorString();
    m_sessionFailed = true;
    emit vRecordErr(err);
    if (m_session && m_recorder->state() == QMediaRecorder::StoppedState)
        resetIdle();
}

void VoiceRecorderWidget::blink()
{
    ui->recordBtn->setIcon(QIcon(QStringLiteral(":/media/voice_record%1.png").arg(m_blinkFrame)));
    m_blinkFrame = (m_blinkFrame + 1) % 6;
}
