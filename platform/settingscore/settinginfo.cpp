#include "settinginfo.h"

#include "inifile.h"

#include <QDebug>

SettingInfo::SettingInfo(QObject *parent, const QString &iniPath)
    : QObject(parent)
    , m_iniPath(iniPath)
    , m_file(std::make_unique<IniFile>())
{
    QString error;
    if (!m_file->load(iniPath, &error))
        qWarning() << "SettingInfo:" << error;
    m_groups = m_file->groups();
}

SettingInfo::~SettingInfo() = default;

QString SettingInfo::iniPath() const
{
    return m_iniPath;
}

QString SettingInfo::readGroups(int index) const
{
    return m_groups.value(index);
}

QString SettingInfo::readInfoButNoWrite(const QString &group, const QString &key,
                                        const QString &defaultValue) const
{
    if (!m_file)
        return defaultValue;
    return m_file->value(group, key, defaultValue);
}

void SettingInfo::delectTool()
{
    m_file.reset();
    m_groups.clear();
}
