#include "cf.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Getter = QString *(*)();
using Setter = void (*)(const QString &);

struct KeyAccess
{
    const char *name;
    Getter get;
    Setter set;
};

const KeyAccess Keys[] = {
    {"language", CF::GRTE_language, CF::SRTE_language},
    {"UnitTemp", CF::GRTE_UnitTemp, CF::SRTE_UnitTemp},
    {"UnitDistence", CF::GRTE_UnitDistence, CF::SRTE_UnitDistence},
    {"folderPath", CF::GRTE_folderPath, CF::SRTE_folderPath},
    {"PDFPath", CF::GRTE_PDFPath, CF::SRTE_PDFPath},
    {"MimgFilePath", CF::GRTE_MimgFilePath, CF::SRTE_MimgFilePath},
    {"CompanyName", CF::GRTE_CompanyName, CF::SRTE_CompanyName},
    {"UserName", CF::GRTE_UserName, CF::SRTE_UserName},
    {"IconFilePath", CF::GRTE_IconFilePath, CF::SRTE_IconFilePath},
};

const KeyAccess &key(const QString &name)
{
    for (const KeyAccess &k : Keys) {
        if (name == QLatin1String(k.name))
            return k;
    }
    qFatal("unknown key");
    return Keys[0];
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestSettingsCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshStoreAnswersWithDefaults_data();
    void freshStoreAnswersWithDefaults();
    void defaultFoldersAreCreated();
    void setterIsSeenAtOnceAndPersisted_data();
    void setterIsSeenAtOnceAndPersisted();
    void pointersStayValidAcrossReload();
    void handWrittenStoreIsRead_data();
    void handWrittenStoreIsRead();
    void writingKeepsForeignContent();

private:
    QTemporaryDir m_home;
    QString m_defaultRoot;
};

void TestSettingsCore::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Everything the store and its default folders touch lands in the
    // temporary home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    m_defaultRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                    + QStringLiteral("/KivDudavez");
    QVERIFY(m_defaultRoot.startsWith(m_home.path()));
    QVERIFY(!QFile::exists(CF::storeFilePath()));
}

void TestSettingsCore::freshStoreAnswersWithDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/KivDudavez");
    QTest::newRow("language") << "language" << "English";
    QTest::newRow("temperature unit") << "UnitTemp" << QStringLiteral("℃");
    QTest::newRow("distance unit") << "UnitDistence" << "m";
    QTest::newRow("album folder") << "folderPath" << root + "/Album";
    QTest::newRow("export folder") << "PDFPath" << root + "/Reports";
    QTest::newRow("multi-image folder") << "MimgFilePath" << root + "/MultiImageAnalysis";
    QTest::newRow("company name") << "CompanyName" << QString();
    QTest::newRow("user name") << "UserName" << QString();
    QTest::newRow("logo path") << "IconFilePath" << QString();
}

// No SaveInfoINIT before: the store must open itself.
void TestSettingsCore::freshStoreAnswersWithDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString *value = ::key(key).get();
    QVERIFY(value);
    QCOMPARE(*value, expected);
    // Reading never creates the store file.
    QCOMPARE(QFile::exists(CF::storeFilePath()), false);
}

void TestSettingsCore::defaultFoldersAreCreated()
{
    for (const QString &folder : {*CF::GRTE_folderPath(), *CF::GRTE_PDFPath(), *CF::GRTE_MimgFilePath()})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
}

void TestSettingsCore::setterIsSeenAtOnceAndPersisted_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("language") << "language" << "Russian";
    QTest::newRow("kelvin") << "UnitTemp" << "K";
    QTest::newRow("fahrenheit") << "UnitTemp" << QStringLiteral("℉");
    QTest::newRow("feet") << "UnitDistence" << "ft";
    QTest::newRow("album with spaces") << "folderPath" << m_home.path() + "/my album/照片";
    QTest::newRow("export") << "PDFPath" << m_home.path() + "/exports";
    QTest::newRow("multi-image") << "MimgFilePath" << m_home.path() + "/mimg";
    QTest::newRow("chinese company") << "CompanyName" << QStringLiteral("热像科技有限公司");
    QTest::newRow("leading and trailing blanks") << "UserName" << "  Ann  ";
    QTest::newRow("ini syntax inside") << "CompanyName" << "a=b; [c] # d";
    QTest::newRow("quotes and backslashes") << "UserName" << "\"q\" C:\\x\\";
    QTest::newRow("line break") << "CompanyName" << "line1\nline2";
    QTest::newRow("empty logo") << "IconFilePath" << QString();
    QTest::newRow("logo") << "IconFilePath" << m_home.path() + "/company.png";
}

