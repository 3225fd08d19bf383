// The multi-image page looks at and reads the files it is given, and the
// analysis file it opens, on its reading thread while the GUI thread goes on
// handling the events other than the user's input (runBesideEventsOn).
// Through the page's add and read buttons, a 65 MB photo of each family of
// the catalogue and a photo of the JSON layout whose record holds 6 MB of
// tools are opened only inside such steps, on a thread other than the GUI
// thread, a timer of the GUI thread runs while each step works, and no turn
// of the GUI thread's event loop takes 100 ms of its processor time.
//
// Processor time, not the wall clock: on a crowded machine a turn may wait
// long for a core, but a read done on the GUI thread again (a second or more
// of decoding and parsing for these files) is seen whatever the load. The
// longest turn on the wall clock, as a user meets it, is reported beside it;
// its figure beside a minimal window is the benchmark's (bench/guipauses,
// AnalysisFile).
//
// The page taken down while a step reads: the step's job ends on its own,
// its result dropped, and nothing of the page is touched after it went. A
// reload asked for while a step reads comes once the add is done.

#include "mimgfixtures.h"
#include "trywait.h"

#include "multiimage/mimganalysisdata.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"

#include <besideevents.h>
#include <cf.h>
#include <fileopencounter.h>
#include <guiticks.h>
#include <kitclock.h>
#include <kivcatalogue.h>
#include <lorvanfilebuilder.h>
#include <modelphoto.h>
#include <scripteddialogprovider.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <ctime>

