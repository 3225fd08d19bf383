// A save without an edit, through the real main window and page 2, keeps
// every byte of the camera file except the few the format makes the save
// write anew. Rows for every registered family: a file built byte by byte with tools,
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
#include "multiimage/mimgfilereader.h"
#include "multiimage/simginfo.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "analysiswindowfamilies.h"
#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "modelphoto.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <alignsettingfile.h>
#include <analysiswindowbase.h>
#include <analysiswindowfamilies.h>
#include <analysiswindowregistry.h>
#include <cf.h>
#include <algorithm>
#include <cmath>
#include <graphicsview.h>
#include <kitclock.h>
#include <kivcatalogue.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>
#include <limits>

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

// Fiskel: fields and bytes its photos write as zero and never read.
AllowedRanges fiskelWrittenRanges()
{
    AllowedRanges fiskel{fields(2587, 4, 4, "offset 12: written 0"),
                         fields(2587, 5, 37, "offsets 16-147: written 0"),
                         fields(2587, 43, 43, "offset 168: written 0"),
                         fields(2587, 45, 47, "offsets 176-187: written 0"),
                         {4063 - 476, 12, true, "notes bytes 476-487: zero when written, not read"},
                         {4063 - 521, 955, true, "notes bytes 521-1,475: zero"},
                         {4, 4, true, "voice flag: written 0"}};
    for (int slot = 0; slot < 6; ++slot)
        fiskel << AllowedRange{2399 - 56 * slot - 44, 12, true, "tool slot bytes 44-55: zero when written, not read"};
    return fiskel;
}

const char *const ImageModeRule = "field 2: the record's image mode, which field 38 sets on reading";
const char *const RangeRule = "fields 36-37: the frame's lowest and highest temperature from the colour-scale bar";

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

// A change to a sample's trailer before its bytes are made.
using TrailerEdit = std::function<void(CameraFileBuilder::TrailerRecipe &)>;

Fixture taveloFile(const QByteArray &model, const QByteArray &irSize, int w, int h, bool meterLayout,
                   const TrailerEdit &edit = {})
{
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3), 90);
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    recipe.raw = CameraFileBuilder::sampleRaw(w, h);
    recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, meterLayout);
    recipe.trailer.irSize = irSize;
    if (edit)
        edit(recipe.trailer);
    return {CameraFileBuilder::file(recipe), recipe.displayJpeg.size()};
}

Fixture ressikFile(const TrailerEdit &edit = {})
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    if (edit)
        edit(recipe.file.trailer);
    return {RessikFileBuilder::file(recipe), recipe.file.displayJpeg.size()};
}

// Parameter block fields (numbered from 1) of a trailer recipe.
void setField(CameraFileBuilder::TrailerRecipe &t, int number, quint32 value)
{
    t.params[number - 1] = value;
}

// The image mode in fields 2 and 38 and the frame in fields 39-42.
TrailerEdit modeAndFrame(quint32 mode, const QRect &frame)
{
    return [mode, frame](CameraFileBuilder::TrailerRecipe &t) {
        setField(t, 2, mode);
        setField(t, 38, mode);
        setField(t, 39, quint32(frame.x()));
        setField(t, 40, quint32(frame.y()));
        setField(t, 41, quint32(frame.width()));
        setField(t, 42, quint32(frame.height()));
    };
}

quint32 floatBits(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return bits;
}

// The sample (image mode 5, fusion distance 1.5, fusion value 0.65) with
// the image mode at offset 148 and the stored bits of the fusion distance
// and value (offsets 168, 172) given.
Fixture obranoFile(quint32 imageMode = 5, quint32 distanceBits = floatBits(1.5f),
                   quint32 fusionBits = floatBits(0.65f))
{
    ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
    r.fields[37] = imageMode;
    r.fields[42] = distanceBits;
    r.fields[43] = fusionBits;
    r.display = ObranoFileBuilder::bmp(64, 48);
    r.visibleBmp = ObranoFileBuilder::bmp(640, 480);
    r.visibleLength = r.visibleBmp.size();
    r.notes = QString::fromUtf8("Obrano 变压器 notes").toUtf8();
    r.qr = "https://example.invalid/asset/0917";
    return {ObranoFileBuilder::file(r), r.display.size()};
}

