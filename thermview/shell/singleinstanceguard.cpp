#include "singleinstanceguard.h"

#include "dialogprovider.h"
#include "filedoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <cstdio>

SingleInstanceGuard::SingleInstanceGuard(const QString &key, int waitMs)
{
    // One folder per user found from the user's id alone, so that every
    // start finds the lock, whatever its environment names (a runtime or a
    // temporary folder); no one else can plant or hold the lock there.
    const QString folder = FileDoor::fixedPrivateFolder();
    if (folder.isEmpty()) {
        // Nowhere the user's own: the start goes on unguarded rather than
        // refused for good.
        std::fprintf(stderr, "no private folder for the single-instance lock; starting without it\n");
        m_primary = true;
        return;
    }
    m_path = folder + QLatin1Char('/') + key + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock is never stale while its owner lives; QLockFile checks the
    // owner's process id before taking a lock over.
    m_lock->setStaleLockTime(0);
    m_primary = m_lock->tryLock(qMax(0, waitMs));
    if (!m_primary) {
        QString host, app;
        if (!m_lock->getLockInfo(&m_holderPid, &host, &app))
            m_holderPid = 0;
    }
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

void SingleInstanceGuard::release()
{
    if (m_primary && m_lock)
        m_lock->unlock();
    m_primary = false;
}

void SingleInstanceGuard::tellAlreadyRunning() const
{
    std::fprintf(stderr, "%s: already running (process %lld, lock %s); this start ends\n",
                 qPrintable(QCoreApplication::applicationName()), static_cast<long long>(m_holderPid),
                 qPrintable(QDir::toNativeSeparators(m_path)));
    std::fflush(stderr);
    DialogProvider::information(nullptr, QCoreApplication::applicationName(),
                                QCoreApplication::translate("SingleInstanceGuard",
                                                            "本程序已在运行，请使用已打开的窗口。"));
}
