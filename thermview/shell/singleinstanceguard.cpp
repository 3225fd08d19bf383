#include "singleinstanceguard.h"

#include "dialogprovider.h"
#include "filedoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <cstdio>

SingleInstanceGuard::SingleInstanceGuard(const QString &key, int waitMs)
{
    // The user's fixed folders, found from the user's id alone, so that
    // every start finds the lock whatever its environment names; no one else
    // can plant or hold a lock there. A runtime folder may appear after a
    // first start (a login session starting later): the lock is taken in
    // every place there is now, so a start finds a lock held in any of them.
    const QStringList folders = FileDoor::fixedPrivateFolders();
    if (folders.isEmpty()) {
        // Nowhere the user's own: the start goes on unguarded rather than
        // refused for good.
        std::fprintf(stderr, "no private folder for the single-instance lock; starting without it\n");
        m_primary = true;
        return;
    }
    m_path = folders.first() + QLatin1Char('/') + key + QStringLiteral(".lock");
    // Always in the same order, so two starts at once cannot each hold one
    // place and wait for the other.
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + key + QStringLiteral(".lock");
        auto lock = std::make_unique<QLockFile>(path);
        // A lock is never stale while its owner lives; QLockFile checks the
        // owner's process id before taking a lock over.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(qMax(0, waitMs))) {
            QString host, app;
            if (!lock->getLockInfo(&m_holderPid, &host, &app))
                m_holderPid = 0;
            m_path = path;
            release();
            m_locks.clear();
            return;
        }
        m_locks.push_back(std::move(lock));
    }
    m_primary = true;
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

void SingleInstanceGuard::release()
{
    for (const std::unique_ptr<QLockFile> &lock : m_locks)
        lock->unlock();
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
