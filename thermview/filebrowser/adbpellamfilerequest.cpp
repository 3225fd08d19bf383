#include "adbpellamfilerequest.h"

#include "adbforwarder.h"
#include "adbrequest.h"

#include "detachedpool.h"
#include "sessionloop.h"

#include <runtimemodule.h>

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <cstdlib>
#include <kivlog.h>

const AdbModuleApi *adbModule(const char *file, QString *error)
{
    using Entry = const AdbModuleApi *(*)();
    // resolve() loads the module once and remembers a failure.
    auto entry = reinterpret_cast<Entry>(RuntimeModule::resolve(file, "thermviewadb_api", error));
    return entry ? entry() : nullptr;
}

KivPellamFileRequest::KivPellamFileRequest(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AdbLinkConfig>("AdbLinkConfig");
    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, [this] {
        if (m_loop)
            m_loop->quit();
    });
    connect(&m_watchdog, &QTimer::timeout, this, &KivPellamFileRequest::watchdogTick);
    connect(&m_serialsWatcher, &QFutureWatcher<SerialScan>::finished, this, [this] {
        const SerialScan scan = m_serialsWatcher.result();
        setAdbOutcome(scan.outcome);
        if (m_serialsAgain) {
            m_serialsAgain = false;
            refreshSerials();
        }
        emit serialsReady(scan.serials);
    });
}

void KivPellamFileRequest::setAdbOutcome(AdbForwarder::Outcome outcome)
{
    m_adbOutcome = outcome;
    m_adbError = adbFailureText(outcome);
}

QString KivPellamFileRequest::adbFailureText(AdbForwarder::Outcome outcome)
{
    switch (outcome) {
    case AdbForwarder::Outcome::Ok:
        break;
    case AdbForwarder::Outcome::Missing:
        return tr("未找到 adb");
    case AdbForwarder::Outcome::NoAnswer:
        return tr("adb 没有响应");
    case AdbForwarder::Outcome::Failed:
        return tr("adb 运行失败");
    case AdbForwarder::Outcome::Garbled:
        return tr("adb 的输出无法识别");
    }
    return QString();
}

void KivPellamFileRequest::refreshSerials()
{
    if (m_serialsWatcher.isRunning()) {
        m_serialsAgain = true;
        return;
    }
    AdbForwarder forwarder(m_config);
    forwarder.setProgram(m_adbProgram);
    m_serialsWatcher.setFuture(DetachedPool::run([forwarder] {
        SerialScan scan;
        scan.serials = forwarder.serials(&scan.outcome);
        return scan;
    }));
}

bool KivPellamFileRequest::adbForward(const QString &serial)
{
    AdbForwarder forwarder(m_config);
    forwarder.setProgram(m_adbProgram);
    // The runs of adb go to the thread pool; the GUI thread keeps going in a
    // nested loop meanwhile (each run has its own time limit).
    struct Forwarded
    {
        bool ok = false;
        AdbForwarder::Outcome outcome = AdbForwarder::Outcome::Failed;
    };
    QFutureWatcher<Forwarded> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<Forwarded>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(DetachedPool::run([forwarder, serial] {
        Forwarded result;
        result.ok = forwarder.forward(serial, &result.outcome);
        return result;
    }));
    QPointer<KivPellamFileRequest> self(this);
    // The loop also ends as the program or the session ends: adb is then
    // left to its run.
    if (!watcher.isFinished())
        SessionLoop::exec(loop, "adb's port forwarding");
    if (!self || !watcher.isFinished())
        return false;
    const Forwarded result = watcher.result();
    setAdbOutcome(result.outcome);
    return result.ok;
}

