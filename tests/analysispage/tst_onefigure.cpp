// One figure per tool: a camera file opened on page 2 shows in its window's
// tool list and readouts (the rows and texts its reports take) the same
// figures that the multi-image page reads from the file, for the cases where
// the two used to part: a circle's rim and the corners of an odd box, two
// slots of one name, a line at an exact half, and NaN or infinite pixels.

#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/simginfo.h"

#include "camerafilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <reportexporter.h>
#include <scripteddialogprovider.h>
#include <toolpanelcontroller.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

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

// The window's text of a figure: one decimal, "--" without a number.
QString text(float celsius)
{
    return std::isfinite(celsius) ? QString::number(celsius, 'f', 1) : QStringLiteral("--");
}

// The multi-image page's figure in the same words: "--" when the page has
// no value for it (a NaN or an infinity stored there reads as itself).
QString pageText(float value)
{
    return SImgInfo::isAbsent(value) ? QStringLiteral("--") : QString::number(value, 'f', 1);
}

} // namespace

class TestOneFigure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowReportsAndPageThreeAgree_data();
    void windowReportsAndPageThreeAgree();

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
        QTRY_COMPARE(label->text(), maxText + CU::tempUnitSymbol(TEMP_UNIT_C));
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
    QTRY_VERIFY(window->toolPanel()->readings().contains(tool));
    const QVector<ToolItemInfo> rows = ReportExporter::listRows(parts.toolList);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).name, tool);
    QTRY_COMPARE(ReportExporter::listRows(parts.toolList).at(0).maxText, maxText);
    if (!avgText.isEmpty())
        QCOMPARE(ReportExporter::listRows(parts.toolList).at(0).avgText, avgText);
    QCOMPARE(dialogs.questions().size(), 0);
}

QTEST_MAIN(TestOneFigure)
#include "tst_onefigure.moc"