// The Obrano sample with what another camera's firmware leaves in the
// fields a save writes anew (the file parameters at offsets 176-187, notes
// bytes 484-495) and a transform that moves (dx, dy not 0).
Fixture obranoLeftovers()
{
    ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
    r.display = ObranoFileBuilder::bmp(64, 48);
    r.fields[44] = 0xC1u;
    r.fields[45] = 0xC2u;
    r.fields[46] = floatBits(0.75f);
    r.transform = {0.0f, -1.0f, 1.0f, 0.0f, 7.5f, -2.25f};
    QByteArray bytes = ObranoFileBuilder::file(r);
    // notes block at E-667,518
    CameraFileBuilder::put(bytes, bytes.size() - 667518 + 484, QByteArray::fromHex("d1d2d3d4d5d6d7d8d9dadbdc"));
    return {bytes, r.display.size()};
}

Fixture fiskelFile(const std::function<void(CameraFileBuilder::FileRecipe &)> &edit = {})
{
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    recipe.trailer.notes = QString::fromUtf8("Fiskel 阀门 notes").toUtf8();
    recipe.trailer.qr = "https://example.invalid/asset/1010";
    // every slot a tool of the four kinds, a leftover text in slot 0's last
    // twelve bytes (which the family's photos do not use)
    recipe.trailer.tools[0].pair = "L3&R2";
    recipe.trailer.tools[2] = {"L3", {10, 20, 200, 300}, {30, 40, 40, 16}, ""};
    recipe.trailer.tools[3] = {"C4", {60, 120, 40, 40}, {60, 100, 40, 16}, ""};
    if (edit)
        edit(recipe);
    return {CameraFileBuilder::file(recipe), recipe.displayJpeg.size()};
}

Fixture lorvanFile()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
    // a camera's record: tools with their figures, a pair, notes, QR text,
    // picture-in-picture with its frame
    recipe.json = QByteArray(R"({"diffInfos":[{"diffNameA":"P1","diffNameB":"R2"}],)"
                             R"("imgModelInfo":{"imgModel":3,"pipGeo":{"h":160,"w":120,"x":40,"y":60},"pipTrans":35},)"
                             R"("isOnlyIrImg":false,"isOpenSuper":false,"isShowCenter":true,"isShowMax":true,)"
                             R"("isShowMin":false,"isShowPalette":true,"isShowValue":true,)"
                             R"("isoInfo":{"colorIndex":5,"imgMaxTemp":40.5,"imgMinTemp":18.25,"scaleIndex":1,"seekMax":0,"seekMin":0},)"
                             R"("note":"Lorvan 注释","qrCode":"lq-9",)"
                             R"("tempInfos":[{"avgTemp":27.5,"maxTemp":31.25,"minTemp":22.75,)"
                             R"("rect":{"polygon":[{"x":60,"y":80},{"x":70,"y":90}]},"toolIndex":1,"toolType":0},)"
                             R"({"avgTemp":26.5,"maxTemp":33.5,"minTemp":21.5,)"
                             R"("rect":{"polygon":[{"x":20,"y":30},{"x":120,"y":130}]},"toolIndex":2,"toolType":3},)"
                             // a line and a circle with the figures the camera measured, which
                             // the window's own measuring does not give again
                             R"({"avgTemp":12.5,"maxTemp":61.5,"minTemp":-11.25,)"
                             R"("rect":{"polygon":[{"x":30,"y":200},{"x":200,"y":240}]},"toolIndex":1,"toolType":1},)"
                             R"({"avgTemp":44.75,"maxTemp":70.25,"minTemp":-3.5,)"
                             R"("rect":{"polygon":[{"x":140,"y":40},{"x":200,"y":100}]},"toolIndex":3,"toolType":2}],)"
                             R"("transparency":35,"viewTransform":{"dx":0,"dy":0,"m11":1,"m12":0,"m21":0,"m22":1}})");
    recipe.flags = 0x0E;
    return {LorvanFileBuilder::file(recipe), recipe.display.size() + recipe.json.size()};
}

