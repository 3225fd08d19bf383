// The multi-image page on the real main window, offscreen: five photos of
// three camera families are added on page 3, the image-data table shows
// the values the files were built with, the images are sorted by name, the
// analysis is saved, the page is shown again and the unit changed, the
// analysis file is read back into an emptied page, and an image is handed
// to the analysis page.

#include "mimgfixtures.h"
#include "trywait.h"

#include "live/liveresources.h"
#include "multiimage/countinfotablewidget.h"
#include "multiimage/imginfotablewidget.h"
#include "multiimage/imgtempchartview.h"
#include "multiimage/mimganalysisdata.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimglistwidget.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgsortbutton.h"
#include "multiimage/tempcallout.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include <cf.h>
#include <kitclock.h>
#include <menuwidget.h>
#include <processrunner.h>
#include <scripteddialogprovider.h>
#include <selectbutton.h>

#include <QGraphicsLineItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Ties the name expected in the table to the fixture the file was written from, so expected cell
// texts can be computed instead of typed in.
struct Photo
{
    QString name;
    MimgFixture fixture;
};

// Closing the main window ends the adb server it started; here no program
// is run.
class NoProcesses : public ProcessRunner
{
public:
    // Construction makes this the program-wide runner and destruction takes it away again, so the
    // object has to be created before the window and destroyed after it.
    NoProcesses() { ProcessRunner::setInstance(this); }
    ~NoProcesses() override { ProcessRunner::setInstance(nullptr); }
    // Answers at once with a default result and ignores its arguments, whatever command is asked
    // for.
    RunResult run(const QString &, const QStringList &, int, qint64, const Progress &) override { return RunResult(); }
};

// Half past the given hour in May 2024, in UTC: shot(4, 9) is 2024-05-04 09:30. The zone is fixed
// so that the expected dates don't depend on the machine's own.
qint64 shot(int day, int hour)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, 30), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared. They share the
// settings file and the global image manager, so each test must cope with what an earlier one left
// there.
class TestMImgPageRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fivePhotosOfThreeFamilies();
    // Not a test itself: the _data suffix makes Qt Test call it to fill the table whose rows the
    // next slot runs through, once per row.
    void closingAsksAboutAnUnsavedAnalysis_data();
    void closingAsksAboutAnUnsavedAnalysis();

private:
    void checkRows(const MImgAnalysisWidget *page, const QList<Photo> &order);

    // Holds the settings and the saved analysis; removed with the test object, after the last
    // test.
    QTemporaryDir m_home;
};

void TestMImgPageRoad::initTestCase()
{
    // Registers the resources explicitly, because a linker may drop that registration when they
    // come from a static library.
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    // The store is redirected before the setters below are called, so that they write to the
    // temporary file and not to the user's settings.
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
    CF::SRTE_MimgFilePath(m_home.filePath(QStringLiteral("analyses")));
    KitClock::setTimeScale(0.0);
}

