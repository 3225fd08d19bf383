/*
 * Checks, with Qt Test, how a saved camera photo becomes one row of numbers: the frame's maximum,
 * minimum and centre, then the values of its points, line, rectangles and circles at fixed
 * indexes. Most tests fill a builder recipe with a known frame and tools, write the bytes into a
 * shared temporary folder, call MImgFileReader::readImageResults with a camera type, and compare
 * info.values with results worked out by hand or by the helpers at the top. slotMapping and
 * scanFrameAsAPlainScan call the mapping and scanning steps directly, without a file.
 */
#include "adbcamerajpeg.h"
#include "adbcamerajpegbuilder.h"
#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/mimgmanager.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <temptoolcountutil.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>
#include <limits>

namespace {

using Frame = std::function<float(int, int)>;

// The value grows with both x and y, so a box has its maximum at the bottom right pixel and its
// minimum at the top left. Tests can therefore name the expected pixel: (55, 55) gives 10 + 27.5 +
// 13.75 = 51.25. The steps are quarters, which a float holds exactly.
float gradient(int x, int y) { return 10.0f + x * 0.5f + y * 0.25f; }

// Builds the frame row by row, with pixel (x, y) at index y * w + x. The width and height must be
// those the camera type stands for, such as 320 x 240 for type 0.
QVector<float> frameOf(int w, int h, const Frame &f = gradient)
{
    QVector<float> t(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t[y * w + x] = f(x, y);
    return t;
}

// A plain second calculation of a tool's values, kept apart from the reader so that the two can be
// compared. The starting extremes suit values between -1000 and 1000 only, which gradient stays
// within for the frames here.
struct Stats
{
    float max = -1000.0f, min = 1000.0f;
    // The sum is a double so that adding over a thousand pixels loses next to nothing before avg()
    // narrows it to float.
    double sum = 0;
    int count = 0;
    void take(float t)
    {
        max = qMax(max, t);
        min = qMin(min, t);
        sum += t;
        ++count;
    }
    // Needs at least one value taken before it, since it divides by count.
    float avg() const { return float(sum / count); }
};

// Every pixel of the box (both ends included) inside a w x h frame.
Stats boxStats(int x, int y, int bw, int bh, int w, int h, const Frame &f = gradient)
{
    Stats s;
    // Both limits are cut to the frame first, so f is called for real pixels only. The <= makes a
    // box of width 100 cover 101 columns; the box (240, 176, 40, 40) in a 256 x 192 frame leaves
    // columns 240 to 255 and rows 176 to 191.
    for (int py = qMax(0, y); py <= qMin(h - 1, y + bh); ++py)
        for (int px = qMax(0, x); px <= qMin(w - 1, x + bw); ++px)
            s.take(f(px, py));
    return s;
}

// The pixels of the box (edges included) inside its ellipse: dx, dy from the
// centre, dx^2 / (w^2 / 4) + dy^2 / (h^2 / 4) <= 1.
Stats circleStats(int x, int y, int bw, int bh, int w, int h, const Frame &f = gradient)
{
    Stats s;
    // The centre may fall between pixels, hence the doubles. The squared radii are divisors below,
    // so width and height must not be 0.
    const double cx = x + bw * 0.5, cy = y + bh * 0.5, rx2 = bw * bw * 0.25, ry2 = bh * bh * 0.25;
    for (int py = qMax(0, y); py <= qMin(h - 1, y + bh); ++py)
        for (int px = qMax(0, x); px <= qMin(w - 1, x + bw); ++px) {
            const double dx = px - cx, dy = py - cy;
            // For the box (200, 150, 40, 40) the centre is (220, 170) and both squared radii are
            // 400. The corner (200, 150) gives 1 + 1 = 2 and is left out, while (200, 170) gives
            // exactly 1 and counts.
            if (dx * dx / rx2 + dy * dy / ry2 <= 1.0)
                s.take(f(px, py));
        }
    return s;
}

// Opening for writing empties an existing file, so rows of one test can reuse a name. A short
// write counts as failure, and the file is closed on return, before the reader opens it. The
// folder must exist already, as QFile does not create it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The four numbers are in scene coordinates, not frame pixels: x, y, width and height for a point,
// rectangle or circle, but the two ends of a line in the files written with this helper.
CameraFileBuilder::ToolSlotRecipe slot(const QByteArray &name, qint32 a, qint32 b, qint32 c, qint32 d)
{
    CameraFileBuilder::ToolSlotRecipe s;
    s.name = name;
    s.rect = {a, b, c, d};
    return s;
}

} // namespace

class TestMImgFileReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared. One whose name ends in _data is not
    // a test itself but fills the table for the test it is named after, so the two names must
    // change together.
    void slotMapping_data();
    void slotMapping();
    void toolNumbersStayInTheirColumns_data();
    void toolNumbersStayInTheirColumns();
    void ressikFileValues();
    void tavelo3AndFiskel10ReadAtTheirOffsets();
    void obranoLineAndShotTime();
    void toolsOutsideTheFrameAreAbsent();
    void lineClippedBeforeMatching();
    void lorvanJsonTools();
    void adbToolState_data();
    void adbToolState();
    void adbChainChecked_data();
    void adbChainChecked();
    void typeWithoutLayoutIsAllAbsent();
    void loadSkipsUnreadableFilesAndReportsThem();
    void constantFramesBeyondThePresets_data();
    void constantFramesBeyondThePresets();
    void nanInsideAToolIsSkipped();
    void fiskelPhotoWithoutVisiblePicture();
    void hottestPixelOnTheRectangleEdge();
    void scanFrameAsAPlainScan_data();
    void scanFrameAsAPlainScan();

private:
    // One folder serves all tests and is removed with the object. Tests that write the same name
    // replace each other's file, so each must write its file before reading it.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
};

