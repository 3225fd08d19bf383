// One figure per tool: a camera file opened on page 2 shows in its window's
// tool list and readouts (the rows and texts its reports take) the same
// figures that the multi-image page reads from the file and writes into its
// table and CSV report, for the cases where they used to part: a circle's
// rim and the corners of an odd box, a circle partly off the picture, two
// slots of one name, a line at an exact half, NaN or infinite pixels, in
// every unit.

#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgcsvreport.h"
#include "multiimage/mimgreports.h"
#include "multiimage/simginfo.h"
#include "trywait.h"

#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "pagefigures.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <analysiswindowfamilies.h>
#include <analysiswindowregistry.h>
#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <kivcatalogue.h>
#include <reportdata.h>
#include <reportexporter.h>
#include <scripteddialogprovider.h>
#include <toolpanelcontroller.h>
#include <toolresults.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using KivCatalogue::DeviceInfo;
using KivCatalogue::FileReader;
using namespace PageFigures;

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Hot
{
    int x, y;
    float t;
};

// A Ressik photo (type 0, 320 x 240, scene 640 x 480: a slot's scene unit
// is half a pixel) at 20 degrees with the hot pixels and the tool slots given.
QByteArray ressikFile(const QVector<Hot> &hot, const QVector<CameraFileBuilder::ToolSlotRecipe> &tools)
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.transform = {};
    recipe.file.temperatures.fill(20.0f);
    for (const Hot &h : hot)
        recipe.file.temperatures[h.y * 320 + h.x] = h.t;
    recipe.file.trailer.tools = {};
    for (int i = 0; i < tools.size(); ++i)
        recipe.file.trailer.tools[size_t(i)] = tools.at(i);
    return RessikFileBuilder::file(recipe);
}

// An Obrano picture (384 x 288, scene 640 x 480: 5 scene units are 3 pixels)
// likewise.
QByteArray obranoFile(const QVector<Hot> &hot, const QVector<ObranoFileBuilder::Slot> &tools)
{
    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    recipe.temperatures.fill(20.0f);
    for (const Hot &h : hot)
        recipe.temperatures[h.y * 384 + h.x] = h.t;
    recipe.tools = {};
    for (int i = 0; i < tools.size(); ++i)
        recipe.tools[size_t(i)] = tools.at(i);
    return ObranoFileBuilder::file(recipe);
}

CameraFileBuilder::ToolSlotRecipe slot(const QByteArray &name, qint32 a, qint32 b, qint32 c, qint32 d)
{
    CameraFileBuilder::ToolSlotRecipe s;
    s.name = name;
    s.rect = {a, b, c, d};
    return s;
}

// The multi-image page's figure in the same words: "--" when the page has
// no value for it (a NaN or an infinity stored there reads as itself).
QString pageText(float value)
{
    return SImgInfo::isAbsent(value) ? QStringLiteral("--") : QString::number(value, 'f', 1);
}

// The fields of the one image's line of the multi-image page's CSV report
// (every field is followed by a comma); empty unless it holds one image.
QStringList csvFields(MImgAnalysisWidget &pageThree)
{
    const QList<QByteArray> lines = MImgCsvReport::bytes(pageThree.reportSources()).split('\n');
    if (lines.size() != 3 || !lines.at(2).isEmpty())
        return {};
    QStringList fields = QString::fromUtf8(lines.at(1)).split(QLatin1Char(','));
    fields.removeLast();
    return fields;
}

// What the window's report prints for its tools and readouts: the rows and
// texts the PDF and Word writers take.
ReportData reportOf(AnalysisWindowBase *window)
{
    ReportData data;
    ReportExporter::fillResults(&data, window->toolPanel()->results(), window->toolPanel()->tempUnit());
    return data;
}

// A stored value mapped to a frame pixel as the page reads slots: rounded,
// halves upward.
int toPixel(double sceneValue, int scene, int frame)
{
    return int(std::floor(sceneValue / scene * frame + 0.5));
}

