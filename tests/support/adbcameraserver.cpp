/*
 * Plays the camera's end of the link on a local TCP port, for one client at a time. onReadyRead()
 * cuts the incoming bytes into requests, handleRequest() picks a reply, send() shapes or delays
 * it, queueOut() cuts or repeats it, and pump() writes the queue to the socket. The setters choose
 * the faults applied along that path, and they outlast a connection, while half-read requests,
 * queued bytes and owed copies are dropped when a new client connects. Everything runs on the
 * event loop, so the thread that owns the server must keep it turning.
 */
#include "adbcameraserver.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

AdbCameraServer::AdbCameraServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &AdbCameraServer::onNewConnection);
}

AdbCameraServer::~AdbCameraServer()
{
    if (m_client)
        m_client->abort();
}

bool AdbCameraServer::listen()
{
    // Port 0 lets the system pick a free port, so port() is useful only after this has succeeded.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

void AdbCameraServer::stopListening()
{
    // Only new connections are refused from here on; a client already connected keeps its socket.
    m_server->close();
}

quint16 AdbCameraServer::port() const
{
    return m_server->serverPort();
}

void AdbCameraServer::addFile(const QByteArray &name, const QByteArray &content)
{
    // The reply is framed once here, and its buffer is shared with each later answer. If a name is
    // added twice, answer() finds the first entry.
    m_files.append(qMakePair(name, fileReply(content)));
}

void AdbCameraServer::addThumbnail(const QByteArray &name, const QByteArray &jpeg, const QString &qrCode)
{
    m_thumbs.append(Thumb{name, jpeg, qrCode});
}

void AdbCameraServer::setQrJson(const QByteArray &json)
{
    m_qrJson = json;
}

void AdbCameraServer::setChunkSize(int bytes)
{
    // 0 means whole replies streamed as the socket drains; a negative size is treated the same
    // way.
    m_chunkSize = bytes < 0 ? 0 : bytes;
}

void AdbCameraServer::setAnswerAhead(bool on)
{
    m_answerAhead = on;
}

void AdbCameraServer::setSilent(bool on)
{
    m_silent = on;
}

void AdbCameraServer::stallNextReplyAfter(qint64 bytes)
{
    // Applies to one reply and is then reset by queueOut(). 0 holds the whole reply back, and a
    // negative number switches the stall off.
    m_stallAfter = bytes;
}

void AdbCameraServer::closeNextReplyAfter(qint64 bytes)
{
    m_closeAfter = bytes;
}

void AdbCameraServer::queueRawReply(const QByteArray &bytes)
{
    m_rawReplies.append(bytes);
}

void AdbCameraServer::writeRaw(const QByteArray &bytes)
{
    // Skips the shaping, delays and cuts that replies go through. Without a client, pump() drops
    // the bytes.
    m_outgoing.append(bytes);
    pump();
}

void AdbCameraServer::closeClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void AdbCameraServer::setLateReplies(int count, int delayMs)
{
    m_lateLeft = count;
    m_lateMs = delayMs;
}

void AdbCameraServer::setAnswerTwice(bool on)
{
    m_answerTwice = on;
}

void AdbCameraServer::setDuplicateReplies(Copies when)
{
    m_copies = when;
    // A copy remembered under the old mode would otherwise turn up under the new one.
    m_copyOwed.clear();
}

void AdbCameraServer::setTrailingBytes(const QByteArray &bytes)
{
    m_trailing = bytes;
}

void AdbCameraServer::setCloseEveryReplyAfter(qint64 bytes, int command)
{
    // Unlike closeNextReplyAfter() this stays on until a negative count is set. Command 0 matches
    // replies of any kind.
    m_closeEveryAfter = bytes;
    m_closeEveryCommand = command;
}

void AdbCameraServer::setImpossibleLengths(bool on)
{
    m_impossible = on;
}

QByteArray AdbCameraServer::be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(value >> 24);
    bytes[1] = char(value >> 16);
    bytes[2] = char(value >> 8);
    bytes[3] = char(value);
    return bytes;
}