// A left-button drag on the view from one scene point to another.
void dragOnView(GraphicsView *view, const QPointF &fromScene, const QPointF &toScene)
{
    const QPoint from = view->mapFromScene(fromScene);
    const QPoint to = view->mapFromScene(toScene);
    QWidget *viewport = view->viewport();
    auto mouse = [viewport](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The analysis record (the JSON text in front of the 384,616 bytes of
// block, frames, pictures and tail) of a Lorvan file; its length is the
// last four bytes.
QJsonObject lorvanRecord(const QByteArray &file)
{
    const quint32 length = qFromLittleEndian<quint32>(file.constData() + file.size() - 4);
    return QJsonDocument::fromJson(file.mid(file.size() - 384616 - int(length), int(length))).object();
}

// A file of each registered family, in the registry's order: the
// family's own fixture above where there is one, else a photo of its first
// model built for the reader the model's catalogue row names.
struct FamilyFile
{
    QString family;
    KivCatalogue::FileReader reader = KivCatalogue::FileReader::None;
    Fixture fixture;
    QString suffix;
    bool own = false; // the family has rows of its own in this test
};

QVector<FamilyFile> familyFiles()
{
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    QVector<FamilyFile> files;
    for (const QString &family : analysisWindowFamilyNames()) {
        const QList<int> types = registry.devTypes(family);
        const KivCatalogue::DeviceInfo *info = types.isEmpty() ? nullptr : KivCatalogue::deviceInfo(types.first());
        FamilyFile file;
        file.family = family;
        file.reader = info ? info->reader : KivCatalogue::FileReader::None;
        file.own = true;
        if (family == QLatin1String("Tavelo")) {
            file.fixture = taveloFile("KivVestro", "256*192", 256, 192, false);
        } else if (family == QLatin1String("Ressik")) {
            file.fixture = ressikFile();
        } else if (family == QLatin1String("Fiskel")) {
            file.fixture = fiskelFile();
        } else if (family == QLatin1String("Obrano")) {
            file.fixture = obranoFile();
        } else if (family == QLatin1String("Lorvan")) {
            file.fixture = lorvanFile();
        } else {
            file.own = false;
            const ModelPhoto photo = types.isEmpty() ? ModelPhoto() : modelPhoto(types.first());
            file.fixture = {photo.bytes, photo.frontLength};
            file.suffix = photo.suffix;
        }
        if (file.own)
            file.suffix = file.reader == KivCatalogue::FileReader::ObranoBmp ? QStringLiteral(".bmp")
                                                                              : QStringLiteral(".jpg");
        files.append(file);
    }
    return files;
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
        AnalysisPageDriver driver(&window, &dialogs);
        if (!driver.page() || !driver.addFile(path))
            return false;
        analysis = driver.currentWindow();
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
    void obranoFusionValuesAreRead_data();
    void obranoFusionValuesAreRead();
    void saveRightAfterOpening_data();
    void saveRightAfterOpening();
    void saveTwiceWritesSameBytes_data();
    void saveTwiceWritesSameBytes();
    void saveBeforeReadingsCarriesThem_data();
    void saveBeforeReadingsCarriesThem();
    void movedToolGetsItsNewPlace();
    void lorvanRecordComesBack();
    void fiskelWithoutVisiblePictureKeepsBytes_data();
    void fiskelWithoutVisiblePictureKeepsBytes();
    void fiskelSlotOfUnknownNameKeepsBytes_data();
    void fiskelSlotOfUnknownNameKeepsBytes();
    void lorvanToolWithoutReadingSavesNoValue();

private:
    // A camera file of the fixture's bytes in a folder of its own, with an
    // old modification time so that a save that writes is seen.
    QString placeFile(const QByteArray &bytes, const QString &suffix);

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

    // Every other value goes back as it was read: the tool slots (no tool
    // was moved), the frame, the fusion value, the view transform, the
    // meter list and the reserved fields, whatever the window shows for them.
    const AllowedRanges shared{fields(2586, 2, 2, ImageModeRule), fields(2586, 36, 37, RangeRule)};
    const AllowedRanges ressik = shared + AllowedRanges{
        {4062 - 492, 8, true, "notes bytes 492-499: dx and dy of the transform, written 0"},
        {4062 - 500, 976, true, "notes bytes 500-1,475: written zero"}};
    const QRect ownFrame(157, 116, 326, 248);
    QTest::newRow("Tavelo") << taveloFile("KivVestro", "256*192", 256, 192, false) << ".jpg" << shared;
    // a frame of the file's own outside picture-in-picture, where the view
    // shows the default one
    QTest::newRow("Tavelo thermal, frame of its own")
        << taveloFile("KivVestro", "256*192", 256, 192, false, modeAndFrame(0, ownFrame)) << ".jpg" << shared;
    QTest::newRow("Tavelo picture-in-picture, zero frame")
        << taveloFile("KivVorlen", "320*240", 320, 240, false, modeAndFrame(3, QRect(0, 0, 0, 0))) << ".jpg"
        << shared;
    // a transform of zeros (the view shows the identity) and a meter list
    // with records the reader passes over
    QTest::newRow("Tavelo type 8, zero transform")
        << taveloFile("KivTolvik", "256*192", 256, 192, true,
                      [](CameraFileBuilder::TrailerRecipe &t) {
                          t.transform = {};
                          t.meterText = "1,Max,,Hold,45.2%RH;;7;2,,Auto,,12.5A,x;";
                      })
        << ".jpg" << shared;
    QTest::newRow("Ressik") << ressikFile() << ".jpg" << ressik;
    // fusion distance, ratio and visible scale 0, which the window shows
    // as its defaults
    QTest::newRow("Ressik thermal, frame of its own, fusion 0")
        << ressikFile([&ownFrame](CameraFileBuilder::TrailerRecipe &t) {
               modeAndFrame(0, ownFrame)(t);
               for (int field : {43, 44, 47})
                   setField(t, field, 0);
           })
        << ".jpg" << ressik;
    const AllowedRanges fiskel = fiskelWrittenRanges();
    QTest::newRow("Fiskel") << fiskelFile() << ".jpg" << fiskel;
    QTest::newRow("Fiskel thermal, frame of its own")
        << fiskelFile([](CameraFileBuilder::FileRecipe &f) {
               setField(f.trailer, 2, 0);
               setField(f.trailer, 38, 0);
           })
        << ".jpg" << fiskel;
    // picture-in-picture stored in a photo without a visible picture, which
    // the window shows as the thermal picture
    QTest::newRow("Fiskel without a visible picture")
        << fiskelFile([](CameraFileBuilder::FileRecipe &f) { f.visibleMissing = true; }) << ".jpg" << fiskel;
    const AllowedRanges obrano{fields(2490, 4, 4, "offset 12: the image mode, which offset 148 sets on reading"),
                               fields(2490, 6, 33, "offsets 20-131: written zero"),
                               fields(2490, 34, 37, "offsets 132-147: the colour-scale bar's seek limits"),
                               fields(2490, 38, 38, "offset 148: the image mode, fusion 5 read as 2"),
                               fields(2490, 45, 47, "offsets 176-187: the file parameters, written 0, 0 and 0.8"),
                               {667518 - 484, 12, true, "notes bytes 484-495: zero when written, not read"},
                               {667518 - 520, 956, true, "notes bytes 520-1,475: zero"},
                               {4, 4, true, "end mark: written 0"}};
    QTest::newRow("Obrano") << obranoFile() << ".bmp" << obrano;
    // picture-in-picture with its frame, a fusion distance and value that
    // are not the window's defaults
    QTest::newRow("Obrano picture-in-picture") << obranoFile(3, floatBits(2.75f), floatBits(0.35f)) << ".bmp"
                                               << obrano;
    // leftovers in the fields written anew, a transform with an offset
    QTest::newRow("Obrano leftovers") << obranoLeftovers() << ".bmp" << obrano;
    // the JSON text, its length at the end, the palette table and the
    // tail's flags; the gray image comes back as the camera wrote it
    const AllowedRanges lorvan{{4, 4, true, "the JSON text's length"},
                               {384616, 544, true, "parameter block: palette table, unit, mode, figures"},
                               {8, 4, true, "tail flags from the record"}};
    QTest::newRow("Lorvan") << lorvanFile() << ".jpg" << lorvan;

    // a family without rows of its own: a photo of its first model, with
    // what the rows of its reader above let change
    for (const FamilyFile &file : familyFiles()) {
        if (file.own)
            continue;
        AllowedRanges allowed;
        switch (file.reader) {
        case KivCatalogue::FileReader::RadiometricJpeg: allowed = shared; break;
        case KivCatalogue::FileReader::RessikJpeg: allowed = ressik; break;
        case KivCatalogue::FileReader::FiskelJpeg: allowed = fiskel; break;
        case KivCatalogue::FileReader::ObranoBmp: allowed = obrano; break;
        case KivCatalogue::FileReader::LorvanJson: allowed = lorvan; break;
        default: continue;
        }
        QTest::newRow(qPrintable(file.family)) << file.fixture << file.suffix << allowed;
    }
}

void TestSaveKeepsBytes::saveWithoutEditKeepsBytes()
{
    QFETCH(Fixture, fixture);
    const QByteArray bytes = fixture.bytes;
    const int displayLength = fixture.displayLength;
    QFETCH(QString, suffix);
    QFETCH(AllowedRanges, allowed);

    const QString path = placeFile(bytes, suffix);
    QVERIFY(!path.isEmpty());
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

QString TestSaveKeepsBytes::placeFile(const QByteArray &bytes, const QString &suffix)
{
    const QString folder = m_home.filePath(QStringLiteral("album/S%1").arg(++m_fileCount));
    const QString path = folder + QStringLiteral("/IMG_20240107_101010") + suffix;
    if (!QDir().mkpath(folder) || !writeBytes(path, bytes))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime))
        return QString();
    return path;
}

void TestSaveKeepsBytes::obranoFusionValuesAreRead_data()
{
    QTest::addColumn<quint32>("distanceBits");
    QTest::addColumn<quint32>("fusionBits");
    QTest::addColumn<int>("sliderPercent");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("stored values") << floatBits(2.75f) << floatBits(0.35f) << 35;
    QTest::newRow("fully thermal, no distance") << floatBits(0.0f) << floatBits(1.0f) << 100;
    QTest::newRow("fusion value not a number") << floatBits(2.75f) << floatBits(nan) << 100;
    QTest::newRow("fusion value above 1") << floatBits(2.75f) << floatBits(7.5f) << 100;
    QTest::newRow("fusion value below 0") << floatBits(2.75f) << floatBits(-0.25f) << 100;
    QTest::newRow("distance not a number") << floatBits(nan) << floatBits(0.35f) << 35;
    QTest::newRow("distance infinite") << floatBits(inf) << floatBits(0.35f) << 35;
    QTest::newRow("distance below 0") << floatBits(-3.0f) << floatBits(0.35f) << 35;
}

// The fusion distance and value an Obrano file stores are the window's
// (the slider shows the value); a value that is no number or outside its
// range reads as the window's default. A save without an edit writes back
// the stored bits, whatever the window made of them.
void TestSaveKeepsBytes::obranoFusionValuesAreRead()
{
    QFETCH(quint32, distanceBits);
    QFETCH(quint32, fusionBits);
    QFETCH(int, sliderPercent);

    const QString path = placeFile(obranoFile(3, distanceBits, fusionBits).bytes, QStringLiteral(".bmp"));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *slider = s.analysis->findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    QVERIFY(slider);
    QCOMPARE(slider->value(), sliderPercent);
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    QTRY_VERIFY(!view->getBgImg().isNull());
    const int asked = s.dialogs.questions().size();
    s.clickSave();
    QCOMPARE(s.dialogs.questions().size(), asked);
    QVERIFY2(QFileInfo(path).lastModified().date().year() > 2020, "the save wrote nothing");
    const QByteArray saved = readBytes(path);
    QVERIFY(saved.size() > 2490);
    const qint64 fields = saved.size() - 2490;
    QCOMPARE(qFromLittleEndian<quint32>(saved.constData() + fields + 168), distanceBits);
    QCOMPARE(qFromLittleEndian<quint32>(saved.constData() + fields + 172), fusionBits);
}

void TestSaveKeepsBytes::saveRightAfterOpening_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("suffix");
    for (const FamilyFile &file : familyFiles())
        QTest::newRow(qPrintable(file.family)) << file.fixture << file.suffix;
}

// A save the moment a file is open, before the worker's first picture has
// come through the event loop, writes the file whole, and the file opens
// again.
void TestSaveKeepsBytes::saveRightAfterOpening()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, suffix);
    const QString path = placeFile(fixture.bytes, suffix);
    QVERIFY(!path.isEmpty());
    {
        PageSession s;
        QVERIFY(s.open(path));
        const int asked = s.dialogs.questions().size();
        s.clickSave();
        // no message (a failed save says so in a message box)
        QCOMPARE(s.dialogs.questions().size(), asked);
        QVERIFY2(QFileInfo(path).lastModified().date().year() > 2020, "the save wrote nothing");
    }
    const QByteArray saved = readBytes(path);
    const qint64 tail = fixture.bytes.size() - fixture.displayLength;
    QVERIFY(saved.size() > tail);
    QVERIFY2(!QImage::fromData(saved.left(saved.size() - tail)).isNull(), "the saved display picture is no picture");

    PageSession again;
    QVERIFY(again.open(path));
    auto *tools = again.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(tools);
    QTRY_VERIFY(tools->count() > 0);
}

