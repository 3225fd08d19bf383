/*
 * Drives the analysis window for one thermal image format from the outside: a sample file is built
 * in memory, written to a temporary folder, opened in a window, changed through the window's slots
 * and signals, saved, and read back. What was saved is checked through the file decoder, through a
 * second window, or byte by byte at distances from the end of the file. The cases share one
 * temporary folder and the process-wide settings made in initTestCase, which has to run before the
 * first window exists. Tool readings and the rendered picture arrive some time after loading, so
 * cases that need them poll with the TV_TRY macros before going on.
 */
#include "imageanalysisthreadobrano.h"
#include "imganalysisobrano.h"
#include "obranofilebuilder.h"
#include "toolpanelcontroller.h"
#include "trywait.h"
#include "undostack.h"

#include <camerafileerror.h>
#include <alignsettingfile.h>
#include <cf.h>
#include <cu.h>
#include <funscale.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>
#include <tmixadjustwidget.h>
#include <transparencyslider.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>

#include <cstring>
#include <graphicsview.h>
#include <pictureinpicture.h>
#include <QtTest>

namespace {

quint32 floatBits(float f)
{
    quint32 b;
    std::memcpy(&b, &f, 4);
    return b;
}

// The field block and the tool slots of a written file, read at their
// distances from its end.
struct Tail
{
    // The two blocks touch: 2490 - 2302 = 188 bytes, which is 47 four-byte fields, and the slots
    // follow. The pointers lead into the byte array's own memory, so the array must outlive the
    // Tail, stay unmodified, and hold at least 2490 bytes.
    explicit Tail(const QByteArray &file)
        : fields(file.constData() + file.size() - 2490)
        , tools(file.constData() + file.size() - 2302)
    {
    }
    // The offset counts bytes, not fields: recipe field 35 is read at offset 140 and field 37 at
    // 148. The value is assembled from little-endian bytes, so neither the host's byte order nor
    // the alignment of the block matters.
    qint32 i32(int offset) const { return qFromLittleEndian<qint32>(fields + offset); }
    float f32(int offset) const { return qFromLittleEndian<float>(fields + offset); }
    // A slot is 40 bytes and its name ends at the first zero byte. Slot 2 therefore has its name
    // at byte 80 of the block and its partner at byte 108.
    QString toolName(int slot) const { return QString::fromLatin1(tools + 40 * slot); }
    // A tool without a partner has a zero byte here, which reads back as an empty string.
    QString partner(int slot) const { return QString::fromLatin1(tools + 40 * slot + 28); }
    const char *fields;
    const char *tools;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs a slot with the one
// of the same name ending in _data, calling it once for each row. The helpers stand in a plain
// private section because as slots they would be run as tests.
class TestImgAnalysisObrano : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The paths, the home folder and the settings store are redirected before a window is
        // built, so that a run neither reads nor changes the settings of the user who starts it.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
        // The unit is set explicitly because readouts and report labels are compared as text, and
        // those comparisons expect Celsius.
        CF::SRTE_UnitTemp(QStringLiteral("℃"));
        // the restore's paced steps run without waiting
        KitClock::setTimeScale(0);
    }

