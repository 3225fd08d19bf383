#include "temptoolcountutil.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

enum { Point = 0, Line = 1, Circle = 2, Rectangle = 3, Region = 4 };

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A w x h frame whose pixel (x, y) holds 100 * y + x, so every pixel's
// value names it.
std::vector<float> numberedFrame(int w, int h)
{
    std::vector<float> frame(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame[std::size_t(y) * w + x] = float(100 * y + x);
    return frame;
}

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

using Pixels = QVector<QPoint>;

Pixels pixelsOf(const SendTempToolResult &r)
{
    Pixels pixels;
    for (const STempDataStruct &d : r.tempDatas)
        pixels << QPoint(d.x, d.y);
    return pixels;
}

SendTempToolResult measure(const std::vector<float> &frame, int w, int h, int type, const QPolygonF &polygon)
{
    SendTempToolResult r; // the callers' presets are the defaults
    TempToolCountUtil::temperatureCalculate(frame.data(), w, h, type, 7, polygon, r);
    return r;
}

// The figures alone (no pixel list) are the full measurement's, bit for
// bit, with its pixel count.
void verifyFiguresAlone(const float *frame, int w, int h, int type, const QPolygonF &polygon,
                        const SendTempToolResult &full)
{
    SendTempToolResult r;
    const int count = TempToolCountUtil::temperatureFigures(frame, w, h, type, 7, polygon, r);
    QCOMPARE(count, full.tempDatas.size());
    QCOMPARE(r.tempDatas.size(), 0);
    QCOMPARE(r.toolType, type);
    QCOMPARE(r.toolIndex, 7);
    QCOMPARE(r.maxPos, full.maxPos);
    QCOMPARE(r.minPos, full.minPos);
    auto bits = [](float v) {
        quint32 b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    QCOMPARE(bits(r.maxTemp), bits(full.maxTemp));
    QCOMPARE(bits(r.minTemp), bits(full.minTemp));
    QCOMPARE(bits(r.avgTemp), bits(full.avgTemp));
}

void verifyNoReading(const SendTempToolResult &r)
{
    QCOMPARE(r.hasReading(), false);
    QCOMPARE(r.tempDatas.size(), 0);
    QCOMPARE(r.maxPos, QPoint(-1, -1));
    QCOMPARE(r.minPos, QPoint(-1, -1));
    QCOMPARE(r.maxTemp, -100.0f);
    QCOMPARE(r.minTemp, 1000.0f);
    QCOMPARE(r.avgTemp, 0.0f);
}

// The ellipse rule evaluated for every pixel of the frame: an oracle for the
// row-span computation of the library.
Pixels ellipsePixelsByDefinition(const QPolygonF &polygon, int w, int h)
{
    const QRectF box = polygon.boundingRect();
    const double a2 = box.width() * box.width() / 4.0;
    const double b2 = box.height() * box.height() / 4.0;
    const QPointF c = box.center();
    Pixels pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!(x >= box.left() && x <= box.right() && y >= box.top() && y <= box.bottom()))
                continue;
            const double dx = x - c.x();
            const double dy = y - c.y();
            if (dx * dx / a2 + dy * dy / b2 <= 1.0)
                pixels << QPoint(x, y);
        }
    }
    return pixels;
}

// Rectangles and circles scanned pixel by pixel in row order, the plain way:
// the reference for the library's row-span and block arithmetic.
SendTempToolResult referenceScan(const std::vector<float> &frame, int w, int h, int type,
                                 const QPolygonF &polygon)
{
    SendTempToolResult r;
    r.toolType = type;
    const QRectF box = polygon.boundingRect();
    const double a2 = box.width() * box.width() / 4.0;
    const double b2 = box.height() * box.height() / 4.0;
    const QPointF c = box.center();
    double sum = 0.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // a rectangle and a circle's box cover the pixels on their edges
            if (!(x >= box.left() && x <= box.right() && y >= box.top() && y <= box.bottom()))
                continue;
            if (type == Circle) {
                const double dx = x - c.x();
                const double dy = y - c.y();
                if (dx * dx / a2 + dy * dy / b2 > 1.0)
                    continue;
            }
            const float v = frame[std::size_t(y) * w + x];
            if (!std::isfinite(v))
                continue;
            if (r.tempDatas.isEmpty() || v > r.maxTemp) {
                r.maxTemp = v;
                r.maxPos = QPoint(x, y);
            }
            if (r.tempDatas.isEmpty() || v < r.minTemp) {
                r.minTemp = v;
                r.minPos = QPoint(x, y);
            }
            sum += v;
            r.tempDatas.append(STempDataStruct{x, y, v});
        }
    }
    if (!r.tempDatas.isEmpty())
        r.avgTemp = float(sum / r.tempDatas.size());
    return r;
}

} // namespace

