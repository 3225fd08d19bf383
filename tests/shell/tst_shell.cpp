#include "live/rtanalysis.h"
#include "multiimage/mimganalysiswidget.h"
#include "shell/commonstyle.h"
#include "shell/hotplugmatcher.h"
#include "shell/kivdudavez.h"
#include "shell/singleinstanceguard.h"
#include "shell/ttabwidget.h"
#include "filebrowser/adbforwarder.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/imagesys.h"

#include "fakeadbserver.h"
#include "nodrives.h"
#include "programenvironment.h"
#include "trywait.h"

#include <cf.h>
#include <filedoor.h>
#include <connectbutton.h>
#include <driveenumerator.h>
#include <qframelesshelper.h>

#include <QTimer>
#include <QtTest>

#include <QAbstractButton>
#include <QPaintEvent>
#include <QPointer>
#include <QButtonGroup>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTranslator>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void languageFile_data();
    void languageFile();
    void hitTest_data();
    void hitTest();
    void sweepsRemoveOnlyLeftovers();
    void sweepsCreateMissingFolders();
    void plantedTemporaryFolderIsNotUsed_data();
    void plantedTemporaryFolderIsNotUsed();
    void sweepRemovesStaleCopiesOfSaves();
    void tabBarSwitchesPages();
    void laterPagesAreBuiltWhenFirstShown_data();
    void laterPagesAreBuiltWhenFirstShown();
    void laterPagesLetEventsRunBeforeTheyAreShown_data();
    void laterPagesLetEventsRunBeforeTheyAreShown();
    void laterPagesComeUpInTheLanguageOfTheirTime_data();
    void laterPagesComeUpInTheLanguageOfTheirTime();
    void deviceEventsReachALivePageNotYetBuilt_data();
    void deviceEventsReachALivePageNotYetBuilt();
    void changedFoldersGoToTheBrowserOnlyByTheUser();
    void deviceEventsSwitchPagesAndDebounce();
    void kelvinBecomesCelsius_data();
    void kelvinBecomesCelsius();
    void maximiseButtonFollowsState();
    void mainWindowLooksRight();
    void startPaintsThePageOnce();
    void styleAndSmallControls();
    void secondStartSaysSo();
    void secondStartRefusedWhateverItsRuntimeFolder_data();
    void secondStartRefusedWhateverItsRuntimeFolder();
    void secondStartRefusedWhenTheRuntimeFolderComesOrGoes_data();
    void secondStartRefusedWhenTheRuntimeFolderComesOrGoes();
    void startsBesidePlantedFolderShareOne();
    void closingEndsOnlyOurAdb_data();
    void closingEndsOnlyOurAdb();
    void languageSwitchRetranslates();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();

private:
    QTemporaryDir m_home;
};

void TestShell::initTestCase()
{
    Q_INIT_RESOURCE(shell);
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
}

void TestShell::languageFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "English" << "main_en.qm";
    QTest::newRow("empty") << "" << "main_en.qm";
    QTest::newRow("unknown") << "Klingon" << "main_en.qm";
    QTest::newRow("German") << "German" << "main_de.qm";
    QTest::newRow("French") << "French" << "main_fr.qm";
    QTest::newRow("Spanish") << "Spanish" << "main_es.qm";
    QTest::newRow("Italian") << "Italian" << "main_it.qm";
    QTest::newRow("Swedish") << "Swedish" << "main_sv.qm";
    QTest::newRow("Polish") << "Polish" << "main_pl.qm";
    QTest::newRow("Doror") << "Doror" << "main_es_CZ.qm";
    QTest::newRow("Russian") << "Russian" << "main_ru.qm";
    QTest::newRow("case-sensitive") << "german" << "main_en.qm";
    QTest::newRow("first word in table order wins") << "Russian German" << "main_de.qm";
}

void TestShell::languageFile()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QCOMPARE(KivDudavez::languageFileName(language), file);
    // Every language file the table names is built into the application folder.
    QVERIFY2(QFileInfo::exists(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/") + file), qPrintable(file));
}

void TestShell::hitTest_data()
{
    using H = QFramelessHelper;
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("inTitleBar");
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("area");
    // A 400 x 300 window with the 4-pixel band.
    QTest::newRow("top-left corner") << QPoint(0, 0) << true << true << false << int(H::HitTopLeft);
    QTest::newRow("bottom-left corner") << QPoint(3, 297) << true << false << false << int(H::HitBottomLeft);
    QTest::newRow("top-right corner") << QPoint(397, 3) << true << true << false << int(H::HitTopRight);
    QTest::newRow("bottom-right corner") << QPoint(399, 299) << true << false << false << int(H::HitBottomRight);
    QTest::newRow("left edge") << QPoint(2, 150) << true << false << false << int(H::HitLeft);
    QTest::newRow("right edge") << QPoint(397, 150) << true << false << false << int(H::HitRight);
    QTest::newRow("top edge over the title bar") << QPoint(200, 1) << true << true << false << int(H::HitTop);
    QTest::newRow("bottom edge") << QPoint(200, 297) << true << false << false << int(H::HitBottom);
    QTest::newRow("just inside the band") << QPoint(4, 150) << true << false << false << int(H::HitClient);
    QTest::newRow("right band starts past width minus border") << QPoint(396, 150) << true << false << false
                                                               << int(H::HitClient);
    QTest::newRow("title bar drags") << QPoint(200, 20) << true << true << false << int(H::HitCaption);
    QTest::newRow("title-bar button clicks") << QPoint(200, 20) << true << true << true << int(H::HitClient);
    QTest::newRow("body is client") << QPoint(200, 150) << true << false << false << int(H::HitClient);
    QTest::newRow("not resizable: no band") << QPoint(0, 0) << false << true << false << int(H::HitCaption);
    QTest::newRow("not resizable: edge is client") << QPoint(2, 150) << false << false << false << int(H::HitClient);
}

void TestShell::hitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, resizable);
    QFETCH(bool, inTitleBar);
    QFETCH(bool, onButton);
    QFETCH(int, area);
    QCOMPARE(int(QFramelessHelper::hitTest(QSize(400, 300), pos, 4, resizable, inTitleBar, onButton)), area);
}

