#include "adbfiledownload.h"

#include "adbnames.h"

#include <QFileInfo>

AdbFileDownload::~AdbFileDownload()
{
    abort();
}

bool AdbFileDownload::begin(const QString &dir, const QString &name)
{
    abort();
    m_failure = Failure::None;
    m_written = 0;
    m_dir = dir;
    m_name = name;
    if (!AdbNames::isSafeName(name)) {
        m_failure = Failure::CannotCreate;
        return false;
    }
    // Another writer may take a free name between the look and the open;
    // NewOnly notices, and the next free name is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_target = AdbNames::freeTargetPath(dir, name, AdbNames::partSuffix());
        m_file.setFileName(m_target + AdbNames::partSuffix());
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(m_file.fileName()))
            break; // not a race: the folder cannot be written
    }
    m_file.setFileName(QString());
    m_failure = Failure::CannotCreate;
    return false;
}

void AdbFileDownload::write(const char *data, qint64 size)
{
    if (!m_file.isOpen() || m_failure != Failure::None || size <= 0)
        return;
    if (m_file.write(data, size) != size) {
        m_failure = Failure::WriteFailed;
        return;
    }
    m_written += size;
}

QString AdbFileDownload::commit()
{
    if (!m_file.isOpen())
        return QString();
    if (m_failure == Failure::None && !m_file.flush())
        m_failure = Failure::WriteFailed;
    m_file.close();
    if (m_failure != Failure::None) {
        QFile::remove(m_file.fileName());
        m_file.setFileName(QString());
        return QString();
    }
    const QString part = m_file.fileName();
    QString target = m_target;
    // QFile::rename never replaces an existing file; when the name was taken
    // meanwhile, the next free one is used.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (QFile::rename(part, target)) {
            m_file.setFileName(QString());
            return target;
        }
        if (!QFileInfo::exists(target))
            break;
        target = AdbNames::freeTargetPath(m_dir, m_name);
    }
    m_failure = Failure::CannotRename;
    QFile::remove(part);
    m_file.setFileName(QString());
    return QString();
}

void AdbFileDownload::abort()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    QFile::remove(m_file.fileName());
    m_file.setFileName(QString());
}
