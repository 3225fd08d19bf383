#include "settinginfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Laid out like a camera-made file: a byte-order mark, CRLF line ends,
// comments, groups in no particular order, Chinese values.
const QByteArray SysIni = "\xEF\xBB\xBF"
                          "; QR folders\r\n"
                          "\r\n"
                          "[Zqr]\r\n"
                          "qrcode1=\xE4\xBB\x93\xE5\xBA\x93\r\n" // 仓库
                          "value1 = A-01 \r\n"
                          "# a comment = not a key\r\n"
                          "qrcode2=\r\n"
                          "value2=\"  padded  \"\r\n"
                          "value3=a=b;c\r\n"
                          "value1=second occurrence\r\n"
                          "\r\n"
                          "[alpha]\r\n"
                          "qrcode1=alpha-one\r\n"
                          "[ Mid ]\r\n"
                          "garbage line without equals\r\n"
                          "QRCODE4=upper\r\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettingInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupsInFileOrder_data();
    void groupsInFileOrder();
    void values_data();
    void values();
    void readsNeverWrite();
    void missingFile();
    void keysBeforeAnyGroup();
    void delectToolReleasesContent();

private:
    QTemporaryDir m_dir;
    QString m_sysIni;
};

void TestSettingInfo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sysIni = m_dir.filePath("DCIM/sys.ini");
    QVERIFY(QDir().mkpath(m_dir.filePath("DCIM")));
    QFile file(m_sysIni);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SysIni);
}

void TestSettingInfo::groupsInFileOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("group");
    QTest::newRow("first") << 0 << "Zqr";
    QTest::newRow("second") << 1 << "alpha";
    QTest::newRow("third, trimmed") << 2 << "Mid";
    QTest::newRow("past the end") << 3 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestSettingInfo::groupsInFileOrder()
{
    QFETCH(int, index);
    QFETCH(QString, group);
    SettingInfo info(nullptr, m_sysIni);
    QCOMPARE(info.readGroups(index), group);
}

void TestSettingInfo::values_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chinese value") << "Zqr" << "qrcode1" << QStringLiteral("仓库");
    QTest::newRow("blanks around key and value") << "Zqr" << "value1" << "A-01";
    QTest::newRow("first occurrence wins") << "Zqr" << "value1" << "A-01";
    QTest::newRow("empty value is a value") << "Zqr" << "qrcode2" << QString();
    QTest::newRow("quoted value keeps inner blanks") << "Zqr" << "value2" << "  padded  ";
    QTest::newRow("separators inside value") << "Zqr" << "value3" << "a=b;c";
    QTest::newRow("comment is no key") << "Zqr" << "# a comment" << "default";
    QTest::newRow("missing key") << "Zqr" << "qrcode5" << "default";
    QTest::newRow("same key other group") << "alpha" << "qrcode1" << "alpha-one";
    QTest::newRow("key case differs") << "Mid" << "qrcode4" << "upper";
    QTest::newRow("group case differs") << "ALPHA" << "qrcode1" << "alpha-one";
    QTest::newRow("missing group") << "nope" << "qrcode1" << "default";
    QTest::newRow("no group") << "" << "qrcode1" << "default";
}

void TestSettingInfo::values()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    SettingInfo info(nullptr, m_sysIni);
    QCOMPARE(info.readInfoButNoWrite(group, key, QStringLiteral("default")), expected);
}

void TestSettingInfo::readsNeverWrite()
{
    const QDateTime modified = QFileInfo(m_sysIni).lastModified();
    {
        auto *info = new SettingInfo(this, m_sysIni);
        const QString g = info->readGroups(0);
        for (int n = 1; n <= 5; ++n)
            info->readInfoButNoWrite(g, QStringLiteral("qrcode%1").arg(n), QStringLiteral("qrcode%1").arg(n));
        info->delectTool();
        delete info;
    }
    QCOMPARE(readAll(m_sysIni), SysIni);
    QCOMPARE(QFileInfo(m_sysIni).lastModified(), modified);
    QCOMPARE(QDir(m_dir.filePath("DCIM")).entryList(QDir::Files | QDir::Hidden), QStringList{"sys.ini"});
}

void TestSettingInfo::missingFile()
{
    const QString path = m_dir.filePath("savepix/QRconfig.ini");
    SettingInfo info(this, path);
    const QString g = info.readGroups(0);
    QCOMPARE(g, QString());
    QCOMPARE(info.readInfoButNoWrite(g, QStringLiteral("QR1Name"), QStringLiteral("Folder1")),
             QStringLiteral("Folder1"));
    QCOMPARE(info.readInfoButNoWrite(g, QStringLiteral("QR1"), QStringLiteral("V11")),
             QStringLiteral("V11"));
    info.delectTool();
    QCOMPARE(QFileInfo::exists(path), false);
    QCOMPARE(QFileInfo::exists(m_dir.filePath("savepix")), false);
}

void TestSettingInfo::keysBeforeAnyGroup()
{
    const QString path = m_dir.filePath("flat.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QR1Name=\xE5\x8E\x82\xE6\x88\xBF\nQR1=V-9\n"); // 厂房
    file.close();

    SettingInfo info(nullptr, path);
    const QString g = info.readGroups(0);
    QCOMPARE(g, QString());
    QCOMPARE(info.readInfoButNoWrite(g, QStringLiteral("QR1Name"), QStringLiteral("Folder1")),
             QStringLiteral("厂房"));
    QCOMPARE(info.readInfoButNoWrite(g, QStringLiteral("QR1"), QStringLiteral("V11")),
             QStringLiteral("V-9"));
}

void TestSettingInfo::delectToolReleasesContent()
{
    SettingInfo info(nullptr, m_sysIni);
    info.delectTool();
    QCOMPARE(info.readGroups(0), QString());
    QCOMPARE(info.readInfoButNoWrite(QStringLiteral("Zqr"), QStringLiteral("qrcode1"), QStringLiteral("d")),
             QStringLiteral("d"));
}

QTEST_GUILESS_MAIN(TestSettingInfo)
#include "tst_settinginfo.moc"
