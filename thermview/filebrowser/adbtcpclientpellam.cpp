#include "adbtcpclientpellam.h"

#include "adbnames.h"
#include "adbrequest.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <chrono>

TcpClientPellam::TcpClientPellam(const QString &host)
    : m_host(host)
{
    qRegisterMetaType<TcpClientPellam::FileFailure>("TcpClientPellam::FileFailure");
    qRegisterMetaType<AdbReply::Error>("AdbReply::Error");
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    touch();
    connect(this, &QIODevice::readyRead, this, &TcpClientPellam::delRecv);
    connect(this, &QAbstractSocket::stateChanged, this, &TcpClientPellam::delStateChanged);
    connect(this, &QAbstractSocket::disconnected, this, [] { qDebug() << "disconnected ********"; });
}

TcpClientPellam::~TcpClientPellam()
{
    // An unfinished download leaves no temporary file behind.
    m_download.abort();
    // Closed here, while this is still whole: the base class would close
    // the socket from its own destructor and report the state change to
    // slots of a client already torn down.
    blockSignals(true);
    abort();
}

qint64 TcpClientPellam::monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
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

void TcpClientPellam::delStateChanged(QAbstractSocket::SocketState socketState)
{
    if (socketState == QAbstractSocket::UnconnectedState) {
        // A new connection starts a new byte stream: nothing on it can be a
        // reply sent again, and nothing is left to drain.
        m_orphanType = -1;
        m_fileReader.reset();
        m_rxBuffer.clear();
        m_takenFiles.clear();
        m_takenFileLengths.clear();
        m_takenPages.clear();
        m_lastReceived = 0;
        m_drainStarted = -1;
    }
    m_state = int(socketState) - 1;
    emit KivPellamstateChanged(m_state);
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
        emit thumbnailsReceived(ticket, QStringList());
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
    if (m_curType != -1)
        return;
    qDebug() << "startNextCmd" << m_queue.size();
    if (m_queue.isEmpty())
        return;
    if (!drainBeforeSending())
        return;
    touch();
    // Whatever arrived before this request is no answer to it: what followed
    // the previous reply (stray bytes, a reply sent twice) is dropped here.
    // An abandoned reply still being skipped by its lengths is kept for that.
    if (m_orphanType == -1)
        dropStaleBytes();
    ++m_commandSerial;
    const AdbCommand &command = m_queue.first();
    m_curType = command.type;
    if (command.type == 1) {
        m_fileIndex = command.fileIndex;
        if (m_orphanType != 1)
            m_fileReader.reset();
        m_bodyHash.reset();
        m_fileOpened = false;
        m_nextProgress = 0;
    }
    write(command.frame);
    // The bytes of a skipped reply may be followed by this one's.
    if (!m_rxBuffer.isEmpty() && !m_processing)
        processIncoming(nullptr, 0);
}

bool TcpClientPellam::drainBeforeSending()
{
    if (m_drainQuietMs <= 0)
        return true;
    const qint64 now = monotonicMs();
    const qint64 quiet = now - m_lastReceived;
    if (quiet >= m_drainQuietMs) {
        m_drainStarted = -1;
        return true;
    }
    if (m_drainStarted < 0)
        m_drainStarted = now;
    if (now - m_drainStarted > m_drainLimitMs) {
        // Bytes keep coming that nothing asked for.
        m_drainStarted = -1;
        failLink(AdbReply::Error::Unmatched);
        return false;
    }
    if (!m_drainScheduled) {
        m_drainScheduled = true;
        QTimer::singleShot(int(m_drainQuietMs - quiet), this, [this] {
            m_drainScheduled = false;
            startNextCmd();
        });
    }
    return false;
}

void TcpClientPellam::reconnectKeepingQueue()
{
    m_curType = -1;
    m_orphanType = -1;
    m_fileReader.reset();
    m_rxBuffer.clear();
    m_fileOpened = false;
    if (m_port == 0)
        return;
    emit resyncing();
    abort();
    connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Written as soon as the new connection is up.
    if (!m_queue.isEmpty())
        startNextCmd();
}

bool TcpClientPellam::thumbnailPageMatches(const AdbCommand &command, int records, const QByteArray &digest) const
{
    if (records > command.count)
        return false;
    // Another page of the same listing that repeats one taken before, byte
    // for byte, is that page sent again. (The same bytes for another QR code
    // may be a true answer: a folder can hold just what "all" held.)
    const auto taken = m_takenPages.constFind(digest);
    return records == 0 || taken == m_takenPages.constEnd() || taken->qrCode != command.qrCode
           || taken->page == command.page;
}

void TcpClientPellam::dropStaleBytes()
{
    m_rxBuffer.clear();
    // Read from the socket already but not yet taken: it arrived before the
    // request that is about to go out.
    const qint64 unread = bytesAvailable();
    if (unread > 0)
        skip(unread);
}