void TestShell::sweepsRemoveOnlyLeftovers()
{
    const QString config = KivDudavez::alignConfigFolder();
    const QString voice = KivDudavez::voiceRecordFolder();
    QVERIFY(QDir().mkpath(config + "/keep"));
    QVERIFY(QDir().mkpath(voice));
    const QStringList files = {config + "/AlignConfig1.yaml", config + "/notes.txt", config + "/keep/inner.yaml",
                               voice + "/20240101120000.wav", voice + "/thumb.png"};
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    KivDudavez::sweepLeftovers();
    QVERIFY(!QFile::exists(config + "/AlignConfig1.yaml"));
    QVERIFY(QFile::exists(config + "/notes.txt"));
    QVERIFY(QFile::exists(config + "/keep/inner.yaml"));
    QVERIFY(!QFile::exists(voice + "/20240101120000.wav"));
    QVERIFY(QFile::exists(voice + "/thumb.png"));
}

void TestShell::sweepRemovesStaleCopiesOfSaves()
{
    // what a save killed between writing its new copy and renaming it over
    // the target leaves in the album's DCIM folder
    QTemporaryDir album;
    CF::SaveInfoINIT();
    const QString savedAlbum = *CF::GRTE_folderPath();
    CF::SRTE_folderPath(album.path());
    const QString dcim = album.path() + "/DCIM";
    QVERIFY(QDir().mkpath(dcim));
    auto leave = [](const QString &path, int ageSeconds) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    };
    leave(dcim + "/.IMG_0001.jpg.kivtmp-ab12cd34", 3600);
    leave(album.path() + "/.20240101120000.avi.kivtmp-x9y8z7w6", 3600);
    leave(dcim + "/IMG_0001.jpg", 3600);
    leave(dcim + "/.IMG_0002.jpg.kivtmp-zz99aabb", 0); // a save may still be running
    // the user's own files, however much they look like copies
    const QStringList userFiles = {dcim + "/IMG_0001.jpg.Backup", dcim + "/IMG_0001.jpg.v2copy",
                                   dcim + "/IMG_0001.jpg.Ab12Cd", album.path() + "/scan.JPG.v2copy",
                                   album.path() + "/20240101120000.avi.x9Y8z7"};
    for (const QString &path : userFiles)
        leave(path, 3600);
    KivDudavez::sweepLeftovers();
    QVERIFY(!QFile::exists(dcim + "/.IMG_0001.jpg.kivtmp-ab12cd34"));
    QVERIFY(!QFile::exists(album.path() + "/.20240101120000.avi.kivtmp-x9y8z7w6"));
    QVERIFY(QFile::exists(dcim + "/IMG_0001.jpg"));
    QVERIFY(QFile::exists(dcim + "/.IMG_0002.jpg.kivtmp-zz99aabb"));
    for (const QString &path : userFiles)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    CF::SRTE_folderPath(savedAlbum);
}

void TestShell::sweepsCreateMissingFolders()
{
    QDir(KivDudavez::alignConfigFolder()).removeRecursively();
    QDir(KivDudavez::voiceRecordFolder()).removeRecursively();
    KivDudavez::sweepLeftovers();
    QVERIFY(QFileInfo(KivDudavez::alignConfigFolder()).isDir());
    QVERIFY(QFileInfo(KivDudavez::voiceRecordFolder()).isDir());
}

void TestShell::plantedTemporaryFolderIsNotUsed_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to the user's music") << "link";
    QTest::newRow("a folder open to others") << "open";
    QTest::newRow("another user's folder") << "foreign";
}