QByteArray AdbCameraServer::thumbnailReply(const QList<QPair<QByteArray, QByteArray>> &records)
{
    // The count comes first, then a length and bytes for each name and each picture. One record
    // named "P.jpg" starts with 01, 00000001, 00000005 and the five letters.
    QByteArray reply(1, char(1));
    reply += be32(quint32(records.size()));
    for (const auto &record : records) {
        reply += be32(quint32(record.first.size()));
        reply += record.first;
        reply += be32(quint32(record.second.size()));
        reply += record.second;
    }
    reply += "\r\n";
    return reply;
}

QByteArray AdbCameraServer::fileReply(const QByteArray &content)
{
    QByteArray reply;
    // The 7 extra bytes are the command byte, the four-byte length and the closing CR LF.
    reply.reserve(content.size() + 7);
    reply += char(2);
    reply += be32(quint32(content.size()));
    reply += content;
    reply += "\r\n";
    return reply;
}

QByteArray AdbCameraServer::qrReply(const QByteArray &json)
{
    return QByteArray(1, char(3)) + be32(quint32(json.size())) + json + "\r\n";
}

void AdbCameraServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_client) {
            // One camera, one client: a second connection replaces the first.
            m_client->abort();
            m_client->deleteLater();
        }
        ++m_connections;
        m_client = socket;
        // The tail of a half-sent request from the old client would otherwise be read as the start
        // of the new client's first one.
        m_rx.clear();
        m_outgoing.clear();
        m_outOffset = 0;
        m_closeWhenDrained = false;
        m_held.clear();
        m_holding = false;
        m_copyOwed.clear(); // copies stay with the connection they belong to
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &AdbCameraServer::onReadyRead);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            // In chunked mode the timer in pump() sets the pace, so progress on the socket must
            // not trigger writes as well.
            if (m_chunkSize == 0)
                pump();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void AdbCameraServer::onReadyRead()
{
    if (!m_client)
        return;
    m_rx += m_client->readAll();
    // Five bytes hold the command and the length. One read may bring several requests or part of
    // one; an incomplete rest stays in m_rx until more arrives.
    while (m_rx.size() >= 5) {
        const quint8 command = quint8(m_rx.at(0));
        const auto *u = reinterpret_cast<const unsigned char *>(m_rx.constData());
        const quint32 length = (quint32(u[1]) << 24) | (quint32(u[2]) << 16) | (quint32(u[3]) << 8) | quint32(u[4]);
        // 1017 bytes of JSON with the 7 bytes of framing make 1024, the largest request accepted.
        // Checking before waiting for the body keeps a garbled length from stalling the loop for
        // bytes that will not come.
        if (command < 1 || command > 3 || length > 1017) {
            m_framingErrors << QStringLiteral("bad header %1").arg(QString::fromLatin1(m_rx.left(5).toHex()));
            m_client->abort();
            return;
        }
        // For example, 12 bytes of JSON make a request of 5 + 12 + 2 = 19 bytes.
        const qint64 total = 5 + qint64(length) + 2;
        if (m_rx.size() < total)
            return;
        const QByteArray request = m_rx.left(int(total));
        m_rx.remove(0, int(total));
        if (!request.endsWith("\r\n")) {
            m_framingErrors << QStringLiteral("no CR LF after %1 bytes of JSON").arg(length);
            m_client->abort();
            return;
        }
        m_requests.append(request);
        emit requestReceived(request);
        // The old reply's copy goes out before the new request is handled, so the client meets it
        // where it expects the new answer.
        if (m_copies == Copies::AfterNextQuestion && !m_copyOwed.isEmpty()) {
            m_outgoing.append(m_copyOwed);
            m_copyOwed.clear();
            pump();
            if (!m_client)
                return;
        }
        handleRequest(command, request.mid(5, int(length)));
        if (!m_client)
            return;
    }
}

