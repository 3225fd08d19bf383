/*
 * Checks the image store and the saved analysis record without a window: the column, key and
 * colour tables, the two sort orders, the chart points and statistics derived from the records,
 * and analysis files written and read as JSON. Records are built in memory and added to a store
 * local to the test; lists, series and statistics are then read back with no update call in
 * between. The file tests work in a temporary folder that goes away with the test. No state passes
 * from one test to the next, so they can run singly or in any order.
 */
#include "multiimage/mimganalysisdata.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgvocabulary.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a record on one fixed UTC day, so two records differ in time by hh:mm alone. Just
// values[0] is set; the other values keep their defaults, which the statistics count as absent. A
// path without '/' is its own file name, as lastIndexOf gives -1 and mid(0) takes it whole.
SImgInfo record(const QString &path, const QString &hhmm, float maxT = 30.0f)
{
    SImgInfo info;
    info.filePath = path;
    info.fileName = path.mid(path.lastIndexOf('/') + 1);
    info.shotTime = QDateTime(QDate(2026, 3, 1), QTime::fromString(hhmm, "hh:mm"), Qt::UTC);
    info.devType = 3;
    info.values[0] = maxT;
    return info;
}

// Gives full paths and not file names, since two records may share a name. The list must not be
// null: the store gives null for an unknown order, and this would dereference it.
QStringList names(const QList<const SImgInfo *> *list)
{
    QStringList out;
    for (const SImgInfo *r : *list)
        out << r->filePath;
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestMImgManager : public QObject
{
    Q_OBJECT

private slots:
    void vocabulary();
    void seriesTakeTheirValueColumns();
    void sortOrders_data();
    void sortOrders();
    void statistics();
    void resetAndRemove();
    void analysisRoundTrip();
    void analysisReadKeepsWhatIsMissing();
    void analysisFileRefusesNonJson();
    void analysisSavePathIsThePathUsed();
    void analysisFileLimits();
};

// The 52 headers are 4 leading columns and 48 values, so value v has header 4 + v: value 11, the
// first average, is header 15. The 35 chart names are the 48 values less the 13 averages.
void TestMImgManager::vocabulary()
{
    QCOMPARE(mimgTableHeaders.size(), 52);
    QCOMPARE(mimgTableHeaders[15], QString("L(A)"));
    QCOMPARE(mimgTableHeaders[51], QString("C6(A)"));
    QCOMPARE(mimgChartKeyNames.size(), 35);
    QCOMPARE(mimgChartKeyNames[22], QString("R6(L)"));
    QCOMPARE(mimgChartColors.size(), 41);
    QCOMPARE(mimgChartColors[0], QColor(0x07, 0x80, 0xCF));
    QCOMPARE(mimgChartColors[40], QColor(0x24, 0x55, 0xA4));
}

void TestMImgManager::seriesTakeTheirValueColumns()
{
    // series 9 + 2k take value 9 + 3k, series 10 + 2k take 10 + 3k: averages are not charted
    MImgManager store;
    SImgInfo info = record("/a/x.jpg", "10:00");
    // Each value equals its own column number, so the y of a series' single point tells which
    // column the series took.
    for (int i = 0; i < SImgInfo::ValueCount; ++i)
        info.values[i] = float(i);
    store.addImgInfo(info);
    const auto &series = store.chartSeries(MImgManager::ByDate);
    QCOMPARE(series.size(), 35);
    QVector<int> taken;
    for (int s = 0; s < 35; ++s)
        taken << int(series[s][0].y());
    QCOMPARE(taken, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25,
                                  27, 28, 30, 31, 33, 34, 36, 37, 39, 40, 42, 43, 45, 46}));
    // Series 11 is 9 + 2 * 1 and takes value 12, so its name must be header 16; series 34 takes
    // value 46, header 50.
    QCOMPARE(mimgChartKeyNames[11], mimgTableHeaders[4 + taken[11]]);
    QCOMPARE(mimgChartKeyNames[34], mimgTableHeaders[4 + taken[34]]);
}

