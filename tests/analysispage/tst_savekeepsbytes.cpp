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
#include "trywait.h"

#include "analysiswindowfamilies.h"
#include "factsparts.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "modelphoto.h"
#include "testfiles.h"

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

// Bytes a save may write anew, as the family's layout places its fields.
using AllowedRanges = QVector<RewrittenRange>;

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

// A camera file and the length of the display picture at its front.
struct Fixture
{
    QByteArray bytes;
    int displayLength = 0;
};

quint32 floatBits(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return bits;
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

// A file of each registered family, in the registry's order: the first of
// its facts' cases of a save without an edit where it has them, else a
// photo of its first model built for the reader the model's catalogue row
// names.
struct FamilyFile
{
    QString family;
    KivCatalogue::FileReader reader = KivCatalogue::FileReader::None;
    Fixture fixture;
    QString suffix;
    QVector<KeptBytesCase> cases; // the family's rows in this test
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
        if (const FamilyTestFacts *facts = familyTestFacts(family))
            file.cases = facts->keptBytesCases();
        if (!file.cases.isEmpty()) {
            file.fixture = {file.cases.first().bytes, file.cases.first().displayLength};
            file.suffix = familyTestFacts(family)->suffix();
        } else {
            const ModelPhoto photo = types.isEmpty() ? ModelPhoto() : modelPhoto(types.first());
            file.fixture = {photo.bytes, photo.frontLength};
            file.suffix = photo.suffix;
        }
        files.append(file);
    }
    return files;
}

// The first case of a save without an edit of the first family whose
// files reader reads: a file of that layout with every stored field filled.
KeptBytesCase keptBytesOf(KivCatalogue::FileReader reader)
{
    for (const FamilyFile &file : familyFiles()) {
        if (file.reader == reader && !file.cases.isEmpty())
            return file.cases.first();
    }
    return {};
}

// The main window on page 2 with one file added through the page's own
// add tile and file dialog.
struct PageSession : AnalysisPageSession
{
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

    // every family's cases; a family without cases of its own: a photo of
    // its first model, with what the cases of the first family its reader
    // reads let change
    for (const FamilyFile &file : familyFiles()) {
        for (const KeptBytesCase &c : file.cases)
            QTest::newRow(qPrintable(c.name)) << Fixture{c.bytes, c.displayLength} << file.suffix << c.rewritten;
        if (!file.cases.isEmpty())
            continue;
        const KeptBytesCase like = keptBytesOf(file.reader);
        if (!like.rewritten.isEmpty())
            QTest::newRow(qPrintable(file.family)) << file.fixture << file.suffix << like.rewritten;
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
    TV_TRY_VERIFY(tools->count() > 0);
    // the save writes the picture the view shows
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    TV_TRY_VERIFY(!view->getBgImg().isNull());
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
            for (const RewrittenRange &range : allowed) {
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

    // the BMP's file with every field filled, picture-in-picture (offset
    // 148) and the fusion distance and value (offsets 168, 172) stored
    QByteArray bytes = keptBytesOf(KivCatalogue::FileReader::ObranoBmp).bytes;
    QVERIFY(bytes.size() > 2490);
    const qint64 stored = bytes.size() - 2490;
    qToLittleEndian<quint32>(3u, bytes.data() + stored + 148);
    qToLittleEndian<quint32>(distanceBits, bytes.data() + stored + 168);
    qToLittleEndian<quint32>(fusionBits, bytes.data() + stored + 172);
    const QString path = placeFile(bytes, QStringLiteral(".bmp"));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *slider = s.analysis->findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    QVERIFY(slider);
    QCOMPARE(slider->value(), sliderPercent);
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    TV_TRY_VERIFY(!view->getBgImg().isNull());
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
    TV_TRY_VERIFY(tools->count() > 0);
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
    TV_TRY_VERIFY(!view->getBgImg().isNull());
    // the saved picture carries the tools' values: both saves after the
    // readings of every tool are in (a save clicked before them draws fewer)
    const auto everyToolRead = [view] {
        QList<SendTempToolInfo> tools;
        view->saveAllTempToolInfo(tools);
        return std::all_of(tools.cbegin(), tools.cend(),
                           [](const SendTempToolInfo &t) { return std::isfinite(t.maxTemp); });
    };
    TV_TRY_VERIFY(everyToolRead());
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
    TV_TRY_VERIFY(everyToolRead());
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
    // a file of the shared trailer with four tools stored
    const KeptBytesCase fixture = keptBytesOf(KivCatalogue::FileReader::RadiometricJpeg);
    const QString path = placeFile(fixture.bytes, QStringLiteral(".jpg"));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *tools = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(tools);
    TV_TRY_COMPARE(tools->count(), 4);
    auto *view = s.analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    TV_TRY_VERIFY(!view->getBgImg().isNull());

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
    const KeptBytesCase fixture = keptBytesOf(KivCatalogue::FileReader::LorvanJson);
    const QString path = placeFile(fixture.bytes, QStringLiteral(".jpg"));
    QVERIFY(!path.isEmpty());
    PageSession s;
    QVERIFY(s.open(path));
    auto *tools = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(tools);
    TV_TRY_VERIFY(tools->count() > 0);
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
    const AllowedRanges written = keptBytesOf(KivCatalogue::FileReader::FiskelJpeg).rewritten
                                  + AllowedRanges{parameterFields(2587, 2, 2, SharedImageModeRule)};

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
                    setTrailerField(recipe.trailer, 2, field2);
                    setTrailerField(recipe.trailer, 38, mode);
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

    const AllowedRanges written = keptBytesOf(KivCatalogue::FileReader::FiskelJpeg).rewritten;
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
                    << written;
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
        TV_TRY_VERIFY(!view->getBgImg().isNull());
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
        TV_TRY_VERIFY(!view->getBgImg().isNull());
        s.clickSave();
    }
    checkNoValue("after a save without an edit");
}

QTEST_MAIN(TestSaveKeepsBytes)
#include "tst_savekeepsbytes.moc"