void TcpClientPellam::resync()
{
    clearQueue();
    m_orphanType = -1;
    m_fileReader.reset();
    m_rxBuffer.clear();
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
    m_fileOpened = false;
    if (!m_queue.isEmpty())
        startNextCmd();
    else
        emit cmdFinished(ticket);
}

void TcpClientPellam::clearQueue()
{
    // A reply that has begun to arrive will still arrive whole: it is skipped
    // by its own lengths, so its tail is never taken for the start of the
    // next reply. A request with no reply byte yet counts as unanswered.
    const bool replyBegun = m_curType == 1
        ? (m_fileReader.state() != AdbReply::FileReplyReader::State::Header || m_fileReader.headerBytes() > 0)
        : !m_rxBuffer.isEmpty();
    if (m_curType != -1 && replyBegun) {
        m_orphanType = m_curType;
    } else {
        m_rxBuffer.clear();
    }
    m_queue.clear();
    m_curType = -1;
    m_download.abort();
    m_fileOpened = false;
}

void TcpClientPellam::setDiscarding(bool on)
{
    m_discarding = on;
    if (on)
        clearQueue();
}

void TcpClientPellam::setThumbnailDir(const QString &dir)
{
    m_thumbnailDir = dir;
}

void TcpClientPellam::setProgressStep(int bytes)
{
    m_progressStep = bytes > 0 ? bytes : 1;
}

void TcpClientPellam::setDrain(int quietMs, int limitMs)
{
    m_drainQuietMs = quietMs > 0 ? quietMs : 0;
    m_drainLimitMs = limitMs > 0 ? limitMs : 0;
}

void TcpClientPellam::delRecv()
{
    if (m_discarding) {
        // The cancelled reply is skipped by its lengths; anything else goes.
        m_rxBuffer.append(readAll());
        while (!m_rxBuffer.isEmpty() && m_orphanType != -1 && skipOrphan()) {
        }
        m_rxBuffer.clear();
        emit threadStop();
        return;
    }
    if (bytesAvailable() <= 0)
        return;
    touch();
    m_lastReceived = monotonicMs();
    // Read into one reused buffer: a file body then goes from it straight to
    // the target file, with no allocation per read.
    if (m_readChunk.isEmpty())
        m_readChunk.resize(256 * 1024);
    while (isOpen()) { // a broken reply closes the socket on the way
        const qint64 n = read(m_readChunk.data(), m_readChunk.size());
        if (n <= 0)
            break;
        processIncoming(m_readChunk.constData(), n);
    }
}