    void suffixAndContent_data()
    {
        // The two refusals have different causes. The jpg row has valid content under a suffix
        // that is not accepted, and the short row has the accepted suffix but 5000 filler bytes
        // instead of an image. The upper-case row requires the suffix check to ignore case.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("opens");
        QTest::newRow("bmp") << "a.bmp" << true << true;
        QTest::newRow("upper case") << "b.BMP" << true << true;
        QTest::newRow("other suffix") << "c.jpg" << true << false;
        QTest::newRow("short file") << "d.bmp" << false << false;
    }
    // A refused file shows one message and the window, with its worker
    // that never started, is freed whole.
    void suffixAndContent()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        QFETCH(bool, opens);
        const QString path = write(name, whole ? ObranoFileBuilder::file(ObranoFileBuilder::sample())
                                               : QByteArray(5000, 'x'));
        // The provider is created before the window, so it is in place for a message raised during
        // loading, and it is destroyed after windows that live on the stack.
        ScriptedDialogProvider dialogs;
        // The window lives on the heap so that the case can destroy it at a chosen moment and look
        // at the worker afterwards.
        auto *window = new ImgAnalysisObrano;
        window->setObjectName(QStringLiteral("Obrano1"));
        // QPointer turns null when the object it watches is destroyed, which makes the worker's
        // end visible without touching freed memory.
        QPointer<QObject> worker = window->workerObject();
        QVERIFY(worker);
        QCOMPARE(window->loadImageAnalysis(path), opens);
        QCOMPARE(dialogs.questions().size(), opens ? 0 : 1);
        // The worker object exists from construction, as checked above, but its thread may run
        // only once a file has been accepted.
        QCOMPARE(window->isWorkerStarted(), opens);
        if (opens) {
            QVERIFY(QFile::exists(window->getAlginSettingPath()));
            QCOMPARE(window->getAnalysisFileInfo()->qrCode, QStringLiteral("obrano-qr-17"));
        }
        // No event loop turn lies between the delete and the check, so the worker has to be gone
        // by the time the window's destructor returns, for a started worker as well as for one
        // that never ran.
        delete window;
        QVERIFY(worker.isNull());
    }

    // Every image mode gives the view a 640 x 480 picture, even without a
    // fusion library handle.
    void displayKeepsItsSize()
    {
        const QString path = write(QStringLiteral("m.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        // The input has the sensor's 384 x 288 pixels, so a mode that passed the picture through
        // unscaled would fail the size check.
        QImage thermal(384, 288, QImage::Format_RGB888);
        thermal.fill(Qt::red);
        for (int mode = 0; mode <= 4; ++mode) {
            window.imageMenuSetFocous(mode);
            QCOMPARE(window.composeDisplay(thermal).size(), QSize(640, 480));
        }
    }

    // A save that cannot be written leaves the original and says so.
    void failedSaveKeepsTheFile()
    {
        const QByteArray bytes = ObranoFileBuilder::file(ObranoFileBuilder::sample());
        const QString path = write(QStringLiteral("s.bmp"), bytes);
        ScriptedDialogProvider dialogs;
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        // The parent folders do not exist, and opening a file for writing does not create them, so
        // the write fails on every platform without changing permissions.
        const QString target = m_home.filePath(QStringLiteral("missing/folder/s.bmp"));
        QVERIFY(!window.saveImgFile(target));
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().at(0).text, CameraFileError::saveFailed(target, CameraFileError::cannotWrite()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The original is compared byte for byte, which also shows that the refused save did not
        // write to the window's own file instead of the target.
        QCOMPARE(f.readAll(), bytes);
        // and a save in place keeps the camera header and the frames
        QVERIFY(window.saveImgFile(path));
        ObranoFile before, after;
        QVERIFY(ObranoFile::decode(bytes, &before));
        QVERIFY(ObranoFile::read(path, &after));
        // The first 20 bytes are left out of the comparison; from byte 20 on, the header has to
        // come through the save unchanged.
        QCOMPARE(after.headerBytes.mid(20), before.headerBytes.mid(20));
        QCOMPARE(after.temperatures, before.temperatures);
        QCOMPARE(after.raw, before.raw);
        QCOMPARE(after.colors, before.colors);
        // The first slot still naming P1 with partner R2 shows that the pair went from the file
        // into the window's tool list and back into the slots.
        QCOMPARE(after.toolSlots[0].name, QStringLiteral("P1"));
        QCOMPARE(after.toolSlots[0].pairText, QStringLiteral("R2"));
    }

    // A palette change is undone by the restore, which leaves no history.
    void restoreReturnsToTheLoadedState()
    {
        const QString path = write(QStringLiteral("r.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        const int loaded = window.currentRecord().getColorIndex();
        // The new palette is picked to differ from the loaded one, 5 when the file has 4 and
        // otherwise 4. Picking the loaded palette again would leave nothing to undo.
        window.colorMenuClicked(loaded == 4 ? 5 : 4);
        QVERIFY(window.currentRecord().getColorIndex() != loaded);
        QCOMPARE(window.undoHistory()->size(), 1);
        window.recoverMClicked();
        QCOMPARE(window.currentRecord().getColorIndex(), loaded);
        // The history held one entry before the restore. Zero means that the restore dropped that
        // entry and did not record its own changes as undoable steps.
        QCOMPARE(window.undoHistory()->size(), 0);
    }

    // Pairs come from the slots' partners, each once.
    void pairsFromSlots()
    {
        // Slot 3 repeats slot 0, the same name with the same partner, and slots 4 and 5 stay
        // unnamed. The conversion must give P1&R1 in the first pair place and leave the second
        // empty.
        std::array<ToolSlot, 6> fileSlots;
        fileSlots[0].name = QStringLiteral("P1");
        fileSlots[0].pairText = QStringLiteral("R1");
        fileSlots[1].name = QStringLiteral("R1");
        fileSlots[2].name = QStringLiteral("P2");
        fileSlots[3].name = QStringLiteral("P1");
        fileSlots[3].pairText = QStringLiteral("R1");
        const ToolListRecord list = ImgAnalysisObrano::toolListFromSlots(fileSlots);
        QCOMPARE(list.pairTexts[0], QStringLiteral("P1&R1"));
        QVERIFY(list.pairTexts[1].isEmpty());
        // On the way back the pair goes into the slot of its first tool. Slot 0 gets R1 as
        // partner, and the repeated entry in slot 3 does not get it a second time.
        const std::array<ToolSlot, 6> back = ImgAnalysisObrano::slotsFromToolList(list);
        QCOMPARE(back[0].pairText, QStringLiteral("R1"));
        QVERIFY(back[3].pairText.isEmpty());
    }


    // Saving twice without an edit and reopening puts every tool, pair and
    // readout where it was. The second save writes the bytes of the first;
    // the first changes only what the format itself refreshes (the display
    // picture and the field block the window writes from its state).
    void savesWithoutEditsMoveNothing()
    {
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        r.tools = {};
        // The rectangles are position and size in the 640 x 480 scene. The five tools cover the
        // four shapes and form two pairs, P1 with R2 and L1 with C1, while P2 sits close to the
        // corner, where a shift or a clamp would show.
        r.tools[0] = {"P1", {300, 220, 26, 26}, "R2"};
        r.tools[1] = {"R2", {40, 50, 300, 200}, ""};
        r.tools[2] = {"L1", {500, 100, 120, 300}, "C1"};
        r.tools[3] = {"C1", {100, 300, 80, 60}, ""};
        r.tools[4] = {"P2", {2, 3, 26, 26}, ""};
        const QByteArray original = ObranoFileBuilder::file(r);
        const QString path = write(QStringLiteral("twice.bmp"), original);

        QStringList pairsBefore;
        QMap<QString, ToolReading> before;
        readBack(path, &before, &pairsBefore);
        // A failed check inside readBack returns from that helper alone and the caller goes on.
        // These counts stop the case before it compares incomplete results.
        QCOMPARE(before.size(), 5);
        QCOMPARE(pairsBefore.size(), 2);

        {
            // The block destroys the window before the file is read, so the next window starts
            // from the disk and shares no state with this one.
            ImgAnalysisObrano window;
            QVERIFY(window.loadImageAnalysis(path));
            // The save waits until the five tools have been measured, so it writes the state a
            // user would see and not a half-loaded one.
            TV_TRY_COMPARE(window.toolPanel()->readings().size(), 5);
            QVERIFY(window.saveImgFile(path));
        }
        const QByteArray first = readAll(path);
        {
            ImgAnalysisObrano window;
            QVERIFY(window.loadImageAnalysis(path));
            TV_TRY_COMPARE(window.toolPanel()->readings().size(), 5);
            QVERIFY(window.saveImgFile(path));
        }
        const QByteArray second = readAll(path);
        QCOMPARE(second.size(), first.size());
        // Equal bytes mean that whatever the first save refreshes reaches a fixed point at once:
        // saving a saved file adds no drift from rounding or from converting coordinates back and
        // forth.
        QVERIFY(second == first);

        // the tool slots, the frames, notes and header as they were read
        const int tail = ObranoFileBuilder::TailSize;
        // The last 2302 bytes cover the tool slots and what follows them. Hex text makes a
        // mismatch readable in the test output.
        QCOMPARE(first.right(2302).toHex(), original.right(2302).toHex());
        // This is the stretch from the start of the tail up to the field block. The 188 bytes of
        // the field block itself are left out, since the window writes them from its own state.
        QVERIFY(first.right(tail).left(tail - 2490) == original.right(tail).left(tail - 2490));
        const Tail t(first);
        QCOMPARE(t.toolName(0), QStringLiteral("P1"));
        // The slot's rectangle starts 12 bytes in, after the name. P1 must keep the stored corner
        // 300, 220 and not its centre 313, 233, although it is the centre that gets measured.
        QCOMPARE(qFromLittleEndian<qint32>(t.tools + 12), 300);
        QCOMPARE(qFromLittleEndian<qint32>(t.tools + 16), 220);

        QStringList pairsAfter;
        QMap<QString, ToolReading> after;
        readBack(path, &after, &pairsAfter);
        QCOMPARE(pairsAfter, pairsBefore);
        QCOMPARE(after.keys(), before.keys());
        // The keys were found equal just before, so looking a name up in the second map cannot
        // yield a default-made reading.
        for (const QString &name : before.keys()) {
            QCOMPARE(after.value(name).polygon, before.value(name).polygon);
            QCOMPARE(after.value(name).maxTemp, before.value(name).maxTemp);
            QCOMPARE(after.value(name).minTemp, before.value(name).minTemp);
            QCOMPARE(after.value(name).avgTemp, before.value(name).avgTemp);
        }
    }

    // A point is measured at the centre of its stored square, as the
    // multi-image page measures it.
    void pointMeasuredAtItsCentre()
    {
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        r.tools = {};
        r.tools[0] = {"P1", {300, 220, 26, 26}, ""};
        // scene (313, 233) is infrared pixel (188, 140) of 384 x 288 in 640 x 480
        const int centre = 140 * 384 + 188;
        // One pixel gets a value of its own, so the reading equals 77.5 when exactly this pixel is
        // measured and differs when a neighbour is taken.
        r.temperatures[centre] = 77.5f;
        const QString path = write(QStringLiteral("centre.bmp"), ObranoFileBuilder::file(r));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        TV_TRY_COMPARE(window.toolPanel()->readings().size(), 1);
        QCOMPARE(window.toolPanel()->readings().value(QStringLiteral("P1")).maxTemp, 77.5f);
    }

    // What the window holds besides the tools is written back field by
    // field: the colour bar's mode (twice) and limits (twice) with no
    // rectangles, the picture-in-picture frame, the distance, the opacity
    // the user set and the fixed file parameters. Older point names "S"
    // come back as "P" with their pair.
    void saveWritesTheWholeFieldBlock()
    {
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        // Field indices become byte offsets by multiplying by four, so fields 2 and 4 are the
        // values read at offsets 8 and 16 after the save.
        r.fields[2] = 4;                     // interval mode
        r.fields[4] = 4;
        r.fields[35] = floatBits(30.5f);     // upper limit
        r.fields[36] = floatBits(24.0f);     // lower limit
        r.fields[37] = 3;                    // picture-in-picture
        r.tools = {};
        // The old names are mixed with a rectangle and the pair is stored under an old name too,
        // so renaming has to change the partner text together with the tool names.
        r.tools[0] = {"S1", {300, 220, 26, 26}, "S2"};
        r.tools[1] = {"R1", {40, 50, 300, 200}, ""};
        r.tools[2] = {"S2", {100, 100, 26, 26}, ""};
        const QString path = write(QStringLiteral("field.bmp"), ObranoFileBuilder::file(r));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        // The inset lies 4 pixels inside the stored frame on each side. The frame 100, 80, 200 x
        // 150 gives 104, 84, 192 x 142, and the save below has to undo this and write the outer
        // frame again.
        QCOMPARE(window.pipInset(), QRect(104, 84, 192, 142));
        QVERIFY(!window.fusionSlider()->isHidden());
        QCOMPARE(window.currentRecord().getToolList().toolNames[0], QStringLiteral("P1"));
        QCOMPARE(window.currentRecord().getToolList().toolNames[1], QStringLiteral("R1"));
        QCOMPARE(window.currentRecord().getToolList().toolNames[2], QStringLiteral("P2"));
        QCOMPARE(window.currentRecord().getToolList().pairTexts[0], QStringLiteral("P1&P2"));
        // The signal is emitted directly, as if the user had moved the slider. The 40 percent
        // appear in the file as the fraction 0.4 at offset 172.
        emit window.fusionSlider()->fuseValueChanged(40);
        QVERIFY(window.saveImgFile(path));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const Tail t(bytes);
        QCOMPARE(t.i32(8), 4);
        QCOMPARE(t.i32(12), 3);
        QCOMPARE(t.i32(16), 4);
        // Offsets 20 to 128 are 28 fields, which have to be zero because no rectangles are stored
        // in the block.
        for (int offset = 20; offset < 132; offset += 4)
            QCOMPARE(t.i32(offset), 0);
        // The limits come back at 132 and 136 as well as at 140 and 144, though the recipe sets
        // just the second pair.
        QCOMPARE(t.f32(132), 30.5f);
        QCOMPARE(t.f32(136), 24.0f);
        QCOMPARE(t.f32(140), 30.5f);
        QCOMPARE(t.f32(144), 24.0f);
        QCOMPARE(t.i32(148), 3);
        // These four values are the outer frame from the file and not the inset, so opening and
        // saving repeatedly does not shrink the frame by 8 pixels each time.
        QCOMPARE(t.i32(152), 100);
        QCOMPARE(t.i32(156), 80);
        QCOMPARE(t.i32(160), 200);
        QCOMPARE(t.i32(164), 150);
        QCOMPARE(t.f32(168), 1.5f); // the file's distance, which nothing here edits
        QCOMPARE(t.f32(172), 0.4f);
        QCOMPARE(t.i32(176), 0);
        QCOMPARE(t.i32(180), 0);
        QCOMPARE(t.f32(184), 0.8f);
        QCOMPARE(t.toolName(0), QStringLiteral("P1"));
        QCOMPARE(t.partner(0), QStringLiteral("P2"));
        QCOMPARE(t.toolName(1), QStringLiteral("R1"));
        QCOMPARE(t.toolName(2), QStringLiteral("P2"));
        QVERIFY(t.partner(1).isEmpty());

        // a moved frame and another mode and limit: read back by a new window
        window.thermalView()->pip().setRect(QRectF(20, 30, 300, 220));
        emit window.scaleBar()->changeCScaleMaxMin(5, 33.0f, 22.0f, true, true);
        window.scaleMenuClicked(5);
        QVERIFY(window.saveImgFile(path));
        // A new window is needed because the first one would answer from memory, and that would
        // not show that the values reached the file.
        ImgAnalysisObrano again;
        QVERIFY(again.loadImageAnalysis(path));
        QCOMPARE(again.pipInset(), QRect(24, 34, 292, 212));
        QCOMPARE(again.currentRecord().getScaleMode(), 5);
    }

    void pointNames_data()
    {
        // Names and partners are parallel lists with one entry per slot. They must have equal
        // length and at most six entries, the size of the slot array they are copied into.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("partners");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("firstPair");
        QTest::newRow("S1 R1 S2") << QStringList{"S1", "R1", "S2"} << QStringList{"S2", "", ""}
                                  << QStringList{"P1", "R1", "P2"} << "P1&P2";
        // P1 is already taken, so S1 becomes P2 and S7 becomes P3: numbers are given in slot order
        // and not carried over from the old name. The partner S7 follows its tool, which makes the
        // pair P1&P3.
        QTest::newRow("a kept P1 is skipped") << QStringList{"P1", "S1", "S7"} << QStringList{"S7", "", ""}
                                              << QStringList{"P1", "P2", "P3"} << "P1&P3";
        // S4 is not among the tools, so R1 loses its partner. Keeping the text would leave a pair
        // with one end missing.
        QTest::newRow("partner of no tool dropped") << QStringList{"R1", "C1"} << QStringList{"S4", ""}
                                                    << QStringList{"R1", "C1"} << "";
    }
    void pointNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, partners);
        QFETCH(QStringList, expected);
        QFETCH(QString, firstPair);
        std::array<ToolSlot, 6> fileSlots;
        for (int i = 0; i < names.size(); ++i) {
            fileSlots[size_t(i)].name = names.at(i);
            fileSlots[size_t(i)].pairText = partners.at(i);
        }
        // The conversion is static and works on plain records, so these rows need neither a file
        // nor a window.
        const ToolListRecord list = ImgAnalysisObrano::toolListFromSlots(fileSlots);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(list.toolNames[size_t(i)], expected.at(i));
        QCOMPARE(list.pairTexts[0], firstPair);
    }

    // The form as the user sees it: fixed strips, the emissivity range and
    // the one Ctrl+S, which saves.
    void formShape()
    {
        ScriptedDialogProvider dialogs;
        ImgAnalysisObrano window;
        // The strips are measured after the window has been resized and shown, since before that
        // the layouts have not given the children their final sizes.
        window.resize(1366, 768);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("headObrano"))->height(), 59);
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("leftToolObrano"))->width(), 59);
        QCOMPARE(window.scaleBar()->width(), 124);
        const int side = window.findChild<QWidget *>(QStringLiteral("paramObrano"))->width();
        QVERIFY2(side >= 220 && side <= 262, qPrintable(QString::number(side)));
        auto *transform = window.findChild<QWidget *>(QStringLiteral("transformObranoWidget"));
        // QRect::right() is left + width - 1, so adding 1 gives the outer edge. Matching it with
        // the head strip's width means that no gap remains at the right end.
        QCOMPARE(transform->geometry().right() + 1, window.findChild<QWidget *>(QStringLiteral("headObrano"))->width());
        auto *emissivity = window.findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
        QCOMPARE(emissivity->minimum(), 0.01);
        QCOMPARE(emissivity->maximum(), 1.0);
        QCOMPARE(emissivity->singleStep(), 0.01);
        QCOMPARE(emissivity->value(), 0.95);
        int withCtrlS = 0;
        // The count has to be exactly one: when two buttons share a key, Qt treats the shortcut as
        // ambiguous and clicks neither, so the key press further down would save nothing.
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>())
            withCtrlS += b->shortcut() == QKeySequence(QStringLiteral("Ctrl+S")) ? 1 : 0;
        QCOMPARE(withCtrlS, 1);
        // no file open: the save says the file is missing
        window.activateWindow();
        // Shortcuts are delivered in the active window, so the key press has to wait until the
        // window is active.
        QVERIFY(TestLimit::windowActive(&window));
        // The key goes to the native window and not to a widget, so it passes through Qt's
        // shortcut handling as a real key press does.
        QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // the shortcut clicks the button after its press animation
        TV_TRY_COMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("文件不存在，保存失败!"));
    }

    // A language change ends drawing and clears the hint but keeps the
    // readouts.
    void languageChangeKeepsReadouts()
    {
        const QString path = write(QStringLiteral("lang.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        auto *max = window.findChild<QLabel *>(QStringLiteral("messMax"));
        // The label fills when the first measurement arrives. Without the wait the comparison at
        // the end could hold for two empty texts.
        TV_TRY_VERIFY(!max->text().isEmpty());
        const QString shown = max->text();
        // A drawing mode is started so that there is a hint for the language change to clear.
        window.toolMenuClicked(0);
        QVERIFY(!window.hint()->text().isEmpty());
        QEvent change(QEvent::LanguageChange);
        // sendEvent handles the event before it returns, so the checks below need no waiting.
        QApplication::sendEvent(&window, &change);
        QVERIFY(window.hint()->text().isEmpty());
        QCOMPARE(max->text(), shown);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("centerN"))->text(), QStringLiteral("中心点"));
        QCOMPARE(window.fusionAdjustButton()->toolTip(), QStringLiteral("融合调节"));
    }

    // The restore brings back emissivity, palette, marks, tools, pairs and
    // image mode as loaded, with an empty history.
    void restoreBringsBackEverything()
    {
        const QString path = write(QStringLiteral("rest.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        auto *tools = window.findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
        auto *pairs = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        // Waiting for both tools to be listed first makes sure that the deletion below really has
        // an R2 to remove.
        TV_TRY_COMPARE(tools->count(), 2);
        QCOMPARE(pairs->count(), 1);
        window.findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->setValue(0.5);
        window.markMenuClicked(0, false);
        window.imgMenuClicked(3);
        // The sample pairs P1 with R2, so removing R2 takes the difference row with it: one tool
        // and no pair remain.
        window.toolPanel()->mainDeleteTempTool(QStringLiteral("R2"));
        QCOMPARE(tools->count(), 1);
        QCOMPARE(pairs->count(), 0);
        window.recoverMClicked();
        // The tools return in steps, so their count is polled. The pair and the record are checked
        // after that, when both tools are listed again.
        TV_TRY_COMPARE(tools->count(), 2);
        QCOMPARE(pairs->count(), 1);
        QCOMPARE(window.currentRecord().getEmissivity(), 0.92f);
        QCOMPARE(window.currentRecord().isShowCenter(), true);
        QCOMPARE(window.currentRecord().getImageMode(), 2);
        // The record alone could be right while the widgets still show the mode chosen above, so
        // the slider and the undo button are checked as well.
        QVERIFY(window.fusionSlider()->isHidden());
        QCOMPARE(window.undoHistory()->size(), 0);
        QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("returnM"))->isEnabled());
    }

    // A save under another name writes the copy; the window stays on its
    // file, and the next save goes there.
    void saveAsLeavesTheWindowOnItsFile()
    {
        const QByteArray bytes = ObranoFileBuilder::file(ObranoFileBuilder::sample());
        const QString path = write(QStringLiteral("own.bmp"), bytes);
        const QString copy = m_home.filePath(QStringLiteral("copy.bmp"));
        ScriptedDialogProvider dialogs;
        ImgAnalysisObrano window;
        window.setObjectName(QStringLiteral("Obrano7"));
        QVERIFY(window.loadImageAnalysis(path));
        // Both spies are set up before the first save, so the counts below cover the save under
        // another name and the save in place together.
        QSignalSpy dirs(&window, &ImgAnalysisObrano::updateToSaveFileDir);
        QSignalSpy saved(&window, &ImgAnalysisObrano::updateFileImg);
        // The answer has to be queued before the click, because the file dialog asks for it while
        // the click is being handled.
        dialogs.answerText(copy);
        window.toSaveMClicked();
        QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("保存文件"));
        QVERIFY(dialogs.questions().at(0).filter.endsWith(QStringLiteral(" (*.bmp)")));
        QCOMPARE(dirs.size(), 1);
        QCOMPARE(dirs.at(0).at(0).toString(), m_home.path() + QLatin1Char('/'));
        ObranoFile written;
        QVERIFY(ObranoFile::read(copy, &written));
        // The palette is changed between the two saves, so the files can be told apart: the change
        // belongs in the window's own file and not in the copy.
        window.colorMenuClicked(5);
        window.saveMClicked();
        // One signal for two saves, carrying the window's own path, shows that writing the copy
        // did not announce itself as an update of the open file.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(1).toString(), path);
        ObranoFile own, again;
        QVERIFY(ObranoFile::read(path, &own));
        QVERIFY(ObranoFile::read(copy, &again));
        QCOMPARE(own.colorIndex, 5);
        QCOMPARE(again.colorIndex, written.colorIndex);
    }

    void diffRowTexts()
    {
        ImgAnalysisObrano window;
        auto *pairs = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        // The rows are made by hand and belong to the list widget, which deletes them, so the text
        // formatting is checked without loading a file.
        auto *a = new QListWidgetItem(pairs);
        auto *b = new QListWidgetItem(pairs);
        // A row with this mark is expected to show the first value, 7.0, in place of its second
        // and third value as well.
        b->setData(Qt::UserRole + 4, 1);
        window.setDiffItemText(0, 3.04f, -1.26f, 0.5f);
        window.setDiffItemText(1, 7.0f, 1.0f, 2.0f);
        window.setDiffItemText(2, 1.0f, 1.0f, 1.0f);   // no such row
        // The arguments come as maximum, minimum and average, but the roles hold the minimum first
        // and the maximum second. Values are rounded to one decimal: -1.26 gives -1.3 and 3.04
        // gives 3.0.
        QCOMPARE(a->data(Qt::UserRole + 1).toString(), QStringLiteral("-1.3"));
        QCOMPARE(a->data(Qt::UserRole + 2).toString(), QStringLiteral("3.0"));
        QCOMPARE(a->data(Qt::UserRole + 3).toString(), QStringLiteral("0.5"));
        QCOMPARE(b->data(Qt::UserRole + 1).toString(), QStringLiteral("7.0"));
        QCOMPARE(b->data(Qt::UserRole + 3).toString(), QStringLiteral("7.0"));
    }

    // Moving a colour-bar marker closes an open fusion adjustment; the
    // adjustment's offsets are what the next save writes.
    void markerMoveClosesFusionAdjustment()
    {
        const QString path = write(QStringLiteral("adj.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        window.resize(1184, 720);
        window.show();
        window.fusionAdjustButton()->click();
        QVERIFY(window.fusionAdjustButton()->isChecked());
        QVERIFY(window.findChild<TMixAdjustWidget *>());
        emit window.scaleBar()->changeCScaleMaxMin(5, 40.0f, 20.0f, true, true);
        // The button is released while the signal is being handled, but the adjustment widget may
        // go a little later, so its disappearance is polled.
        QVERIFY(!window.fusionAdjustButton()->isChecked());
        TV_TRY_VERIFY(!window.findChild<TMixAdjustWidget *>());
        QVERIFY(window.saveImgFile(path));
        ObranoFile saved;
        QVERIFY(ObranoFile::read(path, &saved));
        // Nothing in this case moves the adjustment, so opening and closing it must leave the
        // offsets at these values, the sign of the left one included.
        QCOMPARE(saved.imgLeftOffset, -11);
        QCOMPARE(saved.imgTopOffset, 6);
    }

    // This family allows five points, one line, five circles and five
    // rectangles, six tools in all; the overall limit is told first.
    void toolLimits_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Five rectangles are still one below the overall limit of six, so the message must be the
        // one for rectangles. The row with one line works the same way.
        QTest::newRow("sixth rectangle") << QStringList{"R1", "R2", "R3", "R4", "R5"} << 3
                                         << QStringLiteral("超出矩形工具数目!");
        QTest::newRow("second line") << QStringList{"L1"} << 1 << QStringLiteral("超出线工具数目!");
        // Three circles and two points make five tools, so a further circle stays within both
        // limits. The empty message stands for drawing being allowed.
        QTest::newRow("fourth circle is fine") << QStringList{"C1", "C2", "C3", "P1", "P2"} << 2 << QString();
        QTest::newRow("six tools") << QStringList{"C1", "C2", "C3", "P1", "P2", "R1"} << 0
                                   << QStringLiteral("超出工具数目!");
    }
    void toolLimits()
    {
        QFETCH(QStringList, present);
        QFETCH(int, kind);
        QFETCH(QString, message);
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        // The sample's own tools are removed so that the number of tools is exactly what the row
        // lists.
        r.tools = {};
        const QString path = write(QStringLiteral("limits.bmp"), ObranoFileBuilder::file(r));
        ScriptedDialogProvider dialogs;
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        for (int i = 0; i < present.size(); ++i) {
            // Tools are set 80 pixels apart. The sixth starts at 60 + 80 * 5 = 460 and ends at
            // 500, still inside the 640 pixel scene.
            const QPointF at(60 + 80 * i, 100);
            QPolygonF shape;
            shape << at;
            // A point is given by one position, and the other shapes by two corners 40 pixels
            // apart.
            if (!present.at(i).startsWith(QLatin1Char('P')))
                shape << at + QPointF(40, 40);
            window.toolPanel()->mainAddTempTool(shape, present.at(i));
        }
        // The limits depend on the tools present, so the menu is used after the last row has
        // appeared.
        TV_TRY_COMPARE(window.toolPanel()->toolRowCount(), present.size());
        window.toolMenuClicked(kind);
        if (message.isEmpty()) {
            QCOMPARE(dialogs.questions().size(), 0);
            // An accepted request shows in two ways: no message was raised, and the hint for
            // drawing is on the screen.
            QVERIFY(!window.hint()->text().isEmpty());
        } else {
            QCOMPARE(dialogs.questions().size(), 1);
            QCOMPARE(dialogs.questions().at(0).text, message);
        }
    }

    // The report picture: the view at 640 x 480 and the palette strip of
    // the record's palette beside it; the file's display picture is the
    // view alone in the view's orientation (the sample is turned a quarter).
    void pictures()
    {
        const QString path = write(QStringLiteral("pic.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        TV_TRY_VERIFY(!window.thermalView()->getBgImg().isNull());
        const QImage report = window.createExportIrImg();
        // The view takes 640 of the 705 pixels and the remaining 65 belong to the palette strip.
        QCOMPARE(report.size(), QSize(705, 480));
        // Column 665 is 25 pixels into the strip and row 240 is half its height, well away from
        // the borders and the labels' ends, so a white pixel there would mean that the palette was
        // not drawn.
        const QColor strip = report.pixelColor(665, 240);
        QVERIFY2(strip != QColor(Qt::white), qPrintable(strip.name()));
        // A quarter turn swaps the sides, so the 640 x 480 view is stored as 480 x 640.
        QCOMPARE(window.addColorBar(false).size(), QSize(480, 640));
    }

    // The report's colour key is labelled with the temperatures the picture's
    // palette spans: the isotherm or manual limits where the scale mode sets
    // them (the picture is rendered between them), the frame's extremes in
    // the automatic modes.
    void reportKeyFollowsScale_data()
    {
        // The two flags tell, for each end of the key, whether its text comes from the limit set
        // below. The isotherm rows set one end and leave the other at the frame's extreme.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("topIsLimit");
        QTest::addColumn<bool>("bottomIsLimit");
        QTest::newRow("automatic") << 1 << false << false;
        QTest::newRow("upper isotherm") << 2 << true << false;
        QTest::newRow("lower isotherm") << 3 << false << true;
        QTest::newRow("interval") << 4 << true << true;
        QTest::newRow("manual") << 5 << true << true;
    }
    void reportKeyFollowsScale()
    {
        QFETCH(int, mode);
        QFETCH(bool, topIsLimit);
        QFETCH(bool, bottomIsLimit);
        const QString path = write(QStringLiteral("key.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample()));
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(path));
        TV_TRY_VERIFY(!window.thermalView()->getBgImg().isNull());
        auto *scale = window.findChild<FunScale *>();
        QVERIFY(scale);
        // The state is copied, so the changes below reach the widget in one step, through
        // RecordColorScale, and not field by field.
        FunScaleState state = *scale->getmFunScaleState();
        const float hi = state.imgMaxTemp;
        const float lo = state.imgMinTemp;
        // With a span above 2 degrees each limit lies more than 0.5 degrees from its extreme, so a
        // label made from the wrong value can be told from the right one.
        QVERIFY(hi - lo > 2.0f);
        state.scaleIndex = mode;
        // The limits are placed at three quarters and one quarter of the span. A frame from 20 to
        // 40 degrees would give 35 and 25.
        state.seekMax = lo + (hi - lo) * 0.75f;
        state.seekMin = lo + (hi - lo) * 0.25f;
        scale->RecordColorScale(KivDevType(2), &state);

        const QString maxText = window.findChild<QLabel *>(QStringLiteral("messMax"))->text();
        const QString minText = window.findChild<QLabel *>(QStringLiteral("messMin"))->text();
        const QPair<QString, QString> key = window.reportKeyTexts();
        // In the automatic mode the key has to repeat the text of the window's own readout. In
        // modes 2 and 3 the end without a limit is compared with the extreme taken from the
        // scale's state.
        if (topIsLimit)
            QCOMPARE(key.first, CU::TempconverC2FkToStrUint(state.seekMax, TEMP_UNIT_C));
        else if (mode < 2)
            QCOMPARE(key.first, maxText);
        else
            QCOMPARE(key.first, CU::TempconverC2FkToStrUint(hi, TEMP_UNIT_C));
        if (bottomIsLimit)
            QCOMPARE(key.second, CU::TempconverC2FkToStrUint(state.seekMin, TEMP_UNIT_C));
        else if (mode < 2)
            QCOMPARE(key.second, minText);
        else
            QCOMPARE(key.second, CU::TempconverC2FkToStrUint(lo, TEMP_UNIT_C));
        // The report keeps its size in each scale mode, whatever the length of the labels.
        QCOMPARE(window.createExportIrImg().size(), QSize(705, 480));
    }

private:
    // The readings and difference rows a new window shows for file.
    void readBack(const QString &file, QMap<QString, ToolReading> *readings, QStringList *pairTexts)
    {
        // A window of its own reads the file from disk and ends with this call, so the results
        // must be copied out. The pair rows carry their text under Qt::UserRole.
        ImgAnalysisObrano window;
        QVERIFY(window.loadImageAnalysis(file));
        auto *tools = window.findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
        auto *pairs = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        TV_TRY_COMPARE(window.toolPanel()->readings().size(), 5);
        TV_TRY_COMPARE(tools->count(), 5);
        for (int i = 0; i < pairs->count(); ++i)
            *pairTexts << pairs->item(i)->data(Qt::UserRole).toString();
        *readings = window.toolPanel()->readings();
    }

    static QByteArray readAll(const QString &path)
    {
        // A file that cannot be opened gives an empty array. Two such results would compare equal,
        // so the caller also compares the first one with the original bytes.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        // The cases use different file names in the shared folder. Rows of the same case may
        // overwrite their file, since opening it for writing cuts it to zero length first.
        const QString path = m_home.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        // Returning destroys the QFile, which flushes and closes it, so the bytes are on disk
        // before a window opens the path. If the file cannot be created, the empty path makes the
        // loading check in the caller fail.
        return path;
    }

    // The folder lives as long as the test object and is removed together with its contents when
    // that object is destroyed.
    QTemporaryDir m_home;
};

// The macro supplies main() with the application object that widgets need. The moc output is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestImgAnalysisObrano)
#include "tst_imganalysisobrano.moc"
