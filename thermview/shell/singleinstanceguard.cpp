#include "singleinstanceguard.h"

#include "dialogprovider.h"
#include "filedoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>

SingleInstanceGuard::SingleInstanceGuard(const QString &key, int waitMs)
{
    // The user's own folder, the same at every start: no one else can plant
    // or hold the lock, and a second start always finds it. Without one, the
    // user's data folder, which no one else can write either.
    QString folder = FileDoor::privateFolder();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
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