void TcpClientPellam::processIncoming(const char *data, qint64 size)
{
    // Replies are handled one after the other; a finished command starts the
    // next one from inside this loop, which must then not re-enter it.
    if (m_processing) {
        m_rxBuffer.append(data, int(size));
        return;
    }
    m_processing = true;
    const bool fileReplyStart = m_fileReader.state() == AdbReply::FileReplyReader::State::Header
                                && m_fileReader.headerBytes() == 0;
    if (m_rxBuffer.isEmpty() && m_curType == 1 && m_orphanType == -1 && size > 0
        && !(fileReplyStart && data[0] != char(AdbRequest::CmdFile))) {
        // A file body streams from the read buffer to disk unbuffered.
        const quint64 serial = m_commandSerial;
        const qint64 used = takeFileBytes(data, size);
        // What follows a finished reply came before the next request went
        // out: it is no answer to it and goes.
        if (used < size && !m_linkFailed && serial == m_commandSerial)
            m_rxBuffer.append(data + used, int(size - used));
    } else if (size > 0) {
        m_rxBuffer.append(data, int(size));
    }
    m_linkFailed = false;
    while (!m_rxBuffer.isEmpty()) {
        if (m_orphanType != -1) {
            if (!skipOrphan())
                break;
            continue;
        }
        if (m_curType == -1)
            break;
        const int other = otherReplyAhead();
        if (other == -2)
            break; // too few bytes yet to tell
        if (other != -1) {
            m_orphanType = other;
            continue;
        }
        if (m_curType == 0) {
            // A page announcing more records than were asked for is refused
            // as soon as its count is there.
            if (m_rxBuffer.size() >= 5 && m_rxBuffer.at(0) == char(AdbRequest::CmdThumbnails)) {
                const auto *u = reinterpret_cast<const unsigned char *>(m_rxBuffer.constData());
                const qint32 announced =
                    qint32((quint32(u[1]) << 24) | (quint32(u[2]) << 16) | (quint32(u[3]) << 8) | quint32(u[4]));
                if (announced > m_queue.first().count) {
                    failLink(AdbReply::Error::Unmatched);
                    break;
                }
            }
            QVector<AdbReply::ThumbnailRecord> records;
            const AdbReply::Scan scan = AdbReply::scanThumbnails(m_rxBuffer, &records);
            if (scan.status == AdbReply::Status::NeedMore)
                break;
            if (scan.status == AdbReply::Status::Invalid) {
                failLink(scan.error);
                break;
            }
            const QByteArray digest =
                QCryptographicHash::hash(QByteArray::fromRawData(m_rxBuffer.constData(), int(scan.size)),
                                         QCryptographicHash::Sha1);
            const AdbCommand &command = m_queue.first();
            if (!thumbnailPageMatches(command, records.size(), digest)) {
                failLink(AdbReply::Error::Unmatched);
                break;
            }
            m_takenPages.insert(digest, TakenPage{command.qrCode, command.page});
            m_rxBuffer.remove(0, int(scan.size));
            finishThumbnails(records);
            finishCommand();
        } else if (m_curType == 2) {
            QByteArray json;
            const AdbReply::Scan scan = AdbReply::scanQrList(m_rxBuffer, &json);
            if (scan.status == AdbReply::Status::NeedMore)
                break;
            if (scan.status == AdbReply::Status::Invalid) {
                failLink(scan.error);
                break;
            }
            m_rxBuffer.remove(0, int(scan.size));
            const AdbReply::QrList list = AdbReply::parseQrList(json);
            m_folderNames = list.folderNames;
            m_qrCodes = list.qrCodes;
            emit qrListReceived(m_queue.first().ticket, m_folderNames, m_qrCodes);
            finishCommand();
        } else if (m_curType == 1) {
            const QByteArray pending = m_rxBuffer;
            m_rxBuffer.clear();
            const quint64 serial = m_commandSerial;
            const qint64 used = takeFileBytes(pending.constData(), pending.size());
            if (m_linkFailed) {
                m_linkFailed = false;
                break;
            }
            if (serial != m_commandSerial)
                break; // the reply ended; the next request's answer is yet to come
            if (used < pending.size())
                m_rxBuffer.prepend(pending.mid(int(used)));
            else
                break;
        } else {
            break;
        }
    }
    if (m_curType == -1 && m_orphanType == -1)
        m_rxBuffer.clear(); // nothing asked for these bytes
    m_processing = false;
}

// Whether m_rxBuffer starts with a reply to another command than the running
// one, sent again: a thumbnail page or QR list (skipped by their own
// lengths, which are capped), or a file reply of the length of a file taken
// on this connection. Returns its type, -1 when it is not one (it is then
// taken, or refused, as the running command's reply) or -2 when more bytes
// are needed to tell.
int TcpClientPellam::otherReplyAhead() const
{
    const bool atStart = m_curType != 1
                         || (m_fileReader.state() == AdbReply::FileReplyReader::State::Header
                             && m_fileReader.headerBytes() == 0);
    if (!atStart || m_rxBuffer.isEmpty())
        return -1;
    const int command = quint8(m_rxBuffer.at(0));
    if (command == m_curType + 1)
        return -1;
    if (command == AdbRequest::CmdThumbnails || command == AdbRequest::CmdQrCodes)
        return command - 1;
    if (command != AdbRequest::CmdFile)
        return -1;
    if (m_rxBuffer.size() < 5)
        return -2;
    const auto *u = reinterpret_cast<const unsigned char *>(m_rxBuffer.constData());
    const quint32 length = (quint32(u[1]) << 24) | (quint32(u[2]) << 16) | (quint32(u[3]) << 8) | quint32(u[4]);
    return m_takenFileLengths.contains(length) ? 1 : -1;
}

// Consumes the abandoned reply at the front of m_rxBuffer. True when it has
// ended and m_rxBuffer holds what followed it.
bool TcpClientPellam::skipOrphan()
{
    if (m_orphanType == 1) {
        const qint64 used = m_fileReader.feed(m_rxBuffer.constData(), m_rxBuffer.size(),
                                              AdbReply::FileReplyReader::BodySink());
        const AdbReply::FileReplyReader::State state = m_fileReader.state();
        if (state == AdbReply::FileReplyReader::State::Finished) {
            m_rxBuffer.remove(0, int(used));
            m_fileReader.reset();
            m_orphanType = -1;
            return true;
        }
        if (state == AdbReply::FileReplyReader::State::Failed) {
            m_fileReader.reset();
            m_orphanType = -1;
            m_rxBuffer.clear();
            return false;
        }
        if (used < m_rxBuffer.size()) { // the header was taken; go on with the body
            m_rxBuffer.remove(0, int(used));
            return true;
        }
        m_rxBuffer.clear();
        return false;
    }
    const AdbReply::Scan scan = m_orphanType == 0 ? AdbReply::scanThumbnails(m_rxBuffer)
                                                  : AdbReply::scanQrList(m_rxBuffer);
    if (scan.status == AdbReply::Status::NeedMore)
        return false;
    m_orphanType = -1;
    if (scan.status == AdbReply::Status::Invalid) {
        m_rxBuffer.clear();
        return false;
    }
    m_rxBuffer.remove(0, int(scan.size));
    return true;
}