// Whether the circle of the pixel box [x0, x1] x [y0, y1] covers (x, y):
// the ellipse inscribed in the box, its rim included.
bool ellipseCovers(int x0, int y0, int x1, int y1, int x, int y)
{
    if (x < x0 || x > x1 || y < y0 || y > y1 || x1 == x0 || y1 == y0)
        return false;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    const double a = (x1 - x0) / 2.0, b = (y1 - y0) / 2.0;
    return (x - cx) * (x - cx) / (a * a) + (y - cy) * (y - cy) / (b * b) <= 1.0;
}

// The figures of a tool's pixels by the rules stated in this test, as a
// camera stores them with a tool of its record: NaN and infinite pixels
// are no reading.
struct Figures
{
    float max = -kInf;
    float min = kInf;
    double sum = 0.0;
    int count = 0;

    void take(float t)
    {
        if (!std::isfinite(t))
            return;
        max = std::max(max, t);
        min = std::min(min, t);
        sum += double(t);
        ++count;
    }
};

// A Lorvan record's tool for a slot of the test (scene units of the model's
// analysis scene: a line's two ends, any other tool's box), with the
// figures of the pixels it covers; a tool without any reading stores null
// figures, as a JSON writer stores a value that is no number.
QJsonObject lorvanTool(const DeviceInfo &info, const QVector<float> &temps, const CameraFileBuilder::ToolSlotRecipe &slot)
{
    const int w = info.irW, h = info.irH, W = info.screenW, H = info.screenH;
    const char kind = slot.name.at(0);
    const std::array<qint32, 4> &r = slot.rect;
    const QPointF a(r[0], r[1]);
    const QPointF b = kind == 'L' ? QPointF(r[2], r[3]) : QPointF(r[0] + r[2], r[1] + r[3]);
    const int x0 = toPixel(a.x(), W, w), y0 = toPixel(a.y(), H, h);
    const int x1 = toPixel(b.x(), W, w), y1 = toPixel(b.y(), H, h);
    Figures f;
    const auto take = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            f.take(temps[y * w + x]);
    };
    int type = 0;
    switch (kind) {
    case 'P':
        take(toPixel((a.x() + b.x()) / 2, W, w), toPixel((a.y() + b.y()) / 2, H, h));
        break;
    case 'L':
        // the lines of this test are level
        type = 1;
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
            take(x, y0);
        break;
    default:
        type = kind == 'R' ? 3 : 2;
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
                if (type == 3 || ellipseCovers(x0, y0, x1, y1, x, y))
                    take(x, y);
        break;
    }
    QJsonObject tool;
    tool.insert(QStringLiteral("toolType"), type);
    tool.insert(QStringLiteral("toolIndex"), slot.name.mid(1).toInt());
    const QJsonArray polygon{QJsonObject{{QStringLiteral("x"), a.x()}, {QStringLiteral("y"), a.y()}},
                             QJsonObject{{QStringLiteral("x"), b.x()}, {QStringLiteral("y"), b.y()}}};
    tool.insert(QStringLiteral("rect"), QJsonObject{{QStringLiteral("polygon"), polygon}});
    const bool reading = f.count > 0;
    tool.insert(QStringLiteral("maxTemp"), reading ? QJsonValue(double(f.max)) : QJsonValue());
    tool.insert(QStringLiteral("minTemp"), reading ? QJsonValue(double(f.min)) : QJsonValue());
    tool.insert(QStringLiteral("avgTemp"), reading ? QJsonValue(double(float(f.sum / f.count))) : QJsonValue());
    return tool;
}