void AdbCameraServer::handleRequest(quint8 command, const QByteArray &json)
{
    // The request has already been recorded and announced, so a test can still see what was asked.
    if (m_silent)
        return;
    // Raw replies are used up in order, one per request of any kind, and they still pass through
    // send() with its delays and cuts.
    if (!m_rawReplies.isEmpty()) {
        send(m_rawReplies.takeFirst());
        return;
    }
    // With files A, B and C, a request for A is answered with A and B together. The later request
    // for B then gets nothing, and a request for C gets C alone, as no file follows it.
    if (command == 2 && m_answerAhead) {
        const QByteArray name = QJsonDocument::fromJson(json).object().value(QStringLiteral("name")).toString().toUtf8();
        if (m_answeredAhead.removeOne(name))
            return; // its reply went out with the previous one
        QByteArray reply = answer(command, json);
        for (int i = 0; i < m_files.size(); ++i) {
            if (m_files.at(i).first == name && i + 1 < m_files.size()) {
                const QByteArray next = m_files.at(i + 1).first;
                reply += m_files.at(i + 1).second;
                m_answeredAhead.append(next);
                break;
            }
        }
        send(reply);
        return;
    }
    send(answer(command, json));
}

QByteArray AdbCameraServer::answer(quint8 command, const QByteArray &json)
{
    const QJsonObject request = QJsonDocument::fromJson(json).object();
    switch (command) {
    case 1: {
        const int count = request.value(QStringLiteral("count")).toInt();
        const int page = request.value(QStringLiteral("page")).toInt();
        const QString qrCode = request.value(QStringLiteral("qrCode")).toString();
        QList<QPair<QByteArray, QByteArray>> listed;
        for (const Thumb &thumb : qAsConst(m_thumbs)) {
            if (qrCode.isEmpty() || thumb.qrCode == qrCode)
                listed.append(qMakePair(thumb.name, thumb.jpeg));
        }
        // Pages count from 1: page 2 with a count of 20 starts at entry 20. A missing page reads
        // as 0 and gives a negative start, which yields an empty list, as does a page past the
        // end.
        const int first = (page - 1) * count;
        return thumbnailReply(first >= 0 && count > 0 ? listed.mid(first, count) : QList<QPair<QByteArray, QByteArray>>());
    }
    case 2: {
        const QByteArray name = request.value(QStringLiteral("name")).toString().toUtf8();
        for (const auto &file : qAsConst(m_files)) {
            if (file.first == name)
                return file.second;
        }
        return fileReply(QByteArray()); // the camera answers an unknown name with no bytes
    }
    case 3:
        return qrReply(m_qrJson);
    default:
        return QByteArray();
    }
}

QByteArray AdbCameraServer::shaped(const QByteArray &reply) const
{
    QByteArray bytes = reply;
    if (m_impossible && bytes.size() >= 5) {
        // A thumbnail page with records: its first name length; else the
        // first length after the command byte.
        const bool records = bytes.at(0) == char(1) && bytes.size() >= 9 && bytes.mid(1, 4) != be32(0);
        // Offset 5 lies behind the command byte and the four-byte record count. Only the length
        // field is overwritten, so the reply keeps its size.
        bytes.replace(records ? 5 : 1, 4, be32(0xFFFFFFFFu));
    }
    if (m_answerTwice)
        bytes += bytes;
    return bytes + m_trailing;
}

void AdbCameraServer::send(const QByteArray &reply)
{
    const QByteArray bytes = shaped(reply);
    // Replies that follow a delayed one wait behind it, so the order of answers is kept. They
    // don't use up the count of late replies.
    if (m_holding) {
        m_held.append(bytes);
        return;
    }
    if (m_lateLeft > 0) {
        --m_lateLeft;
        m_holding = true;
        m_held.append(bytes);
        // Comparing the socket matters because a new client may have started its own delay by the
        // time this timer fires, and m_holding alone would then release that one too early.
        QTimer::singleShot(m_lateMs, this, [this, socket = QPointer<QTcpSocket>(m_client)] {
            if (!m_holding || !socket || socket != m_client)
                return; // the connection that asked is gone, and its answers with it
            m_holding = false;
            const QList<QByteArray> held = m_held;
            m_held.clear();
            for (const QByteArray &bytes : held)
                queueOut(bytes);
        });
        return;
    }
    queueOut(bytes);
}