void TestSaveKeepsBytes::saveTwiceWritesSameBytes_data()
{
    saveRightAfterOpening_data();
}

// A second save without an edit writes the bytes of the first, the display
// picture with its labels among them.
void TestSaveKeepsBytes::saveTwiceWritesSameBytes()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, suffix);
    const QString path = placeFile(fixture.bytes, suffix);
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    QTRY_VERIFY(!view->getBgImg().isNull());
    // the saved picture carries the tools' values: both saves after the
    // readings of every tool are in (a save clicked before them draws fewer)
    const auto everyToolRead = [view] {
        QList<SendTempToolInfo> tools;
        view->saveAllTempToolInfo(tools);
        return std::all_of(tools.cbegin(), tools.cend(),
                           [](const SendTempToolInfo &t) { return std::isfinite(t.maxTemp); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(everyToolRead(), 60000);
    const int asked = s.dialogs.questions().size();
    s.clickSave();
    const QByteArray first = readBytes(path);
    QVERIFY(!first.isEmpty());
    s.clickSave();
    QCOMPARE(s.dialogs.questions().size(), asked);
    const QByteArray second = readBytes(path);
    QCOMPARE(second.size(), first.size());
    const QVector<Run> runs = differingRuns(first, second);
    QVERIFY2(runs.isEmpty(), qPrintable(QStringLiteral("the second save changed ") + describe(runs, first.size())));
}

void TestSaveKeepsBytes::saveBeforeReadingsCarriesThem_data()
{
    saveRightAfterOpening_data();
}

// A save clicked the moment the file is open, before the tools' readings
// have come back from the worker, writes the picture with their values: a
// save once every reading is in writes the same bytes.
void TestSaveKeepsBytes::saveBeforeReadingsCarriesThem()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, suffix);
    const QString path = placeFile(fixture.bytes, suffix);
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    const int asked = s.dialogs.questions().size();
    s.clickSave();
    const QByteArray first = readBytes(path);
    QVERIFY(!first.isEmpty());
    const auto everyToolRead = [view] {
        QList<SendTempToolInfo> tools;
        view->saveAllTempToolInfo(tools);
        return std::all_of(tools.cbegin(), tools.cend(),
                           [](const SendTempToolInfo &t) { return std::isfinite(t.maxTemp); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(everyToolRead(), 60000);
    s.clickSave();
    QCOMPARE(s.dialogs.questions().size(), asked);
    const QByteArray second = readBytes(path);
    QCOMPARE(second.size(), first.size());
    const QVector<Run> runs = differingRuns(first, second);
    QVERIFY2(runs.isEmpty(), qPrintable(QStringLiteral("the save after the readings changed ")
                                        + describe(runs, first.size())));
}

// The stored rectangles stay only while a tool stays where it was: the
// rectangle dragged elsewhere on the view is saved where it is now, with the
// label box the view gives it there, and the tools left alone keep their
// bytes.
void TestSaveKeepsBytes::movedToolGetsItsNewPlace()
{
    const Fixture fixture = taveloFile("KivVestro", "256*192", 256, 192, false);
    const QString path = placeFile(fixture.bytes, QStringLiteral(".jpg"));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *tools = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(tools);
    QTRY_COMPARE(tools->count(), 4);
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    QTRY_VERIFY(!view->getBgImg().isNull());

    // R3, stored at (40, 50, 60, 70) in slot 2, dragged by its middle
    const QPoint from = view->mapFromScene(QPointF(70, 85));
    const QPoint to = view->mapFromScene(QPointF(170, 185));
    dragOnView(view, QPointF(70, 85), QPointF(170, 185));
    const QPointF moved = QPointF(40, 50) + view->mapToScene(to) - view->mapToScene(from);

    s.clickSave();
    const QByteArray saved = readBytes(path);
    QVERIFY(saved.size() > 2586);
    // slot i of the trailer's parameter block: rectangle at +12, label at +28,
    // four big-endian int32 each
    auto slotRect = [](const QByteArray &file, int slot, int offset) {
        const char *at = file.constData() + file.size() - 2586 + 188 + 56 * slot + offset;
        return QRect(qFromBigEndian<qint32>(at), qFromBigEndian<qint32>(at + 4), qFromBigEndian<qint32>(at + 8),
                     qFromBigEndian<qint32>(at + 12));
    };
    QCOMPARE(slotRect(saved, 2, 12), QRect(int(moved.x()), int(moved.y()), 60, 70));
    QCOMPARE(slotRect(saved, 2, 28), QRect(int(moved.x()), int(moved.y()) - 22, 30, 22));
    for (int slot : {0, 1, 3}) {
        QCOMPARE(slotRect(saved, slot, 12), slotRect(fixture.bytes, slot, 12));
        QCOMPARE(slotRect(saved, slot, 28), slotRect(fixture.bytes, slot, 28));
    }
}

// The analysis record of a Lorvan file (the JSON text in front of the
// parameter block) comes back from a save without an edit as it was, but
// for what the writer takes from elsewhere: the colour-bar flag (kept in the
// tail's flags word, the text holds the default) and the colour bar's range
// (the bar's manual range, 0 outside the manual modes). Every tool the user
// left alone keeps its stored figure and the readings the camera stored.
void TestSaveKeepsBytes::lorvanRecordComesBack()
{
    const Fixture fixture = lorvanFile();
    const QString path = placeFile(fixture.bytes, QStringLiteral(".jpg"));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *tools = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(tools);
    QTRY_VERIFY(tools->count() > 0);
    s.clickSave();
    QVERIFY2(QFileInfo(path).lastModified().date().year() > 2020, "the save wrote nothing");

    QJsonObject before = lorvanRecord(fixture.bytes);
    QJsonObject after = lorvanRecord(readBytes(path));
    QVERIFY(!before.isEmpty());
    for (QJsonObject *o : {&before, &after}) {
        o->remove(QStringLiteral("isShowPalette"));
        QJsonObject iso = o->value(QStringLiteral("isoInfo")).toObject();
        iso.remove(QStringLiteral("imgMaxTemp"));
        iso.remove(QStringLiteral("imgMinTemp"));
        o->insert(QStringLiteral("isoInfo"), iso);
    }
    QCOMPARE(QJsonDocument(after).toJson(QJsonDocument::Compact), QJsonDocument(before).toJson(QJsonDocument::Compact));
}

void TestSaveKeepsBytes::fiskelWithoutVisiblePictureKeepsBytes_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<AllowedRanges>("allowed");

    // and field 2, written from the image mode that field 38 holds; field
    // 38 itself goes back as read
    const AllowedRanges written = fiskelWrittenRanges() + AllowedRanges{fields(2587, 2, 2, ImageModeRule)};

    // every model of the family whose reader is the Fiskel photo's, in
    // every image mode a photo stores, its visible picture missing
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    int models = 0;
    for (const QString &family : registry.families()) {
        for (int type : registry.devTypes(family)) {
            const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
            if (!info || info->reader != KivCatalogue::FileReader::FiskelJpeg)
                continue;
            ++models;
            // field 2 the same as field 38, or 2 as cameras leave it there
            for (quint32 mode = 0; mode <= 3; ++mode) {
                QVector<quint32> field2s{mode};
                if (mode != 2)
                    field2s << 2u;
                for (quint32 field2 : qAsConst(field2s)) {
                    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(type);
                    recipe.visibleMissing = true;
                    // tools of every kind in the slots, none the window drops
                    recipe.trailer.tools[2] = {"L3", {10, 20, 100, 140}, {30, 40, 40, 16}, ""};
                    recipe.trailer.tools[3] = {"C4", {60, 120, 40, 40}, {60, 100, 40, 16}, ""};
                    setField(recipe.trailer, 2, field2);
                    setField(recipe.trailer, 38, mode);
                    QTest::addRow("%s type %d, image mode %u, field 2 %u", info->fileName, type, mode, field2)
                        << Fixture{CameraFileBuilder::file(recipe), recipe.displayJpeg.size()} << ".jpg" << written;
                }
            }
        }
    }
    QVERIFY(models > 0);
}

// A photo without a visible picture shows the thermal picture whatever
// image mode it stores; a save without an edit writes back the mode it
// read, as every other byte outside the fields a save writes.
void TestSaveKeepsBytes::fiskelWithoutVisiblePictureKeepsBytes()
{
    saveWithoutEditKeepsBytes();
}

void TestSaveKeepsBytes::fiskelSlotOfUnknownNameKeepsBytes_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<AllowedRanges>("allowed");

    // every model of the family whose reader is the Fiskel photo's, a slot
    // named as no tool the window knows first, in the middle and last
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    int models = 0;
    for (const QString &family : registry.families()) {
        for (int type : registry.devTypes(family)) {
            const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
            if (!info || info->reader != KivCatalogue::FileReader::FiskelJpeg)
                continue;
            ++models;
            for (int slot : {0, 2, 5}) {
                CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(type);
                recipe.trailer.tools[2] = {"L3", {10, 20, 200, 300}, {30, 40, 40, 16}, ""};
                recipe.trailer.tools[3] = {"C4", {60, 120, 40, 40}, {60, 100, 40, 16}, ""};
                recipe.trailer.tools[4] = {"R5", {70, 80, 30, 20}, {70, 58, 40, 16}, ""};
                recipe.trailer.tools[size_t(slot)] = {"X9", {1, 2, 3, 4}, {5, 6, 7, 8}, ""};
                QTest::addRow("%s type %d, slot %d", info->fileName, type, slot)
                    << Fixture{CameraFileBuilder::file(recipe), recipe.displayJpeg.size()} << ".jpg"
                    << fiskelWrittenRanges();
            }
        }
    }
    QVERIFY(models > 0);
}

// A slot whose name is no tool the window knows is not shown as a tool, but
// a save without an edit writes it back where it was, as read, and every
// tool after it keeps its own slot.
void TestSaveKeepsBytes::fiskelSlotOfUnknownNameKeepsBytes()
{
    saveWithoutEditKeepsBytes();
}

// A tool moved onto pixels that hold no temperature has no reading: the save
// writes its figures as null, page 3 reads them as no value, and a second
// save without an edit writes them back as null.
void TestSaveKeepsBytes::lorvanToolWithoutReadingSavesNoValue()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
    recipe.json = QByteArray(R"({"tempInfos":[{"avgTemp":26.5,"maxTemp":33.5,"minTemp":21.5,)"
                             R"("rect":{"polygon":[{"x":20,"y":30},{"x":120,"y":130}]},"toolIndex":2,"toolType":3}]})");
    recipe.temperatures.fill(std::numeric_limits<float>::quiet_NaN(), LorvanFileBuilder::N);
    const QString path = placeFile(LorvanFileBuilder::file(recipe), QStringLiteral(".jpg"));
    QVERIFY(!path.isEmpty());

    const auto checkNoValue = [&path](const char *when) {
        const QJsonArray tools = lorvanRecord(readBytes(path)).value(QStringLiteral("tempInfos")).toArray();
        QVERIFY2(tools.size() == 1, when);
        const QJsonObject tool = tools.at(0).toObject();
        for (const char *key : {"maxTemp", "minTemp", "avgTemp"})
            QVERIFY2(tool.value(QLatin1String(key)).isNull(), qPrintable(QStringLiteral("%1: %2 is %3")
                                                                             .arg(QLatin1String(when), QLatin1String(key))
                                                                             .arg(tool.value(QLatin1String(key)).toDouble())));
        SImgInfo info;
        QString message;
        QVERIFY2(MImgFileReader::readImageResults(path, &info, 7, &message), qPrintable(message));
        for (int k = 0; k < 3; ++k)
            QVERIFY2(SImgInfo::isAbsent(info.values[SImgInfo::rectIndex(2) + k]), when);
    };
    {
        PageSession s;
        QVERIFY(s.open(path));
        auto *view = s.analysis->findChild<GraphicsView *>();
        QVERIFY(view);
        QTRY_VERIFY(!view->getBgImg().isNull());
        QList<SendTempToolInfo> before;
        view->saveAllTempToolInfo(before);
        QCOMPARE(before.size(), 1);
        dragOnView(view, QPointF(70, 80), QPointF(90, 100));
        QList<SendTempToolInfo> after;
        view->saveAllTempToolInfo(after);
        QCOMPARE(after.size(), 1);
        QVERIFY2(after.at(0).polygon != before.at(0).polygon, "the drag did not move the tool");
        s.clickSave();
        QVERIFY2(QFileInfo(path).lastModified().date().year() > 2020, "the save wrote nothing");
    }
    checkNoValue("after the edit");
    if (QTest::currentTestFailed())
        return;
    {
        PageSession s;
        QVERIFY(s.open(path));
        auto *view = s.analysis->findChild<GraphicsView *>();
        QVERIFY(view);
        QTRY_VERIFY(!view->getBgImg().isNull());
        s.clickSave();
    }
    checkNoValue("after a save without an edit");
}

QTEST_MAIN(TestSaveKeepsBytes)
#include "tst_savekeepsbytes.moc"