// One photo of a catalogue model at 20 degrees with the given pixels and
// tool slots (scene units of the model's analysis scene), built from the
// format tables by the family's builder (a Lorvan record carries the tools
// with their figures); empty for a reader this test does not build.
QByteArray modelPhoto(const DeviceInfo &info, const QVector<Hot> &hot,
                      const QVector<CameraFileBuilder::ToolSlotRecipe> &tools, bool distinct = false)
{
    const int w = info.irW;
    QVector<float> temps(info.irW * info.irH, 20.0f);
    // every pixel its own value (to two decimals): a tool's maximum,
    // minimum and mean then tell which pixels it covers
    if (distinct) {
        for (int i = 0; i < temps.size(); ++i)
            temps[i] = 20.0f + float((i * 7919) % 100003) / 100.0f;
    }
    for (const Hot &h : hot)
        temps[h.y * w + h.x] = h.t;
    switch (info.reader) {
    case FileReader::RessikJpeg: {
        RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(info.type);
        recipe.transform = {};
        recipe.file.temperatures = temps;
        recipe.file.trailer.tools = {};
        for (int i = 0; i < tools.size(); ++i)
            recipe.file.trailer.tools[size_t(i)] = tools.at(i);
        return RessikFileBuilder::file(recipe);
    }
    case FileReader::RadiometricJpeg: {
        CameraFileBuilder::FileRecipe recipe;
        recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
        recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(info.vimgW, info.vimgH, 3), 90);
        recipe.temperatures = temps;
        recipe.raw = CameraFileBuilder::sampleRaw(info.irW, info.irH);
        recipe.trailer = CameraFileBuilder::sampleTrailer(info.fileName, false, info.analysis.meterList);
        recipe.trailer.irSize = QByteArray::number(info.irW) + '*' + QByteArray::number(info.irH);
        recipe.trailer.tools = {};
        for (int i = 0; i < tools.size(); ++i)
            recipe.trailer.tools[size_t(i)] = tools.at(i);
        return CameraFileBuilder::file(recipe);
    }
    case FileReader::FiskelJpeg: {
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(info.type);
        recipe.temperatures = temps;
        recipe.trailer.tools = {};
        for (int i = 0; i < tools.size(); ++i)
            recipe.trailer.tools[size_t(i)] = tools.at(i);
        return CameraFileBuilder::file(recipe);
    }
    case FileReader::ObranoBmp: {
        ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
        recipe.model = info.fileName;
        recipe.temperatures = temps;
        recipe.tools = {};
        for (int i = 0; i < tools.size(); ++i)
            recipe.tools[size_t(i)] = {tools.at(i).name, tools.at(i).rect, {}};
        return ObranoFileBuilder::file(recipe);
    }
    case FileReader::LorvanJson: {
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.model = info.fileName;
        recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(info.vimgW, info.vimgH, 5), 85);
        recipe.temperatures = temps;
        QJsonArray record;
        for (const CameraFileBuilder::ToolSlotRecipe &tool : tools)
            record.append(lorvanTool(info, temps, tool));
        recipe.json = QJsonDocument(QJsonObject{{QStringLiteral("tempInfos"), record}}).toJson(QJsonDocument::Compact);
        return LorvanFileBuilder::file(recipe);
    }
    default:
        return QByteArray();
    }
}

QString photoName(const DeviceInfo &info)
{
    return QStringLiteral("IMG_%1.%2").arg(info.type).arg(info.reader == FileReader::ObranoBmp ? "bmp" : "jpg");
}

} // namespace

class TestOneFigure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowReportsAndPageThreeAgree_data();
    void windowReportsAndPageThreeAgree();
    void everyModelAndToolKind_data();
    void everyModelAndToolKind();
    void videoReadoutsHaveNoValueInEveryUnit_data();
    void videoReadoutsHaveNoValueInEveryUnit();

private:
    QTemporaryDir m_home;
};

void TestOneFigure::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_folderPath(m_home.path());
    KitClock::setTimeScale(0.0);
}

void TestOneFigure::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    gMImgManager.resetAll();
}