void TestMImgFileReader::slotMapping_data()
{
    // The column names and types must match the QFETCH calls in slotMapping exactly, as the table
    // is looked up by name at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("rect");
    QTest::addColumn<int>("devType");
    QTest::addColumn<bool>("endIsSize");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVector<int>>("geometry");   // point x, y; line x1 y1 x2 y2; box x y w h

    // A point is the centre of its box: (100 + 10, 100 + 10) = (110, 110) in a 640 x 480 scene,
    // halved for 320 x 240 to (55, 55).
    QTest::newRow("P2 box 100,100,20,20 on 320x240") << "P2" << QVector<int>{100, 100, 20, 20} << 0 << false
                                                     << "P" << QVector<int>{55, 55};
    QTest::newRow("S names a point") << "S4" << QVector<int>{100, 100, 20, 20} << 0 << false
                                     << "P" << QVector<int>{55, 55};
    // With endIsSize the last two numbers are added to the start, so the line ends at (40, 60).
    // The scale 384 / 640 = 0.6 then gives (6, 12) to (24, 36).
    QTest::newRow("type-2 line 10,20,30,40 is start and extent") << "L1" << QVector<int>{10, 20, 30, 40} << 2 << true
                                                                 << "L" << QVector<int>{6, 12, 24, 36};
    // The same four numbers as in the row above, but without endIsSize they are the two ends
    // themselves, and the scale is 0.5.
    QTest::newRow("type-0 line 10,20,30,40 is two ends") << "L1" << QVector<int>{10, 20, 30, 40} << 0 << false
                                                         << "L" << QVector<int>{5, 10, 15, 20};
    // Here the scene is upright too, so 192 / 240 and 256 / 320 both give 0.8. Scaling by a 640 x
    // 480 scene would give different numbers for x and y.
    QTest::newRow("portrait rectangle in 240x320 scene") << "R2" << QVector<int>{20, 30, 100, 80} << 10 << false
                                                         << "R" << QVector<int>{16, 24, 80, 64};
    // The scale is 256 / 640 = 0.4, so the box 400, 300, 80, 80 becomes 160, 120, 32, 32.
    QTest::newRow("circle box") << "C6" << QVector<int>{400, 300, 80, 80} << 1 << false
                                << "C" << QVector<int>{160, 120, 32, 32};
    QTest::newRow("a name of no kind is ignored") << "X9" << QVector<int>{1, 2, 3, 4} << 0 << false
                                                  << "" << QVector<int>{};
}

void TestMImgFileReader::slotMapping()
{
    QFETCH(QString, name);
    QFETCH(QVector<int>, rect);
    QFETCH(int, devType);
    QFETCH(bool, endIsSize);
    QFETCH(QString, kind);
    QFETCH(QVector<int>, geometry);
    // The frame size follows the camera type, and it is this size against the scene that sets the
    // scale. A row with a new type needs its size added here, or it is treated as 320 x 240.
    const QSize ir = devType == 2 ? QSize(384, 288) : devType == 10 ? QSize(192, 256)
                   : devType == 1 ? QSize(256, 192) : QSize(320, 240);
    const QSize scene = devType == 10 ? QSize(240, 320) : QSize(640, 480);
    MImgToolResults r;
    MImgFileReader::addSlotTool(&r, name, {rect[0], rect[1], rect[2], rect[3]}, ir.width(), ir.height(),
                                scene.width(), scene.height(), endIsSize);
    // Adding up all four lists shows that a slot lands in one list and in no other. An ignored
    // name must leave all of them empty, and no branch below then reads an element.
    const int total = r.points.size() + r.lines.size() + r.rects.size() + r.circles.size();
    QCOMPARE(total, kind.isEmpty() ? 0 : 1);
    if (kind == "P") {
        QCOMPARE((QVector<int>{r.points[0].x, r.points[0].y}), geometry);
    } else if (kind == "L") {
        const SLineToolInfo &l = r.lines[0];
        QCOMPARE(l.name, QString("L1"));
        QCOMPARE((QVector<int>{l.x1, l.y1, l.x2, l.y2}), geometry);
        // The polygon must carry the two ends as set, in the same order.
        QCOMPARE(l.polygon(), QPolygonF() << QPointF(geometry[0], geometry[1]) << QPointF(geometry[2], geometry[3]));
    } else if (kind == "R") {
        QCOMPARE((QVector<int>{r.rects[0].x, r.rects[0].y, r.rects[0].width, r.rects[0].height}), geometry);
    } else if (kind == "C") {
        const SCircleToolInfo &c = r.circles[0];
        QCOMPARE((QVector<int>{c.x, c.y, c.width, c.height}), geometry);
        // These constants belong to the one circle row in the table: 160 + 32 / 2 = 176, and the
        // squared radius is 32 * 32 / 4 = 256. Another circle row would need its own.
        QCOMPARE(c.centerX, 176.0f);
        QCOMPARE(c.radiusX2, 256.0f);
    }
}