KivPellamFileRequest::~KivPellamFileRequest()
{
    m_watchdog.stop();
    // A scan of adb still running holds only its own copies; its report,
    // queued to this object, goes with it.
    // A blocking call still waiting further down the stack must not wait on.
    if (m_loop)
        m_loop->quit();
    if (m_client && m_thread && m_thread->isRunning()) {
        // The socket is closed and freed on its own thread (a thread that
        // ends deletes what was handed to deleteLater); an unfinished
        // download removes its temporary file on the way. The client's
        // reports are queued to this object, so none reaches it once gone.
        m_client->object()->deleteLater();
        m_client = nullptr;
    }
    if (m_thread) {
        m_thread->quit();
        // A thread held up (a write to a disk that does not answer) is left
        // to end with the process, its client with it: the download's
        // temporary file then keeps its marked name and its lock, and the
        // next download of that file sweeps it (AdbFileDownload). The
        // program's end counts it among the jobs still running.
        if (!m_thread->wait(SocketThreadEndMs)) {
            DetachedPool::outlive(m_thread, "adb camera link");
            m_thread = nullptr;
        }
    }
    delete m_client;
    delete m_thread;
}

void KivPellamFileRequest::setConfig(const AdbLinkConfig &config)
{
    m_config = config;
    m_watchdog.setInterval(m_config.watchdogIntervalMs);
    if (m_client) {
        const int step = m_config.progressStepBytes;
        const int quiet = m_config.replyQuietMs;
        const int limit = m_config.silenceLimitMs;
        QMetaObject::invokeMethod(
            m_client->object(),
            [c = m_client, step, quiet, limit] {
                c->setProgressStep(step);
                c->setDrain(quiet, limit);
            },
            Qt::QueuedConnection);
    }
}

bool KivPellamFileRequest::ensureClient(const QString &thumbnailDir)
{
    if (m_thread && m_client)
        return true;
    QString why;
    const AdbModuleApi *module = adbModule(m_config.clientModule.constData(), &why);
    if (!module) {
        qWarning().noquote() << "adb camera link unavailable:" << why;
        m_lastError = tr("缺少 adb 相机的连接组件，无法连接相机");
        return false;
    }

    // The client's reports, queued into this thread (see AdbClientPort::Events).
    AdbClientPort::Events events;
    events.cmdFinished = [this](quint64 ticket) { delCmdFinished(ticket); };
    events.fileArrived = [this](int row, const QString &path) { emit sendChangItemInfo(row, path); };
    events.fileProgress = [this](int row, qint64 received, qint64 total) {
        emit downloadProgress(row, received, total);
    };
    events.fileFailed = [this](int row, AdbClientPort::FileFailure failure) {
        emit downloadFailed(row, failureText(failure));
    };
    events.threadStop = [this] { delThreadStop(); };
    events.disconnected = [this] { delDisConnected(); };
    events.protocolError = [this](AdbReply::Error error) {
        // The request whose reply broke fails now; the client puts the link
        // back in step on its own.
        m_lastError = replyErrorText(error);
        const int pending = m_pending;
        m_pending = -1;
        m_watchdog.stop();
        ++m_ticket;
        if (pending != -1)
            stopWaiting();
        if (pending == 2) {
            m_thumbReady = true;
            emit thumbnailsReady(m_thumbnailPaths);
        }
        emit linkError(m_lastError);
    };
    events.resyncing = [this] {
        m_resyncing = true;
        m_reconnectAttempted = false;
    };
    events.qrListReceived = [this](quint64 ticket, const QStringList &names, const QStringList &codes) {
        if (ticket != m_ticket || m_pending != 1)
            return;
        m_folderNames = names;
        m_qrCodes = codes;
    };
    events.thumbnailsReceived = [this](quint64 ticket, const QStringList &paths, const QVector<AdbMadeFile> &made) {
        // Whatever the request, they are on disk now.
        for (const AdbMadeFile &file : made)
            m_cachedThumbnails.insert(file.path, file);
        if (ticket != m_ticket || m_pending != 2)
            return;
        m_thumbnailPaths = paths;
    };
    events.stateChanged = [this](int state) {
        m_state = state;
        if (m_resyncing) {
            if (state == 0 || state == 1)
                m_reconnectAttempted = true;
            if (state == 2) {
                m_resyncing = false;
            } else if (state == -1 && m_reconnectAttempted) {
                // The camera cannot be reached again: the link is lost.
                m_resyncing = false;
                linkLost();
            }
        }
        // A connection wait ends as soon as the outcome is known. The close
        // of an earlier connection may still be reported first, so
        // "unconnected" counts only after this attempt began.
        if (!m_connectWait)
            return;
        if (state == 0 || state == 1)
            m_connectAttempted = true;
        if (state == 2 || (state == -1 && m_connectAttempted))
            stopWaiting();
    };

    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("adb camera"));
    m_client = module->newClient(m_config.host, this, events);
    m_client->setThumbnailDir(thumbnailDir);
    m_client->setProgressStep(m_config.progressStepBytes);
    m_client->setDrain(m_config.replyQuietMs, m_config.silenceLimitMs);
    QObject *client = m_client->object();
    client->moveToThread(m_thread);

    AdbClientPort *port = m_client;
    connect(this, &KivPellamFileRequest::sendConnectToServer, client, [port](int p) { port->connectToServer(p); },
            Qt::QueuedConnection);
    connect(this, &KivPellamFileRequest::sendCloseToServer, client, [port] { port->closeFromPage(); },
            Qt::QueuedConnection);
    connect(this, &KivPellamFileRequest::startSendCmd, client, [port] { port->startNextCmd(); },
            Qt::QueuedConnection);
    if (!m_thread->isRunning())
        m_thread->start(QThread::InheritPriority);
    return true;
}

