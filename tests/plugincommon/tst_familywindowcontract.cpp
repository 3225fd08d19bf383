// The plug-in contract every family window answers through the window base,
// and the one save rule: a file that no longer exists is never written again.
#include "alignsettingfile.h"
#include "familywindows.h"
#include "lorvanfilebuilder.h"
#include "ressikfilebuilder.h"

#include <camerafileerror.h>
#include <cf.h>
#include <kitclock.h>
#include <kivcatalogue.h>
#include <scripteddialogprovider.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What each family's window answers through the contract, from the device
// catalogue's rows of the models it serves: the recordings its cameras write
// and the layout their photos end in. The tests run over the registered
// families, so a new family is checked against its own rows.
struct ContractAnswers
{
    QString note;        // what sets the family apart, for the row name
    bool previewForAvi = false;
    bool previewForMp4 = false;
    // No case of expectedAnswers() sets this, so contractAnswers() expects each family to decline
    // a preview for IMG_1.jpg.
    bool previewForJpg = false;
    bool voiceNotes = false;
    int devType = -1;    // a camera model the family opens
    QString photoName;   // a photo's name as the camera writes it
};

// Null for a family that serves no model, so callers check it before reading the row. The first
// model can stand for the whole family because registryListsTheProgramsFamilies() holds the other
// models to the same recordings.
const KivCatalogue::DeviceInfo *firstModel(const QString &family)
{
    const QList<int> types = familyRegistry().devTypes(family);
    return types.isEmpty() ? nullptr : KivCatalogue::deviceInfo(types.first());
}

// Without a catalogue row the defaults come back: device type -1, an empty photo name and no
// previews. The tests that use these answers therefore check firstModel() first, or they would
// compare a window with defaults that describe no camera.
ContractAnswers expectedAnswers(const QString &family)
{
    ContractAnswers answers;
    const KivCatalogue::DeviceInfo *info = firstModel(family);
    if (!info)
        return answers;
    const KivCatalogue::Recordings &recordings = info->recordings;
    switch (recordings.videos) {
    case KivCatalogue::VideoFiles::None:
        answers.note = QStringLiteral("photos only");
        break;
    // Only .avi is previewed here: previewForMp4 keeps its false, so a window that also accepts
    // REC_1.mp4 fails its row.
    case KivCatalogue::VideoFiles::Avi:
        answers.note = QStringLiteral("videos are .avi");
        answers.previewForAvi = true;
        break;
    // The rule works by exclusion, so .avi and .mp4 both count as videos while .jpg, being a
    // picture, does not.
    case KivCatalogue::VideoFiles::NotPicture:
        answers.note = QStringLiteral("anything but a picture is a video");
        answers.previewForAvi = true;
        answers.previewForMp4 = true;
        break;
    }
    answers.voiceNotes = recordings.voiceNotes;
    if (recordings.voiceNotes)
        answers.note += QStringLiteral(", voice notes");
    answers.devType = info->type;
    // The suffix follows the layout of the family's first model, so the refused file in
    // unreadableFileIsRefused() bears a name its camera could have written and is turned down for
    // its content.
    answers.photoName = info->layout == KivCatalogue::FileLayout::BmpTail ? QStringLiteral("IMG_1.bmp")
                                                                         : QStringLiteral("IMG_1.jpg");
    return answers;
}

} // namespace

// The expected answers are worked out from the catalogue and the actual ones are asked of real
// windows, so the two sides are compared without a table of families kept here. Only
// saveRefusesAFileThatWentAway() names its families, because it needs a photo that loads.
class TestFamilyWindowContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registryListsTheProgramsFamilies();
    void unknownFamilyGetsNoWindow();
    void familyNameAndDeviceTypeGiveOneWindow_data();
    void familyNameAndDeviceTypeGiveOneWindow();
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
    // The variables are set before configFolder() is first asked here, and the check below fails
    // the whole run if the alignment folder still lies outside the temporary home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestFamilyWindowContract::init()
{
    // QtTest calls init() and cleanup() round every data row, so each row gets its own provider
    // and its questions are counted from none. The save test depends on this when it expects
    // exactly one.
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

void TestFamilyWindowContract::cleanup()
{
    m_dialogs.reset();
}

void TestFamilyWindowContract::registryListsTheProgramsFamilies()
{
    // the families register under the names of the program's list, in its
    // order; each serves catalogue models, which state the same recordings
    // (one window answers for all of them)
    QCOMPARE(familyNames(), analysisWindowFamilyNames());
    QVERIFY(!familyNames().isEmpty());
    for (const QString &family : familyNames()) {
        const KivCatalogue::DeviceInfo *first = firstModel(family);
        QVERIFY2(first, qPrintable(family));
        for (const int devType : familyRegistry().devTypes(family)) {
            const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
            QVERIFY2(info && QLatin1String(info->family) == family, qPrintable(family));
            // The window answers from one set of recordings for all of its models. A model that
            // differed from the first would get wrong answers, and expectedAnswers(), which reads
            // only the first row, would not show it.
            QVERIFY2(info->recordings.videos == first->recordings.videos
                         && info->recordings.voiceNotes == first->recordings.voiceNotes,
                     info->fileName);
        }
    }
}

void TestFamilyWindowContract::unknownFamilyGetsNoWindow()
{
    // a misspelt name gets nothing, never another family's window
    for (const char *name : {"Lorven", "lorvan", "", "Tavelo "}) {
        // The expected warning is announced anew before each call, and QtTest fails the test if it
        // does not come, so a silent null is not enough. The names cover a wrong letter, a wrong
        // case, an empty name and a trailing space: the lookup has to be exact.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no window family named")));
        QCOMPARE(makeFamilyWindow(QString::fromLatin1(name)), static_cast<AnalysisWindowBase *>(nullptr));
    }
}

void TestFamilyWindowContract::familyNameAndDeviceTypeGiveOneWindow_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : familyNames())
        QTest::newRow(qPrintable(family)) << family;
}