// Another user of the machine plants something under the program's name in
// the shared temporary folder: a start sweeps nothing outside the program's
// own folder, and the voice recorder's folder and the single-instance lock
// work in a fresh folder of the user's.
void TestShell::plantedTemporaryFolderIsNotUsed()
{
    QFETCH(QString, planted);
    // the system's temporary folder: "tmp" under the root the fixed folder
    // of the lock is looked for in
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("tmp")));
    QTemporaryDir music;
    const QStringList songs = {music.filePath("song.wav"), music.filePath("LOUD.WAV"),
                               music.filePath("20240101120000.wav")};
    for (const QString &song : songs) {
        QFile file(song);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF song");
    }
    const QDir tmp(root.filePath("tmp"));
    const QString usual = tmp.filePath(QStringLiteral("KivDudavez-%1").arg(::getuid()));
    if (planted == "link") {
        QVERIFY(QFile::link(music.path(), usual));
    } else {
        QVERIFY(QDir().mkdir(usual));
        QFile file(usual + "/20240101120000.wav");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF planted");
        file.close();
        if (planted == "open")
            QVERIFY(QFile::setPermissions(usual, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::WriteOther
                                                      | QFileDevice::ExeOther | QFileDevice::ReadOther));
        else
            FileDoor::setOwnerCheck([usual](const QString &folder, uint owner) {
                return owner == ::getuid() && QFileInfo(folder).absoluteFilePath() != usual;
            });
    }
    FileDoor::setPrivateFolderBases(QString(""), tmp.path());
    qputenv("KIVDUDAVEZ_TEST_FOLDER_ROOT", QFile::encodeName(root.path()));

    KivDudavez::sweepLeftovers();
    const QString voice = KivDudavez::voiceRecordFolder();
    QVERIFY2(voice != usual && QFileInfo(voice).isDir() && !QFileInfo(voice).isSymLink(), qPrintable(voice));
    QCOMPARE(QFileInfo(voice).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther
                                               | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
             QFileDevice::Permissions());
    {
        SingleInstanceGuard first(QStringLiteral("KivDudavezTest"));
        QVERIFY(first.isPrimary());
        QVERIFY(first.lockFilePath().startsWith(voice + '/'));
        SingleInstanceGuard second(QStringLiteral("KivDudavezTest"));
        QVERIFY(!second.isPrimary());
    }
    for (const QString &song : songs) {
        QFile file(song);
        QVERIFY2(file.open(QIODevice::ReadOnly) && file.readAll() == "RIFF song", qPrintable(song));
    }
    if (planted != "link")
        QVERIFY(QFileInfo::exists(usual + "/20240101120000.wav"));
    FileDoor::setOwnerCheck(nullptr);
    FileDoor::setPrivateFolderBases(QString(), QString());
    qunsetenv("KIVDUDAVEZ_TEST_FOLDER_ROOT");
}

void TestShell::tabBarSwitchesPages()
{
    KivDudavez window;
    QStackedWidget *body = window.body();
    QCOMPARE(body->count(), 4);
    QCOMPARE(body->widget(0)->objectName(), QStringLiteral("browseWidget"));
    QCOMPARE(body->widget(1)->objectName(), QStringLiteral("rtAnalysisWidget"));
    QCOMPARE(body->widget(2)->objectName(), QStringLiteral("analysisWidget"));
    QCOMPARE(body->widget(3)->objectName(), QStringLiteral("mimgcountWidget"));
    QCOMPARE(body->currentIndex(), 0);

    QSignalSpy changes(body, &QStackedWidget::currentChanged);
    window.tabBar()->selectTabwidget(3);
    QCOMPARE(body->currentIndex(), 3);
    QCOMPARE(window.tabBar()->buttonGroup()->checkedId(), 3);
    window.tabBar()->selectTabwidget(3); // the page already shown: nothing happens
    window.tabBar()->selectTabwidget(7); // no such page
    QCOMPARE(changes.count(), 1);
    TV_TRY_COMPARE(window.currentPageIndex(), 3);

    // A click on a page button goes the same way.
    window.tabBar()->buttonGroup()->button(1)->click();
    QCOMPARE(body->currentIndex(), 1);
    TV_TRY_COMPARE(window.currentPageIndex(), 1);
}

void TestShell::laterPagesAreBuiltWhenFirstShown_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("control");   // one the page shows without files or camera
    QTest::newRow("live page") << 1 << "rtAnalysisWidget" << QByteArray("RtAnalysis") << "reflushBtn";
    QTest::newRow("multi-image page") << 3 << "mimgcountWidget" << QByteArray("MImgAnalysisWidget")
                                      << "addImgButton";
}

void TestShell::laterPagesAreBuiltWhenFirstShown()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, control);
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    // The first page shown is the file browser; the live and the multi-image
    // page are not built for it.
    QVERIFY(!window.findChild<RtAnalysis *>());
    QVERIFY(!window.findChild<MImgAnalysisWidget *>());
    QStackedWidget *body = window.body();
    QCOMPARE(body->count(), 4);
    const QPointer<QWidget> placeholder = body->widget(index);
    QVERIFY(!placeholder->inherits(className));

    QSignalSpy changes(body, &QStackedWidget::currentChanged);
    window.tabBar()->selectTabwidget(index);
    QWidget *page = body->widget(index);
    QVERIFY(page->inherits(className));
    QCOMPARE(page->objectName(), name);
    QCOMPARE(body->currentWidget(), page);
    QCOMPARE(changes.count(), 1);
    QVERIFY(placeholder.isNull());
    TV_TRY_COMPARE(window.currentPageIndex(), index);
    QVERIFY(page->isVisible());
    QCOMPARE(page->geometry(), body->rect());
    auto *shown = page->findChild<QWidget *>(control);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QVERIFY(page->rect().contains(QRect(shown->mapTo(page, QPoint(0, 0)), shown->size())));
    // the other one still waits
    const int other = index == 1 ? 3 : 1;
    QVERIFY(!body->widget(other)->inherits(index == 1 ? "MImgAnalysisWidget" : "RtAnalysis"));

    // Built once: away and back shows the same page.
    window.tabBar()->selectTabwidget(0);
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    window.tabBar()->selectTabwidget(index);
    QCOMPARE(body->widget(index), page);
    QCOMPARE(body->currentWidget(), page);
    QCOMPARE(body->count(), 4);
    TV_TRY_COMPARE(window.currentPageIndex(), index);
}

void TestShell::laterPagesLetEventsRunBeforeTheyAreShown_data()
{
    laterPagesAreBuiltWhenFirstShown_data();
}