void TestOneFigure::windowReportsAndPageThreeAgree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("tool");        // empty: the frame's readouts
    QTest::addColumn<int>("pageIndex");       // the page's value of the tool's (or frame's) maximum
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("avgText");     // empty: not compared (points, the frame)

    // Box of pixels (50, 50) .. (70, 70), centre (60, 60), radius 10: the
    // circle touches the box's left edge at (50, 60).
    QTest::newRow("Ressik C1, hot pixel on the rim at the box edge")
        << "rim.jpg" << ressikFile({{50, 60, 500.0f}}, {slot("C1", 100, 100, 40, 40)}) << 0 << "C1"
        << SImgInfo::circleIndex(1) << "500.0" << QString();
    // Box (50, 50) .. (61, 61), centre (55.5, 55.5), radius 5.5: (50, 55)
    // lies 5.5 and 0.5 off the centre, just outside the circle (it used to
    // count on page 3, whose distances were cut to whole pixels).
    QTest::newRow("Ressik C1, odd box, hot pixel just outside")
        << "odd.jpg" << ressikFile({{50, 55, 500.0f}}, {slot("C1", 100, 100, 22, 22)}) << 0 << "C1"
        << SImgInfo::circleIndex(1) << "20.0" << "20.0";
    // Box (60, 60) .. (120, 120), centre (90, 90), radius 30: the rim
    // touches the box's left edge at (60, 90).
    QTest::newRow("Obrano C1, hot pixel on the rim at the box edge")
        << "IR_rim.bmp" << obranoFile({{60, 90, 500.0f}}, {{"C1", {100, 100, 100, 100}, {}}}) << 2 << "C1"
        << SImgInfo::circleIndex(1) << "500.0" << QString();
    // Two slots named R1: the first is R1 everywhere.
    QTest::newRow("Ressik, two slots named R1")
        << "twice.jpg"
        << ressikFile({{155, 105, 90.0f}}, {slot("R1", 100, 100, 20, 20), slot("R1", 300, 200, 20, 20)}) << 0
        << "R1" << SImgInfo::rectIndex(1) << "20.0" << "20.0";
    QTest::newRow("Obrano, two slots named R1")
        << "IR_twice.bmp"
        << obranoFile({{190, 130, 90.0f}}, {{"R1", {100, 100, 50, 50}, {}}, {"R1", {300, 200, 50, 50}, {}}}) << 2
        << "R1" << SImgInfo::rectIndex(1) << "20.0" << "20.0";
    // Pixels (100, 51) to (102, 50): the middle step is an exact half; the
    // windows' line takes (101, 50), so the hot (101, 51) is not on it.
    QTest::newRow("Ressik L1 at an exact half")
        << "half.jpg" << ressikFile({{101, 51, 90.0f}, {100, 51, 30.0f}}, {slot("L1", 200, 102, 204, 100)}) << 0
        << "L1" << SImgInfo::LineIndex << "30.0" << "23.3";
    // An infinite pixel is no reading of the frame nor of a rectangle on it.
    QTest::newRow("Ressik, +inf pixel in the frame and in R1")
        << "inf.jpg"
        << ressikFile({{60, 60, kInf}, {55, 55, 25.0f}, {10, 10, 30.0f}}, {slot("R1", 100, 100, 20, 20)}) << 0
        << "R1" << SImgInfo::rectIndex(1) << "25.0" << QString();
    QTest::newRow("Ressik frame maximum beside a +inf pixel")
        << "infframe.jpg" << ressikFile({{60, 60, kInf}, {10, 10, 30.0f}}, {}) << 0 << QString() << 0
        << "30.0" << QString();
    QTest::newRow("Ressik frame minimum beside a -inf pixel")
        << "minusinf.jpg" << ressikFile({{60, 60, -kInf}, {10, 10, 5.0f}}, {}) << 0 << QString() << 1
        << "5.0" << QString();
    // A point on a NaN or -inf pixel has no reading.
    QTest::newRow("Ressik P1 on a NaN pixel")
        << "nan.jpg"
        << ressikFile({{100, 80, std::numeric_limits<float>::quiet_NaN()}}, {slot("P1", 187, 147, 26, 26)}) << 0
        << "P1" << SImgInfo::pointIndex(1) << "--" << QString();
    QTest::newRow("Ressik P1 on a -inf pixel")
        << "minus.jpg" << ressikFile({{100, 80, -kInf}}, {slot("P1", 187, 147, 26, 26)}) << 0 << "P1"
        << SImgInfo::pointIndex(1) << "--" << QString();
}