void TestSettingsCore::setterIsSeenAtOnceAndPersisted()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const KeyAccess &k = ::key(key);
    const QString storePath = CF::storeFilePath();

    k.set(value);
    QCOMPARE(*k.get(), value);
    QVERIFY(QFile::exists(storePath));

    // Away to an empty store and back: the value must come from the file.
    CF::setStoreFilePath(m_home.path() + "/elsewhere/none.ini");
    QVERIFY(*k.get() != value || value.isEmpty());
    CF::setStoreFilePath(storePath);
    QCOMPARE(*k.get(), value);

    CF::SaveInfoINIT(this);
    QCOMPARE(*k.get(), value);
}

void TestSettingsCore::pointersStayValidAcrossReload()
{
    QString *company = CF::GRTE_CompanyName();
    CF::SRTE_CompanyName(QStringLiteral("first"));
    QCOMPARE(CF::GRTE_CompanyName(), company);
    QCOMPARE(*company, QStringLiteral("first"));

    const QString storePath = CF::storeFilePath();
    CF::setStoreFilePath(m_home.path() + "/elsewhere/none.ini");
    QCOMPARE(CF::GRTE_CompanyName(), company);
    QCOMPARE(*company, QString());
    CF::setStoreFilePath(storePath);
    QCOMPARE(*company, QStringLiteral("first"));
}

void TestSettingsCore::handWrittenStoreIsRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString root = m_defaultRoot;
    QTest::newRow("utf-8 unit") << QByteArray("[Settings]\nUnitTemp=\xE2\x84\x89\n") << "UnitTemp"
                                << QStringLiteral("℉");
    QTest::newRow("group case and blanks")
        << QByteArray("; settings\r\n[settings]\r\n  language =  German \r\n") << "language"
        << "German";
    QTest::newRow("unknown language kept as stored")
        << QByteArray("[Settings]\nlanguage=Klingon\n") << "language" << "Klingon";
    QTest::newRow("empty album falls back") << QByteArray("[Settings]\nfolderPath=\n")
                                            << "folderPath" << root + "/Album";
    QTest::newRow("key outside the group is not a setting")
        << QByteArray("UserName=stray\n[Settings]\n") << "UserName" << QString();
    QTest::newRow("missing key default") << QByteArray("[Settings]\nUserName=x\n")
                                         << "UnitDistence" << "m";
}

void TestSettingsCore::handWrittenStoreIsRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = m_home.path() + "/hand/" + QTest::currentDataTag() + ".ini";
    writeFile(path, content);
    CF::setStoreFilePath(path);
    QCOMPARE(*::key(key).get(), expected);
    // Opening never rewrites the file.
    QCOMPARE(readAll(path), content);
}

void TestSettingsCore::writingKeepsForeignContent()
{
    const QString missingFolder = m_home.path() + "/unplugged/drive";
    const QByteArray before = "; written by hand\r\n"
                              "[Settings]\r\n"
                              "UserName=Bob\r\n"
                              "folderPath=" + missingFolder.toUtf8() + "\r\n"
                              "\r\n"
                              "[Other]\r\n"
                              "keep=me\r\n";
    const QString path = m_home.path() + "/foreign.ini";
    writeFile(path, before);
    CF::setStoreFilePath(path);
    // A stored folder that is missing is reported as stored, not created:
    // it may live on a drive that is not plugged in.
    QCOMPARE(*CF::GRTE_folderPath(), missingFolder);
    QCOMPARE(QFileInfo::exists(missingFolder), false);

    CF::SRTE_UserName(QStringLiteral("李四"));
    CF::SRTE_language(QStringLiteral("French"));

    const QByteArray expected = "; written by hand\r\n"
                                "[Settings]\r\n"
                                "UserName=\xE6\x9D\x8E\xE5\x9B\x9B\r\n"
                                "folderPath=" + missingFolder.toUtf8() + "\r\n"
                                "language=French\r\n"
                                "\r\n"
                                "[Other]\r\n"
                                "keep=me\r\n";
    QCOMPARE(readAll(path), expected);
}

QTEST_GUILESS_MAIN(TestSettingsCore)
#include "tst_settingscore.moc"