// A page's first showing runs the events once the page is built and before
// it goes into the body and is shown, so the window is held up for one step
// at a time; a page asked for meanwhile (a camera plugged in switches to its
// page) wins, and the page built goes into its slot all the same.
void TestShell::laterPagesLetEventsRunBeforeTheyAreShown()
{
    QFETCH(int, index);
    QFETCH(QByteArray, className);
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    QStackedWidget *body = window.body();

    // what a timer running beside the switch saw: the page built, not in
    // the body and not shown yet
    int builtNotShown = 0;
    QTimer beside;
    beside.setInterval(0);
    connect(&beside, &QTimer::timeout, this, [&] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        const bool built = std::any_of(widgets.cbegin(), widgets.cend(),
                                       [&](QWidget *widget) { return widget->inherits(className); });
        if (built && !body->widget(index)->inherits(className) && body->currentIndex() != index)
            ++builtNotShown;
    });
    beside.start();
    window.tabBar()->selectTabwidget(index);
    beside.stop();
    QVERIFY(builtNotShown > 0);
    QCOMPARE(body->currentIndex(), index);
    TV_TRY_COMPARE(window.currentPageIndex(), index);

    // The other page is asked for, and the file browser while it is built.
    const int other = index == 1 ? 3 : 1;
    QTimer::singleShot(0, &window, [&] { window.tabBar()->selectTabwidget(0); });
    window.tabBar()->selectTabwidget(other);
    QVERIFY(body->widget(other)->inherits(index == 1 ? "MImgAnalysisWidget" : "RtAnalysis"));
    QCOMPARE(body->currentIndex(), 0);
    QCOMPARE(window.tabBar()->buttonGroup()->checkedId(), 0);
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
}

void TestShell::laterPagesComeUpInTheLanguageOfTheirTime_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("live page") << 1 << "aboutLabel" << QByteArray("RtAnalysis") << QStringLiteral("设备连接");
    QTest::newRow("multi-image page") << 3 << "imgNumlabelN" << QByteArray("MImgAnalysisWidget")
                                      << QStringLiteral("图片数量");
}

void TestShell::laterPagesComeUpInTheLanguageOfTheirTime()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    QFETCH(QByteArray, context);
    QFETCH(QString, source);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_de.qm")));
    const QString expected = german.translate(context.constData(), source.toUtf8().constData());
    QVERIFY(!expected.isEmpty());
    QVERIFY(expected != source);

    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    // The language changes while the page is not built yet. (The test's
    // folder has no translations for loadLanguage; a translator installed
    // directly changes the language the same way.)
    QCoreApplication::installTranslator(&german);
    QCoreApplication::processEvents();
    TV_TRY_COMPARE(window.findChild<QPushButton *>(QStringLiteral("Archives"))->text(),
                 german.translate("tTabwidget", "浏览档案"));
    QVERIFY(!window.findChild<RtAnalysis *>());
    QVERIFY(!window.findChild<MImgAnalysisWidget *>());
    window.tabBar()->selectTabwidget(index);
    auto *shown = window.body()->widget(index)->findChild<QWidget *>(control);
    QVERIFY(shown);
    QCOMPARE(shown->property("text").toString(), expected);
    QCoreApplication::removeTranslator(&german);
}

void TestShell::deviceEventsReachALivePageNotYetBuilt_data()
{
    QTest::addColumn<int>("connectFlag");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("shownPage");
    // plugged: the window switches to the live page, which takes the camera
    QTest::newRow("plugged") << int(HotplugMatcher::LivePlugged) << "KivVorlen" << 1;
    // unplugged: the page lists the cameras again; the file browser stays
    QTest::newRow("unplugged") << int(HotplugMatcher::LiveUnplugged) << "KivEmskar" << 0;
}

void TestShell::deviceEventsReachALivePageNotYetBuilt()
{
    QFETCH(int, connectFlag);
    QFETCH(QString, model);
    QFETCH(int, shownPage);
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    QVERIFY(!window.findChild<RtAnalysis *>());
    qint64 now = 10000;
    window.setDeviceEventClock([&now] { return now; });

    now += HotplugDebounce::IntervalMs;
    window.delUSBStrongDiskSingnal(qint8(connectFlag), model);
    auto *page = window.findChild<RtAnalysis *>();
    QVERIFY(page);
    QCOMPARE(window.body()->widget(1), static_cast<QWidget *>(page));
    // The page took the event: its refresh button waits for the delayed
    // rescan of the cameras.
    auto *refresh = page->findChild<QPushButton *>(QStringLiteral("reflushBtn"));
    QVERIFY(refresh);
    QVERIFY(!refresh->isEnabled());
    QCOMPARE(window.body()->currentIndex(), shownPage);
    TV_TRY_COMPARE(window.currentPageIndex(), shownPage);
    QTest::qWait(50);
    QCOMPARE(window.currentPageIndex(), shownPage);
}

void TestShell::changedFoldersGoToTheBrowserOnlyByTheUser()
{
    KivDudavez window;
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    window.tabBar()->selectTabwidget(2);
    TV_TRY_COMPARE(window.currentPageIndex(), 2);

    window.toSaveFileDir(QStringLiteral("/album/DCIM"));
    window.toSaveFileDir(QStringLiteral("/album/DCIM"));
    window.toSaveFileDir(QStringLiteral("/reports"));
    QCOMPARE(window.changedFolders().size(), 2);

    // Another page keeps them.
    window.tabBar()->selectTabwidget(3);
    TV_TRY_COMPARE(window.currentPageIndex(), 3);
    QCOMPARE(window.changedFolders().size(), 2);

    // Back on the file browser by the tab bar: handed over and emptied.
    window.tabBar()->selectTabwidget(0);
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    QVERIFY(window.changedFolders().isEmpty());
}