namespace {

// 65 MB, under the largest photo the readers take (64 MiB)
constexpr qint64 kLargePhoto = 65 * 1000 * 1000;
constexpr int kHostileRecord = 6 * 1024 * 1024;
// A turn of the GUI thread's event loop takes at most this much of its
// processor time; a sanitized build runs the page's own work (its table,
// chart and list) some six times slower, a read there still far longer
// (several seconds). Its processor time also grows on a crowded machine,
// whose other work shares the core's caches: 94 to 290 ms quiet, 819 ms
// beside three CPU workers per core.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kLongestTurnNs = 2000 * 1000 * 1000;
#else
constexpr qint64 kLongestTurnNs = 100 * 1000 * 1000;
#endif

qint64 guiThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The processor time the GUI thread spends between two turns of its event
// loop: a timer of the GUI thread takes the thread's clock on every turn.
class TurnMeter : public QObject
{
public:
    void start()
    {
        m_longest = 0;
        m_longestWall = 0;
        m_wallCpu = 0;
        m_wall.start();
        m_last = guiThreadCpuNs();
        connect(&m_timer, &QTimer::timeout, this, [this] { turn(); });
        m_timer.start(1);
    }
    // The stretch since the last turn counts as one more.
    void stop()
    {
        turn();
        m_timer.stop();
        m_timer.disconnect(this);
    }
    qint64 longestNs() const { return m_longest; }
    // The longest stretch between two turns on the wall clock, and the
    // processor time the GUI thread spent in it: what a user meets, which
    // the load of the machine stretches too (the benchmark's figure beside a
    // minimal window, bench/guipauses AnalysisFile), so only reported.
    qint64 longestWallNs() const { return m_longestWall; }
    qint64 longestWallCpuNs() const { return m_wallCpu; }
    std::atomic<int> ticks{0};

private:
    void turn()
    {
        const qint64 now = guiThreadCpuNs();
        const qint64 wall = m_wall.nsecsElapsed();
        m_wall.restart();
        m_longest = qMax(m_longest, now - m_last);
        if (wall > m_longestWall) {
            m_longestWall = wall;
            m_wallCpu = now - m_last;
        }
        m_last = now;
        ++ticks;
    }
    QTimer m_timer;
    QElapsedTimer m_wall;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestWall = 0;
    qint64 m_wallCpu = 0;
};

// What the steps of one command saw, filled on the steps' own threads.
struct Steps
{
    OpenCounter *opens = nullptr;
    TurnMeter *meter = nullptr;
    std::atomic<int> count{0};          // steps run
    std::atomic<int> ended{0};          // and ended
    std::atomic<int> untickedSteps{0};  // steps that never saw the GUI timer run
    std::atomic<int> opensOutside{0};   // the file's opens outside any step
    std::atomic<int> opensInside{0};    // and inside one
    std::atomic<bool> guiThreadJob{false};
    // What the GUI thread is given to do while step actAt waits: the page
    // taken down, or a reload asked of it (as the settings dialog asks).
    enum class Act { None, Drop, Reload };
    Act act = Act::None;
    int actAt = 0;
    QPointer<MImgAnalysisWidget> page;
};
Steps *g_steps = nullptr;

void watchStep(bool starting)
{
    Steps &s = *g_steps;
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        s.guiThreadJob = true;
    if (!starting) {
        s.opensInside += s.opens->take();
        ++s.ended;
        return;
    }
    ++s.count;
    s.opensOutside += s.opens->take();
    if (s.act != Steps::Act::None && s.count.load() == s.actAt) {
        // handled on the GUI thread while this step's job has not run yet
        if (s.act == Steps::Act::Drop)
            QMetaObject::invokeMethod(qApp, [page = s.page] { delete page.data(); }, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(s.page, "updateSettingParm", Qt::QueuedConnection);
    }
    // the GUI thread is in the step's event loop: its timer runs while this
    // thread waits
    if (!waitForGuiTicks(s.meter->ticks, 2))
        ++s.untickedSteps;
}

// One family's photo per row, the first model of the family with a builder.
QList<const KivCatalogue::DeviceInfo *> familyModels()
{
    QList<const KivCatalogue::DeviceInfo *> models;
    QSet<QByteArray> families;
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        if (!info.family || families.contains(info.family) || modelPhoto(info.type).isNull())
            continue;
        families.insert(info.family);
        models.append(&info);
    }
    return models;
}

// A JSON record of some 6 MB of tools no window draws (kind 9), each with
// its figures: the reader goes through every one of them.
QByteArray hostileRecord()
{
    QJsonArray tools;
    QByteArray text;
    for (int k = 0; text.size() < kHostileRecord; ++k) {
        for (int i = 0; i < 1000; ++i) {
            QJsonObject tool;
            tool.insert(QStringLiteral("rect"), QJsonArray{k, i, 30, 40});
            tool.insert(QStringLiteral("toolType"), 9);
            tool.insert(QStringLiteral("toolIndex"), k * 1000 + i);
            tool.insert(QStringLiteral("minTemp"), 20.5);
            tool.insert(QStringLiteral("maxTemp"), 31.25);
            tool.insert(QStringLiteral("avgTemp"), 25.0);
            tools.append(tool);
        }
        QJsonObject record;
        record.insert(QStringLiteral("note"), QStringLiteral("hostile"));
        record.insert(QStringLiteral("tempInfos"), tools);
        text = QJsonDocument(record).toJson(QJsonDocument::Compact);
    }
    return text;
}

bool writeBytesTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestMImgReadBesideEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addReadsBesideEvents_data();
    void addReadsBesideEvents();
    void analysisFileReadsBesideEvents();
    void pageGoneWhileAStepReads();
    void reloadAskedForWhileReadingFollows();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The photo of the row's kind at path; false when it could not be written.
    bool writeRowPhoto(const QString &path, int type, bool hostile) const;
    // Runs command with every step watched; the counts of path's opens.
    void watched(Steps *steps, const QString &path, const std::function<void()> &command);

    QTemporaryDir m_dir;
    ScriptedDialogProvider *m_dialogs = nullptr;
    int m_files = 0;
};

void TestMImgReadBesideEvents::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    CF::setStoreFilePath(path(QStringLiteral("settings.ini")));
    CF::SRTE_MimgFilePath(m_dir.path());
    CF::SRTE_folderPath(m_dir.path());
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
    // what a page does once in the program's life (its resources, fonts, the
    // chart's module) is done here, not in a measured turn
    MimgFixture warm;
    QVERIFY(warm.write(path(QStringLiteral("warm.jpg"))));
    MImgAnalysisWidget page;
    page.resize(1366, 768);
    page.show();
    page.addImageFiles({path(QStringLiteral("warm.jpg"))}, MImgAnalysisWidget::MaxImageCount);
    QCOMPARE(gMImgManager.imgCount(), 1);
}

