#pragma once

#include "adbcommand.h"
#include "adbfiledownload.h"
#include "adbreply.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <functional>

// The file reply answering the adb client's file command in flight, taken
// as it streams in: its header read, its body written to a temporary file
// beside the target (AdbFileDownload) and hashed, so that the client can
// tell a reply sent again from the answer. Lives on the client's thread.
class AdbFileReceiver
{
public:
    enum class Outcome {
        Going,    // the reply goes on past these bytes
        Finished, // the reply is whole: lengthAndDigest() and commit()
        Failed,   // the reply is broken: error()
    };
    // Receives the bytes written so far and the body's declared length.
    using Progress = std::function<void(qint64 written, qint64 total)>;

    // A progress report after every so many bytes written.
    void setProgressStep(int bytes) { m_progressStep = bytes > 0 ? bytes : 1; }
    // The request of the file command for row went out: its answer starts.
    void begin(int row);
    int row() const { return m_row; }
    // The reply as read so far, for skipping the rest of an abandoned one.
    const AdbReply::FileReplyReader &reader() const { return m_reader; }

    // Streams what belongs to the reply out of [data, data + size), for
    // command, and returns how many bytes that is.
    qint64 feed(const char *data, qint64 size, const AdbCommand &command, const Progress &progress,
                Outcome *outcome);
    AdbReply::Error error() const { return m_reader.error(); }
    // Once Finished: the body's declared length, and what a copy of the
    // reply would show (its body's digest and length).
    quint32 length() const { return m_length; }
    QByteArray digest() const { return m_digest; }
    // Once Finished: the file under its final name (its path), or empty and
    // failure saying why not.
    QString commit(AdbFileDownload::Failure *failure);

    // The temporary file made for the answer goes, and nothing else.
    void abortDownload() { m_download.abort(); }
    // No answer's file begun (the next header begins one).
    void clearBegun() { m_opened = false; }
    void resetReader() { m_reader.reset(); }

private:
    AdbReply::FileReplyReader m_reader;
    AdbFileDownload m_download;
    bool m_opened = false; // the running file command's header was taken
    int m_row = -1;
    qint64 m_nextProgress = 0;
    int m_progressStep = 1 << 20;
    QCryptographicHash m_bodyHash{QCryptographicHash::Sha1};
    quint32 m_length = 0;
    QByteArray m_digest;
};
