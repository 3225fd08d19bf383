// The plug-in contract every family window answers through the window base,
// and the one save rule: a file that no longer exists is never written again.
#include "alignsettingfile.h"
#include "imganalysis.h"
#include "imganalysisfiskel.h"
#include "imganalysislorvan.h"
#include "imganalysisobrano.h"
#include "imganalysistavelo.h"
#include "lorvanfilebuilder.h"
#include "ressikfilebuilder.h"

#include <cf.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<AnalysisWindowBase *()>;

WindowMaker maker(const QString &family)
{
    if (family == QLatin1String("Tavelo"))
        return [] { return new ImgAnalySisTavelo; };
    if (family == QLatin1String("Ressik"))
        return [] { return new ImgAnalySis; };
    if (family == QLatin1String("Obrano"))
        return [] { return new ImgAnalysisObrano; };
    if (family == QLatin1String("Fiskel"))
        return [] { return new ImgAnalysisFiskel; };
    return [] { return new ImgAnalysisLorvan; };
}

} // namespace

class TestFamilyWindowContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contractAnswers_data();
    void contractAnswers();
    void unreadableFileIsRefused_data();
    void unreadableFileIsRefused();
    void saveRefusesAFileThatWentAway_data();
    void saveRefusesAFileThatWentAway();

private:
    QTemporaryDir m_home;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

void TestFamilyWindowContract::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestFamilyWindowContract::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

void TestFamilyWindowContract::cleanup()
{
    m_dialogs.reset();
}

void TestFamilyWindowContract::contractAnswers_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("previewForAvi");
    QTest::addColumn<bool>("previewForMp4");
    QTest::addColumn<bool>("previewForJpg");
    QTest::addColumn<bool>("voiceNotes");
    QTest::newRow("Tavelo: videos are .avi, voice notes") << "Tavelo" << true << false << false << true;
    QTest::newRow("Ressik: photos only") << "Ressik" << false << false << false << false;
    QTest::newRow("Obrano: photos only") << "Obrano" << false << false << false << false;
    QTest::newRow("Fiskel: anything but a picture is a video") << "Fiskel" << true << true << false << false;
    QTest::newRow("Lorvan: photos only") << "Lorvan" << false << false << false << false;
}

void TestFamilyWindowContract::contractAnswers()
{
    QFETCH(QString, family);
    QFETCH(bool, previewForAvi);
    QFETCH(bool, previewForMp4);
    QFETCH(bool, previewForJpg);
    QFETCH(bool, voiceNotes);
    std::unique_ptr<AnalysisWindowBase> window(maker(family)());
    QCOMPARE(window->wantsVideoPreview(QStringLiteral("REC_1.avi")), previewForAvi);
    QCOMPARE(window->wantsVideoPreview(QStringLiteral("REC_1.mp4")), previewForMp4);
    QCOMPARE(window->wantsVideoPreview(QStringLiteral("IMG_1.jpg")), previewForJpg);
    QCOMPARE(window->hasVoiceNotes(), voiceNotes);
    // nothing loaded: no alignment file for the page to delete, nothing to save as
    QCOMPARE(window->alignmentFilePath(), QString());
    QSignalSpy folders(window.get(), &AnalysisWindowBase::updateToSaveFileDir);
    window->toSaveMClicked();
    QCOMPARE(folders.count(), 0);
    QVERIFY(m_dialogs->questions().isEmpty());
}

void TestFamilyWindowContract::unreadableFileIsRefused_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("name");
    QTest::newRow("Tavelo") << "Tavelo" << 4 << "IMG_1.jpg";
    QTest::newRow("Ressik") << "Ressik" << 0 << "IMG_1.jpg";
    QTest::newRow("Obrano") << "Obrano" << 2 << "IMG_1.bmp";
    QTest::newRow("Fiskel") << "Fiskel" << 5 << "IMG_1.jpg";
    QTest::newRow("Lorvan") << "Lorvan" << 7 << "IMG_1.jpg";
}

void TestFamilyWindowContract::unreadableFileIsRefused()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    QFETCH(QString, name);
    const QString path = m_home.filePath(family + QLatin1Char('/') + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a camera file");
    file.close();
    std::unique_ptr<AnalysisWindowBase> window(maker(family)());
    window->setObjectName(family + QStringLiteral("1700000000001"));
    QCOMPARE(window->openFile(path, devType), false);
}

void TestFamilyWindowContract::saveRefusesAFileThatWentAway_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Ressik") << "Ressik" << 0 << RessikFileBuilder::file(RessikFileBuilder::sample(0));
    QTest::newRow("Lorvan") << "Lorvan" << 7 << LorvanFileBuilder::file(LorvanFileBuilder::sample());
}

void TestFamilyWindowContract::saveRefusesAFileThatWentAway()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    QFETCH(QByteArray, bytes);
    const QString path = m_home.filePath(QStringLiteral("gone/") + family + QStringLiteral("_IMG_2.jpg"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    std::unique_ptr<AnalysisWindowBase> window(maker(family)());
    window->setObjectName(family + QStringLiteral("1700000000002"));
    QVERIFY(window->openFile(path, devType));
    QVERIFY(m_dialogs->questions().isEmpty());
    QVERIFY(QFile::remove(path));

    QSignalSpy saved(window.get(), &AnalysisWindowBase::updateFileImg);
    window->saveMClicked();
    QCOMPARE(saved.count(), 0);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存"));
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("文件不存在，保存失败!"));
}

QTEST_MAIN(TestFamilyWindowContract)
#include "tst_familywindowcontract.moc"
