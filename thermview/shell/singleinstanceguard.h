#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running instance per user session: the first program to take the lock
// file in the user's runtime folder runs; later ones find it held and end.
// A lock left by a program that died is taken over.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key = QStringLiteral("KivDudavez"));
    ~SingleInstanceGuard();

    // True when this process is the one running instance.
    bool isPrimary() const { return m_primary; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_primary = false;
};
