#pragma once

#include "adbcommand.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The replies the adb client took on its present connection, each by what a
// copy of it sent again would show: its kind, the number after the command
// byte, and a digest of the whole reply. Replies carry no request number, so
// this is how a reply sent twice is told from the answer to a newer request.
// A new connection starts with none. Lives on the client's thread.
class AdbTakenReplies
{
public:
    void clear() { m_taken.clear(); }

    // A reply of kind type (0 page, 1 file, 2 QR list) announcing head was
    // taken before: a copy of it, skipped by its own lengths.
    bool hasCopy(int type, quint32 head) const;
    // A reply of kind type with this digest was taken before for a request
    // other than command: the answer may be that reply sent late.
    bool repeatsAnother(int type, const QByteArray &digest, const AdbCommand &command) const;

    // The reply answering command was taken: head, and the digest of the
    // whole reply.
    void note(quint32 head, const QByteArray &digest, const AdbCommand &command);

private:
    struct Taken
    {
        int type = -1;
        quint32 head = 0;   // the number after the command byte (N or L)
        QByteArray digest;  // of the whole reply
        QString fileName;   // files: the name asked for
        QString qrCode;     // pages: the listing and page
        int page = 0;
    };

    static bool sameRequest(const Taken &taken, const AdbCommand &command);

    QList<Taken> m_taken;
};