void TestMImgManager::sortOrders_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("byName");
    QTest::addColumn<QStringList>("byDate");
    QTest::newRow("b 10:00, a 11:00, c 09:00")
        << QStringList{"/p/b.jpg", "/p/a.jpg", "/p/c.jpg"} << QStringList{"10:00", "11:00", "09:00"}
        << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"} << QStringList{"/p/c.jpg", "/p/b.jpg", "/p/a.jpg"};
    // 'B' is 0x42 and 'a' is 0x61. Both times are equal, so the date order has to fall back on the
    // text as well.
    QTest::newRow("names compare case-sensitively: B before a")
        << QStringList{"/p/a.jpg", "/p/B.jpg"} << QStringList{"10:00", "10:00"}
        << QStringList{"/p/B.jpg", "/p/a.jpg"} << QStringList{"/p/B.jpg", "/p/a.jpg"};
    // The input is in reverse path order, so a store that merely kept the order of insertion would
    // not pass.
    QTest::newRow("same name and time in two folders stay distinct, by path")
        << QStringList{"/z/s.jpg", "/m/s.jpg", "/a/s.jpg"} << QStringList{"10:00", "10:00", "10:00"}
        << QStringList{"/a/s.jpg", "/m/s.jpg", "/z/s.jpg"} << QStringList{"/a/s.jpg", "/m/s.jpg", "/z/s.jpg"};
    // The path alone would put /1 first; /2 first in both orders shows that the time is compared
    // before the path.
    QTest::newRow("same name, time decides the name order")
        << QStringList{"/1/s.jpg", "/2/s.jpg"} << QStringList{"12:00", "08:00"}
        << QStringList{"/2/s.jpg", "/1/s.jpg"} << QStringList{"/2/s.jpg", "/1/s.jpg"};
}

void TestMImgManager::sortOrders()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, times);
    QFETCH(QStringList, byName);
    QFETCH(QStringList, byDate);
    MImgManager store;
    QList<SImgInfo> infos;
    // The value 20 + i ties a record to its place in the input. In the first row the date order c,
    // b, a has the input places 2, 0, 1, so series 0 must read 22, 20, 21.
    for (int i = 0; i < paths.size(); ++i)
        infos << record(paths[i], times[i], 20.0f + i);
    QCOMPARE(store.addImgInfos(infos), paths.size());
    QCOMPARE(store.imgCount(), paths.size());
    QCOMPARE(names(store.imgInfoList(MImgManager::ByName)), byName);
    QCOMPARE(names(store.imgInfoList(MImgManager::ByDate)), byDate);
    // The orders are 0 and 1; another number gives a null list, not an empty one.
    QCOMPARE(store.imgInfoList(2), nullptr);
    // points of series 0 in date order lie at x = 0, 1, 2 ... with each record's value
    const QVector<QPointF> &points = store.chartSeries(MImgManager::ByDate)[0];
    QCOMPARE(points.size(), paths.size());
    for (int p = 0; p < points.size(); ++p) {
        QCOMPARE(points[p].x(), double(p));
        QCOMPARE(points[p].y(), double(20.0f + paths.indexOf(byDate[p])));
    }
    QCOMPARE(store.chartSeries(MImgManager::ByName)[0].size(), paths.size());
}

void TestMImgManager::statistics()
{
    MImgManager store;
    SImgInfo a = record("/a.jpg", "09:00", 30.0f), b = record("/b.jpg", "10:00", 40.0f),
             c = record("/c.jpg", "11:00", 35.0f);
    a.values[5] = 12.5f;           // P3 present in one image only
    store.addImgInfos({a, b, c});
    const QVector<ChartKeyInfo> &keys = store.chartKeyInfos();
    QCOMPARE(keys.size(), 35);
    QCOMPARE(keys[0].count, 3);
    QCOMPARE(keys[0].minTemp, 30.0f);
    QCOMPARE(keys[0].maxTemp, 40.0f);
    QCOMPARE(keys[0].avgTemp, 35.0f);
    // The average divides by the images that have the value: 12.5 / 1, not 12.5 / 3.
    QCOMPARE(keys[5].count, 1);
    QCOMPARE(keys[5].avgTemp, 12.5f);
    // all absent: the empty state
    QCOMPARE(keys[34].count, 0);
    // The empty state is an inverted range, a minimum of 10000 above a maximum of -10000, so a
    // reader must look at count before using the temperatures.
    QCOMPARE(keys[34].minTemp, 10000.0f);
    QCOMPARE(keys[34].maxTemp, -10000.0f);
    QCOMPARE(keys[34].avgTemp, -10000.0f);
}