bool KivPellamFileRequest::connectToDevice(const QString &thumbnailDir)
{
    if (m_blocking)
        return false;
    if (!ensureClient(thumbnailDir))
        return false;
    if (m_state == 2 && !m_closing)
        return true;
    m_connectWait = true;
    m_connectAttempted = false;
    m_lastError.clear();
    emit sendConnectToServer(m_config.localPort);
    QPointer<KivPellamFileRequest> self(this);
    runLoop(m_config.connectWaitMs);
    if (!self)
        return false;
    m_connectWait = false;
    // A close asked for before this connection has been seen by now (its
    // signal precedes the new connection's); a close of an already closed
    // socket sends none, so the flag is dropped here either way.
    m_closing = false;
    return m_state == 2;
}

void KivPellamFileRequest::runLoop(int limitMs)
{
    QEventLoop loop;
    m_loop = &loop;
    m_blocking = true;
    if (limitMs >= 0)
        m_waitTimer.start(limitMs);
    QPointer<KivPellamFileRequest> self(this);
    // The end of the session gives up the wait as a time-out does, without
    // the resynchronisation: a list still owed is no longer taken.
    SessionLoop::exec(loop, "the adb camera's answer", [this] {
        if (m_pending == 1) {
            m_pending = -1;
            m_watchdog.stop();
            ++m_ticket;
        }
        stopWaiting();
    });
    if (!self)
        return;
    m_waitTimer.stop();
    m_loop = nullptr;
    m_blocking = false;
}

void KivPellamFileRequest::stopWaiting()
{
    m_waitTimer.stop();
    if (m_loop)
        m_loop->quit();
}

void KivPellamFileRequest::startWatchdog()
{
    m_watchdog.setInterval(m_config.watchdogIntervalMs);
    m_watchdog.start();
}

void KivPellamFileRequest::abandonThumbnailWait()
{
    // A newer request replaces a page still awaited; whoever polls for it
    // is released with no paths rather than left waiting.
    if (m_pending != 2)
        return;
    m_pending = -1;
    m_thumbnailPaths.clear();
    m_thumbReady = true;
    emit thumbnailsReady(m_thumbnailPaths);
}

