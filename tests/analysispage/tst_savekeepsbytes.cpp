// A save without an edit, through the real main window and page 2, keeps
// every byte of the camera file except the few the format makes the save
// write anew. One row per family: a file built byte by byte with tools,
// difference pairs, notes, QR text, picture-in-picture and every stored
// field filled with values a camera writes, saved with the window's save
// button, and compared with what it was. The bytes each row lets change are
// listed with their reason, and each listed range is checked too, so a new
// change anywhere fails the row.

#include "analysispagedriver.h"
#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <alignsettingfile.h>
#include <analysiswindowbase.h>
#include <cf.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bytes a save may write anew: [from, from + length), counted from the end
// of the file when fromEnd, as the family's layout places its fields.
struct AllowedRange
{
    qint64 from = 0;
    qint64 length = 0;
    bool fromEnd = true;
    const char *rule = "";
};

using AllowedRanges = QVector<AllowedRange>;

// The shared trailer's parameter block lies 2,586 bytes before the end of
// the file (one more with the flag byte): 47 fields of 4 bytes, then six
// tool slots of 56 (name 12, rectangle 16, label rectangle 16, pair 12).
// Obrano's field block lies at E-2,490, its slots of 40 bytes at E-2,302.
AllowedRange fields(qint64 block, int first, int last, const char *rule)
{
    return {block - 4 * (first - 1), 4 * (last - first + 1), true, rule};
}

AllowedRange slotPart(qint64 block, int slot, int offset, int length, const char *rule)
{
    return {block - 188 - 56 * slot - offset, length, true, rule};
}

const char *const ImageModeRule = "field 2: the record's image mode, which field 38 sets on reading";
const char *const RangeRule = "fields 36-37: the frame's lowest and highest temperature from the colour-scale bar";
const char *const LabelRule = "label rectangle: the view's label box of the tool";
const char *const PointRule = "a point's rectangle: the bounding box of the view's point polygon";

// Each tool's label box and the point's box in the shared trailer's slots.
AllowedRanges toolBoxes(qint64 block, int tools, int pointSlot)
{
    AllowedRanges out;
    for (int i = 0; i < tools; ++i)
        out << slotPart(block, i, 28, 16, LabelRule);
    out << slotPart(block, pointSlot, 12, 16, PointRule);
    return out;
}

// The runs of differing bytes between two files of one size, as
// "[E-k, E-j)" (from the end) for reading in a failure.
struct Run
{
    qint64 begin = 0;
    qint64 end = 0;
};

QVector<Run> differingRuns(const QByteArray &a, const QByteArray &b)
{
    QVector<Run> runs;
    const qint64 n = qMin(a.size(), b.size());
    for (qint64 i = 0; i < n; ++i) {
        if (a.at(int(i)) == b.at(int(i)))
            continue;
        if (!runs.isEmpty() && runs.last().end == i)
            runs.last().end = i + 1;
        else
            runs.append({i, i + 1});
    }
    return runs;
}

QString describe(const QVector<Run> &runs, qint64 size)
{
    QStringList out;
    for (const Run &run : runs)
        out << QStringLiteral("[E-%1, E-%2) (%3 bytes)")
                   .arg(size - run.begin)
                   .arg(size - run.end)
                   .arg(run.end - run.begin);
    return out.join(QStringLiteral(", "));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A camera file and the length of the display picture at its front.
struct Fixture
{
    QByteArray bytes;
    int displayLength = 0;
};

Fixture taveloFile(const QByteArray &model, const QByteArray &irSize, int w, int h, bool meterLayout)
{
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3), 90);
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    recipe.raw = CameraFileBuilder::sampleRaw(w, h);
    recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, meterLayout);
    recipe.trailer.irSize = irSize;
    return {CameraFileBuilder::file(recipe), recipe.displayJpeg.size()};
}

Fixture ressikFile()
{
    const RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    return {RessikFileBuilder::file(recipe), recipe.file.displayJpeg.size()};
}

