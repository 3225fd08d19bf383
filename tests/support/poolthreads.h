#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

// Threads of this process that Qt's global thread pool started: the pool
// names each "Thread (pooled)", and Linux keeps the name per task. Call
// QThreadPool::globalInstance()->waitForDone() first for a count of 0, and
// set the pool's expiry timeout to -1 so that no thread started afterwards
// ends before it is counted.
inline int pooledThreads()
{
    int count = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}