void TestOneFigure::windowReportsAndPageThreeAgree()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, devType);
    QFETCH(QString, tool);
    QFETCH(int, pageIndex);
    QFETCH(QString, maxText);
    QFETCH(QString, avgText);
    const QString path = m_home.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    // page 3 reads the file itself
    SImgInfo info;
    QString message;
    QVERIFY2(MImgFileReader::readImageResults(path, &info, devType, &message), qPrintable(message));
    QCOMPARE(pageText(info.values[size_t(pageIndex)]), maxText);
    if (!avgText.isEmpty())
        QCOMPARE(pageText(info.values[size_t(pageIndex + 2)]), avgText);

    // page 2 opens it in its family's window
    ScriptedDialogProvider dialogs;
    AnalysisWidget page;
    page.show();
    page.addImgItem(path);
    QCOMPARE(page.objectCount(), 1);
    QVERIFY(page.objectRecord(0)->window);
    AnalysisWindowBase *window = page.objectRecord(0)->window->window();
    QVERIFY(window);
    const ToolPanelController::Parts &parts = window->toolPanel()->parts();
    if (tool.isEmpty()) {
        // the readouts the report copies
        QLabel *label = pageIndex == 0 ? parts.maxLabel : parts.minLabel;
        TV_TRY_COMPARE(label->text(), maxText + CU::tempUnitSymbol(TEMP_UNIT_C));
        const ReportData report = reportOf(window);
        QCOMPARE(pageIndex == 0 ? report.maxText : report.minText, label->text());
        QCOMPARE(dialogs.questions().size(), 0);
        return;
    }
    // the view holds the file's one tool of that name, and nothing under
    // another name (a repeated slot is not renumbered)
    GraphicsView *view = window->findChild<GraphicsView *>();
    QVERIFY(view);
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    QCOMPARE(tools.size(), 1);
    QCOMPARE(tools.at(0).toolName, tool);
    // the tool rows the report copies
    TV_TRY_VERIFY(window->toolPanel()->readings().contains(tool));
    const QVector<ToolItemInfo> rows = reportOf(window).tools;
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).name, tool);
    TV_TRY_COMPARE(reportOf(window).tools.at(0).maxText, maxText);
    QCOMPARE(shownRow(window, tool).maxText, maxText);
    if (!avgText.isEmpty()) {
        QCOMPARE(reportOf(window).tools.at(0).avgText, avgText);
        QCOMPARE(shownRow(window, tool).avgText, avgText);
    }
    QCOMPARE(dialogs.questions().size(), 0);
}

