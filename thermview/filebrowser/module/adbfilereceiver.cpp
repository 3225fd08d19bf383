/*
 * Turns the chunks of one file reply into a file on disk, a digest and progress reports. begin
 * resets the state for a request, and feed then passes each chunk through the reader, whose body
 * bytes go to the sink. After Finished the caller may compare the digest before it calls commit.
 */
#include "adbfilereceiver.h"

#include <QDebug>
#include <kivlog.h>

void AdbFileReceiver::begin(int row)
{
    m_row = row;
    m_reader.reset();
    m_bodyHash.reset();
    m_opened = false;
    m_nextProgress = 0;
}

qint64 AdbFileReceiver::feed(const char *data, qint64 size, const AdbCommand &command, const Progress &progress,
                             Outcome *outcome)
{
    const auto sink = [this, &progress](const char *bytes, qint64 n) {
        m_bodyHash.addData(bytes, int(n));
        m_download.write(bytes, n);
        if (m_download.isOpen() && m_download.written() >= m_nextProgress) {
            // Counted from the bytes written, so a large write that passes several steps gives one
            // report. The first comes with the first bytes, as m_nextProgress starts at 0.
            m_nextProgress = m_download.written() + m_progressStep;
            progress(m_download.written(), m_reader.declaredLength());
        }
    };
    *outcome = Outcome::Going;
    qint64 pos = 0;
    while (pos < size) {
        pos += m_reader.feed(data + pos, size - pos, sink);
        const AdbReply::FileReplyReader::State state = m_reader.state();
        if (state == AdbReply::FileReplyReader::State::Failed) {
            *outcome = Outcome::Failed;
            return pos;
        }
        // m_opened lasts across feed calls, so the download is begun once per reply.
        if (!m_opened && state != AdbReply::FileReplyReader::State::Header) {
            m_opened = true;
            qCDebug(KivLog::adb) << "mPacketSize" << qint64(m_reader.declaredLength()) + 2;
            m_download.begin(command.targetDir, command.fileName);
        }
        if (state != AdbReply::FileReplyReader::State::Finished)
            continue;
        m_length = m_reader.declaredLength();
        m_digest = m_bodyHash.result() + QByteArray::number(m_length);
        m_reader.reset();
        *outcome = Outcome::Finished;
        // Bytes from pos on belong to whatever follows the reply and are left to the caller.
        return pos;
    }
    return pos;
}

// The failure is read before the commit runs, so a commit that itself fails shows only in the
// empty path.
QString AdbFileReceiver::commit(AdbFileDownload::Failure *failure)
{
    *failure = m_download.failure();
    return m_download.commit();
}