void TestMImgManager::resetAndRemove()
{
    MImgManager store;
    store.addImgInfos({record("/p/a.jpg", "09:00"), record("/q/a.jpg", "09:00"), record("/p/b.jpg", "08:00")});
    QVERIFY(store.containsImg("/q/a.jpg"));
    // /p/a.jpg has the same file name and the same time, so it takes the full path to tell which
    // record goes.
    store.removeImgInfo("/q/a.jpg");
    QVERIFY(!store.containsImg("/q/a.jpg"));
    QCOMPARE(names(store.imgInfoList(MImgManager::ByDate)), (QStringList{"/p/b.jpg", "/p/a.jpg"}));
    // Removing a path that is not held changes nothing, and the statistics already follow the
    // earlier removal.
    store.removeImgInfo("/not/held.jpg");
    QCOMPARE(store.imgCount(), 2);
    QCOMPARE(store.chartKeyInfos()[0].count, 2);

    store.resetAll();
    QCOMPARE(store.imgCount(), 0);
    // After a reset the lists are empty but not null, and the 35 statistics and series stay in
    // place with nothing in them, so callers can go on indexing them.
    QVERIFY(store.imgInfoList(0)->isEmpty());
    QVERIFY(store.imgInfoList(1)->isEmpty());
    QCOMPARE(store.chartKeyInfos().size(), 35);
    for (const ChartKeyInfo &k : store.chartKeyInfos()) {
        QCOMPARE(k.count, 0);
        QCOMPARE(k.minTemp, 10000.0f);
    }
    for (const QVector<QPointF> &s : store.chartSeries(0))
        QVERIFY(s.isEmpty());
}

// Goes through the JSON text and not just an object, so the encoding of the non-ASCII note is
// covered too.
void TestMImgManager::analysisRoundTrip()
{
    MImgAnalysisData data;
    data.setFileName("site-a.json");
    data.setFileNum(2);
    data.setSortType(0);
    data.setFirstImgPTime("2026-03-01 09:00");
    data.setLastImgPTime("2026-03-01 11:00");
    data.setNote(QString::fromUtf8("配电柜 note"));
    data.addFilePath("/p/a.jpg");
    data.addFilePath("/p/b.jpg");
    QJsonObject object;
    QVERIFY(MImgAnalysisData::parseText(data.toJsonText(), &object));
    QCOMPARE(object.value("fileNum").toInt(), 2);
    QCOMPARE(object.value("firstImgPTime").toString(), QString("2026-03-01 09:00"));
    MImgAnalysisData back;
    back.read(object);
    QCOMPARE(back.fileName(), data.fileName());
    QCOMPARE(back.fileNum(), 2);
    QCOMPARE(back.sortType(), 0);
    QCOMPARE(back.lastImgPTime(), data.lastImgPTime());
    QCOMPARE(back.note(), data.note());
    QCOMPARE(back.filePaths(), data.filePaths());
}

void TestMImgManager::analysisReadKeepsWhatIsMissing()
{
    MImgAnalysisData data;
    data.setNote("old note");
    data.addFilePath("/old.jpg");
    data.setSortType(0);
    // Three cases in one text: the missing note keeps its old value, a sortType given as a string
    // becomes 1 rather than keeping 0, and filePaths replaces the old list. The number 7 becomes
    // an empty string and still takes its place in the list.
    data.read(QJsonDocument::fromJson(R"({"sortType":"0","filePaths":["/n.jpg", 7]})").object());
    QCOMPARE(data.note(), QString("old note"));
    QCOMPARE(data.sortType(), 1);
    QCOMPARE(data.filePaths(), (QStringList{"/n.jpg", QString()}));
}