Fixture obranoFile()
{
    ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
    r.display = ObranoFileBuilder::bmp(64, 48);
    r.visibleBmp = ObranoFileBuilder::bmp(640, 480);
    r.visibleLength = r.visibleBmp.size();
    r.notes = QString::fromUtf8("Obrano 变压器 notes").toUtf8();
    r.qr = "https://example.invalid/asset/0917";
    return {ObranoFileBuilder::file(r), r.display.size()};
}

Fixture fiskelFile()
{
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    recipe.trailer.notes = QString::fromUtf8("Fiskel 阀门 notes").toUtf8();
    recipe.trailer.qr = "https://example.invalid/asset/1010";
    // every slot a tool of the four kinds, the pair in slot 0
    recipe.trailer.tools[0].pair = "L3&R2";
    recipe.trailer.tools[2] = {"L3", {10, 20, 200, 300}, {30, 40, 40, 16}, ""};
    recipe.trailer.tools[3] = {"C4", {60, 120, 40, 40}, {60, 100, 40, 16}, ""};
    return {CameraFileBuilder::file(recipe), recipe.displayJpeg.size()};
}

Fixture lorvanFile()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
    // a camera's record: tools with their figures, a pair, notes, QR text,
    // picture-in-picture with its frame
    recipe.json = QByteArray(R"({"diffInfos":[{"diffNameA":"P1","diffNameB":"R2"}],)"
                             R"("imgModelInfo":{"imgModelIndex":2,"pipGeo":{"x":40,"y":60,"width":120,"height":160},"pipTrans":35},)"
                             R"("isOnlyIrImg":false,"isOpenSuper":false,"isShowCenterTemp":true,"isShowMaxTemp":true,)"
                             R"("isShowMinTemp":false,"isShowPaletteFlag":true,"isShowTempValue":true,)"
                             R"("isoInfo":{"colorIndex":5,"imgMaxTemp":40.5,"imgMinTemp":18.25,"scaleIndex":1,"seekMax":0,"seekMin":0},)"
                             R"("note":"Lorvan 注释","qrcode":"lq-9",)"
                             R"("tempInfos":[{"avgTemp":27.5,"maxTemp":31.25,"minTemp":22.75,)"
                             R"("rect":{"polygon":[{"x":60,"y":80},{"x":70,"y":90}]},"toolIndex":1,"toolType":0},)"
                             R"({"avgTemp":26.5,"maxTemp":33.5,"minTemp":21.5,)"
                             R"("rect":{"polygon":[{"x":20,"y":30},{"x":120,"y":130}]},"toolIndex":2,"toolType":3}],)"
                             R"("viewTransform":{"m11":1,"m12":0,"m21":0,"m22":1}})");
    recipe.flags = 0x0E;
    return {LorvanFileBuilder::file(recipe), recipe.display.size() + recipe.json.size()};
}