bool KivPellamFileRequest::requestQrCodes()
{
    if (!m_client || m_blocking)
        return false;
    abandonThumbnailWait();
    m_lastError.clear();
    m_folderNames.clear();
    m_qrCodes.clear();
    const quint64 ticket = ++m_ticket;
    QMetaObject::invokeMethod(m_client->object(), [c = m_client, ticket] { c->addReqQrcodeCmd(ticket); },
                              Qt::QueuedConnection);
    m_pending = 1;
    startWatchdog();
    emit startSendCmd();
    QPointer<KivPellamFileRequest> self(this);
    runLoop(-1);
    if (!self)
        return false;
    qCDebug(KivLog::adb) << "reqQrCodes" << m_folderNames << m_qrCodes;
    return !m_folderNames.isEmpty() && !m_qrCodes.isEmpty();
}

bool KivPellamFileRequest::requestThumbnails(int page, int count, const QString &qrCode)
{
    qCDebug(KivLog::adb) << "reqThumbnail qrCode" << qrCode;
    m_thumbnailPaths.clear();
    if (!m_client || !linkUsable())
        return false;
    if (AdbRequest::frame(AdbRequest::CmdThumbnails, AdbRequest::thumbnailJson(page, count, qrCode)).isEmpty())
        return false; // would not fit the camera's request buffer
    abandonThumbnailWait();
    m_lastError.clear();
    m_thumbReady = false;
    const quint64 ticket = ++m_ticket;
    QMetaObject::invokeMethod(
        m_client->object(),
        [c = m_client, ticket, page, count, qrCode] { c->addReqThumbnailCmd(ticket, page, count, qrCode); },
        Qt::QueuedConnection);
    m_pending = 2;
    startWatchdog();
    emit startSendCmd();
    return true;
}

void KivPellamFileRequest::removeCachedThumbnails()
{
    // Only what the client wrote, and only while it is still that file: a
    // file put under one of those names since then is left alone.
    for (const AdbMadeFile &file : qAsConst(m_cachedThumbnails))
        AdbFileDownload::removeMadeFile(file);
    m_cachedThumbnails.clear();
}

bool KivPellamFileRequest::downloadFiles(const QMap<int, QString> &files, const QString &dir)
{
    if (!m_client || !linkUsable())
        return false;
    abandonThumbnailWait();
    m_lastError.clear();
    const quint64 ticket = ++m_ticket;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const int row = it.key();
        const QString name = it.value();
        QMetaObject::invokeMethod(
            m_client->object(), [c = m_client, ticket, row, name, dir] { c->addReqFileCmd(ticket, row, name, dir); },
            Qt::QueuedConnection);
    }
    m_pending = 0;
    startWatchdog();
    emit startSendCmd();
    // Every name may have been refused: then nothing runs and no command
    // finishes, so the end is reported from the client's thread as well.
    QMetaObject::invokeMethod(m_client->object(), [c = m_client, ticket] { c->finishIfIdle(ticket); },
                              Qt::QueuedConnection);
    return true;
}

void KivPellamFileRequest::delCmdFinished(quint64 ticket)
{
    if (!m_client || ticket != m_ticket)
        return;
    const int pending = m_pending;
    m_pending = -1;
    switch (pending) {
    case 1:
        m_watchdog.stop();
        stopWaiting();
        break;
    case 2:
        m_watchdog.stop();
        m_thumbReady = true;
        emit thumbnailsReady(m_thumbnailPaths);
        break;
    case 0:
        m_watchdog.stop();
        emit allFileDownOk();
        break;
    default:
        break;
    }
}