// The rows lay out the index of each tool: 3 to 8 are P1 to P6 with one value each, 9 to 11 the
// line, from 12 on the rectangles and from 30 on the circles, with maximum, minimum and average
// each. R3 thus starts at 12 + 2 * 3 = 18 and C6 at 30 + 5 * 3 = 45.
void TestMImgFileReader::toolNumbersStayInTheirColumns_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("filledIndex");   // -1: nothing but the frame values
    QTest::newRow("P0") << QByteArray("P0") << -1;
    QTest::newRow("P1") << QByteArray("P1") << 3;
    QTest::newRow("P6") << QByteArray("P6") << 8;
    // P7 would be next after index 8, which is where the line's values start. It has to be
    // dropped, not spill into its neighbour.
    QTest::newRow("P7") << QByteArray("P7") << -1;
    QTest::newRow("P50") << QByteArray("P50") << -1;
    QTest::newRow("R1") << QByteArray("R1") << 12;
    QTest::newRow("R13") << QByteArray("R13") << -1;
    QTest::newRow("C0") << QByteArray("C0") << -1;
    QTest::newRow("C6") << QByteArray("C6") << 45;
    // There is a single line column, so in this layout any line fills it whatever its number. The
    // adb text differs: there only number 1 is kept, as the L2 row of adbToolState_data shows.
    QTest::newRow("L7 is the one line") << QByteArray("L7") << 9;
}

void TestMImgFileReader::toolNumbersStayInTheirColumns()
{
    QFETCH(QByteArray, name);
    QFETCH(int, filledIndex);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.file.temperatures = frameOf(320, 240);
    // Clears the sample's own tools, which would otherwise fill indexes this test expects to be
    // absent.
    recipe.file.trailer.tools = {};
    recipe.file.trailer.tools[0] = slot(name, 100, 100, 20, 20);
    const QString file = path("numbers.jpg");
    QVERIFY(writeFile(file, RessikFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(file, &info, 0));
    // Starts at 3 because 0 to 2 hold the frame's maximum, minimum and centre, which are there
    // with or without tools. Checking every other index also catches a value written to the wrong
    // place.
    for (int i = 3; i < SImgInfo::ValueCount; ++i) {
        // A point fills one index; a line, rectangle or circle fills three in a row.
        const bool filled = filledIndex >= 0 && i >= filledIndex
                            && i < filledIndex + (filledIndex <= 8 ? 1 : 3);
        QCOMPARE(SImgInfo::isAbsent(info.values[i]), !filled);
    }
}

void TestMImgFileReader::ressikFileValues()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.file.temperatures = frameOf(320, 240);
    // The odd 123 milliseconds show that the time is not cut to whole seconds on the way.
    recipe.file.trailer.shotMs = 1700000000123LL;
    auto &tools = recipe.file.trailer.tools;
    tools = {};
    tools[0] = slot("P2", 100, 100, 20, 20);
    tools[1] = slot("R3", 50, 60, 200, 150);       // pixels (25, 30) .. (125, 105)
    tools[2] = slot("C4", 400, 300, 80, 80);       // box (200, 150, 40, 40)
    // Were this later slot to win, index 4 would hold gradient(100, 50) = 72.5 and not the 51.25
    // of (55, 55).
    tools[3] = slot("P2", 200, 100, 0, 0);         // a repeated name: the first slot is P2, as in the window
    const QString file = path("dir.v1/ressik.jpg");
    // The folder name has a dot in it, so taking the file name must split at the slash and keep
    // the extension.
    QVERIFY(QDir().mkpath(path("dir.v1")));
    QVERIFY(writeFile(file, RessikFileBuilder::file(recipe)));

    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(file, &info, 0));
    QCOMPARE(info.filePath, file);
    QCOMPARE(info.fileName, QString("ressik.jpg"));
    QCOMPARE(info.devType, 0);
    QCOMPARE(info.shotTime.timeSpec(), Qt::UTC);
    QCOMPARE(info.shotTime.toMSecsSinceEpoch(), 1700000000123LL);
    QCOMPARE(info.values[0], gradient(319, 239));
    QCOMPARE(info.values[1], gradient(0, 0));
    // The centre pixel is (w / 2, h / 2), here (160, 120), a real pixel and not a mean of the four
    // around the middle.
    QCOMPARE(info.values[2], gradient(160, 120));
    QCOMPARE(info.values[4], gradient(55, 55));
    const Stats r = boxStats(25, 30, 100, 75, 320, 240);
    QCOMPARE(info.values[18], r.max);
    QCOMPARE(info.values[19], r.min);
    // The averages get a tolerance because the reader may add up in another order or precision
    // than Stats does.
    QVERIFY(qAbs(info.values[20] - r.avg()) < 1e-3f);
    const Stats c = circleStats(200, 150, 40, 40, 320, 240);
    QCOMPARE(info.values[39], c.max);
    QCOMPARE(info.values[40], c.min);
    QVERIFY(qAbs(info.values[41] - c.avg()) < 1e-3f);
    // Guards the helper itself: the box has 41 * 41 = 1681 pixels and an ellipse of radius 20
    // covers about 1257. A count outside these limits would mean circleStats took the whole box or
    // almost nothing.
    QVERIFY(c.count > 1000 && c.count < 1681);
    // P1 and the line were not drawn, so their indexes stay absent although neighbouring ones are
    // filled.
    QVERIFY(SImgInfo::isAbsent(info.values[3]));
    QVERIFY(SImgInfo::isAbsent(info.values[9]));
}

