/*
 * Keeps a list of accepted replies and searches it from the oldest. hasCopy needs only the kind
 * and the leading number, so it works before the body has come; repeatsAnother needs the digest of
 * a whole reply. note supplies both.
 */
#include "adbtakenreplies.h"

bool AdbTakenReplies::hasCopy(int type, quint32 head) const
{
    for (const Taken &taken : m_taken) {
        if (taken.type == type && taken.head == head)
            return true;
    }
    return false;
}

bool AdbTakenReplies::repeatsAnother(int type, const QByteArray &digest, const AdbCommand &command) const
{
    for (const Taken &taken : m_taken) {
        // The first match decides: page 2 answered with the bytes of page 1 gives true, page 1
        // asked again gives false.
        if (taken.type == type && taken.digest == digest)
            return !sameRequest(taken, command);
    }
    return false;
}

bool AdbTakenReplies::sameRequest(const Taken &taken, const AdbCommand &command)
{
    switch (command.type) {
    case 0:
        return taken.qrCode == command.qrCode && taken.page == command.page;
    case 1:
        return taken.fileName == command.fileName;
    default:
        return true; // there is one QR list
    }
}

void AdbTakenReplies::note(quint32 head, const QByteArray &digest, const AdbCommand &command)
{
    Taken taken;
    taken.type = command.type;
    taken.head = head;
    taken.digest = digest;
    // Only the fields that sameRequest compares for this kind are filled.
    if (command.type == 0) {
        taken.qrCode = command.qrCode;
        taken.page = command.page;
    } else if (command.type == 1) {
        taken.fileName = command.fileName;
    }
    m_taken.append(taken);
}