void TestOneFigure::everyModelAndToolKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("tool");        // empty: the frame's readouts
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<int>("extremeIndex");    // the frame's maximum (0) or minimum (1) also compared; -1 none

    // every model of every registered family, as the catalogue describes it
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    QVector<const DeviceInfo *> infos;
    for (const QString &family : registry.families()) {
        for (int type : registry.devTypes(family)) {
            const DeviceInfo *info = KivCatalogue::deviceInfo(type);
            QVERIFY2(info, qPrintable(QStringLiteral("%1: type %2 has no catalogue row").arg(family).arg(type)));
            QVERIFY2(!modelPhoto(*info, {}, {}).isEmpty(),
                     qPrintable(QStringLiteral("%1: no photo of type %2").arg(family).arg(type)));
            infos.append(info);
        }
    }
    QVERIFY(!infos.isEmpty());
    for (const DeviceInfo *each : qAsConst(infos)) {
        const DeviceInfo &info = *each;
        const int w = info.irW, h = info.irH, W = info.screenW, H = info.screenH;
        const QString model = QString::fromLatin1(info.fileName);
        const QString name = photoName(info);
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1 (type %2): %3").arg(model).arg(info.type).arg(QLatin1String(what))));
        };

        // A circle with a hot pixel at the left end of its middle row: on
        // the rim exactly or just off it, by the model's scale.
        const std::array<qint32, 4> c1 = W == 640 && H == 480 ? std::array<qint32, 4>{300, 40, 101, 83}
                                                             : std::array<qint32, 4>{W * 15 / 32, H / 12, W / 6, H / 6};
        const int x0 = toPixel(c1[0], W, w), y0 = toPixel(c1[1], H, h);
        const int x1 = toPixel(c1[0] + c1[2], W, w), y1 = toPixel(c1[1] + c1[3], H, h);
        const int rimY = (y0 + y1) / 2;
        row("C1, hot pixel at its rim") << name << modelPhoto(info, {{x0, rimY, 500.0f}}, {slot("C1", c1[0], c1[1], c1[2], c1[3])})
                                        << info.type << "C1" << SImgInfo::circleIndex(1)
                                        << (ellipseCovers(x0, y0, x1, y1, x0, rimY) ? "500.0" : "20.0") << -1;

        // A circle whose right half lies off the picture covers the pixels
        // of its whole ellipse on the picture: the top one of the last
        // column lies outside an ellipse fitted into the part on the picture.
        const std::array<qint32, 4> c2{W - W / 8, H / 4, W / 4, H / 4};
        const int ox0 = toPixel(c2[0], W, w), oy0 = toPixel(c2[1], H, h);
        const int ox1 = toPixel(c2[0] + c2[2], W, w), oy1 = toPixel(c2[1] + c2[3], H, h);
        int topY = oy0;
        while (topY <= oy1 && !ellipseCovers(ox0, oy0, ox1, oy1, w - 1, topY))
            ++topY;
        row("C2 partly off the picture") << name << modelPhoto(info, {{w - 1, topY, 500.0f}}, {slot("C2", c2[0], c2[1], c2[2], c2[3])})
                                         << info.type << "C2" << SImgInfo::circleIndex(2) << "500.0" << -1;

        // The same circles over a frame whose pixels all differ: the same
        // pixels everywhere, not only the one hot pixel.
        row("C1 over distinct pixels") << name << modelPhoto(info, {}, {slot("C1", c1[0], c1[1], c1[2], c1[3])}, true)
                                       << info.type << "C1" << SImgInfo::circleIndex(1) << QString() << -1;
        row("C2 partly off the picture over distinct pixels")
            << name << modelPhoto(info, {}, {slot("C2", c2[0], c2[1], c2[2], c2[3])}, true) << info.type << "C2"
            << SImgInfo::circleIndex(2) << QString() << -1;

        // A rectangle over a +inf pixel and a hot one: the infinity is no
        // reading.
        const int rx = w / 4, ry = h / 4;
        row("R1 over a +inf pixel") << name
                                    << modelPhoto(info, {{rx + 2, ry + 2, kInf}, {rx + 3, ry + 3, 90.0f}},
                                                  {slot("R1", rx * W / w, ry * H / h, 8 * W / w, 8 * H / h)})
                                    << info.type << "R1" << SImgInfo::rectIndex(1) << "90.0" << -1;

        // The same with its box stored from the lower right corner: the
        // box is the same.
        row("R2 stored from its lower right corner")
            << name
            << modelPhoto(info, {{rx + 3, ry + 3, 90.0f}},
                          {slot("R2", (rx + 8) * W / w, (ry + 8) * H / h, -8 * W / w, -8 * H / h)})
            << info.type << "R2" << SImgInfo::rectIndex(2) << "90.0" << -1;

        // A horizontal line through a hot pixel.
        // (the Obrano slot of a line holds its first end and the offset to
        // the second, the others both ends)
        const qint32 lys = H / 2 + 8, lx1 = W / 4, lx2 = 3 * W / 4;
        const int ly = toPixel(lys, H, h);
        const bool lineEndIsSize = info.reader == FileReader::ObranoBmp;
        row("L1 through a hot pixel") << name
                                      << modelPhoto(info, {{toPixel(W / 2, W, w), ly, 70.0f}},
                                                    {lineEndIsSize ? slot("L1", lx1, lys, lx2 - lx1, 0)
                                                                   : slot("L1", lx1, lys, lx2, lys)})
                                      << info.type << "L1" << SImgInfo::LineIndex << "70.0" << -1;

        // A point on a -inf pixel has no reading.
        const int px = w / 3, py = h / 3;
        row("P1 on a -inf pixel") << name
                                  << modelPhoto(info, {{px, py, -kInf}}, {slot("P1", px * W / w - 13, py * H / h - 13, 26, 26)})
                                  << info.type << "P1" << SImgInfo::pointIndex(1) << "--" << -1;

        // The frame's hot and cold spot beside a +inf and a -inf pixel.
        row("hot spot beside +inf and -inf pixels")
            << name << modelPhoto(info, {{5, 5, kInf}, {6, 6, -kInf}, {w - 3, h - 3, 114.5f}, {3, h - 3, 4.5f}}, {})
            << info.type << QString() << 0 << "114.5" << 1;
    }
}

