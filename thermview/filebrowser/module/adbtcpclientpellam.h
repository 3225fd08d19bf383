#pragma once

#include "adbclientport.h"
#include "adbcommand.h"
#include "adbfilereceiver.h"
#include "adbreply.h"
#include "adbreplyskipper.h"
#include "adbtakenreplies.h"
#include "adbthumbnailstore.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QVector>

#include <atomic>

// The socket of the adb-linked camera, in the adb module. Made without parent
// (newClient of the module's table) and moved to a thread of its own by
// KivPellamFileRequest, which reaches it through AdbClientPort: every slot
// runs there, every signal is received queued on the GUI thread. Runs one
// command at a time: the request is written whole, the reply is taken
// (collected for thumbnail pages and QR lists, streamed to disk for files),
// then the next one starts. Only lastActivity() and holdsPartialAnswer() may
// be called from another thread.
//
// Replies carry no request number, so the client keeps the byte stream in
// step itself. Every byte of a connection is accounted for: the answer to the
// request in flight, a reply taken before on this connection arriving again
// (known by its kind and its announced length; skipped by its own lengths
// whenever it comes), or bytes that are no reply (dropped until the link is
// quiet). A request goes out only when the link has been quiet for a while
// and no reply is half-way through. An answer that repeats, byte for byte, a
// reply taken on this connection for another request may be that reply sent
// late: it is never taken, and the request is asked again on a new connection,
// whose first reply can only be its own. A reply that cannot be the answer
// (more records than asked for, no reply at all) fails the request.
class TcpClientPellam : public QTcpSocket, public AdbClientPort
{
    Q_OBJECT
public:
    explicit TcpClientPellam(const QString &host = QStringLiteral("127.0.0.1"));
    ~TcpClientPellam() override;

    QObject *object() override { return this; }
    qint64 lastActivity() const override { return m_lastActivity.load(std::memory_order_relaxed); }
    bool holdsPartialAnswer() const override { return m_partialAnswer.load(std::memory_order_relaxed); }

    QStringList folderNames() const { return m_folderNames; }
    QStringList qrCodes() const { return m_qrCodes; }
    QStringList thumbnailPaths() const { return m_thumbnails.paths(); }
    int queueLength() const { return m_queue.size(); }
    int currentType() const { return m_curType; }

public slots:
    void connectToServer(int port) override;
    void closeFromPage() override;
    void addReqQrcodeCmd(quint64 ticket) override;
    void addReqThumbnailCmd(quint64 ticket, int page, int count, const QString &qrcode) override;
    void addReqFileCmd(quint64 ticket, int fileIndex, const QString &fileName, const QString &dirPath) override;
    void startNextCmd() override;
    void clearQueue() override;
    void setDiscarding(bool on) override;
    void setThumbnailDir(const QString &dir) override;
    void setProgressStep(int bytes) override;
    // A request goes out only after the link has been quiet for quietMs
    // (bytes arriving meanwhile answer nothing and are skipped or dropped);
    // a link that does not come to rest within limitMs is made anew before
    // the request goes out. 0: no wait.
    void setDrain(int quietMs, int limitMs) override;
    // Puts the byte stream back in step after a time-out or a broken reply:
    // the queue goes, the connection is dropped and made anew to the same
    // port, so that nothing still on its way for an abandoned request can be
    // taken for the answer to a newer one. Nothing happens unless connected.
    void resync() override;
    void finishIfIdle(quint64 ticket) override;

signals:
    void KivPellamstateChanged(int state);
    // A file has been written whole under filePath.
    void itemInfoChange(int row, const QString &filePath);
    void fileProgress(int row, qint64 received, qint64 total);
    void fileFailed(int row, AdbClientPort::FileFailure failure);
    void qrListReceived(quint64 ticket, const QStringList &folderNames, const QStringList &qrCodes);
    // made: the thumbnail files this page wrote (a path without an entry
    // here was not written by it).
    void thumbnailsReceived(quint64 ticket, const QStringList &paths, const QVector<AdbMadeFile> &made);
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
    // Where the front of the receive stream stands.
    enum class Rx {
        Boundary, // the next byte starts a reply (or is no reply at all)
        Answer,   // the file reply answering the request in flight
        Skip,     // a reply nobody asks for now, skipped by its lengths
        Garbage,  // bytes that are no reply: dropped until the link is quiet
    };
    void readPending();
    void processIncoming(const char *data, qint64 size);
    qint64 step(const char *data, qint64 size, bool fromBuffer);
    qint64 atBoundary(const char *data, qint64 size, bool fromBuffer);
    qint64 takeCollectedAnswer();
    qint64 takeFileBytes(const char *data, qint64 size);
    qint64 skipBytes(const char *data, qint64 size, bool fromBuffer);
    void answerRepeatsAnother(const QString &what);
    void finishThumbnails(const QVector<AdbReply::ThumbnailRecord> &records);
    void finishCommand();
    void failLink(AdbReply::Error error);
    void touch();
    bool readyToSend();
    void scheduleSend(int ms);
    // Drops the connection and makes it anew, keeping the queue: the head
    // command is asked again there first.
    void reconnectKeepingQueue();
    void resetStream();
    // Keeps holdsPartialAnswer() true to the stream's present state.
    void notePartialAnswer();

    QString m_host;
    quint16 m_port = 0;
    QList<AdbCommand> m_queue; // head = the running command
    int m_curType = -1;
    bool m_requestWritten = false; // the head command's request is on this connection
    bool m_owesReply = false;      // a request was abandoned before any byte of its reply
    std::atomic<qint64> m_lastActivity{0};
    std::atomic<bool> m_partialAnswer{false};
    int m_state = -1;
    bool m_discarding = false;
    bool m_processing = false;
    bool m_startPending = false;
    quint64 m_connection = 0; // counts the connections made, to tell a dropped one
    QByteArray m_readChunk;
    QByteArray m_rxBuffer;

    Rx m_rx = Rx::Boundary;
    AdbReplySkipper m_skipper;
    AdbFileReceiver m_file;
    AdbTakenReplies m_taken;

    qint64 m_lastReceived = 0; // monotonic ms of the last byte received
    int m_drainQuietMs = 0;
    int m_drainLimitMs = 3000;
    qint64 m_drainStarted = -1;
    QTimer m_sendTimer{this}; // a child, so that it moves to the socket thread too

    QStringList m_folderNames;
    QStringList m_qrCodes;
    AdbThumbnailStore m_thumbnails;
};

Q_DECLARE_METATYPE(AdbClientPort::FileFailure)
Q_DECLARE_METATYPE(AdbReply::Error)