void TestMImgFileReader::tavelo3AndFiskel10ReadAtTheirOffsets()
{
    // Tavelo 3: the 4,062-byte trailer
    CameraFileBuilder::FileRecipe tavelo;
    tavelo.displayJpeg = "display";
    tavelo.visibleMissing = true;
    tavelo.temperatures = frameOf(320, 240);
    tavelo.raw = QVector<quint32>(320 * 240, 7);
    tavelo.trailer = CameraFileBuilder::sampleTrailer("KivVorlen", false, false);
    tavelo.trailer.tools = {};
    tavelo.trailer.tools[0] = slot("P1", 100, 100, 20, 20);
    tavelo.trailer.shotMs = 1600000000000LL;
    QVERIFY(writeFile(path("t3.jpg"), CameraFileBuilder::file(tavelo)));
    SImgInfo t3;
    QVERIFY(MImgFileReader::readImageResults(path("t3.jpg"), &t3, 3));
    QCOMPARE(t3.values[3], gradient(55, 55));
    QCOMPARE(t3.shotTime.toMSecsSinceEpoch(), 1600000000000LL);

    // Fiskel 10: everything one byte further from the end, 240 x 320 scene
    CameraFileBuilder::FileRecipe fiskel = FiskelFileBuilder::samplePhoto(10);
    fiskel.temperatures = frameOf(192, 256);
    fiskel.trailer.tools = {};
    // The centre is (105, 156). Its y comes to 124.8 and is read as 125, so a slot tool's position
    // is not simply cut down to a whole number.
    fiskel.trailer.tools[0] = slot("P5", 100, 150, 10, 12);   // (105 / 240 * 192, 156 / 320 * 256)
    fiskel.trailer.shotMs = 1650000000999LL;
    QVERIFY(writeFile(path("f10.jpg"), CameraFileBuilder::file(fiskel)));
    SImgInfo f10;
    QVERIFY(MImgFileReader::readImageResults(path("f10.jpg"), &f10, 10));
    // P5 is at index 3 + 4 = 7.
    QCOMPARE(f10.values[7], gradient(84, 125));
    QCOMPARE(f10.values[0], gradient(191, 255));
    QCOMPARE(f10.values[2], gradient(96, 128));
    QCOMPARE(f10.shotTime.toMSecsSinceEpoch(), 1650000000999LL);
}

void TestMImgFileReader::obranoLineAndShotTime()
{
    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    recipe.temperatures = frameOf(384, 288);
    // This format is given whole seconds, which the reader must turn into milliseconds, as the
    // last check shows.
    recipe.shotSeconds = 1700000000;
    recipe.tools = {};
    // Start and extent, not two ends: the line ends at (10 + 30, 20 + 40) = (40, 60) in the scene,
    // which is (24, 36) at a scale of 0.6.
    recipe.tools[0] = {"L1", {10, 20, 30, 40}, ""};   // (6, 12) to (24, 36)
    QVERIFY(writeFile(path("o.bmp"), ObranoFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("o.bmp"), &info, 2));
    QCOMPARE(info.values[9], gradient(24, 36));
    QCOMPARE(info.values[10], gradient(6, 12));
    QCOMPARE(info.shotTime.toMSecsSinceEpoch(), 1700000000000LL);
}

void TestMImgFileReader::toolsOutsideTheFrameAreAbsent()
{
    // Type 1 has a 256 x 192 frame, so the scale is 0.4 and R1 begins at (280, 200), past the last
    // pixel (255, 191).
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    recipe.file.temperatures = frameOf(256, 192);
    auto &tools = recipe.file.trailer.tools;
    tools = {};
    tools[0] = slot("R1", 700, 500, 50, 50);     // wholly outside
    tools[1] = slot("C2", -300, -300, 100, 100); // wholly outside
    tools[2] = slot("P3", 900, 10, 2, 2);        // outside
    tools[3] = slot("R4", 600, 440, 100, 100);   // touches the last column and row
    QVERIFY(writeFile(path("outside.jpg"), RessikFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("outside.jpg"), &info, 1));
    // The three values of R1, the three of C2, and P3. A tool with no pixel in the frame must give
    // the absent value itself, not a leftover starting extreme.
    for (int i : {12, 13, 14, 33, 34, 35, 5})
        QCOMPARE(info.values[i], SImgInfo::AbsentValue);
    // R4 scales to (240, 176, 40, 40), of which 16 columns and 16 rows are in the frame. The part
    // inside still gives values.
    const Stats edge = boxStats(240, 176, 40, 40, 256, 192);
    QCOMPARE(info.values[21], gradient(255, 191));
    QCOMPARE(info.values[22], edge.min);
}

void TestMImgFileReader::lineClippedBeforeMatching()
{
    // a line whose first pixels in row order lie outside the frame: the
    // pixels inside still count
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.file.temperatures = frameOf(320, 240);
    recipe.file.trailer.tools = {};
    recipe.file.trailer.tools[0] = slot("L1", -40, -20, 40, 20);   // (-20, -10) to (20, 10)
    QVERIFY(writeFile(path("line.jpg"), RessikFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("line.jpg"), &info, 0));
    QCOMPARE(info.values[9], gradient(20, 10));
    // (0, 0) is the middle of the line and its first pixel inside the frame, so with gradient it
    // is the coldest one that counts.
    QCOMPARE(info.values[10], gradient(0, 0));
    QVERIFY(!SImgInfo::isAbsent(info.values[11]));
}