void TestShell::deviceEventsSwitchPagesAndDebounce()
{
    KivDudavez window;
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    window.tabBar()->selectTabwidget(2);
    TV_TRY_COMPARE(window.currentPageIndex(), 2);
    window.toSaveFileDir(QStringLiteral("/album/DCIM"));

    qint64 now = 10000;
    window.setDeviceEventClock([&now] { return now; });

    // Within 2000 ms of the start: dropped.
    now += HotplugDebounce::IntervalMs - 1;
    window.delUSBStrongDiskSingnal(1, QStringLiteral("KivVorlen"));
    QTest::qWait(50);
    QCOMPARE(window.currentPageIndex(), 2);

    // the dropped event counts as the previous one
    now += HotplugDebounce::IntervalMs;
    window.delUSBStrongDiskSingnal(1, QStringLiteral("KivVorlen"));
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    // A device switch to the file browser keeps the changed folders.
    QCOMPARE(window.changedFolders().size(), 1);
    QVERIFY(!window.deviceSwitchFlag());

    // The next event follows too closely and is dropped.
    now += HotplugDebounce::IntervalMs - 1;
    window.delUSBStrongDiskSingnal(2, QStringLiteral("KivVorlen"));
    QTest::qWait(50);
    QCOMPARE(window.currentPageIndex(), 0);
}

void TestShell::kelvinBecomesCelsius_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("emitted");
    QTest::newRow("K") << "K" << QStringLiteral("℃") << 1;
    QTest::newRow("Fahrenheit stays") << QStringLiteral("℉") << QStringLiteral("℉") << 0;
    QTest::newRow("Celsius stays") << QStringLiteral("℃") << QStringLiteral("℃") << 0;
}

void TestShell::kelvinBecomesCelsius()
{
    QFETCH(QString, stored);
    QFETCH(QString, after);
    QFETCH(int, emitted);
    KivDudavez window;
    CF::SRTE_UnitTemp(stored);
    QSignalSpy spy(&window, &KivDudavez::updateSettingParm);
    window.fitDravikChangeKToC();
    QCOMPARE(*CF::GRTE_UnitTemp(), after);
    QCOMPARE(spy.count(), emitted);
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

void TestShell::maximiseButtonFollowsState()
{
    KivDudavez window;
    auto *button = window.findChild<QPushButton *>(QStringLiteral("btnMenu_Max"));
    QVERIFY(button);
    QCOMPARE(button->property("type").toString(), QStringLiteral("maxsize"));
    window.maximizedChanged(true);
    QCOMPARE(button->property("type").toString(), QStringLiteral("restore"));
    window.maximizedChanged(false);
    QCOMPARE(button->property("type").toString(), QStringLiteral("maxsize"));
}

void TestShell::mainWindowLooksRight()
{
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    QCOMPARE(window.size(), QSize(1366, 768));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

    auto *header = window.findChild<QWidget *>(QStringLiteral("header"));
    QVERIFY(header);
    QCOMPARE(header->height(), 44);
    QCOMPARE(header->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(header->width(), window.width());

    const QImage shot = window.grab().toImage();
    // The header is the dark panel colour between its widgets.
    const QPoint inHeader = header->mapTo(&window, QPoint(header->width() / 2, 2));
    QCOMPARE(QColor(shot.pixel(inHeader)), QColor(32, 33, 36));

    // The tab bar sits in the header to the right of the logo column, the
    // window buttons at the right end.
    QWidget *tabs = window.tabBar();
    const QRect tabRect(tabs->mapTo(&window, QPoint(0, 0)), tabs->size());
    QVERIFY(header->geometry().contains(tabRect));
    QVERIFY(tabRect.left() >= 224 - 2);
    auto *close = window.findChild<QPushButton *>(QStringLiteral("btnMenu_Close"));
    QVERIFY(close);
    const QRect closeRect(close->mapTo(&window, QPoint(0, 0)), close->size());
    QVERIFY(closeRect.right() >= window.width() - 8);
    QCOMPARE(close->width(), 52);
    QVERIFY(tabRect.right() < closeRect.left());

    // The four page buttons in order, the file browser's checked.
    QStringList names;
    for (QAbstractButton *button : window.tabBar()->buttonGroup()->buttons())
        names << button->objectName();
    QCOMPARE(names, (QStringList{"Archives", "RealTime", "analyse", "MtiImg"}));
    QVERIFY(window.tabBar()->buttonGroup()->button(0)->isChecked());
    QTemporaryDir shots;
    QVERIFY(shot.save(shots.filePath(QStringLiteral("thermview-mainwindow.png"))));
}

// Shown at start, the window paints its first page once: the handling of
// the page chosen while the window was built, which runs a turn later (late
// on a busy machine), does not lay the page out and paint it whole again.
void TestShell::startPaintsThePageOnce()
{
    struct WholePaints : QObject
    {
        QWidget *page = nullptr;
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == page && event->type() == QEvent::Paint
                && static_cast<QPaintEvent *>(event)->rect() == page->rect())
                ++count;
            return false;
        }
    } paints;
    KivDudavez window;
    paints.page = window.body()->currentWidget();
    QVERIFY(paints.page);
    QCOMPARE(paints.page->objectName(), QStringLiteral("browseWidget"));
    paints.page->installEventFilter(&paints);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    TV_TRY_COMPARE(paints.count, 1);
    // Whatever the construction put off is due before a timer started now.
    bool later = false;
    QTimer::singleShot(20, &window, [&later] { later = true; });
    TV_TRY_VERIFY(later);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
    QCOMPARE(window.body()->currentWidget(), paints.page);
}

