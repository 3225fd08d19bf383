#pragma once

#include "adbclientport.h"
#include "adbforwarder.h"
#include "adblinkconfig.h"
#include "adbreply.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QThread;

// The file browser's side of the adb-linked camera, on the GUI thread. It
// owns the socket thread and the TcpClientPellam on it (made on the first
// connection, kept until the facade goes) and reaches the client only through
// queued calls and its reports. The client lives in the adb module, loaded
// with that first connection; without the module no connection can be made,
// and lastError() says so.
//
// Blocking calls (connectToDevice, requestQrCodes, cancelDownload) run a
// nested event loop, so queued signals and the interface keep going while
// they wait. One blocking call at a time: a call that arrives while another
// one waits (a refresh click, a device event) returns false at once and
// changes nothing; isBusy() tells a caller that wants to retry later.
//
// Closing: closeConnection() is the page's own close and is not reported;
// when the camera side closes disconnected() is emitted, the queue is dropped
// and a running download ends. After a time-out or a broken reply the link
// is put back in step (TcpClientPellam::resync): the request fails, the
// connection is made anew without a disconnected(), and only when the camera
// then cannot be reached again is the link reported lost.
class KivPellamFileRequest : public QObject
{
    Q_OBJECT
public:
    explicit KivPellamFileRequest(QObject *parent = nullptr);
    // Never waits for adb; waits for the socket thread at most
    // SocketThreadEndMs (its client closes the socket and removes an
    // unfinished download's file), then leaves it to end with the process.
    ~KivPellamFileRequest() override;
    static constexpr unsigned long SocketThreadEndMs = 1000;

    // Takes effect for the next connection; the host only before the first.
    void setConfig(const AdbLinkConfig &config);
    AdbLinkConfig config() const { return m_config; }

    // adb itself, always on the global thread pool: the GUI thread never
    // waits on a run of adb. The serial list arrives with serialsReady(); a
    // refresh asked for while one runs is run once more after it (however
    // often it was asked). adbForward waits in a nested event loop for at
    // most three runs of adb, each within adbTimeoutMs. adbError() says what
    // went wrong with the last of either ("" when adb did its part).
    void setAdbProgram(const QString &program) { m_adbProgram = program; }
    void refreshSerials();
    bool adbForward(const QString &serial);
    QString adbError() const { return m_adbError; }
    AdbForwarder::Outcome adbOutcome() const { return m_adbOutcome; }
    static QString adbFailureText(AdbForwarder::Outcome outcome);

    bool connectToDevice(const QString &thumbnailDir);
    void closeConnection();
    bool isConnected() const { return m_state == 2; }
    bool isBusy() const { return m_blocking; }
    // Why the last request failed, for the user ("" when it did not): the
    // camera fell silent, broke the protocol or closed the link.
    QString lastError() const { return m_lastError; }

    bool requestQrCodes();
    QStringList qrFolderNames() const { return m_folderNames; }
    QStringList qrCodes() const { return m_qrCodes; }

    // Asks for one page; the answer arrives later: poll isThumbnailReady()
    // or wait for thumbnailsReady().
    bool requestThumbnails(int page, int count, const QString &qrCode);
    bool isThumbnailReady() const { return m_thumbReady; }
    QStringList thumbnailPaths() const { return m_thumbnailPaths; }
    // Removes the thumbnail files of every page received so far, and only
    // those, each only while it is still the file the client wrote (the
    // cache folder holds other files too).
    void removeCachedThumbnails();

    // Row in the file list -> the file's name as listed (AdbNames::displayName).
    bool downloadFiles(const QMap<int, QString> &files, const QString &dir);
    void cancelDownload();

    // The text shown for a failed file or a broken link.
    static QString failureText(AdbClientPort::FileFailure failure);
    static QString replyErrorText(AdbReply::Error error);

signals:
    void serialsReady(const QList<AdbSerial> &serials);
    void sendConnectToServer(int port);
    void sendCloseToServer();
    void startSendCmd();
    // The link closed without the page asking for it.
    void disconnected();
    // One file has been downloaded whole to filePath.
    void sendChangItemInfo(int row, const QString &filePath);
    void downloadProgress(int row, qint64 received, qint64 total);
    void downloadFailed(int row, const QString &message);
    // Every queued file has been handled (downloaded or failed).
    void allFileDownOk();
    void thumbnailsReady(const QStringList &paths);
    // Nothing was sent or received for the silence limit while a request waited.
    void revTimeOut();
    // The camera's reply broke the protocol; the link is being dropped.
    void linkError(const QString &message);

public slots:
    void delCmdFinished(quint64 ticket);
    void delThreadStop();
    void delDisConnected();

private:
    // False, with lastError() saying why, when the module is missing.
    bool ensureClient(const QString &thumbnailDir);
    void abandonThumbnailWait();
    void watchdogTick();
    void startWatchdog();
    void stopWaiting();
    void runLoop(int limitMs);
    void linkLost();
    bool linkUsable() const { return m_state == 2 || m_resyncing; }

    AdbLinkConfig m_config;
    QString m_adbProgram;
    struct SerialScan
    {
        QList<AdbSerial> serials;
        AdbForwarder::Outcome outcome = AdbForwarder::Outcome::Ok;
    };
    void setAdbOutcome(AdbForwarder::Outcome outcome);

    QFutureWatcher<SerialScan> m_serialsWatcher;
    QString m_adbError;
    AdbForwarder::Outcome m_adbOutcome = AdbForwarder::Outcome::Ok;
    bool m_serialsAgain = false;
    QThread *m_thread = nullptr;
    AdbClientPort *m_client = nullptr;
    int m_state = -1;
    QTimer m_waitTimer;
    QTimer m_watchdog;
    QEventLoop *m_loop = nullptr; // the running nested loop, if any
    QStringList m_folderNames;
    QStringList m_qrCodes;
    QStringList m_thumbnailPaths;
    QHash<QString, AdbMadeFile> m_cachedThumbnails; // path -> the thumbnail file written there last
    bool m_thumbReady = false;
    bool m_closing = false;
    bool m_blocking = false;
    bool m_connectWait = false;
    bool m_connectAttempted = false;
    bool m_resyncing = false;       // the client dropped the link itself and connects anew
    bool m_reconnectAttempted = false;
    QString m_lastError;
    int m_pending = -1; // -1 none, 0 files, 1 QR list, 2 thumbnails
    quint64 m_ticket = 0;
};