void TestMImgFileReader::lorvanJsonTools()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // Here the file carries finished tool values, which are taken over rather than calculated from
    // the frame. Types 0, 1 and 2 land in the point, line and circle indexes. The entries with
    // index 7 and index 0 have no place and must be dropped.
    recipe.json = R"({"tempInfos":[
        {"toolType":2,"toolIndex":6,"maxTemp":41.5,"minTemp":20.25,"avgTemp":30.5},
        {"toolType":0,"toolIndex":2,"maxTemp":33.0,"minTemp":33.0,"avgTemp":33.0},
        {"toolType":0,"toolIndex":7,"maxTemp":99.0},
        {"toolType":3,"toolIndex":0,"maxTemp":98.0},
        {"toolType":1,"toolIndex":1,"maxTemp":50.0,"minTemp":10.0,"avgTemp":25.0}]})";
    recipe.shotMs = 1700000000456LL;
    QVERIFY(writeFile(path("l.jpg"), LorvanFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("l.jpg"), &info, 7));
    QCOMPARE(info.values[45], 41.5f);
    QCOMPARE(info.values[46], 20.25f);
    QCOMPARE(info.values[47], 30.5f);
    QCOMPARE(info.values[4], 33.0f);
    QCOMPARE((QVector<float>{info.values[9], info.values[10], info.values[11]}), (QVector<float>{50, 10, 25}));
    // The rectangle entry with index 0 must not be moved to the first rectangle.
    QCOMPARE(info.values[12], SImgInfo::AbsentValue);
    QCOMPARE(info.shotTime.toMSecsSinceEpoch(), 1700000000456LL);
    // The maximum comes from the temperatures, so it is there besides the values from the text.
    QVERIFY(!SImgInfo::isAbsent(info.values[0]));

    // text that is no JSON: no tool values, the frame's still read
    recipe.json = "{not json";
    QVERIFY(writeFile(path("l2.jpg"), LorvanFileBuilder::file(recipe)));
    // info still holds the tool values of the previous file. The loop below therefore also shows
    // that a read replaces the old row and leaves nothing behind.
    QVERIFY(MImgFileReader::readImageResults(path("l2.jpg"), &info, 7));
    QVERIFY(!SImgInfo::isAbsent(info.values[0]));
    for (int i = 3; i < SImgInfo::ValueCount; ++i)
        QCOMPARE(info.values[i], SImgInfo::AbsentValue);

    // a JSON length larger than the file is refused
    recipe.lengthOverride = 100000000;
    QVERIFY(writeFile(path("l3.jpg"), LorvanFileBuilder::file(recipe)));
    QString message;
    QVERIFY(!MImgFileReader::readImageResults(path("l3.jpg"), &info, 7, &message));
    QVERIFY(!message.isEmpty());
}

void TestMImgFileReader::adbToolState_data()
{
    // Each tool in the text takes seven fields: kind, a second field that is 0 in these rows, two
    // corners as x and y, and the number.
    QTest::addColumn<QByteArray>("toolState");
    QTest::addColumn<QVector<int>>("present");    // every tool value index that holds a value
    QTest::addColumn<QVector<int>>("checked");
    QTest::addColumn<QVector<float>>("expected");
    // A pointer to the builder's own function for a pixel's temperature, so that the expected
    // values follow the frame written into the file.
    const auto t = &AdbCameraJpegBuilder::sampleTemp;

    // The centre of the corners is (310, 245). Scaled by 640 / 600 and 512 / 480 it comes to
    // (330.67, 261.33), and the fractions are dropped. P3 is index 5.
    QTest::newRow("S,0,300,240,320,250,3 is P3 at (330, 261)") << QByteArray("S,0,300,240,320,250,3")
        << QVector<int>{5} << QVector<int>{5} << QVector<float>{t(330, 261)};
    // The first seven fields make P1. The six left over lack a number, so R is not read as a tool.
    QTest::newRow("13 fields give one tool") << QByteArray("P,0,300,240,320,250,1,R,0,1,2,3")
        << QVector<int>{3} << QVector<int>{3} << QVector<float>{t(330, 261)};
    QTest::newRow("number 11 counts as 0 and is dropped") << QByteArray("P,0,300,240,320,250,11")
        << QVector<int>{} << QVector<int>{} << QVector<float>{};
    // (0, 0)-(60, 48) scales to (0, 0)-(64, 51): width 65, height 52, both box ends included
    QTest::newRow("rectangle R6") << QByteArray(" R ,0,0,0,60,48,6")
        << QVector<int>{27, 28, 29} << QVector<int>{27, 28} << QVector<float>{t(65, 52), t(0, 0)};
    // The end at x = 600 scales to 640, one past the last column, so the maximum is taken at (639,
    // 0).
    QTest::newRow("line L2 is dropped, L1 kept and clipped") << QByteArray("L,0,0,0,600,0,2,L,0,0,0,600,0,1")
        << QVector<int>{9, 10, 11} << QVector<int>{9, 10} << QVector<float>{t(639, 0), t(0, 0)};
    // The two x values together exceed a 32-bit int. The y centre is near 0, inside the frame, so
    // only the x, far to the right, makes the point absent.
    QTest::newRow("point far outside the frame is absent") << QByteArray("P,0,2147483647,-2147483648,2147483647,2147483647,1")
        << QVector<int>{} << QVector<int>{} << QVector<float>{};
    // The width between these corners does not fit a 32-bit int either. Cut to the frame, the
    // rectangle covers all of it, with the extremes at opposite corners.
    QTest::newRow("rectangle of extreme corners covers the frame") << QByteArray("R,0,-2147483648,-2147483648,2147483647,2147483647,1")
        << QVector<int>{12, 13, 14} << QVector<int>{12, 13} << QVector<float>{t(639, 511), t(0, 0)};
    QTest::newRow("unknown kind dropped") << QByteArray("X,0,1,1,5,5,1")
        << QVector<int>{} << QVector<int>{} << QVector<float>{};
}

void TestMImgFileReader::adbToolState()
{
    QFETCH(QByteArray, toolState);
    QFETCH(QVector<int>, present);
    QFETCH(QVector<int>, checked);
    QFETCH(QVector<float>, expected);
    AdbCameraJpegBuilder::Recipe recipe = AdbCameraJpegBuilder::sample(toolState);
    QVERIFY(writeFile(path("adb.jpg"), AdbCameraJpegBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("adb.jpg"), &info, 5));
    QCOMPARE(info.shotTime.toMSecsSinceEpoch(), recipe.shotMs);
    QCOMPARE(info.values[0], AdbCameraJpegBuilder::sampleTemp(639, 511));
    QCOMPARE(info.values[2], AdbCameraJpegBuilder::sampleTemp(320, 256));
    // Each index is checked both ways: those in present must hold a value and all others must be
    // absent. Averages are listed in present but not in checked, so only their existence is
    // tested.
    for (int i = 3; i < SImgInfo::ValueCount; ++i)
        QCOMPARE(SImgInfo::isAbsent(info.values[i]), !present.contains(i));
    for (int k = 0; k < checked.size(); ++k)
        QCOMPARE(info.values[checked[k]], expected[k]);
}

