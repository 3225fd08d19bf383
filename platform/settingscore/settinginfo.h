#pragma once

#include "settingscore_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IniFile;

// Read-only access to an INI file written by a camera (the QR-folder
// definitions "sys.ini" and "QRconfig.ini" on a camera drive).
//
// The file is read once, at construction, as UTF-8 and in its own order of
// groups and keys. A missing or unreadable file behaves as a file without
// groups: every read returns its default. Nothing here ever writes to the
// file, so a read-only or write-protected drive is fine.
class SETTINGSCORE_EXPORT SettingInfo : public QObject
{
    Q_OBJECT

public:
    SettingInfo(QObject *parent, const QString &iniPath);
    ~SettingInfo() override;

    QString iniPath() const;

    // Name of the group at position index in file order (0 is the first
    // group of the file); an empty string when there is no such group.
    // Keys written before any group header belong to the group "".
    QString readGroups(int index) const;

    // The value of key in group, or defaultValue when the file, the group or
    // the key is missing. Never writes.
    QString readInfoButNoWrite(const QString &group, const QString &key,
                               const QString &defaultValue) const;

    // Releases the file's contents; callers call it before deleting the
    // object. Reads afterwards return their defaults.
    void delectTool();

private:
    QString m_iniPath;
    QStringList m_groups;
    std::unique_ptr<IniFile> m_file;
};