void KivPellamFileRequest::watchdogTick()
{
    if (!m_client)
        return;
    const qint64 silence = std::llabs(AdbClientPort::monotonicMs() - m_client->lastActivity());
    if (silence < m_config.silenceLimitMs)
        return;
    m_watchdog.stop();
    stopWaiting();
    m_thumbReady = true;
    const int pending = m_pending;
    m_pending = -1;
    ++m_ticket; // whatever still arrives for the abandoned request is not taken
    // A camera that began its answer and stopped where its own lengths say
    // more must come did answer: what it sent cannot be read.
    m_lastError = m_client->holdsPartialAnswer() ? replyErrorText(AdbReply::Error::Malformed) : tr("相机没有响应");
    // A late reply must never be taken for the answer to a newer request:
    // the connection is made anew.
    QMetaObject::invokeMethod(m_client->object(), [c = m_client] { c->resync(); }, Qt::QueuedConnection);
    emit revTimeOut();
    if (pending == 2)
        emit thumbnailsReady(m_thumbnailPaths);
}

void KivPellamFileRequest::closeConnection()
{
    if (!m_thread || !m_client)
        return;
    m_pending = -1;
    m_watchdog.stop();
    m_closing = true;
    ++m_ticket;
    stopWaiting();
    emit sendCloseToServer();
}

void KivPellamFileRequest::delDisConnected()
{
    if (!m_client)
        return;
    // The client's own drop to resynchronise: the request it ended has
    // failed already (time-out or broken reply), and one made since is
    // queued for the new connection.
    if (m_resyncing)
        return;
    linkLost();
}

void KivPellamFileRequest::linkLost()
{
    if (!m_client)
        return;
    QMetaObject::invokeMethod(m_client->object(), [c = m_client] { c->clearQueue(); }, Qt::QueuedConnection);
    // Whatever waited for the camera ends now rather than at the watchdog.
    const int pending = m_pending;
    m_pending = -1;
    m_watchdog.stop();
    ++m_ticket;
    if (pending != -1) {
        if (m_lastError.isEmpty() && !m_closing)
            m_lastError = tr("连接已断开");
        stopWaiting();
    }
    if (pending == 2) {
        m_thumbReady = true;
        emit thumbnailsReady(m_thumbnailPaths);
    }
    if (!m_closing)
        emit disconnected();
    m_closing = false;
}

void KivPellamFileRequest::delThreadStop()
{
    stopWaiting();
}

void KivPellamFileRequest::cancelDownload()
{
    if (!m_thread || !m_client || m_blocking)
        return;
    m_pending = -1;
    m_watchdog.stop();
    ++m_ticket;
    QMetaObject::invokeMethod(m_client->object(), [c = m_client] { c->setDiscarding(true); }, Qt::QueuedConnection);
    QPointer<KivPellamFileRequest> self(this);
    runLoop(m_config.cancelDrainMs);
    if (!self)
        return;
    QMetaObject::invokeMethod(
        m_client->object(),
        [c = m_client] {
            c->clearQueue();
            c->setDiscarding(false);
        },
        Qt::QueuedConnection);
}

QString KivPellamFileRequest::failureText(AdbClientPort::FileFailure failure)
{
    switch (failure) {
    case AdbClientPort::FileFailure::BadName:
        return tr("相机文件名无效");
    case AdbClientPort::FileFailure::TooLong:
        return tr("文件名太长");
    case AdbClientPort::FileFailure::CannotCreate:
        return tr("无法创建下载文件");
    case AdbClientPort::FileFailure::Unmatched:
        return replyErrorText(AdbReply::Error::Unmatched);
    case AdbClientPort::FileFailure::WriteFailed:
    case AdbClientPort::FileFailure::Broken:
    case AdbClientPort::FileFailure::None:
        break;
    }
    return tr("下载未完成");
}

QString KivPellamFileRequest::replyErrorText(AdbReply::Error error)
{
    if (error == AdbReply::Error::TooLong)
        return tr("相机回复过长");
    if (error == AdbReply::Error::Unmatched)
        return tr("相机的回复与请求不符");
    if (error == AdbReply::Error::Malformed)
        return tr("相机的回复格式有误");
    return tr("相机回复无效");
}