// The main window on page 2 with one file added through the page's own
// add tile and file dialog.
struct PageSession
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    AnalysisWindowBase *analysis = nullptr;

    bool open(const QString &path)
    {
        window.resize(1366, 768);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.tabBar()->selectTabwidget(2);
        auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
        if (!page)
            return false;
        auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        dialogs.answerText(path);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->objModel()->index(0, 0)).center());
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        analysis = qobject_cast<AnalysisWindowBase *>(stack->currentWidget());
        return analysis != nullptr;
    }

    void clickSave()
    {
        auto *button = analysis->findChild<QAbstractButton *>(QStringLiteral("saveM"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

} // namespace

Q_DECLARE_METATYPE(AllowedRanges)
Q_DECLARE_METATYPE(Fixture)

class TestSaveKeepsBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWithoutEditKeepsBytes_data();
    void saveWithoutEditKeepsBytes();

private:
    QTemporaryDir m_home;
    int m_fileCount = 0;
};

void TestSaveKeepsBytes::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestSaveKeepsBytes::saveWithoutEditKeepsBytes_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<AllowedRanges>("allowed");

    const AllowedRanges shared{fields(2586, 2, 2, ImageModeRule), fields(2586, 36, 37, RangeRule)};
    QTest::newRow("Tavelo") << taveloFile("KivVestro", "256*192", 256, 192, false) << ".jpg"
                            << shared + toolBoxes(2586, 4, 0);
    QTest::newRow("Ressik") << ressikFile() << ".jpg" << shared + toolBoxes(2586, 4, 0);
    QTest::newRow("Fiskel") << fiskelFile() << ".jpg"
                            << AllowedRanges{fields(2587, 4, 4, "offset 12: written 0")} + toolBoxes(2587, 4, 0);
    QTest::newRow("Obrano") << obranoFile() << ".bmp"
                            << AllowedRanges{fields(2490, 4, 4, "offset 12: the image mode, which offset 148 sets on reading"),
                                             fields(2490, 6, 33, "offsets 20-131: written zero"),
                                             fields(2490, 34, 37, "offsets 132-147: the colour-scale bar's seek limits"),
                                             fields(2490, 38, 38, "offset 148: the image mode, fusion 5 read as 2"),
                                             fields(2490, 39, 42, "offsets 152-167: the frame the view shows, "
                                                                  "the default one outside picture-in-picture"),
                                             fields(2490, 43, 44, "offsets 168-175: the window's fusion distance "
                                                                  "and value, which reading does not apply")};
    // the JSON text, its length at the end, the palette table, the gray
    // image and the tail's flags
    QTest::newRow("Lorvan") << lorvanFile() << ".jpg"
                            << AllowedRanges{{4, 4, true, "the JSON text's length"},
                                             {384616, 544, true, "parameter block: palette table, unit, mode, figures"},
                                             {307272, 76800, true, "the gray image from the worker"},
                                             {8, 4, true, "tail flags from the record"}};
}

void TestSaveKeepsBytes::saveWithoutEditKeepsBytes()
{
    QFETCH(Fixture, fixture);
    const QByteArray bytes = fixture.bytes;
    const int displayLength = fixture.displayLength;
    QFETCH(QString, suffix);
    QFETCH(AllowedRanges, allowed);

    const QString folder = m_home.filePath(QStringLiteral("album/S%1").arg(++m_fileCount));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/IMG_20240107_101010") + suffix;
    QVERIFY(writeBytes(path, bytes));

    // an old time on the file, so that a save that writes is seen
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime));
    }
    PageSession s;
    QVERIFY(s.open(path));
    auto *tools = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(tools);
    QTRY_VERIFY(tools->count() > 0);
    // the save writes the picture the view shows
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    QTRY_VERIFY(!view->getBgImg().isNull());
    s.clickSave();
    QVERIFY2(QFileInfo(path).lastModified().date().year() > 2020, "the save wrote nothing");
    const QByteArray saved = readBytes(path);

    // The display picture at the front is the picture the window shows,
    // written anew by every save; the rest is compared from the end of the
    // file, where every layout places its fields.
    QVERIFY(saved.size() > bytes.size() - displayLength);
    const QByteArray savedDisplay = saved.left(saved.size() - (bytes.size() - displayLength));
    QVERIFY2(!QImage::fromData(savedDisplay).isNull(), "the saved display picture is no picture");
    const QByteArray before = bytes.mid(displayLength);
    const QByteArray after = saved.mid(savedDisplay.size());
    QCOMPARE(after.size(), before.size());

    const QVector<Run> runs = differingRuns(before, after);
    qInfo().noquote() << QTest::currentDataTag() << "after the display picture," << before.size() << "bytes:"
                      << describe(runs, before.size());

    // every differing byte lies in a listed range
    QVector<Run> outside;
    for (const Run &run : runs)
        for (qint64 i = run.begin; i < run.end; ++i) {
            bool listed = false;
            for (const AllowedRange &range : allowed) {
                const qint64 from = range.fromEnd ? before.size() - range.from : range.from;
                listed = listed || (i >= from && i < from + range.length);
            }
            if (listed)
                continue;
            if (!outside.isEmpty() && outside.last().end == i)
                outside.last().end = i + 1;
            else
                outside.append({i, i + 1});
        }
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("bytes changed by a save without an edit: ")
                                           + describe(outside, before.size())));
}

QTEST_MAIN(TestSaveKeepsBytes)
#include "tst_savekeepsbytes.moc"