void TestMImgFileReader::adbChainChecked_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("hasTools");
    QTest::newRow("well formed") << 0 << true << true;
    QTest::newRow("block 3 one byte short of its length") << 1 << false << false;
    QTest::newRow("offset beyond the end") << 2 << false << false;
    QTest::newRow("negative offset") << 3 << false << false;
    QTest::newRow("block 2 negative length counts as 0") << 4 << true << true;
    QTest::newRow("JSON length beyond the end: temperatures only") << 5 << true << false;
    QTest::newRow("no JSON block") << 6 << true << false;
}

void TestMImgFileReader::adbChainChecked()
{
    QFETCH(int, variant);
    QFETCH(bool, readable);
    QFETCH(bool, hasTools);
    // The tool is P3, which is why the last check of the test looks at index 5.
    AdbCameraJpegBuilder::Recipe r = AdbCameraJpegBuilder::sample("S,0,300,240,320,250,3");
    switch (variant) {
    // Each case damages one thing in an otherwise good file. The variant numbers are those of the
    // table above.
    case 1: r.tempLengthOverride = AdbCameraJpegBuilder::TempLength - 1; break;
    case 2: r.useOffsetOverride = true; r.offsetOverride = 100000000; break;
    case 3: r.useOffsetOverride = true; r.offsetOverride = -8; break;
    // The block's bytes are removed as well, because a length counted as 0 means that the next
    // block follows at once. Left in place, they would be taken for the start of that block.
    case 4: r.useBlock2Length = true; r.block2Length = -5; r.block2.clear(); break;
    // Without its text the photo loses its tools but stays readable, unlike a fault in the
    // temperatures or in the offset.
    case 5: r.jsonLengthOverride = 5000; break;
    case 6: r.omitJsonBlock = true; break;
    default: break;
    }
    QVERIFY(writeFile(path("chain.jpg"), AdbCameraJpegBuilder::file(r)));
    SImgInfo info;
    // A marker to show that a refused file leaves the caller's record as it was.
    info.fileName = "untouched";
    QString message;
    QCOMPARE(MImgFileReader::readImageResults(path("chain.jpg"), &info, 5, &message), readable);
    if (!readable) {
        QCOMPARE(info.fileName, QString("untouched"));
        QVERIFY(!message.isEmpty());
        return;
    }
    QCOMPARE(info.values[0], AdbCameraJpegBuilder::sampleTemp(639, 511));
    QCOMPARE(!SImgInfo::isAbsent(info.values[5]), hasTools);
}

void TestMImgFileReader::typeWithoutLayoutIsAllAbsent()
{
    QVERIFY(writeFile(path("six.jpg"), QByteArray(5000, '\x11')));
    // For a type with no known layout the read succeeds without looking for temperatures, so even
    // the frame's three values are absent. The type is still recorded as given, -1 included.
    for (int type : {6, 11, -1}) {
        SImgInfo info;
        QVERIFY(MImgFileReader::readImageResults(path("six.jpg"), &info, type));
        QCOMPARE(info.devType, type);
        for (float v : info.values)
            QCOMPARE(v, SImgInfo::AbsentValue);
    }
}

void TestMImgFileReader::loadSkipsUnreadableFilesAndReportsThem()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    QVERIFY(writeFile(path("good.jpg"), RessikFileBuilder::file(recipe)));
    // right(5000) keeps the last 5000 bytes, far fewer than the 76,800 pixels of a 320 x 240 frame
    // need.
    QVERIFY(writeFile(path("short.jpg"), RessikFileBuilder::file(recipe).right(5000)));
    MImgManager store;
    QStringList failures;
    // Paths and types are matched by position, so the lists need the same length. A bad file is
    // skipped and the rest go on; the result counts only those added.
    const int added = loadImgInfos({path("good.jpg"), path("missing.jpg"), path("short.jpg")}, {0, 0, 0},
                                   store, &failures);
    QCOMPARE(added, 1);
    QCOMPARE(store.imgCount(), 1);
    QCOMPARE(failures.size(), 2);
    // Failures come in the order of the paths, and each text begins with the path it is about.
    QVERIFY(failures[0].startsWith(path("missing.jpg")));
    QVERIFY(failures[1].startsWith(path("short.jpg")));
    QCOMPARE(loadImgInfos({path("missing.jpg")}, {0}, store), 0);
    QString message;
    QVERIFY(!loadImgInfo(path("short.jpg"), 0, store, &message));
    QVERIFY(!message.isEmpty());
    // Neither failed call above may add an empty entry to the store.
    QCOMPARE(store.imgCount(), 1);
}

void TestMImgFileReader::constantFramesBeyondThePresets_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<float>("value");
    // The two values lie on either side of such limits. An extreme that starts from a fixed 1000
    // or -100 would never be replaced by them.
    for (float value : {1200.0f, -150.0f}) {
        const QByteArray v = QByteArray::number(double(value));
        QTest::newRow(("Ressik " + v).constData()) << 0 << value;
        QTest::newRow(("Tavelo " + v).constData()) << 3 << value;
        QTest::newRow(("Fiskel " + v).constData()) << 10 << value;
        QTest::newRow(("Obrano " + v).constData()) << 2 << value;
        QTest::newRow(("Lorvan " + v).constData()) << 7 << value;
    }
}