void TestFamilyWindowContract::familyNameAndDeviceTypeGiveOneWindow()
{
    // the window made by name is the one the page gets for each of the
    // family's camera models, and no other family's
    QFETCH(QString, family);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    // The meta-object gives the class of the window actually made, not of the base pointer. Held
    // as a QByteArray, the name is compared by its characters and stays usable on its own.
    const QByteArray className = window->metaObject()->className();
    for (const int devType : familyRegistry().devTypes(family)) {
        std::unique_ptr<AnalysisWindowAdapter> adapter(familyRegistry().create(devType, nullptr));
        QVERIFY(adapter);
        std::unique_ptr<AnalysisWindowBase> byType(adapter.release()->window());
        QCOMPARE(QByteArray(byType->metaObject()->className()), className);
    }
    for (const QString &other : familyNames()) {
        if (other == family)
            continue;
        std::unique_ptr<AnalysisWindowBase> otherWindow(makeFamilyWindow(other));
        QVERIFY(otherWindow);
        QVERIFY2(QByteArray(otherWindow->metaObject()->className()) != className, qPrintable(other));
    }
}

void TestFamilyWindowContract::contractAnswers_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("previewForAvi");
    QTest::addColumn<bool>("previewForMp4");
    QTest::addColumn<bool>("previewForJpg");
    QTest::addColumn<bool>("voiceNotes");
    for (const QString &family : familyNames()) {
        const ContractAnswers answers = expectedAnswers(family);
        // The note goes into the row name, so a failure reads like "family: videos are .avi, voice
        // notes" and shows which catalogue answers were expected.
        QTest::addRow("%s: %s", qPrintable(family), qPrintable(answers.note))
            << family << answers.previewForAvi << answers.previewForMp4 << answers.previewForJpg
            << answers.voiceNotes;
    }
}

void TestFamilyWindowContract::contractAnswers()
{
    QFETCH(QString, family);
    QVERIFY2(firstModel(family), "no catalogue model for this family");
    QFETCH(bool, previewForAvi);
    QFETCH(bool, previewForMp4);
    QFETCH(bool, previewForJpg);
    QFETCH(bool, voiceNotes);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    // Only names are passed and no such files are made, so the suffix is what the window has to go
    // by.
    QCOMPARE(window->wantsVideoPreview(QStringLiteral("REC_1.avi")), previewForAvi);
    QCOMPARE(window->wantsVideoPreview(QStringLiteral("REC_1.mp4")), previewForMp4);
    QCOMPARE(window->wantsVideoPreview(QStringLiteral("IMG_1.jpg")), previewForJpg);
    QCOMPARE(window->hasVoiceNotes(), voiceNotes);
    // nothing loaded: no alignment file for the page to delete, nothing to save as
    QCOMPARE(window->getAlginSettingPath(), QString());
    // The spy comes before the call: with no file loaded, "save as" must neither announce a folder
    // nor, as the next check shows, put a question to the user.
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
    for (const QString &family : familyNames()) {
        const ContractAnswers answers = expectedAnswers(family);
        QTest::newRow(qPrintable(family)) << family << answers.devType << answers.photoName;
    }
}

void TestFamilyWindowContract::unreadableFileIsRefused()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    QFETCH(QString, name);
    QVERIFY2(firstModel(family), "no catalogue model for this family");
    // Each family writes into a folder of its own, since many rows share the name IMG_1.jpg. The
    // folder has to exist before the file is opened, because QFile creates no folders.
    const QString path = m_home.filePath(family + QLatin1Char('/') + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a camera file");
    // Closing flushes the text to disk. Otherwise the window could meet an empty file and the
    // refusal would not be about these bytes.
    file.close();
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    window->setObjectName(family + QStringLiteral("1700000000001"));
    QCOMPARE(window->loadImageAnalysis(path, devType), false);
}

void TestFamilyWindowContract::saveRefusesAFileThatWentAway_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("bytes");
    // Both rows need whole photos from the builders: the test has to get through
    // loadImageAnalysis() before the file is taken away, and bytes that fail to load would never
    // reach the save.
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
        // The inner scope closes the file, so its bytes are on disk before the window reads it and
        // no handle is left open when it is removed.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    window->setObjectName(family + QStringLiteral("1700000000002"));
    QVERIFY(window->loadImageAnalysis(path, devType));
    // Loading must ask nothing, so that the single question counted after the save is known to
    // come from the save.
    QVERIFY(m_dialogs->questions().isEmpty());
    QVERIFY(QFile::remove(path));

    QSignalSpy saved(window.get(), &AnalysisWindowBase::updateFileImg);
    window->saveMClicked();
    // The refusal has three sides: no saved signal, no file created again at the old path, and one
    // message that names the file. A save that simply opened the path for writing would bring the
    // file back and fail the second.
    QCOMPARE(saved.count(), 0);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存"));
    QCOMPARE(m_dialogs->questions().at(0).text, CameraFileError::aboutFile(path, QStringLiteral("文件不存在，保存失败!")));
}

QTEST_MAIN(TestFamilyWindowContract)
#include "tst_familywindowcontract.moc"
