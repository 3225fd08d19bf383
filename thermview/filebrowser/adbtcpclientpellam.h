#pragma once

#include "adbfiledownload.h"
#include "adbreply.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QCryptographicHash>
#include <QList>
#include <QStringList>
#include <QTcpSocket>

#include <atomic>

// One queued command of the adb client. type 0 thumbnails, 1 file, 2 QR
// list; the command byte on the wire is type + 1. ticket ties the replies to
// the facade's request, so a reply of an abandoned request is not taken for
// the answer to a newer one.
struct AdbCommand
{
    int type = -1;
    QByteArray frame;   // the whole request, built when the command is queued
    quint64 ticket = 0;
    int page = 0;       // thumbnails: the page and count as sent, and the QR code
    int count = 0;
    QString qrCode;
    int fileIndex = -1; // files: the row of the file in the file list
    QString fileName;   // files: the safe name the download is stored under
    QString targetDir;  // files: the chosen folder
};

// The socket of the adb-linked camera. Made without parent and moved to a
// thread of its own by KivPellamFileRequest: every slot runs there, every
// signal is received queued on the GUI thread. Runs one command at a time:
// the request is written whole, the reply is taken (collected for thumbnail
// pages and QR lists, streamed to disk for files), then the next one starts.
// Only lastActivity() may be called from another thread.
class TcpClientPellam : public QTcpSocket
{
    Q_OBJECT
public:
    enum class FileFailure { None, BadName, TooLong, CannotCreate, WriteFailed, Broken, Unmatched };
    Q_ENUM(FileFailure)

    explicit TcpClientPellam(const QString &host = QStringLiteral("127.0.0.1"));
    ~TcpClientPellam() override;

    // Milliseconds on a monotonic clock of the last request written or byte
    // received. Safe from any thread.
    qint64 lastActivity() const { return m_lastActivity.load(std::memory_order_relaxed); }
    static qint64 monotonicMs();

    QStringList folderNames() const { return m_folderNames; }
    QStringList qrCodes() const { return m_qrCodes; }
    QStringList thumbnailPaths() const { return m_thumbnailPaths; }
    int queueLength() const { return m_queue.size(); }
    int currentType() const { return m_curType; }

public slots:
    void connectToServer(int port);
    void closeFromPage();
    void addReqQrcodeCmd(quint64 ticket);
    void addReqThumbnailCmd(quint64 ticket, int page, int count, const QString &qrcode);
    void addReqFileCmd(quint64 ticket, int fileIndex, const QString &fileName, const QString &dirPath);
    void startNextCmd();
    void clearQueue();
    void setDiscarding(bool on);
    void setThumbnailDir(const QString &dir);
    void setProgressStep(int bytes);
    // A request goes out only after the link has been quiet for quietMs
    // (bytes arriving meanwhile answer nothing and are dropped); a link that
    // is not quiet within limitMs is put back in step (resync) and the
    // request fails. 0: no wait.
    void setDrain(int quietMs, int limitMs);
    // Puts the byte stream back in step after a time-out or a broken reply:
    // the queue goes, the connection is dropped and made anew to the same
    // port, so that nothing still on its way for an abandoned request can be
    // taken for the answer to a newer one. Nothing happens unless connected.
    void resync();

signals:
    void KivPellamstateChanged(int state);
    // A file has been written whole under filePath.
    void itemInfoChange(int row, const QString &filePath);
    void fileProgress(int row, qint64 received, qint64 total);
    void fileFailed(int row, TcpClientPellam::FileFailure failure);
    void qrListReceived(quint64 ticket, const QStringList &folderNames, const QStringList &qrCodes);
    void thumbnailsReceived(quint64 ticket, const QStringList &paths);
    // The queue ran empty; ticket is that of the last command finished.
    void cmdFinished(quint64 ticket);
    // Data arrived while discarding.
    void threadStop();
    // The camera broke the protocol; the link is dropped (disconnected follows).
    void protocolError(AdbReply::Error error);
    // The client drops the connection itself to resynchronise (resync());
    // the close that follows is not the camera's, and a new connection to
    // the same port is under way.
    void resyncing();

private slots:
    void delRecv();
    void delStateChanged(QAbstractSocket::SocketState socketState);

private:
    void processIncoming(const char *data, qint64 size);
    qint64 takeFileBytes(const char *data, qint64 size);
    bool skipOrphan();
    int otherReplyAhead() const;
    void finishThumbnails(const QVector<AdbReply::ThumbnailRecord> &records);
    void finishCommand();
    void failLink(AdbReply::Error error);
    void touch();

    void dropStaleBytes();
    bool drainBeforeSending();
    // Drops the connection and makes it anew, keeping the queue: what was on
    // its way for the request just finished goes with the old connection.
    void reconnectKeepingQueue();
    bool thumbnailPageMatches(const AdbCommand &command, int records, const QByteArray &digest) const;

    QString m_host;
    quint16 m_port = 0;
    quint64 m_commandSerial = 0; // counts the commands started
    QList<AdbCommand> m_queue; // head = the running command
    int m_curType = -1;
    int m_orphanType = -1; // type of an abandoned reply still being skipped
    QByteArray m_rxBuffer;
    std::atomic<qint64> m_lastActivity{0};
    int m_state = -1;
    bool m_discarding = false;
    bool m_processing = false;
    bool m_linkFailed = false;
    QByteArray m_readChunk;

    AdbReply::FileReplyReader m_fileReader;
    AdbFileDownload m_download;
    bool m_fileOpened = false; // the running file command's header was taken
    int m_fileIndex = -1;
    qint64 m_nextProgress = 0;
    int m_progressStep = 1 << 20;

    // Matching replies to requests. A reply carries no name or QR code: what
    // it can be checked by is its count (a page never holds more than was
    // asked) and by not being, byte for byte, an answer already taken on this
    // connection for another file or another page of the same listing, which
    // is what a camera sending a reply twice shows. Replies are known by
    // their SHA-1 and length.
    qint64 m_lastReceived = 0; // monotonic ms of the last byte received
    int m_drainQuietMs = 0;
    int m_drainLimitMs = 3000;
    qint64 m_drainStarted = -1;
    bool m_drainScheduled = false;
    QCryptographicHash m_bodyHash{QCryptographicHash::Sha1};
    QHash<QByteArray, QString> m_takenFiles; // reply key -> the file it was taken for
    QSet<quint32> m_takenFileLengths;
    struct TakenPage
    {
        QString qrCode;
        int page = 0;
    };
    QHash<QByteArray, TakenPage> m_takenPages;

    QStringList m_folderNames;
    QStringList m_qrCodes;
    QString m_thumbnailDir;
    QStringList m_thumbnailPaths;
};

Q_DECLARE_METATYPE(TcpClientPellam::FileFailure)
Q_DECLARE_METATYPE(AdbReply::Error)