// A scene wholly hotter than 1000 or colder than -100 degrees has its own
// extremes, and its rectangle reads the scene's value.
void TestMImgFileReader::constantFramesBeyondThePresets()
{
    QFETCH(int, devType);
    QFETCH(float, value);
    const Frame flat = [value](int, int) { return value; };
    QByteArray bytes;
    if (devType == 0) {
        RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
        recipe.file.temperatures = frameOf(320, 240, flat);
        recipe.file.trailer.tools = {};
        // Any rectangle inside the frame will do, as every pixel has the same value. The expected
        // maximum, minimum and average are all that value.
        recipe.file.trailer.tools[0] = slot("R1", 100, 100, 200, 150);
        bytes = RessikFileBuilder::file(recipe);
    } else if (devType == 3 || devType == 10) {
        CameraFileBuilder::FileRecipe recipe;
        if (devType == 10) {
            recipe = FiskelFileBuilder::samplePhoto(10);
            recipe.temperatures = frameOf(192, 256, flat);
        } else {
            recipe.displayJpeg = "display";
            recipe.visibleMissing = true;
            recipe.temperatures = frameOf(320, 240, flat);
            recipe.raw = QVector<quint32>(320 * 240, 7);
            recipe.trailer = CameraFileBuilder::sampleTrailer("KivVorlen", false, false);
        }
        recipe.trailer.tools = {};
        recipe.trailer.tools[0] = slot("R1", 20, 30, 100, 80);
        bytes = CameraFileBuilder::file(recipe);
    } else if (devType == 2) {
        ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
        recipe.temperatures = frameOf(384, 288, flat);
        recipe.tools = {};
        recipe.tools[0] = {"R1", {100, 100, 200, 150}, ""};
        bytes = ObranoFileBuilder::file(recipe);
    } else {
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.temperatures = frameOf(LorvanFileBuilder::W, LorvanFileBuilder::H, flat);
        bytes = LorvanFileBuilder::file(recipe);
    }
    const QString file = path(QStringLiteral("flat%1.jpg").arg(devType));
    QVERIFY(writeFile(file, bytes));
    SImgInfo info;
    QString message;
    QVERIFY2(MImgFileReader::readImageResults(file, &info, devType, &message), qPrintable(message));
    QCOMPARE(info.values[0], value);
    QCOMPARE(info.values[1], value);
    QCOMPARE(info.values[2], value);
    // Type 7 takes its tool values from the text in the file, which this test leaves as the sample
    // has it, so they say nothing about the flat frame.
    if (devType != 7) {
        QCOMPARE(info.values[12], value);
        QCOMPARE(info.values[13], value);
        QCOMPARE(info.values[14], value);
    }
}

// The live page writes Fiskel photos without a visible picture (the shared
// missing-picture mark): they are read like any other.
void TestMImgFileReader::fiskelPhotoWithoutVisiblePicture()
{
    CameraFileBuilder::FileRecipe fiskel = FiskelFileBuilder::samplePhoto(9);
    fiskel.visibleMissing = true;
    fiskel.temperatures = frameOf(120, 160);
    QVERIFY(writeFile(path("novisible.jpg"), CameraFileBuilder::file(fiskel)));
    SImgInfo info;
    QString message;
    QVERIFY2(MImgFileReader::readImageResults(path("novisible.jpg"), &info, 9, &message), qPrintable(message));
    // The upright frame of 120 x 160 ends at (119, 159), so a wrong size or a swapped width and
    // height would give another maximum.
    QCOMPARE(info.values[0], gradient(119, 159));
}

// A NaN pixel inside a rectangle, a circle or on a line is no reading: the
// tool's average is that of its numbers, as the frame's extremes skip it.
void TestMImgFileReader::nanInsideAToolIsSkipped()
{
    const Frame withNaN = [](int x, int y) {
        // One pixel that lies in all three tools: inside the rectangle, at the centre of the
        // circle and in the middle of the line.
        return x == 60 && y == 50 ? std::numeric_limits<float>::quiet_NaN() : gradient(x, y);
    };
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.file.temperatures = frameOf(320, 240, withNaN);
    auto &tools = recipe.file.trailer.tools;
    tools = {};
    tools[0] = slot("R1", 100, 80, 40, 40);    // pixels (50, 40) .. (70, 60)
    tools[1] = slot("L1", 100, 100, 140, 100); // (50, 50) to (70, 50)
    tools[2] = slot("C1", 100, 80, 40, 40);
    QVERIFY(writeFile(path("nan.jpg"), RessikFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("nan.jpg"), &info, 0));
    Stats box;
    // Takes the 21 x 21 pixels without the NaN, so the average is over 440 values. Counting the
    // skipped pixel in the divisor would make it too low.
    for (int y = 40; y <= 60; ++y)
        for (int x = 50; x <= 70; ++x)
            if (!(x == 60 && y == 50))
                box.take(gradient(x, y));
    QCOMPARE(info.values[12], box.max);
    QCOMPARE(info.values[13], box.min);
    QVERIFY(qAbs(info.values[14] - box.avg()) < 1e-4f);
    // The averages of the line and of C1. A single NaN added to a sum turns the whole average into
    // NaN, which isfinite detects.
    for (int i : {11, 32}) {
        QVERIFY2(std::isfinite(info.values[i]), qPrintable(QString::number(i)));
        QVERIFY(!SImgInfo::isAbsent(info.values[i]));
    }
}

