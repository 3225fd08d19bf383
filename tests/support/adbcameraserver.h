#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A loopback stand-in for the adb-linked camera behind its forwarded port:
// a QTcpServer on 127.0.0.1 and an ephemeral port that speaks the camera's
// protocol from a scripted folder. It is written from the wire tables alone
// (it shares no code with the client), keeps the exact bytes of every
// request, and can misbehave: split its replies into small writes, down to
// one byte each, answer ahead (the reply to the next file request in the
// same write), stall in the middle of a reply, close mid-reply, stay silent,
// or send scripted raw bytes instead of a reply. Standing modes make it a
// camera that answers late, answers twice, sends stray bytes after each
// reply, closes the link in the middle of every reply or announces
// impossible lengths.
//
// Requests: command (1) | L (4, big-endian) | L bytes of JSON | CR LF.
// Replies: 1 N {n name d data}* CR LF; 2 L bytes CR LF; 3 L json CR LF.
// A malformed request is recorded in framingErrors() and ends the connection.
// Lives on the thread that made it (the test's main thread).
class AdbCameraServer : public QObject
{
    Q_OBJECT
public:
    explicit AdbCameraServer(QObject *parent = nullptr);
    ~AdbCameraServer() override;

    bool listen();
    // Takes no further connection; the one open stays.
    void stopListening();
    quint16 port() const;

    // The scripted folder. Thumbnails are listed in the order added; a
    // thumbnail with a QR code is listed for that code and for "" (all).
    void addFile(const QByteArray &name, const QByteArray &content);
    void addThumbnail(const QByteArray &name, const QByteArray &jpeg, const QString &qrCode = QString());
    void setQrJson(const QByteArray &json);

    // Reply shaping, for every reply until changed.
    void setChunkSize(int bytes); // 0: each reply in one write
    void setAnswerAhead(bool on); // a file reply carries the next file's reply too
    void setSilent(bool on);      // requests are recorded but never answered
    // For the next reply only: stop after this many bytes and stay connected
    // (stallAfter), or close the connection after them (closeAfter).
    void stallNextReplyAfter(qint64 bytes);
    void closeNextReplyAfter(qint64 bytes);
    // The next replies are these bytes, one per request, instead of the
    // scripted answer.
    void queueRawReply(const QByteArray &bytes);
    // Writes bytes after whatever is queued, outside any reply.
    void writeRaw(const QByteArray &bytes);
    // The camera side closes the link.
    void closeClient();

    // Standing modes, for every reply until changed.
    // The next count replies go out delayMs after their request, on the
    // connection that asked (lost when it is gone by then); replies asked for
    // after a held one wait behind it, as a camera answers in order.
    void setLateReplies(int count, int delayMs);
    void setAnswerTwice(bool on);                     // each reply is written twice
    void setTrailingBytes(const QByteArray &bytes);   // written after each reply
    // Every reply to this command (1 to 3; 0 for all) is cut after this many
    // bytes and the link closed; -1: off.
    void setCloseEveryReplyAfter(qint64 bytes, int command = 0);
    // Each reply goes out a second time on the same connection, at a point
    // of the conversation rather than after a time, so that a test sees the
    // same order on every run: right behind the reply (as a write of its
    // own), when the next question has arrived (ahead of its answer, so the
    // copy is what the client reads first after asking), or right behind
    // the next answer. Unlike setAnswerTwice, the copy can come after the
    // client has asked its next question.
    enum class Copies { Off, RightBehind, AfterNextQuestion, AfterNextAnswer };
    void setDuplicateReplies(Copies when);
    // Each reply announces 0xFFFFFFFF as its first length (a thumbnail page
    // with records: the first name's length) and carries its real bytes.
    void setImpossibleLengths(bool on);

    QList<QByteArray> requests() const { return m_requests; }
    QStringList framingErrors() const { return m_framingErrors; }
    int connectionCount() const { return m_connections; }
    bool hasClient() const { return !m_client.isNull(); }
    qint64 bytesSent() const { return m_bytesSent; }

    // Reply builders, from the wire tables (public for tests of the parser).
    static QByteArray be32(quint32 value);
    static QByteArray thumbnailReply(const QList<QPair<QByteArray, QByteArray>> &records);
    static QByteArray fileReply(const QByteArray &content);
    static QByteArray qrReply(const QByteArray &json);

signals:
    void requestReceived(const QByteArray &request);
    void replyStalled();

private:
    struct Thumb
    {
        QByteArray name;
        QByteArray jpeg;
        QString qrCode;
    };

    void onNewConnection();
    void onReadyRead();
    void handleRequest(quint8 command, const QByteArray &json);
    QByteArray answer(quint8 command, const QByteArray &json);
    void send(const QByteArray &reply);
    void queueOut(const QByteArray &bytes);
    QByteArray shaped(const QByteArray &reply) const;
    void pump();
    void writeNext(int limit);

    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QByteArray m_rx;
    QList<QByteArray> m_requests;
    QStringList m_framingErrors;
    int m_connections = 0;

    QList<QPair<QByteArray, QByteArray>> m_files; // name, whole reply
    QList<Thumb> m_thumbs;
    QByteArray m_qrJson;
    QList<QByteArray> m_rawReplies;

    int m_chunkSize = 0;
    bool m_answerAhead = false;
    QList<QByteArray> m_answeredAhead; // names whose reply already went out
    bool m_silent = false;
    qint64 m_stallAfter = -1;
    qint64 m_closeAfter = -1;
    qint64 m_closeEveryAfter = -1;
    int m_closeEveryCommand = 0;
    bool m_answerTwice = false;
    QByteArray m_trailing;
    bool m_impossible = false;
    Copies m_copies = Copies::Off;
    QByteArray m_copyOwed; // the last reply, still to be sent again
    int m_lateLeft = 0;
    int m_lateMs = 0;
    QList<QByteArray> m_held; // replies waiting behind a late one
    bool m_holding = false;

    QList<QByteArray> m_outgoing; // replies still to be written, in order
    qint64 m_outOffset = 0;       // bytes of the first already written
    bool m_pumping = false;
    bool m_closeWhenDrained = false;
    qint64 m_bytesSent = 0;
};
