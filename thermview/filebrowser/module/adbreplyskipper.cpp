/*
 * Moves the stream past an unwanted reply to the start of the next one. start or continueFile sets
 * the kind, then feed is called with the following bytes until it gives Done or OutOfStep. The
 * kind stays set after that, so each new reply needs its own start.
 */
#include "adbreplyskipper.h"

#include <QByteArray>

void AdbReplySkipper::start(int type)
{
    m_type = type;
    m_reader.reset();
}

void AdbReplySkipper::continueFile(const AdbReply::FileReplyReader &reader)
{
    m_type = 1;
    m_reader = reader;
}

void AdbReplySkipper::reset()
{
    m_type = -1;
    m_reader.reset();
}

qint64 AdbReplySkipper::feed(const char *data, qint64 size, bool fromBuffer, Outcome *outcome)
{
    *outcome = Outcome::Going;
    if (m_type == 1) {
        // The empty sink means that body bytes are counted but not kept.
        const qint64 used = m_reader.feed(data, size, AdbReply::FileReplyReader::BodySink());
        const AdbReply::FileReplyReader::State state = m_reader.state();
        if (state == AdbReply::FileReplyReader::State::Finished) {
            m_reader.reset();
            *outcome = Outcome::Done;
        } else if (state == AdbReply::FileReplyReader::State::Failed) {
            m_reader.reset();
            *outcome = Outcome::OutOfStep; // no CR LF where the lengths put it
        }
        return used;
    }
    // With -1 the caller collects the bytes in its buffer and calls again.
    if (!fromBuffer)
        return -1;
    // The view shares the caller's bytes without copying them, so it must not outlive this call.
    const QByteArray view = QByteArray::fromRawData(data, int(size));
    const AdbReply::Scan scan = m_type == 0 ? AdbReply::scanThumbnails(view) : AdbReply::scanQrList(view);
    if (scan.status == AdbReply::Status::NeedMore)
        return -1;
    if (scan.status == AdbReply::Status::Invalid) {
        *outcome = Outcome::OutOfStep;
        return 0;
    }
    *outcome = Outcome::Done;
    // Only the reply's own bytes count as used; what follows starts another reply.
    return scan.size;
}
