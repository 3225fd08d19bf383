#pragma once

#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// One running instance per user: the first program to take the lock file in
// the user's fixed folders (FileDoor::fixedPrivateFolders, found from the
// user's id alone, so every start finds them whether or not its environment
// names a runtime folder; the lock is taken in each of them, since a runtime
// folder may appear after the first start) runs; a later one finds it held
// in one of them. A lock left by a program that died is taken over.
class SingleInstanceGuard
{
public:
    // How long a second start waits for a first one that is still ending.
    static constexpr int EndingWaitMs = 5000;

    // waitMs: how long to wait for a lock held by another process (a wait
    // for an answer: real time, never scaled).
    explicit SingleInstanceGuard(const QString &key = QStringLiteral("KivDudavez"), int waitMs = 0);
    ~SingleInstanceGuard();

    // True when this process is the one running instance.
    bool isPrimary() const { return m_primary; }
    // The lock in the first of the folders; for a start that is not
    // primary, the one it found held.
    QString lockFilePath() const { return m_path; }
    // The process that holds the lock when this one is not primary (0 when
    // unknown).
    qint64 holderPid() const { return m_holderPid; }

    // Gives the lock up (the program is ending); nothing when not primary.
    void release();

    // For a start that is not the primary one: says on stderr and in a
    // message box that the program is already running.
    void tellAlreadyRunning() const;

private:
    QString m_path;
    std::vector<std::unique_ptr<QLockFile>> m_locks;
    bool m_primary = false;
    qint64 m_holderPid = 0;
};