class TestTempToolCountUtil : public QObject
{
    Q_OBJECT

private slots:
    void pixelsOfEachTool_data();
    void pixelsOfEachTool();
    void statisticsOfTheCoveredPixels();
    void pointReading();
    void circleMatchesTheEllipseRule_data();
    void circleMatchesTheEllipseRule();
    void tiesKeepTheFirstPixel();
    void matchesAPlainScanOnAnIrregularFrame_data();
    void matchesAPlainScanOnAnIrregularFrame();
    void readingsBelowThePresetsAreFound();
    void constantFramesBeyondThePresets_data();
    void constantFramesBeyondThePresets();
    void nanAndInfinitePixelsAreSkipped();
    void toolsWithoutPixelsKeepNoReading_data();
    void toolsWithoutPixelsKeepNoReading();
    void staleResultIsReplaced();
    void hugeLineIsClippedToTheFrame();
    void allToolsAppendOneResultEach();
};

void TestTempToolCountUtil::pixelsOfEachTool_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<Pixels>("pixels");

    // Frame 8 x 6.
    QTest::newRow("point") << int(Point) << poly({{3, 2}}) << Pixels{{3, 2}};
    QTest::newRow("point rounds to the nearest pixel") << int(Point) << poly({{2.6, 1.4}}) << Pixels{{3, 1}};
    QTest::newRow("horizontal line") << int(Line) << poly({{1, 1}, {4, 1}})
                                     << Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    QTest::newRow("line visited from start to end") << int(Line) << poly({{4, 1}, {2, 1}})
                                                    << Pixels{{4, 1}, {3, 1}, {2, 1}};
    // Longer axis y: one pixel per row, x = 1 + round(k / 4).
    QTest::newRow("steep line rounds the other coordinate") << int(Line) << poly({{1, 0}, {2, 4}})
                                                            << Pixels{{1, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4}};
    QTest::newRow("diagonal line") << int(Line) << poly({{0, 0}, {3, 3}})
                                   << Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("joint counts once") << int(Line) << poly({{0, 0}, {2, 0}, {2, 2}})
                                       << Pixels{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    QTest::newRow("zero-length line is its pixel") << int(Line) << poly({{5, 5}, {5, 5}}) << Pixels{{5, 5}};
    QTest::newRow("line leaving the frame") << int(Line) << poly({{5, 3}, {11, 3}})
                                            << Pixels{{5, 3}, {6, 3}, {7, 3}};
    QTest::newRow("line entering the frame") << int(Line) << poly({{-3, 0}, {1, 4}})
                                             << Pixels{{0, 3}, {1, 4}};
    const Pixels box14x13{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2},
                          {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    QTest::newRow("rectangle: the box with its edges") << int(Rectangle) << poly({{1, 1}, {4, 3}}) << box14x13;
    QTest::newRow("rectangle from any two corners") << int(Rectangle) << poly({{4, 1}, {1, 3}}) << box14x13;
    QTest::newRow("rectangle with fractional corners") << int(Rectangle) << poly({{0.5, 0.5}, {2.5, 2.5}})
                                                       << Pixels{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    QTest::newRow("region counts like a rectangle") << int(Region) << poly({{1, 1}, {4, 3}}) << box14x13;
    QTest::newRow("rectangle over the frame edge") << int(Rectangle) << poly({{5, 3}, {20, 20}})
        << Pixels{{5, 3}, {6, 3}, {7, 3}, {5, 4}, {6, 4}, {7, 4}, {5, 5}, {6, 5}, {7, 5}};
    QTest::newRow("zero-size rectangle is its pixel") << int(Rectangle) << poly({{3, 3}, {3, 3}})
                                                      << Pixels{{3, 3}};
    QTest::newRow("zero-width rectangle is a column") << int(Rectangle) << poly({{3, 0}, {3, 2}})
                                                     << Pixels{{3, 0}, {3, 1}, {3, 2}};
    // Box (0,0)-(4,4): centre (2,2), a = b = 2. Every inner pixel is in,
    // and so are the four where the circle touches the box's edges, as a
    // rectangle covers its edges.
    QTest::newRow("circle: inside the box and the ellipse") << int(Circle) << poly({{0, 0}, {4, 4}})
        << Pixels{{2, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2},
                  {1, 3}, {2, 3}, {3, 3}, {2, 4}};
    // Box (0,0)-(8,6): centre (4,3), a^2 = 16, b^2 = 9. Rows 1 and 5 lose
    // their end columns: (1 - 4)^2 / 16 + (1 - 3)^2 / 9 > 1; the circle
    // touches the box's edges at (4, 0) and (0, 3) (and at (8, 3) and (4, 6),
    // outside the 8 x 6 frame).
    QTest::newRow("circle cuts the box corners") << int(Circle) << poly({{0, 0}, {8, 6}})
        << Pixels{{4, 0},
                  {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                  {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2},
                  {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
                  {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4},
                  {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}};
}

void TestTempToolCountUtil::pixelsOfEachTool()
{
    QFETCH(int, type);
    QFETCH(QPolygonF, polygon);
    QFETCH(Pixels, pixels);

    const auto frame = numberedFrame(8, 6);
    const SendTempToolResult r = measure(frame, 8, 6, type, polygon);
    QCOMPARE(pixelsOf(r), pixels);
    for (const STempDataStruct &d : r.tempDatas)
        QCOMPARE(d.temp, float(100 * d.y + d.x));
    QCOMPARE(r.toolType, type);
    QCOMPARE(r.toolIndex, 7);
    verifyFiguresAlone(frame.data(), 8, 6, type, polygon, r);
}

void TestTempToolCountUtil::statisticsOfTheCoveredPixels()
{
    const auto frame = numberedFrame(8, 6);
    // Pixels x 1..6, y 1..4 of the numbered frame, edges included: the
    // hottest pixel lies on the bottom-right corner, the coldest on the
    // top-left one.
    const SendTempToolResult r = measure(frame, 8, 6, Rectangle, poly({{1, 1}, {6, 4}}));
    QCOMPARE(r.tempDatas.size(), 24);
    QCOMPARE(r.maxTemp, 406.0f);
    QCOMPARE(r.maxPos, QPoint(6, 4));
    QCOMPARE(r.minTemp, 101.0f);
    QCOMPARE(r.minPos, QPoint(1, 1));
    QCOMPARE(r.avgTemp, 253.5f);
}

void TestTempToolCountUtil::pointReading()
{
    const auto frame = numberedFrame(8, 6);
    const SendTempToolResult r = measure(frame, 8, 6, Point, poly({{6, 4}}));
    QCOMPARE(r.hasReading(), true);
    QCOMPARE(r.tempDatas.size(), 1);
    QCOMPARE(r.maxTemp, 406.0f);
    QCOMPARE(r.maxPos, QPoint(6, 4));
    QCOMPARE(r.minTemp, 406.0f);
    QCOMPARE(r.avgTemp, 406.0f);
}

void TestTempToolCountUtil::circleMatchesTheEllipseRule_data()
{
    QTest::addColumn<QPolygonF>("polygon");

    QTest::newRow("round") << poly({{2, 2}, {22, 22}});
    QTest::newRow("flat ellipse") << poly({{1, 10}, {39, 16}});
    QTest::newRow("tall ellipse") << poly({{10, 0}, {13, 29}});
    QTest::newRow("odd sizes") << poly({{3, 4}, {18, 11}});
    QTest::newRow("fractional box") << poly({{2.3, 1.7}, {17.9, 12.2}});
    QTest::newRow("half-pixel box") << poly({{0.5, 0.5}, {9.5, 6.5}});
    QTest::newRow("larger than the frame") << poly({{-15, -10}, {55, 40}});
    QTest::newRow("partly off the frame") << poly({{30, 20}, {60, 50}});
    QTest::newRow("thin") << poly({{5, 5}, {30, 7}});
    QTest::newRow("tiny") << poly({{4, 4}, {6, 6}});
}

void TestTempToolCountUtil::circleMatchesTheEllipseRule()
{
    QFETCH(QPolygonF, polygon);
    const int w = 40;
    const int h = 30;
    const auto frame = numberedFrame(w, h);
    const SendTempToolResult r = measure(frame, w, h, Circle, polygon);
    QCOMPARE(pixelsOf(r), ellipsePixelsByDefinition(polygon, w, h));
}

void TestTempToolCountUtil::tiesKeepTheFirstPixel()
{
    std::vector<float> frame(8 * 6, 21.5f);
    frame[3 * 8 + 4] = 30.0f; // a later equal maximum
    frame[2 * 8 + 3] = 30.0f; // the first maximum in row order
    frame[4 * 8 + 2] = 10.0f;
    frame[4 * 8 + 5] = 10.0f;
    const SendTempToolResult r = measure(frame, 8, 6, Rectangle, poly({{0, 0}, {7, 5}}));
    QCOMPARE(r.maxPos, QPoint(3, 2));
    QCOMPARE(r.minPos, QPoint(2, 4));

    // Along a line the first is the one nearer its start.
    const SendTempToolResult back = measure(frame, 8, 6, Line, poly({{6, 4}, {1, 4}}));
    QCOMPARE(back.minPos, QPoint(5, 4));
}

void TestTempToolCountUtil::matchesAPlainScanOnAnIrregularFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPolygonF>("polygon");

    // Boxes starting at every column offset, so runs of pixels begin and
    // end at every position of the library's blocks.
    for (int left = -1; left <= 4; ++left) {
        const QByteArray name = "rectangle from column " + QByteArray::number(left + 1);
        QTest::newRow(name.constData()) << int(Rectangle) << poly({{double(left), 2}, {double(left + 30), 20}});
    }
    QTest::newRow("whole frame") << int(Rectangle) << poly({{-1, -1}, {37, 23}});
    QTest::newRow("narrow rectangle") << int(Rectangle) << poly({{10, 0}, {14, 22}});
    QTest::newRow("circle") << int(Circle) << poly({{3, 1}, {34, 21}});
    QTest::newRow("circle over the edges") << int(Circle) << poly({{-8, -5}, {30, 27}});
    QTest::newRow("small circle") << int(Circle) << poly({{20.5, 7.5}, {27.5, 15.5}});
}

void TestTempToolCountUtil::matchesAPlainScanOnAnIrregularFrame()
{
    QFETCH(int, type);
    QFETCH(QPolygonF, polygon);

    // An odd width, eight temperature levels (so extremes tie often), about
    // one NaN in nine and some infinities.
    const int w = 37;
    const int h = 23;
    std::vector<float> frame(std::size_t(w) * h);
    quint32 seed = 2024;
    for (float &v : frame) {
        seed = seed * 1664525u + 1013904223u;
        const quint32 r = seed >> 16;
        if (r % 9 == 0)
            v = kNaN;
        else if (r % 97 == 1)
            v = (r & 1) ? kInf : -kInf;
        else
            v = -20.0f + 7.5f * float(r % 8);
    }

    const SendTempToolResult expected = referenceScan(frame, w, h, type, polygon);
    const SendTempToolResult r = measure(frame, w, h, type, polygon);
    QVERIFY(expected.hasReading());
    QCOMPARE(r.tempDatas.size(), expected.tempDatas.size());
    for (int i = 0; i < r.tempDatas.size(); ++i) {
        const STempDataStruct &a = r.tempDatas.at(i);
        const STempDataStruct &b = expected.tempDatas.at(i);
        QVERIFY2(a.x == b.x && a.y == b.y && a.temp == b.temp, qPrintable(QString::number(i)));
    }
    QCOMPARE(r.maxTemp, expected.maxTemp);
    QCOMPARE(r.maxPos, expected.maxPos);
    QCOMPARE(r.minTemp, expected.minTemp);
    QCOMPARE(r.minPos, expected.minPos);
    QVERIFY(qAbs(r.avgTemp - expected.avgTemp) < 1e-4f);
    verifyFiguresAlone(frame.data(), w, h, type, polygon, r);
}

void TestTempToolCountUtil::readingsBelowThePresetsAreFound()
{
    // Colder than the -100 preset of the maximum and hotter than the 1000
    // preset of the minimum: the statistics come from the pixels alone.
    std::vector<float> cold(4 * 4, -150.0f);
    cold[5] = -120.0f;
    SendTempToolResult r = measure(cold, 4, 4, Rectangle, poly({{0, 0}, {3, 3}}));
    QCOMPARE(r.maxTemp, -120.0f);
    QCOMPARE(r.maxPos, QPoint(1, 1));
    QCOMPARE(r.minTemp, -150.0f);

    std::vector<float> hot(4 * 4, 1500.0f);
    r = measure(hot, 4, 4, Point, poly({{2, 2}}));
    QCOMPARE(r.minTemp, 1500.0f);
    QCOMPARE(r.minPos, QPoint(2, 2));
}

void TestTempToolCountUtil::constantFramesBeyondThePresets_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("1200 degrees") << 1200.0f;
    QTest::newRow("-150 degrees") << -150.0f;
}

// Every kind of tool on a frame hotter than 1000 or colder than -100
// degrees reads the frame's value, not a start value.
void TestTempToolCountUtil::constantFramesBeyondThePresets()
{
    QFETCH(float, value);
    const std::vector<float> frame(8 * 6, value);
    const QVector<QPair<int, QPolygonF>> tools{{Point, poly({{3, 3}})},
                                              {Line, poly({{0, 0}, {7, 5}})},
                                              {Rectangle, poly({{1, 1}, {6, 4}})},
                                              {Circle, poly({{0, 0}, {7, 5}})}};
    for (const auto &tool : tools) {
        const SendTempToolResult r = measure(frame, 8, 6, tool.first, tool.second);
        QVERIFY(r.hasReading());
        QCOMPARE(r.maxTemp, value);
        QCOMPARE(r.minTemp, value);
        QCOMPARE(r.avgTemp, value);
    }
}

void TestTempToolCountUtil::nanAndInfinitePixelsAreSkipped()
{
    auto frame = numberedFrame(8, 6);
    frame[2 * 8 + 2] = kNaN;
    frame[2 * 8 + 3] = kInf;
    frame[3 * 8 + 2] = -kInf;
    // Pixels x 2..3, y 2..3: only (3, 3) = 303 is a number.
    SendTempToolResult r = measure(frame, 8, 6, Rectangle, poly({{2, 2}, {3, 3}}));
    QCOMPARE(pixelsOf(r), (Pixels{{3, 3}}));
    QCOMPARE(r.maxTemp, 303.0f);
    QCOMPARE(r.minTemp, 303.0f);
    QCOMPARE(r.avgTemp, 303.0f);

    // Tools covering nothing but NaN have no reading.
    verifyNoReading(measure(frame, 8, 6, Point, poly({{2, 2}})));
    verifyNoReading(measure(frame, 8, 6, Line, poly({{2, 2}, {3, 2}})));

    // A frame that is all NaN.
    const std::vector<float> nanFrame(8 * 6, kNaN);
    verifyNoReading(measure(nanFrame, 8, 6, Circle, poly({{0, 0}, {7, 5}})));
}

void TestTempToolCountUtil::toolsWithoutPixelsKeepNoReading_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<bool>("nullFrame");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");

    const bool frame = false;
    QTest::newRow("point off the frame") << int(Point) << poly({{8, 2}}) << frame << 8 << 6;
    QTest::newRow("point at negative coordinates") << int(Point) << poly({{-1, 2}}) << frame << 8 << 6;
    QTest::newRow("line off the frame") << int(Line) << poly({{-5, -1}, {20, -1}}) << frame << 8 << 6;
    QTest::newRow("rectangle between pixels") << int(Rectangle) << poly({{2.2, 1.2}, {2.8, 4.8}}) << frame << 8 << 6;
    QTest::newRow("zero-height circle") << int(Circle) << poly({{1, 3}, {6, 3}}) << frame << 8 << 6;
    QTest::newRow("zero-size circle") << int(Circle) << poly({{3, 3}, {3, 3}}) << frame << 8 << 6;
    QTest::newRow("rectangle off the frame") << int(Rectangle) << poly({{10, 10}, {20, 20}}) << frame << 8 << 6;
    QTest::newRow("single-point rectangle off the frame") << int(Rectangle) << poly({{9, 3}}) << frame << 8 << 6;
    QTest::newRow("empty polygon") << int(Line) << QPolygonF() << frame << 8 << 6;
    QTest::newRow("NaN coordinate") << int(Rectangle) << poly({{0, 0}, {qQNaN(), 5}}) << frame << 8 << 6;
    QTest::newRow("infinite coordinate") << int(Line) << poly({{0, 0}, {qInf(), 5}}) << frame << 8 << 6;
    QTest::newRow("unknown tool type") << 9 << poly({{1, 1}, {5, 5}}) << frame << 8 << 6;
    QTest::newRow("null frame") << int(Rectangle) << poly({{0, 0}, {7, 5}}) << true << 8 << 6;
    QTest::newRow("zero width") << int(Rectangle) << poly({{0, 0}, {7, 5}}) << frame << 0 << 6;
    QTest::newRow("negative height") << int(Point) << poly({{1, 1}}) << frame << 8 << -6;
}

void TestTempToolCountUtil::toolsWithoutPixelsKeepNoReading()
{
    QFETCH(int, type);
    QFETCH(QPolygonF, polygon);
    QFETCH(bool, nullFrame);
    QFETCH(int, w);
    QFETCH(int, h);

    const auto frame = numberedFrame(8, 6);
    SendTempToolResult r;
    TempToolCountUtil::temperatureCalculate(nullFrame ? nullptr : frame.data(), w, h, type, 3, polygon, r);
    verifyNoReading(r);
    QCOMPARE(r.toolType, type);
    QCOMPARE(r.toolIndex, 3);
    SendTempToolResult figures;
    QCOMPARE(TempToolCountUtil::temperatureFigures(nullFrame ? nullptr : frame.data(), w, h, type, 3, polygon,
                                                   figures),
             0);
    verifyNoReading(figures);
}

void TestTempToolCountUtil::staleResultIsReplaced()
{
    const auto frame = numberedFrame(8, 6);
    SendTempToolResult r = measure(frame, 8, 6, Rectangle, poly({{0, 0}, {7, 5}}));
    QVERIFY(r.hasReading());
    // Reused for a tool that covers nothing: no pixels are left behind.
    TempToolCountUtil::temperatureCalculate(frame.data(), 8, 6, Rectangle, 1, poly({{10, 10}, {20, 20}}), r);
    QCOMPARE(r.hasReading(), false);
}

void TestTempToolCountUtil::hugeLineIsClippedToTheFrame()
{
    const auto frame = numberedFrame(8, 6);
    const SendTempToolResult r = measure(frame, 8, 6, Line, poly({{-1.0e9, 2}, {1.0e9, 2}}));
    QCOMPARE(pixelsOf(r), (Pixels{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));
    verifyNoReading(measure(frame, 8, 6, Line, poly({{0, 0}, {5.0e9, 2}})));
}

void TestTempToolCountUtil::allToolsAppendOneResultEach()
{
    const auto frame = numberedFrame(8, 6);
    QVector<SendTempToolInfo> tools(3);
    tools[0].toolType = Circle;
    tools[0].toolIndex = 2;
    tools[0].polygon = poly({{0, 0}, {4, 4}});
    tools[1].toolType = Rectangle;
    tools[1].toolIndex = 5;
    tools[1].polygon = poly({{20, 20}, {30, 30}}); // off the frame
    tools[2].toolType = Point;
    tools[2].toolIndex = 1;
    tools[2].polygon = poly({{7, 5}});

    QVector<SendTempToolResult> results(1); // appended to, not replaced
    TempToolCountUtil::allTemperatureCalculate(frame.data(), 8, 6, tools, results);
    QCOMPARE(results.size(), 4);

    QCOMPARE(results[1].toolType, int(Circle));
    QCOMPARE(results[1].toolIndex, 2);
    QCOMPARE(results[1].tempDatas.size(), 13);   // the box (0,0)-(4,4): 9 inner pixels and 4 on its edges
    QCOMPARE(results[1].avgTemp, 202.0f);

    QCOMPARE(results[2].toolType, int(Rectangle));
    QCOMPARE(results[2].toolIndex, 5);
    verifyNoReading(results[2]);

    QCOMPARE(results[3].toolType, int(Point));
    QCOMPARE(results[3].toolIndex, 1);
    QCOMPARE(results[3].maxTemp, 507.0f);
}

QTEST_GUILESS_MAIN(TestTempToolCountUtil)
#include "tst_temptoolcountutil.moc"