void TestOneFigure::everyModelAndToolKind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, devType);
    QFETCH(QString, tool);
    QFETCH(int, pageIndex);
    QFETCH(QString, maxText);
    QFETCH(int, extremeIndex);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    SImgInfo info;
    QString message;
    QVERIFY2(MImgFileReader::readImageResults(path, &info, devType, &message), qPrintable(message));
    // without a figure of its own the row compares the page's
    if (maxText.isEmpty())
        maxText = pageText(info.values[size_t(pageIndex)]);
    QCOMPARE(pageText(info.values[size_t(pageIndex)]), maxText);

    ScriptedDialogProvider dialogs;
    AnalysisWidget page;
    page.show();
    page.addImgItem(path);
    QCOMPARE(page.objectCount(), 1);
    QVERIFY(page.objectRecord(0)->window);
    AnalysisWindowBase *window = page.objectRecord(0)->window->window();
    QVERIFY(window);
    const ToolPanelController::Parts &parts = window->toolPanel()->parts();
    if (tool.isEmpty())
        TV_TRY_COMPARE(parts.maxLabel->text(), readoutText(info.values[0], TEMP_UNIT_C));
    else
        TV_TRY_VERIFY(window->toolPanel()->readings().contains(tool));

    // page 3 through its own page: the table its CSV report writes
    MImgAnalysisWidget pageThree;
    pageThree.addImageFiles({path}, MImgAnalysisWidget::MaxImageCount);
    QCOMPARE(gMImgManager.imgCount(), 1);
    QVERIFY(gMImgManager.imgInfoList(0)->first()->values == info.values);

    // the page's value of each figure, in the window's words and in the
    // CSV report's, in every unit
    for (const QString &unitText : {QStringLiteral("℃"), QStringLiteral("℉"), QStringLiteral("K")}) {
        CF::SRTE_UnitTemp(unitText);
        emit page.updateSettingParm();
        pageThree.updateSettingParm();
        const sw_temp_units unit = CU::TempuintStrToEnum(unitText);
        TV_TRY_COMPARE(window->toolPanel()->tempUnit(), unit);
        const QStringList csv = csvFields(pageThree);
        QCOMPARE(csv.size(), 4 + SImgInfo::ValueCount);
        const auto inCsv = [&](int index) {
            const float v = info.values[size_t(index)];
            QCOMPARE(csv.at(4 + index), SImgInfo::isAbsent(v) ? QStringLiteral("--")
                                                              : QString::number(CU::TempconverC2Fk(v, unit), 'f', 2));
        };
        const ReportData report = reportOf(window);
        if (tool.isEmpty()) {
            TV_TRY_COMPARE(parts.maxLabel->text(), readoutText(info.values[0], unit));
            QCOMPARE(parts.minLabel->text(), readoutText(info.values[1], unit));
            QCOMPARE(parts.centreLabel->text(), readoutText(info.values[2], unit));
            QCOMPARE(report.maxText, parts.maxLabel->text());
            QCOMPARE(report.minText, parts.minLabel->text());
            QCOMPARE(report.centreText, parts.centreLabel->text());
            for (int index : {0, 1, 2})
                inCsv(index);
            if (QTest::currentTestFailed())
                return;
            continue;
        }
        // a point's one figure stands in all three columns of its row
        const bool point = pageIndex == SImgInfo::pointIndex(1);
        const QString maxFigure = figureText(info.values[size_t(pageIndex)], unit);
        const QString minFigure = point ? maxFigure : figureText(info.values[size_t(pageIndex + 1)], unit);
        const QString avgFigure = point ? maxFigure : figureText(info.values[size_t(pageIndex + 2)], unit);
        TV_TRY_COMPARE(shownRow(window, tool).maxText, maxFigure);
        QCOMPARE(shownRow(window, tool).minText, minFigure);
        QCOMPARE(shownRow(window, tool).avgText, avgFigure);
        const QVector<ToolItemInfo> rows = reportOf(window).tools;
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).name, tool);
        QCOMPARE(rows.at(0).maxText, maxFigure);
        QCOMPARE(rows.at(0).minText, minFigure);
        QCOMPARE(rows.at(0).avgText, avgFigure);
        for (int index = pageIndex; index < pageIndex + (point ? 1 : 3); ++index)
            inCsv(index);
        if (QTest::currentTestFailed())
            return;
    }
    Q_UNUSED(extremeIndex)
    QCOMPARE(dialogs.questions().size(), 0);
}

