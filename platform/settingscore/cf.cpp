#include "cf.h"

#include "inifile.h"

#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

const QString Group = QStringLiteral("Settings");

enum Key {
    Language,
    UnitTemp,
    UnitDistence,
    FolderPath,
    PdfPath,
    MimgFilePath,
    CompanyName,
    UserName,
    IconFilePath,
    KeyCount
};

const char *const KeyNames[KeyCount] = {
    "language", "UnitTemp", "UnitDistence", "folderPath", "PDFPath",
    "MimgFilePath", "CompanyName", "UserName", "IconFilePath",
};

bool isFolderKey(Key key)
{
    return key == FolderPath || key == PdfPath || key == MimgFilePath;
}

// Root of the default folders. In test mode it follows the test data
// location, so that tests never create folders in the user's home.
QString defaultFolderRoot()
{
    const QString base = QStandardPaths::isTestModeEnabled()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : QDir::homePath();
    return QDir::cleanPath(base + QStringLiteral("/KivDudavez"));
}

QString defaultValue(Key key)
{
    switch (key) {
    case Language:
        return QStringLiteral("English");
    case UnitTemp:
        return QString(QChar(0x2103)); // degree Celsius sign
    case UnitDistence:
        return QStringLiteral("m");
    case FolderPath:
        return defaultFolderRoot() + QStringLiteral("/Album");
    case PdfPath:
        return defaultFolderRoot() + QStringLiteral("/Reports");
    case MimgFilePath:
        return defaultFolderRoot() + QStringLiteral("/MultiImageAnalysis");
    case CompanyName:
    case UserName:
    case IconFilePath:
    case KeyCount:
        break;
    }
    return QString();
}

QString standardFilePath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/KivDudavez/settingscore.ini");
}

class SettingsStore
{
public:
    void open()
    {
        QMutexLocker lock(&m_mutex);
        load();
    }

    QString *value(Key key)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_loaded)
            load();
        return &m_values[key];
    }

    void setValue(Key key, const QString &value)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_loaded)
            load();
        m_values[key] = value;
        m_file.setValue(Group, QLatin1String(KeyNames[key]), value);
        QString error;
        if (!m_file.save(m_path, &error))
            qWarning() << "settings store:" << error;
    }

    void setFilePath(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        m_overridePath = path;
        load();
    }

    QString filePath()
    {
        QMutexLocker lock(&m_mutex);
        return m_loaded ? m_path : currentPath();
    }

private:
    QString currentPath() const
    {
        return m_overridePath.isEmpty() ? standardFilePath() : m_overridePath;
    }

    // Assigns into the existing strings: pointers handed out earlier stay valid.
    void load()
    {
        m_path = currentPath();
        QString error;
        if (!m_file.load(m_path, &error))
            qWarning() << "settings store:" << error << "- using the defaults";

        for (int i = 0; i < KeyCount; ++i) {
            const Key key = static_cast<Key>(i);
            const QString name = QLatin1String(KeyNames[i]);
            const bool stored = m_file.contains(Group, name);
            QString value = stored ? m_file.value(Group, name) : defaultValue(key);
            // A folder key must name a folder: an empty text would send photos
            // and reports to the root of the drive.
            if (isFolderKey(key) && value.trimmed().isEmpty())
                value = defaultValue(key);
            if (isFolderKey(key) && value == defaultValue(key) && !QDir().mkpath(value))
                qWarning() << "settings store: cannot create" << QDir::toNativeSeparators(value);
            m_values[i] = value;
        }
        m_loaded = true;
    }

    QMutex m_mutex;
    bool m_loaded = false;
    QString m_overridePath;
    QString m_path;
    IniFile m_file;
    QString m_values[KeyCount];
};

SettingsStore &store()
{
    // Never destroyed: the strings it hands out must outlive every caller,
    // including objects destroyed during static destruction.
    static SettingsStore *instance = new SettingsStore;
    return *instance;
}

} // namespace

namespace CF {

void SaveInfoINIT(QObject *parent)
{
    Q_UNUSED(parent)
    store().open();
}

QString *GRTE_language() { return store().value(Language); }
QString *GRTE_UnitTemp() { return store().value(UnitTemp); }
QString *GRTE_UnitDistence() { return store().value(UnitDistence); }
QString *GRTE_folderPath() { return store().value(FolderPath); }
QString *GRTE_PDFPath() { return store().value(PdfPath); }
QString *GRTE_MimgFilePath() { return store().value(MimgFilePath); }
QString *GRTE_CompanyName() { return store().value(CompanyName); }
QString *GRTE_UserName() { return store().value(UserName); }
QString *GRTE_IconFilePath() { return store().value(IconFilePath); }

void SRTE_language(const QString &value) { store().setValue(Language, value); }
void SRTE_UnitTemp(const QString &value) { store().setValue(UnitTemp, value); }
void SRTE_UnitDistence(const QString &value) { store().setValue(UnitDistence, value); }
void SRTE_folderPath(const QString &value) { store().setValue(FolderPath, value); }
void SRTE_PDFPath(const QString &value) { store().setValue(PdfPath, value); }
void SRTE_MimgFilePath(const QString &value) { store().setValue(MimgFilePath, value); }
void SRTE_CompanyName(const QString &value) { store().setValue(CompanyName, value); }
void SRTE_UserName(const QString &value) { store().setValue(UserName, value); }
void SRTE_IconFilePath(const QString &value) { store().setValue(IconFilePath, value); }

void setStoreFilePath(const QString &iniPath)
{
    store().setFilePath(iniPath);
}

QString storeFilePath()
{
    return store().filePath();
}

} // namespace CF