void TestMImgReadBesideEvents::init()
{
    gMImgManager.resetAll();
    m_dialogs = new ScriptedDialogProvider;
}

void TestMImgReadBesideEvents::cleanup()
{
    BesideEvents::setWatcher(nullptr);
    g_steps = nullptr;
    delete m_dialogs;
    m_dialogs = nullptr;
    gMImgManager.resetAll();
}

bool TestMImgReadBesideEvents::writeRowPhoto(const QString &path, int type, bool hostile) const
{
    if (!hostile)
        return writeGrownPhoto(path, modelPhoto(type), kLargePhoto);
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.model = info->fileName;
    recipe.json = hostileRecord();
    return writeBytesTo(path, LorvanFileBuilder::file(recipe));
}

void TestMImgReadBesideEvents::watched(Steps *steps, const QString &file, const std::function<void()> &command)
{
    OpenCounter opens(file);
    QVERIFY(opens.isValid());
    TurnMeter meter;
    steps->opens = &opens;
    steps->meter = &meter;
    g_steps = steps;
    BesideEvents::setWatcher(watchStep);
    meter.start();
    command();
    meter.stop();
    BesideEvents::setWatcher(nullptr);
    g_steps = nullptr;
    steps->meter = nullptr;
    steps->opens = nullptr;
    qInfo("longest turn of the GUI thread: %.1f ms of its time; longest on the wall clock %.1f ms (%.1f ms of its time)",
          double(meter.longestNs()) / 1e6, double(meter.longestWallNs()) / 1e6, double(meter.longestWallCpuNs()) / 1e6);
    QVERIFY2(meter.longestNs() < kLongestTurnNs,
             qPrintable(QStringLiteral("a turn of the GUI thread took %1 ms of its time")
                            .arg(double(meter.longestNs()) / 1e6, 0, 'f', 1)));
}

void TestMImgReadBesideEvents::addReadsBesideEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hostile");
    for (const KivCatalogue::DeviceInfo *info : familyModels()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 65 MB photo").arg(QLatin1String(info->family)))) << info->type
                                                                                                   << false;
        if (info->reader == KivCatalogue::FileReader::LorvanJson)
            QTest::newRow(qPrintable(QStringLiteral("%1 6 MB record").arg(QLatin1String(info->family))))
                << info->type << true;
    }
}

void TestMImgReadBesideEvents::addReadsBesideEvents()
{
    QFETCH(int, type);
    QFETCH(bool, hostile);
    const QString file = path(QStringLiteral("photo%1%2").arg(++m_files).arg(modelPhoto(type).suffix));
    QVERIFY(writeRowPhoto(file, type, hostile));

    MImgAnalysisWidget page;
    page.resize(1366, 768);
    page.show();
    QVERIFY(TestLimit::windowExposed(&page));
    Steps steps;
    m_dialogs->answerFiles({file});
    watched(&steps, file, [&page] { page.form()->addImgButton->click(); });

    QCOMPARE(gMImgManager.imgCount(), 1);
    QCOMPARE(page.imgCount(), 1);
    QCOMPARE(m_dialogs->questions().size(), 1); // the file dialog, no message
    QVERIFY2(steps.count.load() >= 1, "the page read its file in no step beside events");
    QVERIFY(!steps.guiThreadJob.load());
    QCOMPARE(steps.untickedSteps.load(), 0);
    QCOMPARE(steps.opensOutside.load(), 0);
    QVERIFY(steps.opensInside.load() >= 1);
}