// Compares the table with the photos in the given order, computing each expected text from the
// fixture. It expects temperatures in ℃. A failed comparison returns from this helper only: the
// calling test is marked as failed but runs on.
void TestMImgPageRoad::checkRows(const MImgAnalysisWidget *page, const QList<Photo> &order)
{
    const QList<QStringList> rows = page->form()->imgTableWidget->rowTexts();
    // Checked before the loop because rows.at(i) below relies on both lists being equally long.
    QCOMPARE(rows.size(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        const MimgFixture &f = order.at(i).fixture;
        const QStringList &row = rows.at(i);
        QCOMPARE(row.size(), 52);
        // The first column numbers the rows as displayed, so it restarts at 1 after each sort and
        // doesn't travel with the photo.
        QCOMPARE(row.at(0), QString::number(i + 1));
        QCOMPARE(row.at(1), order.at(i).name);
        // Read back in UTC, the zone shot() builds the time in; local time could shift the hour or
        // even the date.
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(f.shotMs, Qt::UTC);
        QCOMPARE(row.at(2), time.toString(QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(row.at(3), time.toString(QStringLiteral("HH:mm:ss")));
        QCOMPARE(row.at(4), MimgFixture::text(f.maxTemp()));
        QCOMPARE(row.at(5), MimgFixture::text(f.minTemp()));
        QCOMPARE(row.at(6), MimgFixture::text(f.centreTemp()));
        QCOMPARE(row.at(7), MimgFixture::text(f.pointTemp()));
        QCOMPARE(row.at(8), QStringLiteral("--"));
    }
}

// One long run in which each step starts from the state the previous one left, so the order of the
// blocks matters.
void TestMImgPageRoad::fivePhotosOfThreeFamilies()
{
    QTemporaryDir album;
    // name order: a b c d e; date order: d b e a c
    QList<Photo> photos;
    // The bases all differ, so an extreme in the statistics points to a single photo: b has the
    // lowest base and c the highest. The dates are shuffled against the names, so that the two
    // sort orders can't be confused.
    const struct { const char *name; int devType; float base; qint64 shotMs; } recipes[] = {
        {"a_tavelo.jpg", 3, 21.5f, shot(4, 9)},
        {"b_ressik.jpg", 0, 18.25f, shot(2, 9)},
        {"c_fiskel.jpg", 10, 30.0f, shot(5, 9)},
        {"d_tavelo.jpg", 4, 25.0f, shot(1, 9)},
        {"e_ressik.jpg", 1, 27.75f, shot(3, 9)},
    };
    // Full paths in name order. They serve as the answer to the file dialog and later as the
    // expected content of the saved analysis.
    QStringList chosen;
    for (const auto &r : recipes) {
        Photo photo;
        photo.name = QString::fromLatin1(r.name);
        photo.fixture.devType = r.devType;
        photo.fixture.base = r.base;
        photo.fixture.shotMs = r.shotMs;
        QVERIFY(photo.fixture.write(album.filePath(photo.name)));
        photos.append(photo);
        chosen.append(album.filePath(photo.name));
    }
    const QList<Photo> byName = photos;
    // Indexes into photos by shooting day: d on the 1st, b on the 2nd, e on the 3rd, a on the 4th,
    // c on the 5th.
    const QList<Photo> byDate{photos.at(3), photos.at(1), photos.at(4), photos.at(0), photos.at(2)};

    // Declared before the window, so it is destroyed after it and is still there for any dialog
    // opened while the window goes.
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(3);
    auto *page = window.findChild<MImgAnalysisWidget *>(QStringLiteral("mimgcountWidget"));
    QVERIFY(page);
    TV_TRY_COMPARE(window.currentPageIndex(), 3);

    // add the five photos
    dialogs.answerFiles(chosen);
    // click() runs the connected slots before it returns, so the file answer must already be
    // queued. The files were chosen in name order, so rows in date order show that the page sorted
    // them itself.
    page->form()->addImgButton->click();
    QCOMPARE(gMImgManager.imgCount(), 5);
    checkRows(page, byDate);
    QCOMPARE(page->form()->imgNumlabelV->text(), QStringLiteral("5"));
    // First and last follow the shooting time, not the choice: d was taken first and c last,
    // though a heads the chosen list.
    QCOMPARE(page->form()->firstPtimelabelV->text(), QStringLiteral("2024-05-01 09:30"));
    QCOMPARE(page->form()->lastPtimelabelV->text(), QStringLiteral("2024-05-05 09:30"));
    const QAbstractItemModel *stats = page->form()->selectTableWidget->model();
    QCOMPARE(stats->index(1, 3).data().toString(), QStringLiteral("18.25"));   // lowest minimum: b
    QCOMPARE(stats->index(0, 2).data().toString(), MimgFixture::text(photos.at(2).fixture.maxTemp()));

    // Only for looking at the page by eye: the variable holds the target file name, and the other
    // pictures add ".menu.png" or, for example, ".de.png" to it.
    if (qEnvironmentVariableIsSet("MIMG_SCREENSHOT")) {
        ImgTempChartView *view = page->form()->graphicsView;
        QTest::qWait(100);   // the chart lays its axes out from the event loop
        const QPointF at = view->scenePosition(1, 30);
        view->callout()->setAnchor(1, at);
        view->callout()->show();
        window.grab().save(QString::fromLocal8Bit(qgetenv("MIMG_SCREENSHOT")));
        view->hideHoverItems();
        page->form()->sortButton->popupMenu()->popup(QPoint());
        QTest::qWait(100);
        page->form()->sortButton->popupMenu()->grab().save(QString::fromLocal8Bit(qgetenv("MIMG_SCREENSHOT")) + ".menu.png");
        page->form()->sortButton->popupMenu()->hide();
        for (const char *language : {"en", "de", "ru"}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm")
                                        .arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
            // A new translator reaches the widgets through language-change events, so the event
            // loop has to run before the picture is taken.
            QTest::qWait(100);
            window.grab().save(QString::fromLocal8Bit(qgetenv("MIMG_SCREENSHOT")) + "." + language + ".png");
            // Taken out before the next language is installed, so each picture shows one
            // translation; the later checks then run without any.
            QCoreApplication::removeTranslator(&translator);
            QTest::qWait(50);
        }
    }

    // sort by name
    page->form()->sortButton->sortMenu()->nameSortButton()->click();
    checkRows(page, byName);
    // The image list must follow the same sort as the table.
    QCOMPARE(page->form()->imgListWidget->itemAt(0)->path, chosen.at(0));

    // save the analysis
    const QString analysis = m_home.filePath(QStringLiteral("analyses/five.json"));
    QVERIFY(QDir().mkpath(QFileInfo(analysis).path()));
    page->form()->noteTextEdit->setPlainText(QStringLiteral("three families"));
    dialogs.answerText(analysis);
    page->form()->saveButton->click();
    QCOMPARE(page->form()->fNamelabelV->text(), QStringLiteral("five.json"));
    // Read directly rather than through the page, so the stored keys are checked and not merely
    // that the page understands its own output.
    QFile saved(analysis);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(saved.readAll()).object();
    saved.close();
    // 0 goes with the name order chosen above.
    QCOMPARE(object.value("sortType").toInt(), 0);
    QCOMPARE(object.value("fileNum").toInt(), 5);
    QJsonArray expectedPaths;
    for (const QString &p : chosen)
        expectedPaths.append(p);
    QCOMPARE(object.value("filePaths").toArray(), expectedPaths);

    // showing the page again reads the files again, in the same order
    window.tabBar()->selectTabwidget(0);
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    window.tabBar()->selectTabwidget(3);
    TV_TRY_COMPARE(window.currentPageIndex(), 3);
    checkRows(page, byName);

    // a unit change reaches the page through the main window
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    emit window.updateSettingParm();
    // Row 1 in name order is b and column 5 its minimum: 18.25 ℃ becomes 18.25 * 9 / 5 + 32 =
    // 64.85 ℉.
    QCOMPARE(page->form()->imgTableWidget->rowTexts().at(1).at(5),
             MimgFixture::text(photos.at(1).fixture.minTemp() * 9.0f / 5.0f + 32.0f));
    // Back to ℃, because checkRows() below compares with unconverted fixture values.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    emit window.updateSettingParm();

    // empty the page, then read the analysis back
    emit page->contextMenuWidget()->actionClicked(QStringLiteral("rmAllImg"));
    // Cleared by hand, so that the note found after reading can only have come from the file.
    page->form()->noteTextEdit->clear();
    QCOMPARE(page->form()->imgTableWidget->model()->rowCount(), 0);
    dialogs.answerText(analysis);
    page->form()->readButton->click();
    checkRows(page, byName);
    QStringList listed;
    for (int row = 0; row < 5; ++row)
        listed.append(page->form()->imgListWidget->itemAt(row)->path);
    QCOMPARE(listed, chosen);
    QCOMPARE(page->form()->noteTextEdit->toPlainText(), QStringLiteral("three families"));
    QCOMPARE(page->form()->fNamelabelV->text(), QStringLiteral("five.json"));

    // a double click hands the image to the analysis page
    QSignalSpy handed(page, &MImgAnalysisWidget::imageSysAnalysis);
    // The signal is emitted directly instead of simulating the mouse; item 3 in name order is
    // d_tavelo.jpg.
    emit page->form()->imgListWidget->itemDoubleClicked(page->form()->imgListWidget->itemAt(3));
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.at(0).at(0).toString(), chosen.at(3));
    TV_TRY_COMPARE(window.currentPageIndex(), 2);
}

void TestMImgPageRoad::closingAsksAboutAnUnsavedAnalysis_data()
{
    // The button travels as an int and is cast back in the test; "closed" is the expected return
    // value of close().
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps the program open") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard closes") << int(QMessageBox::Discard) << true;
    QTest::newRow("save saves, then closes") << int(QMessageBox::Save) << true;
}

// Each row builds its own window with one added photo and a typed note, then closes it with the
// scripted button.
void TestMImgPageRoad::closingAsksAboutAnUnsavedAnalysis()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QTemporaryDir album;
    MimgFixture photo;
    QVERIFY(photo.write(album.filePath(QStringLiteral("one.jpg"))));
    // Left without an extension on purpose, so that the save row can check that one is added.
    const QString target = album.filePath(QStringLiteral("kept"));

    NoProcesses processes;
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(3);
    auto *page = window.findChild<MImgAnalysisWidget *>(QStringLiteral("mimgcountWidget"));
    QVERIFY(page);
    // The manager is global and outlives each window. Resetting it here as well as at the end
    // matters because a failed check returns before the last line is reached.
    gMImgManager.resetAll();
    dialogs.answerFiles({album.filePath(QStringLiteral("one.jpg"))});
    page->form()->addImgButton->click();
    page->form()->noteTextEdit->setPlainText(QStringLiteral("typed before closing"));
    // The star marks the unsaved state that the closing question depends on.
    QCOMPARE(page->form()->fNamelabelV->text(), QStringLiteral("temp.json *"));
    // Drops the record of the add-files dialog, so that question 0 below is the one asked on
    // closing.
    dialogs.clear();

    dialogs.answerButton(QMessageBox::StandardButton(answer));
    // Only saving leads to a second dialog, the one for the file name; its answer must be queued
    // before close(), which runs the whole exchange before returning.
    if (answer == QMessageBox::Save)
        dialogs.answerText(target);
    // close() returns false when the window refuses the close event, as after Cancel; the window
    // then has to stay visible.
    QVERIFY(window.close() == closed);
    QCOMPARE(window.isVisible(), !closed);
    QVERIFY(dialogs.questions().size() >= 1);
    const auto question = dialogs.questions().at(0);
    QCOMPARE(question.title, QStringLiteral("多图分析"));
    QCOMPARE(question.text, QStringLiteral("多图分析有未保存的修改，是否保存?"));
    QVERIFY(question.answered);
    if (answer == QMessageBox::Save) {
        // the analysis was never saved: its file is asked for, ".json" added
        QCOMPARE(dialogs.questions().size(), 2);
        QFile file(target + QStringLiteral(".json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("note").toString(),
                 QStringLiteral("typed before closing"));
    } else {
        // Cancel and Discard must end with the one question and leave no file behind.
        QCOMPARE(dialogs.questions().size(), 1);
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".json")));
    }
    gMImgManager.resetAll();
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMImgPageRoad)
#include "tst_mimgpageroad.moc"