void TestShell::styleAndSmallControls()
{
    CommonStyle style;
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent), 8);
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 100);
    bar.resize(8, 200);
    const QImage painted = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), QSize(8, 200));
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    const QRect handle = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const QRect track = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, &bar);
    QVERIFY(handle.isValid() && track.isValid());
    // the grey rounded handle at the top, the light rounded track below it
    QCOMPARE(QColor(painted.pixel(handle.center())), QColor(203, 203, 203));
    QCOMPARE(QColor(painted.pixel(track.center())), QColor(240, 240, 240));
    bar.setValue(100);
    const QImage moved = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(moved.pixel(4, 199 - handle.height() / 2)), QColor(203, 203, 203));
    QCOMPARE(QColor(moved.pixel(handle.center())), QColor(240, 240, 240));

    ConnectButton button;
    QCOMPARE(button.devIndex(), -1);
    button.setBtnText(QStringLiteral("KivVorlen_1"));
    QCOMPARE(button.text(), QStringLiteral("  KivVorlen_1"));
    QCOMPARE(button.btnText(), QStringLiteral("KivVorlen_1"));
    QCOMPARE(button.layoutDirection(), Qt::RightToLeft);
}

namespace {

// The program's environment for a run of its own: offscreen, its home, its
// configuration and its temporary folders in home.
QProcessEnvironment programEnvironment(const QString &home, const QString &runtime, const QString &tmp)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("TMPDIR", tmp);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    // the user's fixed folders (of the single-instance lock) under home
    env.insert("KIVDUDAVEZ_TEST_FOLDER_ROOT", home);
    useStandInAdb(env);
    return env;
}

// The process id written in a lock file of QLockFile's.
qint64 lockHolder(const QString &lockFile)
{
    QFile file(lockFile);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLongLong() : 0;
}

// Ends a run of the program as the session's end does; its exit code.
int endRun(QProcess &run)
{
    run.terminate();
    if (!run.waitForFinished(TestLimit::ms())) {
        run.kill();
        run.waitForFinished(TestLimit::ms());
        return -1;
    }
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

// Starts the program beside a running one: what it says on stderr until it
// says that the program is already running, or ends.
QByteArray startWhileRunning(QProcess &run, const QProcessEnvironment &env)
{
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(THERMVIEW_PROGRAM), QStringList());
    QByteArray said;
    if (!run.waitForStarted(TestLimit::ms()))
        return said;
    while (!said.contains("already running") && run.state() == QProcess::Running) {
        run.waitForReadyRead(1000);
        said += run.readAllStandardError();
    }
    return said;
}

} // namespace