// The hottest pixel of a rectangle on its right edge counts, here and in
// the analysis windows alike (a rectangle covers the pixels on its edges).
void TestMImgFileReader::hottestPixelOnTheRectangleEdge()
{
    // Only one pixel is hot, and it lies on the last column of the rectangle. Leaving out the
    // right edge would give a maximum of 24.3.
    const Frame hotEdge = [](int x, int y) { return x == 150 && y == 90 ? 81.5f : 24.3f; };
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.file.temperatures = frameOf(320, 240, hotEdge);
    recipe.file.trailer.tools = {};
    recipe.file.trailer.tools[0] = slot("R1", 100, 100, 200, 150);   // pixels (50, 50) .. (150, 125)
    QVERIFY(writeFile(path("edge.jpg"), RessikFileBuilder::file(recipe)));
    SImgInfo info;
    QVERIFY(MImgFileReader::readImageResults(path("edge.jpg"), &info, 0));
    QCOMPARE(info.values[12], 81.5f);
    QCOMPARE(info.values[13], 24.3f);
}

void TestMImgFileReader::scanFrameAsAPlainScan_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("withNaN");
    // Six repeatable frames, from 48 x 36 up to 103 x 71 pixels. The last three have NaN pixels.
    for (int seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %d%s", seed, seed > 3 ? " with NaNs" : "") << seed << (seed > 3);
}

// Frame extremes and every rectangle's and ellipse's maximum, minimum and
// count what a scan of pixel after pixel in row order gives (a NaN never
// taken as an extreme), and its mean bit for bit the analysis windows'
// (TempToolCountUtil::temperatureCalculate over the same box), for boxes of
// every shape and place, also reaching past the frame.
void TestMImgFileReader::scanFrameAsAPlainScan()
{
    QFETCH(int, seed);
    QFETCH(bool, withNaN);
    // The fixed seed gives the same numbers in every run, so a failing row can be repeated. Adding
    // or moving a call to random changes all frames and boxes after it.
    QRandomGenerator random{quint32(seed)};
    const int w = 37 + seed * 11, h = 29 + seed * 7;
    QVector<float> frame(w * h);
    for (float &t : frame)
        t = float(-40.0 + random.bounded(440.0));
    if (withNaN) {
        // The places are drawn independently and may repeat, so there are at most 20 NaN pixels.
        for (int k = 0; k < 20; ++k)
            frame[random.bounded(w * h)] = std::numeric_limits<float>::quiet_NaN();
    }

    MImgToolResults results;
    for (int k = 0; k < 12; ++k) {
        // Boxes may start up to 20 pixels before the frame or up to 4 past its last index, w or h
        // counted in, so some are cut and some may miss it altogether. A width or height of 0 is
        // also possible and means a single column or row.
        const int x = random.bounded(-20, w + 5), y = random.bounded(-20, h + 5);
        const int bw = random.bounded(0, w), bh = random.bounded(0, h);
        SRectToolInfo r;
        r.x = x;
        r.y = y;
        r.width = bw;
        r.height = bh;
        results.rects.append(r);
        SCircleToolInfo c;
        c.setBox(x, y, bw, bh);
        results.circles.append(c);
    }
    // The copy must be made before scanFrame runs. It gives the plain scan the same starting
    // extremes and zero counts, without any of the results.
    MImgToolResults expected = results;
    MImgFileReader::scanFrame(frame.constData(), w, h, &results);

    // a NaN or infinite pixel is no reading of a tool
    const auto takeInto = [](SRectToolInfo &r, float t) {
        if (!std::isfinite(t))
            return;
        if (t > r.maxTemp)
            r.maxTemp = t;
        if (t < r.minTemp)
            r.minTemp = t;
        ++r.count;
    };
    // Compares the bits, because QCOMPARE on floats accepts small differences, and the point here
    // is that there are none.
    const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    float maxT = -std::numeric_limits<float>::infinity(), minT = std::numeric_limits<float>::infinity();
    for (float t : frame) {
        // A comparison with NaN is false, so a NaN changes neither extreme and needs no test of
        // its own.
        if (t > maxT)
            maxT = t;
        if (t < minT)
            minT = t;
    }
    QVERIFY(same(results.maxTemp, maxT));
    QVERIFY(same(results.minTemp, minT));
    for (int k = 0; k < expected.rects.size(); ++k) {
        SRectToolInfo &r = expected.rects[k];
        SCircleToolInfo &c = expected.circles[k];
        for (int py = qMax(0, r.y); py <= qMin(h - 1, r.y + r.height); ++py)
            for (int px = qMax(0, r.x); px <= qMin(w - 1, r.x + r.width); ++px) {
                takeInto(r, frame[py * w + px]);
                // The ellipse is scanned within its own bounding box, which is the same box as the
                // rectangle's, and contains() picks the pixels.
                if (c.contains(px, py))
                    takeInto(c, frame[py * w + px]);
            }
        const SRectToolInfo *pairs[][2] = {{&r, &results.rects[k]}, {&c, &results.circles[k]}};
        for (int i = 0; i < 2; ++i) {
            const SRectToolInfo *plain = pairs[i][0], *page = pairs[i][1];
            // For a box that misses the frame the count is 0, and the extremes must still be the
            // untouched starting values copied above.
            QCOMPARE(page->count, plain->count);
            QVERIFY(page->maxTemp == plain->maxTemp);
            QVERIFY(page->minTemp == plain->minTemp);
            SendTempToolResult window;
            // The kind is 3 for the rectangle and 2 for the ellipse, in step with the order in
            // pairs.
            TempToolCountUtil::temperatureCalculate(frame.constData(), w, h, i == 0 ? 3 : 2, 1, plain->box(), window);
            QCOMPARE(page->count, window.tempDatas.size());
            // With no pixel there is no mean to compare. Otherwise the bits must agree, so a
            // change to the order or precision of the sum in either place can make this fail.
            if (window.hasReading())
                QVERIFY(same(page->avgTemp, window.avgTemp));
        }
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMImgFileReader)
#include "tst_mimgfilereader.moc"