void TestMImgManager::analysisFileRefusesNonJson()
{
    QTemporaryDir dir;
    const QString bad = dir.path() + "/bad.json";
    QVERIFY(writeFile(bad, "this is not { json"));
    MImgAnalysisData data;
    // The record gets known contents first, so a failed open that cleared or half filled it would
    // show.
    data.setNote("kept");
    data.setSortType(0);
    data.addFilePath("/kept.jpg");
    QString message;
    QVERIFY(!data.openFile(bad, &message));
    QCOMPARE(message, MImgAnalysisData::notAnalysisFileMessage());
    QCOMPARE(data.note(), QString("kept"));
    QCOMPARE(data.sortType(), 0);
    QCOMPARE(data.filePaths(), QStringList{"/kept.jpg"});
    QVERIFY(data.filePath().isEmpty());
    // Valid JSON, but an array: an analysis must be an object.
    QVERIFY(writeFile(bad, "[1, 2]"));
    QVERIFY(!data.openFile(bad, &message));
    QVERIFY(!data.openFile(dir.path() + "/missing.json", &message));
    QVERIFY(!message.isEmpty());
}

void TestMImgManager::analysisSavePathIsThePathUsed()
{
    QTemporaryDir dir;
    MImgAnalysisData data;
    data.addFilePath("/p/a.jpg");
    const QString saved = dir.path() + "/first.json";
    // Saving takes the name from the last part of the path and puts it both in the record and in
    // the written text.
    QVERIFY(data.saveFile(saved));
    QCOMPARE(data.fileName(), QString("first.json"));
    QCOMPARE(data.filePath(), saved);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(object.value("fileName").toString(), QString("first.json"));

    // a file whose content names another file: later saves still go where it was opened from
    const QString moved = dir.path() + "/moved.json";
    QVERIFY(writeFile(moved, R"({"fileName":"../../etc/elsewhere.json","note":"n","filePaths":[]})"));
    MImgAnalysisData opened;
    QVERIFY(opened.openFile(moved));
    QCOMPARE(opened.filePath(), moved);
    QCOMPARE(opened.note(), QString("n"));
    QVERIFY(opened.saveFile(opened.filePath()));
    QCOMPARE(opened.fileName(), QString("moved.json"));
    // Just the two files are there, so the name inside the content had no say in where the save
    // went.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"first.json", "moved.json"}));

    // a save that cannot be written leaves the record's name as it was
    QString message;
    // The folders on the way do not exist, so the write fails.
    QVERIFY(!opened.saveFile(dir.path() + "/no/such/folder/x.json", &message));
    QVERIFY(!message.isEmpty());
    QCOMPARE(opened.fileName(), QString("moved.json"));
    QCOMPARE(opened.filePath(), moved);
}

// A note of a million characters on one line is cut on reading (the page
// would freeze laying it out); a FIFO named like an analysis file is refused
// without being opened (open() would wait for a writer for ever).
void TestMImgManager::analysisFileLimits()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/long.json";
    QVERIFY(writeFile(path, R"({"note":")" + QByteArray(1000000, 'n') + R"(","sortType":0,"filePaths":[]})"));
    MImgAnalysisData data;
    // The test fails if this exact warning does not come, so its wording and both numbers are part
    // of the check.
    QTest::ignoreMessage(QtWarningMsg, "note of 1000000 characters cut to its first 10000 characters");
    QVERIFY(data.openFile(path));
    QCOMPARE(data.note(), QString(10000, QLatin1Char('n')));

    const QString fifo = dir.path() + "/fifo.json";
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString message;
    ::alarm(60);
    // The alarm's signal ends the process after 60 seconds, so an open that waits on the pipe ends
    // the run instead of hanging it; alarm(0) takes the alarm back.
    QVERIFY(!data.openFile(fifo, &message));
    ::alarm(0);
    QVERIFY(!message.isEmpty());
}

QTEST_GUILESS_MAIN(TestMImgManager)
#include "tst_mimgmanager.moc"