// A second start while the first runs says so (on stderr, and in a box that
// waits for the user) instead of ending silently; one started while the
// first is ending either waits and opens, or says so as well.
void TestShell::secondStartSaysSo()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.filePath("runtime")) && QDir().mkpath(home.filePath("tmp")));
    QVERIFY(QFile::setPermissions(home.filePath("runtime"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QProcessEnvironment env = programEnvironment(home.path(), home.filePath("runtime"), home.filePath("tmp"));
    // the user's runtime folder as the system makes it
    const QString userRuntime = home.filePath(QStringLiteral("run/user/%1").arg(::getuid()));
    QVERIFY(QDir().mkpath(userRuntime));
    QVERIFY(QFile::setPermissions(userRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString lock = userRuntime + "/KivDudavez/KivDudavez.lock";

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(THERMVIEW_PROGRAM), QStringList());
    QVERIFY(first.waitForStarted(TestLimit::ms()));
    // in the program's own folder in the user's runtime folder
    TV_TRY_VERIFY(lockHolder(lock) == first.processId());

    QProcess second;
    const QByteArray said = startWhileRunning(second, env);
    QVERIFY2(said.contains("already running (process " + QByteArray::number(first.processId())), said.constData());
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(lockHolder(lock), first.processId());
    // its box waits for the user; the session's end closes it, and the
    // start ends
    QCOMPARE(endRun(second), 1);

    // a start while the first is ending
    first.terminate();
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(QStringLiteral(THERMVIEW_PROGRAM), QStringList());
    QVERIFY(third.waitForStarted(TestLimit::ms()));
    QVERIFY(first.waitForFinished(TestLimit::ms()));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QByteArray thirdSaid;
    while (lockHolder(lock) != third.processId() && !thirdSaid.contains("already running")
           && third.state() == QProcess::Running) {
        third.waitForReadyRead(200);
        thirdSaid += third.readAllStandardError();
    }
    QVERIFY2(lockHolder(lock) == third.processId() || thirdSaid.contains("already running"), thirdSaid.constData());
    QCOMPARE(endRun(third), lockHolder(lock) == third.processId() ? 0 : 1);
}

void TestShell::secondStartRefusedWhateverItsRuntimeFolder_data()
{
    QTest::addColumn<bool>("firstNamesRuntime");
    QTest::addColumn<bool>("userRuntimeExists");
    for (const bool exists : {true, false}) {
        const char *where = exists ? "the system made the user's runtime folder" : "no runtime folder for the user";
        QTest::addRow("first names a runtime folder, second none; %s", where) << true << exists;
        QTest::addRow("first names none, second a runtime folder; %s", where) << false << exists;
    }
}

// Two starts of the same user whose environments differ (one names a
// runtime folder, the other does not, and their temporary folders differ)
// find the same lock: the second is refused while the first runs.
void TestShell::secondStartRefusedWhateverItsRuntimeFolder()
{
    QFETCH(bool, firstNamesRuntime);
    QFETCH(bool, userRuntimeExists);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QFileDevice::Permissions privateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner;
    for (const char *folder : {"runtime", "tmp", "tmp2"}) {
        QVERIFY(QDir().mkpath(home.filePath(folder)));
        QVERIFY(QFile::setPermissions(home.filePath(folder), privateMode));
    }
    const QString userRuntime = home.filePath(QStringLiteral("run/user/%1").arg(::getuid()));
    if (userRuntimeExists) {
        QVERIFY(QDir().mkpath(userRuntime));
        QVERIFY(QFile::setPermissions(userRuntime, privateMode));
    }
    const QString lock = userRuntimeExists
        ? userRuntime + "/KivDudavez/KivDudavez.lock"
        : home.filePath(QStringLiteral("tmp/KivDudavez-%1/KivDudavez.lock").arg(::getuid()));
    auto environment = [&home](bool namesRuntime, const char *tmp) {
        QProcessEnvironment env = programEnvironment(home.path(), home.filePath("runtime"), home.filePath(tmp));
        if (!namesRuntime)
            env.remove("XDG_RUNTIME_DIR");
        return env;
    };

    QProcess first;
    first.setProcessEnvironment(environment(firstNamesRuntime, "tmp"));
    first.start(QStringLiteral(THERMVIEW_PROGRAM), QStringList());
    QVERIFY(first.waitForStarted(TestLimit::ms()));
    TV_TRY_VERIFY(lockHolder(lock) == first.processId() || first.state() != QProcess::Running);
    QCOMPARE(lockHolder(lock), first.processId());

    QProcess second;
    const QByteArray said = startWhileRunning(second, environment(!firstNamesRuntime, "tmp2"));
    QVERIFY2(said.contains("already running (process " + QByteArray::number(first.processId())), said.constData());
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(endRun(second), 1);
    QCOMPARE(endRun(first), 0);
    // the first gave the lock up as it ended
    QVERIFY(!QFileInfo::exists(lock));
}

void TestShell::secondStartRefusedWhenTheRuntimeFolderComesOrGoes_data()
{
    QTest::addColumn<bool>("appears");
    QTest::newRow("the user's runtime folder appears after the first start") << true;
    QTest::newRow("the user's runtime folder goes after the first start") << false;
}

// A login session that starts (or ends) while the program runs makes (or
// removes) the user's runtime folder: a second start after that is refused
// all the same.
void TestShell::secondStartRefusedWhenTheRuntimeFolderComesOrGoes()
{
    QFETCH(bool, appears);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QFileDevice::Permissions privateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner;
    QVERIFY(QDir().mkpath(home.filePath("tmp")));
    QVERIFY(QFile::setPermissions(home.filePath("tmp"), privateMode));
    const QString userRuntime = home.filePath(QStringLiteral("run/user/%1").arg(::getuid()));
    auto makeRuntime = [&] { return QDir().mkpath(userRuntime) && QFile::setPermissions(userRuntime, privateMode); };
    if (!appears)
        QVERIFY(makeRuntime());
    const QString tmpLock = home.filePath(QStringLiteral("tmp/KivDudavez-%1/KivDudavez.lock").arg(::getuid()));
    const QProcessEnvironment env = programEnvironment(home.path(), QString(), home.filePath("tmp"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(THERMVIEW_PROGRAM), QStringList());
    QVERIFY(first.waitForStarted(TestLimit::ms()));
    TV_TRY_VERIFY(lockHolder(tmpLock) == first.processId() || first.state() != QProcess::Running);
    QCOMPARE(lockHolder(tmpLock), first.processId());

    if (appears)
        QVERIFY(makeRuntime());
    else
        QVERIFY(QDir(userRuntime).removeRecursively());

    QProcess second;
    const QByteArray said = startWhileRunning(second, env);
    QVERIFY2(said.contains("already running (process " + QByteArray::number(first.processId())), said.constData());
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(endRun(second), 1);
    QCOMPARE(endRun(first), 0);
    QVERIFY(!QFileInfo::exists(tmpLock));
}

// Beside a temporary folder someone else planted under the program's name,
// every start finds the same fallback folder again (and its lock there).
void TestShell::startsBesidePlantedFolderShareOne()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString tmp = home.filePath("tmp");
    QVERIFY(QDir().mkpath(tmp));
    const QString planted = tmp + QStringLiteral("/KivDudavez-%1").arg(::getuid());
    QVERIFY(QDir().mkdir(planted));
    QVERIFY(QFile::setPermissions(planted, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::WriteOther
                                               | QFileDevice::ExeOther));
    // no runtime folder: the system's temporary folder is the base
    const QProcessEnvironment env = programEnvironment(home.path(), QString(), tmp);
    const QString lock = planted + "-private/KivDudavez.lock";
    for (int start = 0; start < 3; ++start) {
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(THERMVIEW_PROGRAM), QStringList());
        QVERIFY(run.waitForStarted(TestLimit::ms()));
        TV_TRY_VERIFY(lockHolder(lock) == run.processId() || run.state() != QProcess::Running);
        QCOMPARE(run.state(), QProcess::Running);
        QCOMPARE(endRun(run), 0);
    }
    // (Qt's own runtime folder may be made there too)
    QCOMPARE(QDir(tmp).entryList({"KivDudavez*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
             (QStringList{QFileInfo(planted).fileName(), QFileInfo(planted).fileName() + "-private"}));
    QVERIFY(QDir(planted).isEmpty());
}

void TestShell::closingEndsOnlyOurAdb_data()
{
    QTest::addColumn<bool>("runningBefore");
    QTest::newRow("a server running before the program") << true;
    QTest::newRow("the server the program started") << false;
}

// The close ends the adb server only when the program started it, by the
// server's own kill-server, which the close itself does not wait for; a
// server that was running before (another program's, the user's own) is not
// touched. The adb is a stand-in on a path of its own whose server writes
// down every signal it gets.
void TestShell::closingEndsOnlyOurAdb()
{
    QFETCH(bool, runningBefore);
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString adb = tools.filePath("adb");
    QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb));
    QVERIFY(QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString server = tools.filePath("server");
    QVERIFY(QDir().mkpath(server));
    const FakeAdbServer servers(server);
    const QString log = tools.filePath("calls.log");
    const QByteArray path = qgetenv("PATH");
    const auto calls = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        qunsetenv("FAKEADB_SERVER");
        qunsetenv("FAKEADB_MODE");
        qunsetenv("FAKEADB_LOG");
        qunsetenv("FAKEADB_KILL_GATE");
        PellamLink::setFactory(nullptr);
        AdbForwarder::forgetStartedServer();
        // the stand-in's server this test made
        servers.endLeftOvers();
    });
    qputenv("PATH", QFile::encodeName(tools.path()));
    qputenv("FAKEADB_SERVER", QFile::encodeName(server));
    qputenv("FAKEADB_MODE", "nodevice");
    qputenv("FAKEADB_LOG", QFile::encodeName(log));
    // its kill-server ends the server only once the test opens the gate
    const QString gate = tools.filePath("gate");
    qputenv("FAKEADB_KILL_GATE", QFile::encodeName(gate));
    AdbForwarder::forgetStartedServer();
    if (runningBefore)
        QCOMPARE(QProcess::execute(adb, {QStringLiteral("start-server")}), 0);

    PellamLink::setFactory(&AdbPellamLink::make);
    auto window = std::make_unique<KivDudavez>();
    PellamLink::setFactory(nullptr);
    auto *page = window->findChild<ImageSys *>();
    QVERIFY(page);
    auto drives = std::make_shared<NoDrives>();
    page->drives().setEnumerator(drives);
    window->show();
    // the scan at start-up asks adb for its devices
    TV_TRY_VERIFY(drives->calls() > 0);
    TV_TRY_VERIFY(!page->activity().isBusy());
    QVERIFY(calls().contains("devices"));
    // one server, the test's or the program's
    QCOMPARE(servers.started().size(), 1);
    const qint64 serverPid = servers.started().first();
    QVERIFY(FakeAdbServer::runs(serverPid));
    QCOMPARE(AdbForwarder::startedServer(), !runningBefore);

    window->close();
    window.reset();
    if (runningBefore) {
        // nothing was asked of it, and nothing will be: the program knows no
        // server of its own
        QVERIFY(!AdbForwarder::startedServer());
        QVERIFY(FakeAdbServer::runs(serverPid));
        QCOMPARE(servers.signalsGot(), QByteArray());
        QVERIFY(!calls().contains("kill-server"));
    } else {
        // the close has returned while its kill-server still waits
        TV_TRY_VERIFY(calls().contains("kill-server"));
        QVERIFY(FakeAdbServer::runs(serverPid));
        QVERIFY(QFile(gate).open(QIODevice::WriteOnly));
        TV_TRY_VERIFY(!FakeAdbServer::runs(serverPid));
        QCOMPARE(servers.signalsGot(), QByteArray("TERM\n"));
    }
}

void TestShell::languageSwitchRetranslates()
{
    KivDudavez window;
    auto *archives = window.findChild<QPushButton *>(QStringLiteral("Archives"));
    QVERIFY(archives);
    // The translation files live in the application folder of the program.
    const QString appDir = QStringLiteral(THERMVIEW_APP_DIR);
    QTranslator german;
    QVERIFY(german.load(appDir + "/kivtranslation/main/main_de.qm"));
    const QString expected = german.translate("tTabwidget", "浏览档案");
    QVERIFY(!expected.isEmpty());
    const QString before = archives->text();
    QVERIFY(before != expected);
    QCoreApplication::installTranslator(&german);
    TV_TRY_COMPARE(archives->text(), expected);
    QCoreApplication::removeTranslator(&german);
    TV_TRY_COMPARE(archives->text(), before);
}

void TestShell::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");   // a standard button's text
    QTest::newRow("German") << "German" << "de" << "Abbrechen";
    QTest::newRow("Polish") << "Polish" << "pl" << "Anuluj";
    QTest::newRow("French") << "French" << "fr" << "Annuler";
    QTest::newRow("Italian") << "Italian" << "it" << "Annulla";
    QTest::newRow("Russian") << "Russian" << "ru" << QString::fromUtf8("Отмена");
    QTest::newRow("Czech") << "Doror" << "cs" << QString::fromUtf8("Zrušit");
    QTest::newRow("English") << "English" << "en" << "Cancel";
}

void TestShell::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QCOMPARE(KivDudavez::qtLanguageCode(language), code);
    KivDudavez window;
    window.loadLanguage(language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // back to English: Qt's texts leave with the language
    window.loadLanguage(QStringLiteral("English"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
