#include "adbtcpclientpellam.h"

#include "adbnames.h"
#include "adbrequest.h"

#include <QCryptographicHash>
#include <QDebug>
#include <kivlog.h>

namespace {

quint32 pellamReplyHead(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return (quint32(u[1]) << 24) | (quint32(u[2]) << 16) | (quint32(u[3]) << 8) | quint32(u[4]);
}

} // namespace

TcpClientPellam::TcpClientPellam(const QString &host)
    : m_host(host)
{
    qRegisterMetaType<AdbClientPort::FileFailure>("AdbClientPort::FileFailure");
    qRegisterMetaType<AdbReply::Error>("AdbReply::Error");
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QVector<AdbMadeFile>>("QVector<AdbMadeFile>");
    touch();
    m_sendTimer.setSingleShot(true);
    connect(&m_sendTimer, &QTimer::timeout, this, &TcpClientPellam::startNextCmd);
    connect(this, &QIODevice::readyRead, this, &TcpClientPellam::delRecv);
    connect(this, &QAbstractSocket::stateChanged, this, &TcpClientPellam::delStateChanged);
    connect(this, &QAbstractSocket::disconnected, this, [] { qCDebug(KivLog::adb) << "disconnected ********"; });
}

TcpClientPellam::~TcpClientPellam()
{
    // An unfinished download leaves no temporary file behind.
    m_file.abortDownload();
    // Closed here, while this is still whole: the base class would close
    // the socket from its own destructor and report the state change to
    // slots of a client already torn down.
    blockSignals(true);
    abort();
}

void TcpClientPellam::touch()
{
    m_lastActivity.store(monotonicMs(), std::memory_order_relaxed);
}