void TestOneFigure::videoReadoutsHaveNoValueInEveryUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    CameraFileBuilder::TrailerRecipe trailer;
    trailer.model = "KivVestro";
    trailer.irSize = "256*192";
    QTest::newRow("Tavelo REC_0001.avi")
        << QStringLiteral("REC_0001.avi")
        << QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(2048, '\x5a') + CameraFileBuilder::trailer(trailer);
    QTest::newRow("Fiskel KivBelvo_clip.mp4") << QStringLiteral("KivBelvo_clip.mp4") << FiskelFileBuilder::sampleVideo(9, 4096);
}

// A video carries no temperatures: its centre, hot and cold spot readouts
// have no value, "--" in the window and its report, whatever the unit.
void TestOneFigure::videoReadoutsHaveNoValueInEveryUnit()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    ScriptedDialogProvider dialogs;
    AnalysisWidget page;
    page.show();
    page.addImgItem(path);
    QCOMPARE(page.objectCount(), 1);
    QVERIFY(page.objectRecord(0)->window);
    AnalysisWindowBase *window = page.objectRecord(0)->window->window();
    QVERIFY(window);
    QCOMPARE(window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    const ToolPanelController::Parts &parts = window->toolPanel()->parts();
    for (const QString &unit : {QStringLiteral("℉"), QStringLiteral("K"), QStringLiteral("℃")}) {
        CF::SRTE_UnitTemp(unit);
        emit page.updateSettingParm();
        TV_TRY_COMPARE(window->toolPanel()->tempUnit(), CU::TempuintStrToEnum(unit));
        for (QLabel *label : {parts.centreLabel, parts.maxLabel, parts.minLabel})
            QCOMPARE(label->text(), QStringLiteral("--"));
        const ReportData report = reportOf(window);
        QCOMPARE(report.centreText, QStringLiteral("--"));
        QCOMPARE(report.maxText, QStringLiteral("--"));
        QCOMPARE(report.minText, QStringLiteral("--"));
    }
}

QTEST_MAIN(TestOneFigure)
#include "tst_onefigure.moc"
