#include "singleinstanceguard.h"

#include "filedoor.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
{
    // the user's own folder: no one else can plant or hold the lock
    const QString folder = FileDoor::privateFolder();
    m_path = folder + QLatin1Char('/') + key + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock is never stale while its owner lives; QLockFile checks the
    // owner's process id before taking a lock over.
    m_lock->setStaleLockTime(0);
    m_primary = m_lock->tryLock(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;