void TcpClientPellam::connectToServer(int port)
{
    if (m_state == 2)
        return;
    if (state() != QAbstractSocket::UnconnectedState)
        abort(); // a connection attempt still hanging from an earlier call
    m_port = quint16(port);
    connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TcpClientPellam::closeFromPage()
{
    clearQueue();
    disconnectFromHost();
}

void TcpClientPellam::resetStream()
{
    // A new connection starts a new byte stream: nothing on it can be a
    // reply sent again, and nothing is owed on it.
    ++m_connection;
    if (m_curType == 1)
        m_file.abortDownload(); // an answer cut off with its connection
    m_curType = -1;         // the head command, if any, is asked again or cleared
    m_requestWritten = false;
    m_owesReply = false;
    m_file.clearBegun();
    m_rx = Rx::Boundary;
    m_skipper.reset();
    m_file.resetReader();
    m_rxBuffer.clear();
    m_taken.clear();
    m_lastReceived = 0;
    m_drainStarted = -1;
    m_sendTimer.stop();
    notePartialAnswer();
}

void TcpClientPellam::notePartialAnswer()
{
    const bool partial = (m_curType == 0 || m_curType == 2) && m_requestWritten && m_rx == Rx::Boundary
                         && !m_rxBuffer.isEmpty() && m_rxBuffer.at(0) == char(m_curType + 1);
    m_partialAnswer.store(partial, std::memory_order_relaxed);
}

void TcpClientPellam::delStateChanged(QAbstractSocket::SocketState socketState)
{
    if (socketState == QAbstractSocket::UnconnectedState)
        resetStream();
    m_state = int(socketState) - 1;
    emit KivPellamstateChanged(m_state);
    // A command kept over a new connection goes out as soon as it is up.
    if (socketState == QAbstractSocket::ConnectedState && m_curType == -1 && !m_queue.isEmpty())
        startNextCmd();
}

void TcpClientPellam::addReqQrcodeCmd(quint64 ticket)
{
    AdbCommand command;
    command.type = 2;
    command.ticket = ticket;
    command.frame = AdbRequest::qrCodesFrame();
    m_queue.append(command);
}

void TcpClientPellam::addReqThumbnailCmd(quint64 ticket, int page, int count, const QString &qrcode)
{
    AdbCommand command;
    command.type = 0;
    command.ticket = ticket;
    command.page = page < 1 ? 1 : page;
    command.count = count < 0 ? 0 : count;
    command.qrCode = qrcode;
    command.frame = AdbRequest::frame(AdbRequest::CmdThumbnails, AdbRequest::thumbnailJson(page, count, qrcode));
    if (command.frame.isEmpty()) {
        // Too long for the camera's buffer: answered at once with an empty page.
        emit thumbnailsReceived(ticket, QStringList(), QVector<AdbMadeFile>());
        if (m_curType == -1 && m_queue.isEmpty())
            emit cmdFinished(ticket);
        return;
    }
    m_queue.append(command);
}

void TcpClientPellam::addReqFileCmd(quint64 ticket, int fileIndex, const QString &fileName,
                                    const QString &dirPath)
{
    if (fileName.isEmpty())
        return;
    if (!AdbNames::isSafeName(fileName)) {
        emit fileFailed(fileIndex, FileFailure::BadName);
        return;
    }
    AdbCommand command;
    command.type = 1;
    command.ticket = ticket;
    command.fileIndex = fileIndex;
    command.fileName = fileName;
    command.targetDir = dirPath;
    command.frame = AdbRequest::frame(AdbRequest::CmdFile, AdbRequest::fileJson(fileName));
    if (command.frame.isEmpty()) {
        emit fileFailed(fileIndex, FileFailure::TooLong);
        return;
    }
    m_queue.append(command);
}

void TcpClientPellam::startNextCmd()
{
    m_startPending = false;
    if (m_curType != -1 || m_processing)
        return;
    qCDebug(KivLog::adb) << "startNextCmd" << m_queue.size();
    if (m_queue.isEmpty() || state() != QAbstractSocket::ConnectedState)
        return; // a command kept over a new connection goes out once it is up
    if (m_owesReply) {
        // An abandoned request's answer may still come on this connection.
        m_owesReply = false;
        reconnectKeepingQueue();
        return;
    }
    // Whatever has arrived by now came before this request: it is sorted
    // out (skipped or dropped) before the request goes out.
    readPending();
    if (m_curType != -1 || m_queue.isEmpty() || state() != QAbstractSocket::ConnectedState)
        return;
    if (!readyToSend())
        return;
    const AdbCommand &command = m_queue.first();
    m_curType = command.type;
    m_requestWritten = true;
    if (command.type == 1)
        m_file.begin(command.fileIndex);
    touch();
    write(command.frame);
}

bool TcpClientPellam::readyToSend()
{
    const qint64 now = monotonicMs();
    if (m_drainStarted < 0)
        m_drainStarted = now;
    const qint64 quiet = now - m_lastReceived;
    if (quiet >= m_drainQuietMs) {
        // At rest: bytes that are no reply, or the start of one too short to
        // tell what it is, go.
        if (m_rx == Rx::Garbage || (m_rx == Rx::Boundary && !m_rxBuffer.isEmpty())) {
            m_rxBuffer.clear();
            m_rx = Rx::Boundary;
        }
        if (m_rx == Rx::Boundary) {
            m_drainStarted = -1;
            m_sendTimer.stop();
            return true;
        }
    }
    // Bytes still arrive, or a reply nobody asked for is half-way through.
    if (now - m_drainStarted >= m_drainLimitMs) {
        m_drainStarted = -1;
        AdbCommand &command = m_queue.first();
        if (command.fresh > 0) {
            // The new connection did not come to rest either.
            failLink(AdbReply::Error::Unmatched);
            return false;
        }
        ++command.fresh;
        qWarning() << "adb camera: the link does not come to rest; connecting anew";
        reconnectKeepingQueue();
        return false;
    }
    scheduleSend(quiet < m_drainQuietMs ? int(m_drainQuietMs - quiet) : qMin(50, m_drainLimitMs));
    return false;
}

void TcpClientPellam::scheduleSend(int ms)
{
    m_sendTimer.start(ms > 0 ? ms : 1);
}

void TcpClientPellam::reconnectKeepingQueue()
{
    if (m_curType == 1)
        m_file.abortDownload();
    m_curType = -1;
    m_requestWritten = false;
    m_file.clearBegun();
    if (m_port == 0)
        return;
    emit resyncing();
    abort(); // the stream is reset on the way (delStateChanged)
    connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TcpClientPellam::resync()
{
    clearQueue();
    if (state() != QAbstractSocket::ConnectedState || m_port == 0)
        return;
    emit resyncing();
    abort();
    connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TcpClientPellam::finishCommand()
{
    const quint64 ticket = m_queue.isEmpty() ? 0 : m_queue.first().ticket;
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    m_curType = -1;
    m_requestWritten = false;
    m_file.clearBegun();
    notePartialAnswer();
    if (m_queue.isEmpty()) {
        emit cmdFinished(ticket);
        return;
    }
    // Bytes after this reply came before the next request: they are sorted
    // out first.
    if (m_processing)
        m_startPending = true;
    else
        startNextCmd();
}

void TcpClientPellam::clearQueue()
{
    if (m_curType != -1 && m_requestWritten) {
        // Its answer, or the rest of it, is still on its way: the next
        // request goes out on a new connection. Meanwhile a begun answer is
        // skipped by its own lengths.
        m_owesReply = true;
        if (m_rx == Rx::Answer) {
            m_rx = Rx::Skip;
            m_skipper.continueFile(m_file.reader());
        } else if (m_rx == Rx::Boundary && !m_rxBuffer.isEmpty() && m_rxBuffer.at(0) == char(m_curType + 1)) {
            m_rx = Rx::Skip;
            m_skipper.start(m_curType);
        }
    }
    m_queue.clear();
    m_curType = -1;
    notePartialAnswer();
    m_requestWritten = false;
    m_file.abortDownload();
    m_file.clearBegun();
    m_file.resetReader();
    m_sendTimer.stop();
    m_drainStarted = -1;
}

void TcpClientPellam::finishIfIdle(quint64 ticket)
{
    if (m_curType == -1 && m_queue.isEmpty())
        emit cmdFinished(ticket);
}

void TcpClientPellam::setDiscarding(bool on)
{
    m_discarding = on;
    if (on)
        clearQueue();
}

void TcpClientPellam::setThumbnailDir(const QString &dir)
{
    m_thumbnails.setFolder(dir);
}

void TcpClientPellam::setProgressStep(int bytes)
{
    m_file.setProgressStep(bytes);
}

void TcpClientPellam::setDrain(int quietMs, int limitMs)
{
    m_drainQuietMs = quietMs > 0 ? quietMs : 0;
    m_drainLimitMs = limitMs > 0 ? limitMs : 0;
}

void TcpClientPellam::delRecv()
{
    readPending();
    if (m_discarding)
        emit threadStop();
    if (m_startPending)
        startNextCmd();
}

void TcpClientPellam::readPending()
{
    const quint64 connection = m_connection;
    // Read into one reused buffer: a file body then goes from it straight to
    // the target file, with no allocation per read.
    if (m_readChunk.isEmpty())
        m_readChunk.resize(256 * 1024);
    while (connection == m_connection && bytesAvailable() > 0) {
        const qint64 n = read(m_readChunk.data(), m_readChunk.size());
        if (n <= 0)
            break;
        touch();
        m_lastReceived = monotonicMs();
        processIncoming(m_readChunk.constData(), n);
    }
}

void TcpClientPellam::processIncoming(const char *data, qint64 size)
{
    if (m_processing) {
        m_rxBuffer.append(data, int(size));
        return;
    }
    m_processing = true;
    const quint64 connection = m_connection;
    if (!m_rxBuffer.isEmpty()) {
        m_rxBuffer.append(data, int(size));
        size = 0;
    }
    qint64 pos = 0;
    // A file body streams from the read buffer to disk unbuffered; what has
    // to be seen whole (a page, a QR list, a header) is collected first.
    while (connection == m_connection) {
        if (!m_rxBuffer.isEmpty()) {
            const qint64 used = step(m_rxBuffer.constData(), m_rxBuffer.size(), true);
            if (connection != m_connection || used < 0)
                break;
            m_rxBuffer.remove(0, int(used));
            continue;
        }
        if (pos >= size)
            break;
        const qint64 used = step(data + pos, size - pos, false);
        if (connection != m_connection)
            break;
        if (used < 0) {
            m_rxBuffer.append(data + pos, int(size - pos));
            pos = size;
            continue;
        }
        pos += used;
    }
    m_processing = false;
    notePartialAnswer();
    if (connection == m_connection && m_curType == -1 && !m_queue.isEmpty())
        m_startPending = true;
}

// Takes what it can of [data, data + size) in the stream's present state and
// returns how many bytes it consumed; 0 when only the state changed, -1 when
// more bytes are needed in m_rxBuffer (fromBuffer tells whether data is it).
qint64 TcpClientPellam::step(const char *data, qint64 size, bool fromBuffer)
{
    switch (m_rx) {
    case Rx::Garbage:
        return size;
    case Rx::Skip:
        return skipBytes(data, size, fromBuffer);
    case Rx::Answer:
        return takeFileBytes(data, size);
    case Rx::Boundary:
        break;
    }
    return atBoundary(data, size, fromBuffer);
}

qint64 TcpClientPellam::atBoundary(const char *data, qint64 size, bool fromBuffer)
{
    const int type = int(quint8(data[0])) - 1;
    const bool answering = m_curType != -1 && m_requestWritten;
    if (answering && type == m_curType) {
        if (type == 1) {
            m_rx = Rx::Answer;
            return 0;
        }
        return fromBuffer ? takeCollectedAnswer() : -1;
    }
    // Not the answer to the request in flight: a reply taken on this
    // connection sent again is skipped by its own lengths, whenever it comes.
    if (size < 5)
        return -1;
    if (m_taken.hasCopy(type, pellamReplyHead(data))) {
        m_rx = Rx::Skip;
        m_skipper.start(type);
        return 0;
    }
    if (answering) {
        failLink(AdbReply::Error::WrongCommand);
        return 0;
    }
    m_rx = Rx::Garbage;
    return 0;
}

qint64 TcpClientPellam::skipBytes(const char *data, qint64 size, bool fromBuffer)
{
    AdbReplySkipper::Outcome outcome;
    const qint64 used = m_skipper.feed(data, size, fromBuffer, &outcome);
    if (outcome == AdbReplySkipper::Outcome::Done)
        m_rx = Rx::Boundary;
    else if (outcome == AdbReplySkipper::Outcome::OutOfStep)
        m_rx = Rx::Garbage;
    return used;
}

// The answer repeats, byte for byte, a reply taken on this connection for
// another request: it may be that reply sent late, with the true answer still
// on its way. The request is asked again on a new connection, where the first
// reply can only be its own.
void TcpClientPellam::answerRepeatsAnother(const QString &what)
{
    AdbCommand &command = m_queue.first();
    if (command.type == 1)
        m_file.abortDownload(); // the temporary file made for it, and nothing else
    if (command.fresh == 0) {
        ++command.fresh;
        qWarning() << "adb camera: the reply for" << what << "repeats an earlier one; asking again on a new connection";
        reconnectKeepingQueue();
        return;
    }
    qWarning() << "adb camera: the reply for" << what << "repeats an earlier one; refused";
    if (command.type != 1) {
        failLink(AdbReply::Error::Unmatched);
        return;
    }
    const int row = command.fileIndex;
    const quint64 ticket = command.ticket;
    m_queue.removeFirst();
    emit fileFailed(row, FileFailure::Unmatched);
    reconnectKeepingQueue();
    if (m_queue.isEmpty())
        emit cmdFinished(ticket);
}

qint64 TcpClientPellam::takeCollectedAnswer()
{
    const AdbCommand &command = m_queue.first();
    if (m_curType == 0) {
        // A page announcing more records than were asked for is no answer:
        // a page taken before with that count, sent again, is skipped; any
        // other is refused as soon as its count is there.
        if (m_rxBuffer.size() >= 5) {
            const quint32 head = pellamReplyHead(m_rxBuffer.constData());
            if (qint32(head) > command.count) {
                if (m_taken.hasCopy(0, head)) {
                    m_rx = Rx::Skip;
                    m_skipper.start(0);
                    return 0;
                }
                failLink(AdbReply::Error::Unmatched);
                return 0;
            }
        }
        QVector<AdbReply::ThumbnailRecord> records;
        const AdbReply::Scan scan = AdbReply::scanThumbnails(m_rxBuffer, &records);
        if (scan.status == AdbReply::Status::NeedMore)
            return -1;
        if (scan.status == AdbReply::Status::Invalid) {
            failLink(scan.error);
            return 0;
        }
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray::fromRawData(m_rxBuffer.constData(), int(scan.size)), QCryptographicHash::Sha1);
        if (m_taken.repeatsAnother(0, digest, command)) {
            answerRepeatsAnother(QStringLiteral("page %1 of \"%2\"").arg(command.page).arg(command.qrCode));
            return 0;
        }
        m_taken.note(pellamReplyHead(m_rxBuffer.constData()), digest, command);
        finishThumbnails(records);
        finishCommand();
        return scan.size;
    }
    QByteArray json;
    const AdbReply::Scan scan = AdbReply::scanQrList(m_rxBuffer, &json);
    if (scan.status == AdbReply::Status::NeedMore)
        return -1;
    if (scan.status == AdbReply::Status::Invalid) {
        failLink(scan.error);
        return 0;
    }
    m_taken.note(pellamReplyHead(m_rxBuffer.constData()),
                 QCryptographicHash::hash(QByteArray::fromRawData(m_rxBuffer.constData(), int(scan.size)),
                                          QCryptographicHash::Sha1),
                 command);
    const AdbReply::QrList list = AdbReply::parseQrList(json);
    m_folderNames = list.folderNames;
    m_qrCodes = list.qrCodes;
    emit qrListReceived(command.ticket, m_folderNames, m_qrCodes);
    finishCommand();
    return scan.size;
}

// Streams the running file reply out of [data, data + size) and returns how
// many bytes belong to it. When the reply ended, the command is finished, or
// asked again on a new connection; a broken reply fails the link.
qint64 TcpClientPellam::takeFileBytes(const char *data, qint64 size)
{
    const AdbCommand &command = m_queue.first();
    const int row = command.fileIndex;
    AdbFileReceiver::Outcome outcome;
    const qint64 pos = m_file.feed(
        data, size, command, [this, row](qint64 written, qint64 total) { emit fileProgress(row, written, total); },
        &outcome);
    if (outcome == AdbFileReceiver::Outcome::Failed) {
        failLink(m_file.error());
        return pos;
    }
    if (outcome != AdbFileReceiver::Outcome::Finished)
        return pos;
    m_rx = Rx::Boundary;
    if (m_taken.repeatsAnother(1, m_file.digest(), command)) {
        // Never saved as this file: it holds another file's bytes, or
        // this one's only when the camera keeps the same bytes twice,
        // which the new connection then shows.
        answerRepeatsAnother(command.fileName);
        return pos;
    }
    m_taken.note(m_file.length(), m_file.digest(), command);
    AdbFileDownload::Failure opened = AdbFileDownload::Failure::None;
    const QString finalPath = m_file.commit(&opened);
    if (!finalPath.isEmpty()) {
        emit itemInfoChange(row, finalPath);
    } else {
        emit fileFailed(row, opened == AdbFileDownload::Failure::CannotCreate ? FileFailure::CannotCreate
                                                                               : FileFailure::WriteFailed);
    }
    finishCommand();
    return pos;
}

void TcpClientPellam::finishThumbnails(const QVector<AdbReply::ThumbnailRecord> &records)
{
    qCDebug(KivLog::adb) << "文件数量" << records.size();
    QVector<AdbMadeFile> made;
    const QStringList paths = m_thumbnails.store(records, &made);
    emit thumbnailsReceived(m_queue.first().ticket, paths, made);
}

void TcpClientPellam::failLink(AdbReply::Error error)
{
    qWarning() << "adb camera reply rejected, error" << int(error);
    const int row = m_curType == 1 ? m_file.row() : -1;
    const bool wasFile = m_curType == 1;
    clearQueue();
    if (wasFile)
        emit fileFailed(row, FileFailure::Broken);
    emit protocolError(error);
    resync();
}