void AdbCameraServer::queueOut(const QByteArray &reply)
{
    QByteArray bytes = reply;
    // At most one of the three cuts applies to a reply: the lasting close first, then the single
    // close, then the stall. A limit beyond the reply's length leaves the reply whole.
    if (m_closeEveryAfter >= 0 && !bytes.isEmpty()
        && (m_closeEveryCommand == 0 || bytes.at(0) == char(m_closeEveryCommand))) {
        bytes = bytes.left(int(m_closeEveryAfter));
        m_closeWhenDrained = true;
    } else if (m_closeAfter >= 0) {
        bytes = bytes.left(int(m_closeAfter));
        m_closeAfter = -1;
        m_closeWhenDrained = true;
    } else if (m_stallAfter >= 0) {
        bytes = bytes.left(int(m_stallAfter));
        m_stallAfter = -1;
        // The signal is sent from the event loop, after this call has queued the shortened reply.
        QTimer::singleShot(0, this, [this] { emit replyStalled(); });
    }
    if (!bytes.isEmpty())
        m_outgoing.append(bytes);
    pump();
    if (!m_client || bytes.isEmpty())
        return;
    switch (m_copies) {
    case Copies::Off:
        break;
    case Copies::RightBehind:
        m_outgoing.append(bytes);
        pump();
        break;
    case Copies::AfterNextQuestion:
        // bytes is already cut at this point, so a copy repeats what was queued and not the full
        // reply.
        m_copyOwed = bytes;
        break;
    case Copies::AfterNextAnswer: {
        const QByteArray previous = m_copyOwed;
        // Each copy trails by one answer: replies 1, 2 and 3 go out as 1, 2, 1, 3, 2.
        m_copyOwed = bytes;
        if (!previous.isEmpty()) {
            m_outgoing.append(previous);
            pump();
        }
        break;
    }
    }
}

void AdbCameraServer::pump()
{
    if (!m_client) {
        m_outgoing.clear();
        m_outOffset = 0;
        return;
    }
    if (m_chunkSize > 0) {
        // One small write per turn of the event loop, with a pause that lets
        // the client read it before the next one arrives.
        if (m_pumping)
            return;
        if (!m_outgoing.isEmpty()) {
            writeNext(m_chunkSize);
            m_pumping = true;
            // This return call also finds the queue empty after the last chunk, and so reaches the
            // pending close below.
            QTimer::singleShot(1, this, [this] {
                m_pumping = false;
                pump();
            });
            return;
        }
    } else {
        // Whole replies, streamed in large writes as the socket drains, so a
        // big file is never copied whole into the socket's buffer.
        while (!m_outgoing.isEmpty() && m_client->bytesToWrite() < 1024 * 1024)
            writeNext(256 * 1024);
    }
    // The close waits until the queue is empty. disconnectFromHost() still sends what the socket
    // has buffered, whereas abort() would discard it.
    if (m_outgoing.isEmpty() && m_closeWhenDrained) {
        m_closeWhenDrained = false;
        m_client->disconnectFromHost();
    }
}

void AdbCameraServer::writeNext(int limit)
{
    const QByteArray &head = m_outgoing.first();
    // m_outOffset counts what has been written of the first entry, so a large reply is sent in
    // pieces without being copied or shortened.
    const int n = int(std::min<qint64>(limit, head.size() - m_outOffset));
    m_client->write(head.constData() + m_outOffset, n);
    m_bytesSent += n;
    m_outOffset += n;
    // An empty entry is removed here too, so it cannot block the queue. head refers into the list
    // and must not be used after the removal.
    if (m_outOffset >= head.size()) {
        m_outgoing.removeFirst();
        m_outOffset = 0;
    }
}