// Streams the running file reply out of [data, data + size) and returns how
// many bytes belong to it. When the reply finished, the command is finished
// too (the next one may have started) and the rest belongs to what follows.
// On a broken reply the link fails and m_linkFailed is set.
qint64 TcpClientPellam::takeFileBytes(const char *data, qint64 size)
{
    const auto sink = [this](const char *bytes, qint64 n) {
        m_bodyHash.addData(bytes, int(n));
        m_download.write(bytes, n);
        if (m_download.isOpen() && m_download.written() >= m_nextProgress) {
            m_nextProgress = m_download.written() + m_progressStep;
            emit fileProgress(m_fileIndex, m_download.written(), m_fileReader.declaredLength());
        }
    };
    qint64 pos = 0;
    while (pos < size) {
        pos += m_fileReader.feed(data + pos, size - pos, sink);
        const AdbReply::FileReplyReader::State state = m_fileReader.state();
        if (state == AdbReply::FileReplyReader::State::Failed) {
            failLink(m_fileReader.error());
            m_linkFailed = true;
            return size;
        }
        const AdbCommand &command = m_queue.first();
        if (!m_fileOpened && state != AdbReply::FileReplyReader::State::Header) {
            m_fileOpened = true;
            qDebug() << "mPacketSize" << qint64(m_fileReader.declaredLength()) + 2;
            m_download.begin(command.targetDir, command.fileName);
        }
        if (state == AdbReply::FileReplyReader::State::Finished) {
            const int row = command.fileIndex;
            const quint32 length = m_fileReader.declaredLength();
            const QByteArray key = m_bodyHash.result() + QByteArray::number(length);
            const auto taken = m_takenFiles.constFind(key);
            if (length > 0 && taken != m_takenFiles.constEnd() && *taken != command.fileName) {
                // The bytes of the file taken before, sent again: never saved
                // as this one. Its own answer may still be on its way, so the
                // rest of the queue goes on a new connection.
                qWarning() << "adb camera: the reply for" << command.fileName << "repeats the one for" << *taken
                           << "; refused";
                const quint64 ticket = command.ticket;
                m_download.abort();
                m_fileReader.reset();
                m_queue.removeFirst();
                emit fileFailed(row, FileFailure::Unmatched);
                reconnectKeepingQueue();
                if (m_queue.isEmpty())
                    emit cmdFinished(ticket);
                m_linkFailed = true;
                return size;
            }
            const AdbFileDownload::Failure opened = m_download.failure();
            const QString finalPath = m_download.commit();
            if (!finalPath.isEmpty()) {
                m_takenFiles.insert(key, command.fileName);
                m_takenFileLengths.insert(length);
                emit itemInfoChange(row, finalPath);
            } else {
                emit fileFailed(row, opened == AdbFileDownload::Failure::CannotCreate ? FileFailure::CannotCreate
                                                                                       : FileFailure::WriteFailed);
            }
            m_fileReader.reset();
            finishCommand();
            return pos;
        }
    }
    return pos;
}

void TcpClientPellam::finishThumbnails(const QVector<AdbReply::ThumbnailRecord> &records)
{
    qDebug() << "文件数量" << records.size();
    m_thumbnailPaths.clear();
    const QDir dir(m_thumbnailDir);
    for (const AdbReply::ThumbnailRecord &record : records) {
        const QString name = AdbNames::safeName(record.name);
        if (name.isEmpty())
            continue; // never a path outside the cache folder
        if (m_thumbnailDir.isEmpty()) {
            // No private folder to keep them in: nothing is written, the
            // tile is listed by its name alone.
            m_thumbnailPaths.append(name);
            continue;
        }
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(record.data);
            file.close();
        }
        // Listed even when it could not be written: the list shows its error
        // picture then.
        m_thumbnailPaths.append(path);
    }
    emit thumbnailsReceived(m_queue.first().ticket, m_thumbnailPaths);
}

void TcpClientPellam::failLink(AdbReply::Error error)
{
    qWarning() << "adb camera reply rejected, error" << int(error);
    const int row = m_curType == 1 ? m_fileIndex : -1;
    const bool wasFile = m_curType == 1;
    clearQueue();
    if (wasFile)
        emit fileFailed(row, FileFailure::Broken);
    emit protocolError(error);
    resync();
}