void TestMImgReadBesideEvents::analysisFileReadsBesideEvents()
{
    // an analysis file of some 10 MB listing the photo among paths of no file
    const QString photo = path(QStringLiteral("listed.jpg"));
    QVERIFY(writeRowPhoto(photo, familyModels().first()->type, false));
    QJsonArray paths{photo};
    for (int i = 0; paths.size() < 100000; ++i)
        paths.append(path(QStringLiteral("gone/%1/not-a-photo-of-this-analysis.jpg").arg(i)));
    QJsonObject record;
    record.insert(QStringLiteral("sortType"), 1);
    record.insert(QStringLiteral("note"), QStringLiteral("read beside events"));
    record.insert(QStringLiteral("filePaths"), paths);
    const QString analysis = path(QStringLiteral("large.json"));
    QVERIFY(writeBytesTo(analysis, QJsonDocument(record).toJson()));

    MImgAnalysisWidget page;
    page.resize(1366, 768);
    page.show();
    QVERIFY(TestLimit::windowExposed(&page));
    Steps analysisSteps;
    m_dialogs->answerText(analysis);
    // the paths of no file are named in one message
    m_dialogs->answerButton(QMessageBox::Ok);
    watched(&analysisSteps, analysis, [&page] { page.form()->readButton->click(); });

    QCOMPARE(gMImgManager.imgCount(), 1);
    // the message names as many files as an analysis holds and counts the rest
    QCOMPARE(m_dialogs->questions().size(), 2);
    const QString message = m_dialogs->questions().last().text;
    QCOMPARE(message.count(QStringLiteral("not-a-photo-of-this-analysis.jpg")), MImgAnalysisWidget::MaxImageCount);
    QVERIFY(message.endsWith(QCoreApplication::translate("MImgFileIntake", "以及另外%1个文件")
                                 .arg(paths.size() - 1 - MImgAnalysisWidget::MaxImageCount)));
    QCOMPARE(page.analysisData()->filePath(), analysis);
    QCOMPARE(page.form()->noteTextEdit->toPlainText(), QStringLiteral("read beside events"));
    QVERIFY(!analysisSteps.guiThreadJob.load());
    QCOMPARE(analysisSteps.untickedSteps.load(), 0);
    QCOMPARE(analysisSteps.opensOutside.load(), 0);
    QCOMPARE(analysisSteps.opensInside.load(), 1);
}

void TestMImgReadBesideEvents::pageGoneWhileAStepReads()
{
    const QString file = path(QStringLiteral("dropped.jpg"));
    QVERIFY(writeRowPhoto(file, familyModels().first()->type, false));
    auto *page = new MImgAnalysisWidget;
    page->show();
    Steps steps;
    // the first step looks for the files, the second reads them
    steps.act = Steps::Act::Drop;
    steps.actAt = 2;
    steps.page = page;
    const QPointer<MImgAnalysisWidget> alive(page);
    m_dialogs->answerFiles({file});
    watched(&steps, file, [page] { page->form()->addImgButton->click(); });
    QVERIFY(alive.isNull());
    QCOMPARE(steps.count.load(), 2);
    QCOMPARE(steps.ended.load(), 2);
    QVERIFY(steps.opensInside.load() >= 1);
    // the store took nothing for a page that went, and no message came
    QCOMPARE(gMImgManager.imgCount(), 0);
    QCOMPARE(m_dialogs->questions().size(), 1);
}

void TestMImgReadBesideEvents::reloadAskedForWhileReadingFollows()
{
    const QString file = path(QStringLiteral("reloaded.jpg"));
    QVERIFY(writeRowPhoto(file, familyModels().first()->type, false));
    MImgAnalysisWidget page;
    page.show();
    Steps steps;
    steps.act = Steps::Act::Reload;
    steps.actAt = 2;
    steps.page = &page;
    m_dialogs->answerFiles({file});
    watched(&steps, file, [&page] { page.form()->addImgButton->click(); });
    // the reload came once the add was done and read the analysis again:
    // the file is in it once
    QCOMPARE(steps.count.load(), 4);
    QCOMPARE(steps.ended.load(), 4);
    QCOMPARE(gMImgManager.imgCount(), 1);
    QCOMPARE(page.imgCount(), 1);
    QCOMPARE(page.analysisData()->filePaths(), QStringList{file});
    QCOMPARE(m_dialogs->questions().size(), 1);
}

QTEST_MAIN(TestMImgReadBesideEvents)
#include "tst_mimgreadbesideevents.moc"
