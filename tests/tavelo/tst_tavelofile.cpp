/*
 * Checks reading and writing of the camera's picture and video files against bytes that
 * CameraFileBuilder assembles on its own, so that reader and writer cannot agree on a shared
 * mistake. sampleRecipe and sampleInput hold one set of sample values in two forms, as file bytes
 * and as save input, and a value changed in one has to be changed in the other. Reading goes
 * through load: the side panel reader takes the values stored in the trailer, then the worker
 * takes the frames, using the emissivity and orientation found first. The later tests break a save
 * at its renaming steps through the AtomicFileWriter commit filter, a process-wide hook that has
 * to be cleared again before the next save. They then check that picture and voice note still
 * belong together.
 */
#include "camerafilebuilder.h"
#include "storedtransformrows.h"
#include "cu.h"
#include "imageanalysisthreadtavelo.h"
#include "tavelofilewriter.h"
#include "tavelosidepanelreader.h"
#include "atomicfilewriter.h"
#include "radiometricjpeg.h"
#include "voicenote.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Recipe = CameraFileBuilder::FileRecipe;
// pixel index -> temperature
using PixelValues = QVector<QPair<int, float>>;

namespace {

// Differs from the half-size display picture (128 x 96 for type 4), so a check on the size can
// tell which of the two pictures was read.
const QSize VisibleSize(64, 48);

// An empty name would make the sample trailers unrecognisable, which is why initTestCase checks
// the catalogue first.
QByteArray modelName(int type)
{
    return CU::getKivdevName(type).toUtf8();
}

QSize irSize(int type)
{
    return CU::getKivIRSize(type);
}

// Half the frame size in each direction, so type 4 gives 128 x 96 and type 3 gives 160 x 120.
// Recipe and save input both draw it from here; writerMatchesTables compares the encoded picture
// too and needs the same pixels on both sides.
QImage displayImage(int type)
{
    return CameraFileBuilder::sampleImage(irSize(type).width() / 2, irSize(type).height() / 2, type);
}

// Builds the file that sampleInput describes as save input. With visibleMissing the visible JPEG
// stays empty and the recipe says so explicitly. Callers change single fields of the result before
// they turn it into bytes.
Recipe sampleRecipe(int type, bool visibleMissing = false)
{
    const QSize s = irSize(type);
    Recipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(displayImage(type));
    recipe.visibleMissing = visibleMissing;
    if (!visibleMissing)
        recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(VisibleSize.width(),
                                                                                   VisibleSize.height(), 3));
    // Temperatures and raw values both hold width * height entries, 49152 for a 256 x 192 frame.
    // The tests count 8 bytes per pixel for the two together.
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(s.width(), s.height());
    recipe.raw = CameraFileBuilder::sampleRaw(s.width(), s.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(modelName(type), false, type == 8);
    recipe.trailer.irSize = QByteArray::number(s.width()) + '*' + QByteArray::number(s.height());
    recipe.trailer.params[1] = 3; // the writer repeats field 38's image mode in field 2
    return recipe;
}

// Has to return void, because QVERIFY and QCOMPARE leave the enclosing function with a plain
// return. A failure here is recorded for the running test, but the caller carries on with its next
// statement. The file is closed when f goes out of scope, so the bytes can be read back right
// after the call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened gives an empty array, the same as an empty file. Tests that have to
// tell the two apart also ask QFileInfo::exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lets a test state that a file was left alone. A missing file hashes like an empty one, so a
// deleted file differs from a hash taken while it had content.
QByteArray sha(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

// The save input that holds the sample file's values, as the window
// would gather them.
TaveloSaveInput sampleInput(int type, bool visibleMissing)
{
    const QSize s = irSize(type);
    TaveloSaveInput in;
    in.devType = type;
    in.displayImage = displayImage(type);
    if (!visibleMissing)
        in.visibleImage = CameraFileBuilder::sampleImage(VisibleSize.width(), VisibleSize.height(), 3);
    // The same generators with the same sizes as in sampleRecipe, which is what makes a byte
    // comparison of the two possible.
    in.temperatures = CameraFileBuilder::sampleTemperatures(s.width(), s.height());
    const QVector<quint32> raw = CameraFileBuilder::sampleRaw(s.width(), s.height());
    // The builder keeps 32-bit records while the save input takes 16-bit values, so the upper half
    // of each record is dropped here.
    for (quint32 r : raw)
        in.raw.append(quint16(r));

    ImageInfoRecord &r = in.record;
    r.setDevType(type);
    r.setShowCenter(true);
    r.setShowValue(true);
    r.setImageMode(3);
    r.setColorIndex(4);
    r.setScaleMode(4);
    ScaleStateRecord scale;
    scale.scaleIndex = 3;
    // Gives each of the 28 numbers a different value, so a swapped field or slot shows up: slot 2
    // becomes (21, 22, 23, 24), which readsEveryField looks for.
    for (int i = 0; i < 7; ++i)
        scale.widgetRects[i] = QRect(10 * i + 1, 10 * i + 2, 10 * i + 3, 10 * i + 4);
    scale.seekMax = 48.5f;
    scale.seekMin = 21.25f;
    scale.imgMinTemp = 18.0f;
    scale.imgMaxTemp = 55.75f;
    r.setScaleState(scale);
    ImageModelInfo model;
    model.imageMode = 3;
    model.pipRect = QRect(100, 90, 208, 168);
    // Four different words, so that a wrong order of the reserved fields is noticed;
    // readsEveryField checks the last two by index.
    model.reserved = {0xB1u, 0xB2u, 0xB3u, 0xA1A2A3A4u};
    model.fusionTransparency = 0.25f;
    r.setImageModelInfo(model);
    r.setEmissivity(0.87f);
    ToolListRecord tools;
    // Four tools and two empty slots. The pair texts below refer to these names, and
    // differencePairsFiltered shows that a pair naming an absent tool is dropped on reading.
    tools.toolNames = {"P1", "L2", "R3", "C4", "", ""};
    tools.toolRects[0] = QRectF(12, 20, 4, 4);
    // Built from two corners, so the height is 5 - 20 = -15. The rectangle must not be normalised
    // on the way: the reading test expects (10, 20) and (30, 5) back as the corners in this order.
    tools.toolRects[1] = QRectF(QPointF(10, 20), QPointF(30, 5));
    tools.toolRects[2] = QRectF(40, 50, 60, 70);
    tools.toolRects[3] = QRectF(100, 80, 20, 20);
    tools.labelRects[0] = QRectF(20, 30, 40, 16);
    tools.labelRects[1] = QRectF(35, 5, 40, 16);
    tools.labelRects[2] = QRectF(40, 34, 40, 16);
    tools.labelRects[3] = QRectF(100, 64, 40, 16);
    tools.pairTexts = {"P1&R3", "L2&C4", "", "", "", ""};
    r.setToolList(tools);

    AnalysisFileInfo &f = in.fileInfo;
    f.notes = QString::fromUtf8("炉膛 inspection, north wall");
    f.qrCode = QStringLiteral("https://example.invalid/asset/4711");
    f.versionText = QStringLiteral("T2.0-b7");
    f.headerText2 = QStringLiteral("SN-0042");
    f.deviceName = QString::fromUtf8(modelName(type));
    f.shotTimeRaw = CameraFileBuilder::be64(1700000000123ULL);
    f.headerText6 = QStringLiteral("17");
    f.humidity = QStringLiteral("45");
    // Text form of the ambient temperature; the side panel reader is expected to turn it into
    // about 25 degrees while also keeping the text.
    f.ambientTempText = QStringLiteral("77_1_0");
    f.irSizeText = QStringLiteral("%1*%2").arg(s.width()).arg(s.height());
    // Twelve bytes carried through as they are. They are compared after reading and again within
    // the rewritten tail, so neither side may normalise them.
    in.notesReserved = QByteArray::fromHex("3412cdab0000c03f01000000");
    in.fuseLeftOffset = -7;
    in.fuseTopOffset = 12;
    // A quarter turn: (1, 0) goes to (0, 1) and (0, 1) goes to (-1, 0). It swaps width and height
    // of the view, which an identity transform would not reveal.
    in.viewTransform = QTransform(0, 1, -1, 0, 0, 0);
    // Only type 8 gets a meter list here; the reading test expects an empty list for the other
    // types. The two entries differ in type, extreme and hold or auto flag, so that mixed-up
    // fields or entries are noticed.
    if (type == 8) {
        GraphicsMitDataType hygro;
        hygro.meterType = 0;
        hygro.extremeType = 0;
        hygro.isHold = true;
        hygro.valueText = QStringLiteral("45.2%RH");
        GraphicsMitDataType clamp;
        clamp.meterType = 1;
        clamp.extremeType = 2;
        clamp.isAuto = true;
        clamp.valueText = QStringLiteral("12.5A");
        in.meterList = {hygro, clamp};
    }
    return in;
}

// Keeps the results of the two readers apart, so a test can ask which of them refused the file and
// with which message.
struct Loaded
{
    bool sideOk = false;
    bool workerOk = false;
    QString sideMessage;
    QString workerMessage;
    TaveloSideInfo side;
    ImageInfoRecord record;
    QImage visible;
};

// The window's load order: side panel, then the frames.
Loaded load(const QString &path, ImageAnalysisThreadTavelo &worker, int type)
{
    Loaded l;
    // Has to come first, since the worker call below needs the emissivity and the view transform
    // from l.side.
    l.sideOk = TaveloSidePanelReader::read(path, &l.side, &l.sideMessage);
    l.record.setDevType(type);
    // The record is filled before the worker sees it. If the side panel was refused the emissivity
    // falls back to 0.95, so the worker is still given a usable value.
    l.record.setEmissivity(l.sideOk ? l.side.emissivity : 0.95f);
    l.workerOk = worker.readRadiometricData(path, type, &l.record, &l.visible,
                                            l.side.viewTransform, &l.workerMessage);
    return l;
}

// Makes writes fail past a given file size, as a full disk would, for as long as the object lives.
// Both the limit and the signal handler belong to the whole process, so the scope should hold
// nothing but the write under test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write call returns an error instead, and that is the case to be tested. It
        // is set before the limit is lowered, so there is no moment with the limit but without the
        // handler.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        // Only the soft limit is lowered. The hard limit stays where it was, so the destructor can
        // raise the soft one again without privileges.
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        // Reverse order of the constructor: the limit goes back first, while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

// QtTest finds the tests through the private slots. A slot named like a test with _data appended
// fills the table for it, and the test body then runs once per row. Rows and bodies share nothing
// but the column names, which QFETCH looks up by variable name, and each body works in a temporary
// folder of its own.
class TstTaveloFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsEveryField_data();
    void readsEveryField();
    void writerMatchesTables_data();
    void writerMatchesTables();
    void readThenWriteKeepsEveryByte_data();
    void readThenWriteKeepsEveryByte();
    void damagedFilesRefused_data();
    void damagedFilesRefused();
    void damagedValuesReadSafely_data();
    void damagedValuesReadSafely();
    void failedWriteKeepsOriginal();
    void invalidInputWritesNothing();
    void voiceNoteFollowsTheFile();
    void videoTrailerRewrite();
    void videoTrailerRewriteRefusesForeignFiles_data();
    void videoTrailerRewriteRefusesForeignFiles();
    void hugePictureTreatedAsMissing();
    void decodedPictureSizeCapped();
    void visiblePictureDecodedAsQtDoes();
    void differencePairsFiltered();
    void photoSaveKilledAtAnyStep();
    void videoSaveAsReplacesTargetNote();
    void saveAsOverNotedFileInterrupted_data();
    void saveAsOverNotedFileInterrupted();
    void saveAsKilledThenSwept_data();
    void saveAsKilledThenSwept();
    void sweepSettlesSetAsideNote_data();
    void sweepSettlesSetAsideNote();
    void keptVisibleBytesWrittenUnchanged();
    void frameExtremesAsAScanInOrder_data();
    void frameExtremesAsAScanInOrder();
    void storedTransformFollowsTheRule_data();
    void storedTransformFollowsTheRule();
};

void TstTaveloFile::initTestCase()
{
    // The sample data is built from these catalogue entries. When initTestCase fails QtTest runs
    // no test function, so a missing model is reported once here instead of as many confusing
    // failures.
    for (int type : {3, 4, 8})
        QVERIFY2(!modelName(type).isEmpty() && irSize(type).isValid(), "device catalogue has the three models");
}

void TstTaveloFile::readsEveryField_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visibleMissing");
    QTest::addColumn<bool>("leadingCopy");
    QTest::addColumn<int>("voice"); // 0 no flag, 1 flag and note, 2 flag without note
    QTest::newRow("type 3, 320 x 240") << 3 << false << false << 0;
    QTest::newRow("type 4, 256 x 192") << 4 << false << false << 0;
    QTest::newRow("type 8 with meter list") << 8 << false << false << 0;
    QTest::newRow("visible picture missing") << 4 << true << false << 0;
    QTest::newRow("live photo with leading length") << 3 << false << true << 0;
    // Flag and note are varied separately because a voice path needs both: only the row with flag
    // 1 and a note beside the picture expects one.
    QTest::newRow("voice flag with its note") << 4 << false << false << 1;
    QTest::newRow("voice flag, note missing") << 8 << true << false << 2;
}

// Reads one built file with both readers and compares each result with the recipe or with the
// constants the recipe stands for. The extremes are worked out again here from the recipe's
// temperatures instead of being taken from the reader.
void TstTaveloFile::readsEveryField()
{
    QFETCH(int, type);
    QFETCH(bool, visibleMissing);
    QFETCH(bool, leadingCopy);
    QFETCH(int, voice);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_0001.jpg"));
    Recipe recipe = sampleRecipe(type, visibleMissing);
    recipe.leadingLengthCopy = leadingCopy;
    recipe.raw[1] = 0x0001ABCDu; // only the low 16 bits are a raw value
    // Values 1 and 2 of the column both set the flag; they differ only in whether the note is
    // written below.
    recipe.trailer.voiceFlag = voice ? 1 : 0;
    writeFile(path, CameraFileBuilder::file(recipe));
    // The note's name is the picture's name without its suffix, followed by mic.wav, in the same
    // folder.
    if (voice == 1)
        writeFile(dir.filePath(QStringLiteral("IMG_0001mic.wav")), "RIFF");

    ImageAnalysisThreadTavelo worker;
    // The return values are checked before anything else, as the fields mean little after a
    // refused read.
    const Loaded l = load(path, worker, type);
    QVERIFY2(l.sideOk, qPrintable(l.sideMessage));
    QVERIFY2(l.workerOk, qPrintable(l.workerMessage));

    // side panel
    const TaveloSideInfo &s = l.side;
    QCOMPARE(s.devType, type);
    QCOMPARE(QSize(s.irWidth, s.irHeight), irSize(type));
    QCOMPARE(s.fileInfo.notes, QString::fromUtf8("炉膛 inspection, north wall"));
    QCOMPARE(s.fileInfo.qrCode, QStringLiteral("https://example.invalid/asset/4711"));
    QCOMPARE(s.fileInfo.versionText, QStringLiteral("T2.0-b7"));
    QCOMPARE(s.fileInfo.headerText2, QStringLiteral("SN-0042"));
    QCOMPARE(s.fileInfo.deviceName, QString::fromUtf8(modelName(type)));
    QCOMPARE(s.fileInfo.shotTimeRaw, CameraFileBuilder::be64(1700000000123ULL));
    QCOMPARE(s.fileInfo.headerText6, QStringLiteral("17"));
    // The file's bare 45 comes back with its unit added, which is why this differs from the value
    // in sampleInput.
    QCOMPARE(s.fileInfo.humidity, QStringLiteral("45%RH"));
    QCOMPARE(s.fileInfo.ambientTempText, QStringLiteral("77_1_0"));
    QCOMPARE(s.fileInfo.irSizeText, QString::fromUtf8(recipe.trailer.irSize));
    // An empty path covers both other cases, no flag at all and a flag whose note is missing.
    QCOMPARE(s.fileInfo.voicePath, voice == 1 ? dir.filePath(QStringLiteral("IMG_0001mic.wav")) : QString());
    QCOMPARE(s.emissivity, 0.87f);
    // The expected value matches 77 taken as Fahrenheit: (77 - 32) / 1.8 = 25. The tolerance
    // leaves room for rounding, unlike the exact comparison of the emissivity.
    QVERIFY(std::fabs(s.ambientTemp - 25.0f) < 0.01f);
    QVERIFY(s.t20Camera);
    QCOMPARE(s.fuseLeftOffset, -7);
    QCOMPARE(s.fuseTopOffset, 12);
    QCOMPARE(s.notesReserved.toHex(), QByteArray("3412cdab0000c03f01000000"));
    QCOMPARE(s.viewTransform, QTransform(0, 1, -1, 0, 0, 0));
    if (type == 8) {
        QCOMPARE(s.meterList.size(), 2);
        QCOMPARE(s.meterList[0].meterType, 0);
        QCOMPARE(s.meterList[0].extremeType, 0);
        QCOMPARE(s.meterList[0].isHold, true);
        QCOMPARE(s.meterList[0].isAuto, false);
        QCOMPARE(s.meterList[0].valueText, QStringLiteral("45.2%RH"));
        QCOMPARE(s.meterList[1].meterType, 1);
        QCOMPARE(s.meterList[1].extremeType, 2);
        QCOMPARE(s.meterList[1].isAuto, true);
        QCOMPARE(s.meterList[1].valueText, QStringLiteral("12.5A"));
    } else {
        QVERIFY(s.meterList.isEmpty());
    }

    // frames
    const auto snap = worker.snapshot();
    const QSize ir = irSize(type);
    QCOMPARE(QSize(snap.width, snap.height), ir);
    QCOMPARE(snap.temperatures, recipe.temperatures);
    // Masks the expected side as the reader does: entry 1 was written as 0x0001ABCD and must come
    // back as 0xABCD.
    for (int i = 0; i < snap.raw.size(); ++i)
        QCOMPARE(quint32(snap.raw[i]), recipe.raw[i] & 0xFFFFu);
    // Only the view is turned. The temperatures above stay in the order of the file, so for type 3
    // the frame is 320 x 240 while the view is 240 x 320.
    QCOMPARE(snap.viewSize, ir.transposed()); // the quarter turn read from the trailer
    QCOMPARE(worker.emissivity(), 0.87f);
    QCOMPARE(int(worker.renderParams().colorIndex), 4);
    QCOMPARE(worker.devType(), type);

    // extremes found independently
    int minI = 0, maxI = 0;
    // Strict comparisons starting from pixel 0, so among equal values the first in pixel order
    // counts. The positions below depend on this tie rule.
    for (int i = 1; i < recipe.temperatures.size(); ++i) {
        if (recipe.temperatures[i] < recipe.temperatures[minI])
            minI = i;
        if (recipe.temperatures[i] > recipe.temperatures[maxI])
            maxI = i;
    }
    const ImageInfoRecord &r = l.record;
    const int w = ir.width();
    QCOMPARE(r.getMaxMinCenterInfo().irWidth, w);
    QCOMPARE(r.getMinTemp(), recipe.temperatures[minI]);
    QCOMPARE(r.getMaxTemp(), recipe.temperatures[maxI]);
    // A pixel index becomes a position by remainder and quotient of the width. In a frame 256
    // wide, index 48643 = 190 * 256 + 3 lies at (3, 190).
    QCOMPARE(QPoint(r.getMinPosX(), r.getMinPosY()), QPoint(minI % w, minI / w));
    QCOMPARE(QPoint(r.getMaxPosX(), r.getMaxPosY()), QPoint(maxI % w, maxI / w));
    // Integer halves pick the pixel: for 256 x 192 that is 96 * 256 + 128 = 24704, at position
    // (128, 96). With even sizes this is the pixel right of and below the true middle.
    QCOMPARE(r.getCenterTemp(), recipe.temperatures[(ir.height() / 2) * w + w / 2]);
    QCOMPARE(QPoint(r.getCenterPosX(), r.getCenterPosY()), QPoint(w / 2, ir.height() / 2));

    // parameter block
    QVERIFY(r.isShowCenter());
    QVERIFY(r.isShowValue());
    // The two flags the sample leaves off, checked so that a reader which switches on all four
    // would fail.
    QVERIFY(!r.isShowMax());
    QVERIFY(!r.isShowMin());
    QCOMPARE(r.getImageMode(), 3);
    QCOMPARE(r.getColorIndex(), 4);
    QCOMPARE(r.getScaleMode(), 4);
    QCOMPARE(r.getScaleState().scaleIndex, 3);
    QCOMPARE(r.getScaleState().widgetRects[2], QRect(21, 22, 23, 24));
    QCOMPARE(r.getScaleState().seekMax, 48.5f);
    QCOMPARE(r.getScaleState().seekMin, 21.25f);
    QCOMPARE(r.getScaleState().imgMinTemp, 18.0f);
    QCOMPARE(r.getScaleState().imgMaxTemp, 55.75f);
    QCOMPARE(r.getImageModelInfo().pipRect, QRect(100, 90, 208, 168));
    QCOMPARE(r.getImageModelInfo().fusionTransparency, 0.25f);
    QCOMPARE(r.getImageModelInfo().reserved[3], 0xA1A2A3A4u);
    QCOMPARE(r.getImageModelInfo().reserved[2], 0xB3u);
    QCOMPARE(r.getEmissivity(), 0.87f);
    const ToolListRecord &t = r.getToolList();
    QCOMPARE(t.toolNames[0], QStringLiteral("P1"));
    QCOMPARE(t.toolRects[0], QRectF(12, 20, 4, 4)); // a point's square as stored
    // Compared by its corners, since this rectangle has a negative height and the direction from
    // the first to the second corner has to survive.
    QCOMPARE(t.toolRects[1].topLeft(), QPointF(10, 20));
    QCOMPARE(t.toolRects[1].bottomRight(), QPointF(30, 5));
    QCOMPARE(t.toolRects[2], QRectF(40, 50, 60, 70));
    QCOMPARE(t.toolRects[3], QRectF(100, 80, 20, 20));
    QCOMPARE(t.labelRects[3], QRectF(100, 64, 40, 16));
    // An unused slot comes back with an empty name, which is how a consumer can tell it from a
    // tool.
    QCOMPARE(t.toolNames[4], QString());
    QCOMPARE(t.pairTexts[0], QStringLiteral("P1&R3"));
    QCOMPARE(t.pairTexts[1], QStringLiteral("L2&C4"));

    // visible picture
    if (visibleMissing) {
        // A missing visible picture is no error: the load has succeeded above and the image is
        // simply null.
        QVERIFY(l.visible.isNull());
    } else {
        QCOMPARE(l.visible.size(), VisibleSize);
        // The worker hands the picture on in this format whatever the decoder used, so that code
        // reading its bytes can count on three per pixel.
        QCOMPARE(l.visible.format(), QImage::Format_RGB888);
    }
}

void TstTaveloFile::writerMatchesTables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visibleMissing");
    QTest::newRow("type 3") << 3 << false;
    QTest::newRow("type 4") << 4 << false;
    QTest::newRow("type 8 with meter list") << 8 << false;
    QTest::newRow("type 4 without visible picture") << 4 << true;
}

// Writes sampleInput and compares the result with the file the builder makes from sampleRecipe.
// The comparison covers the whole file, encoded pictures included, so writer and builder have to
// encode JPEGs alike.
void TstTaveloFile::writerMatchesTables()
{
    QFETCH(int, type);
    QFETCH(bool, visibleMissing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.jpg"));
    QString message;
    // Starts as true so that the check below proves the writer cleared it; the sample has no voice
    // note.
    bool voice = true;
    QVERIFY2(TaveloFileWriter::write(path, sampleInput(type, visibleMissing), &message, &voice), qPrintable(message));
    QVERIFY(!voice);

    Recipe recipe = sampleRecipe(type, visibleMissing);
    recipe.trailer.irSize = QByteArray::number(irSize(type).width()) + '*' + QByteArray::number(irSize(type).height());
    const QByteArray expected = CameraFileBuilder::file(recipe);
    const QByteArray actual = readFile(path);
    QCOMPARE(actual.size(), expected.size());
    // Reports the distance from the end because the trailer closes the file and has a fixed length
    // of 4062 bytes. A difference 4 or fewer bytes before the end lies in the voice flag, one up
    // to 4062 lies somewhere in the trailer, and a larger one is in the pixel records or pictures.
    for (int i = 0; i < expected.size(); ++i) {
        if (actual.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("first difference %1 bytes before the end")
                                 .arg(expected.size() - i)));
    }
}

void TstTaveloFile::readThenWriteKeepsEveryByte_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("type 3") << 3;
    QTest::newRow("type 8") << 8;
}

// Loads a file and saves what was loaded. Unlike writerMatchesTables, the input here comes from
// the readers, so a field that is lost or rounded between reading and writing shows up as a
// changed byte.
void TstTaveloFile::readThenWriteKeepsEveryByte()
{
    QFETCH(int, type);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.jpg"));
    Recipe recipe = sampleRecipe(type, true);
    recipe.trailer.humidity = "45%RH";   // the reader completes the unit
    writeFile(path, CameraFileBuilder::file(recipe));

    ImageAnalysisThreadTavelo worker;
    const Loaded l = load(path, worker, type);
    QVERIFY(l.sideOk && l.workerOk);

    // what the window holds after loading, saved without a change
    TaveloSaveInput in;
    // The input is put together field by field from three sources: the worker's snapshot, the
    // record it filled and the side info. A field added to the save input has to be copied here as
    // well, or the written file would hold its default.
    in.devType = type;
    in.displayImage = displayImage(type);
    const auto snap = worker.snapshot();
    in.temperatures = snap.temperatures;
    in.raw = snap.raw;
    in.record = l.record;
    // the record holds every tool as the view gives it back: a point by its square
    in.fileInfo = l.side.fileInfo;
    in.notesReserved = l.side.notesReserved;
    in.fuseLeftOffset = l.side.fuseLeftOffset;
    in.fuseTopOffset = l.side.fuseTopOffset;
    in.viewTransform = l.side.viewTransform;
    in.meterList = l.side.meterList;
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    QVERIFY(TaveloFileWriter::write(out, in));

    const QByteArray original = readFile(path);
    const QByteArray written = readFile(out);
    // The display picture is drawn and encoded anew on saving, so its JPEG at the front is left
    // out. The comparison covers all that follows it: length, pixel records and trailer.
    const int tail = original.size() - recipe.displayJpeg.size();
    // Hex text makes a failure readable, since QCOMPARE prints both values.
    QCOMPARE(written.right(tail).toHex(), original.right(tail).toHex());
}

void TstTaveloFile::damagedFilesRefused_data()
{
    // The damage column is a key that the test body turns into an action, and the numbers in the
    // keys are not the bytes removed: cut92 chops 50 bytes and cut2400 chops 2200.
    QTest::addColumn<QString>("damage");
    // The side panel reader can succeed where the trailer is whole and names a known model, even
    // though the frames are unusable. The worker has to refuse every row.
    QTest::addColumn<bool>("sideOk");
    QTest::addColumn<QString>("sideMessage"); // empty: any message
    // The messages say that the file is incomplete or damaged, and that the device model is not
    // recognised. They are shown to the user, so their wording is part of what is checked.
    const QString damaged = QStringLiteral("文件不完整或已损坏");
    const QString unknown = QStringLiteral("无法识别的设备型号");
    QTest::newRow("empty file") << "empty" << false << damaged;
    QTest::newRow("last byte cut") << "cut1" << false << damaged;
    QTest::newRow("voice flag cut") << "cut4" << false << damaged;
    QTest::newRow("cut into the header") << "cut92" << false << damaged;
    QTest::newRow("cut into the tool slots") << "cut2400" << false << damaged;
    QTest::newRow("whole trailer cut") << "cutTrailer" << false << damaged;
    QTest::newRow("only the display picture") << "displayOnly" << false << unknown;
    QTest::newRow("unknown model") << "model" << false << unknown;
    QTest::newRow("model of another family") << "fiskel" << false << unknown;
    QTest::newRow("trailer alone") << "trailerOnly" << true << QString();
    QTest::newRow("pixel records cut from the front") << "frontCut" << true << QString();
    QTest::newRow("one byte before the trailer") << "byteInserted" << true << QString();
    QTest::newRow("picture length copies disagree") << "lengthMismatch" << true << QString();
    QTest::newRow("picture length beyond the file") << "lengthHuge" << true << QString();
    QTest::newRow("picture length negative") << "lengthNegative" << true << QString();
    QTest::newRow("missing picture with a length copy") << "missingWithCopy" << true << QString();
    QTest::newRow("smaller frame under the model's header") << "smallFrame" << true << QString();
    QTest::newRow("header states another frame size") << "statedSize" << true << QString();
}

// Damages a valid type 4 file in one way and checks that a refusal changes nothing: neither the
// record and picture handed in, nor the worker's state, nor the file.
void TstTaveloFile::damagedFilesRefused()
{
    QFETCH(QString, damage);
    QFETCH(bool, sideOk);
    QFETCH(QString, sideMessage);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.jpg"));
    int type = 4;
    Recipe recipe = sampleRecipe(4, damage == QLatin1String("missingWithCopy"));
    // Changes to the recipe come before the bytes are built; cuts and wrong lengths are applied to
    // the finished bytes further down.
    if (damage == QLatin1String("model"))
        recipe.trailer.model = "XYZ-1";
    if (damage == QLatin1String("fiskel"))
        recipe.trailer.model = modelName(9);
    if (damage == QLatin1String("smallFrame") || damage == QLatin1String("statedSize")) {
        // a 256 x 192 file whose header names the 320 x 240 model; the
        // second one also states 320*240 as its frame size
        type = 3;
        recipe.trailer.model = modelName(3);
        if (damage == QLatin1String("statedSize"))
            recipe.trailer.irSize = "320*240";
    }
    // The default bytes; the branches below replace or shorten them for the damage at hand. In the
    // frame size cases the worker is asked for 320 x 240 pixels, 614400 bytes of records, while
    // the file holds 393216.
    QByteArray bytes = CameraFileBuilder::file(recipe);
    // Pixel count of the type 4 frame, 49152. It holds for the frame size cases too, because their
    // frames are also built as type 4.
    const int n = 256 * 192;
    // These cases rebuild the file with a wrong byte in one place. The length cases try one byte
    // too few, a value near the largest signed 32-bit number, and -20, which is stored as
    // 4294967276, so the reader has to do its bounds check without wrapping.
    if (damage == QLatin1String("byteInserted"))
        bytes = CameraFileBuilder::withByteBeforeTrailer(recipe);
    else if (damage == QLatin1String("lengthMismatch"))
        bytes = CameraFileBuilder::withLengthCopy(recipe, quint32(recipe.visibleJpeg.size() - 1));
    else if (damage == QLatin1String("lengthHuge"))
        bytes = CameraFileBuilder::withLengthCopy(recipe, 0x7FFFFFF0u);
    else if (damage == QLatin1String("lengthNegative"))
        bytes = CameraFileBuilder::withLengthCopy(recipe, quint32(-20));
    else if (damage == QLatin1String("missingWithCopy"))
        bytes = CameraFileBuilder::withLengthCopy(recipe, 20);
    // A separate chain working on the finished bytes. The voice flag fills the last 4 bytes and
    // the trailer the last 4062, so chopping from the end reaches into one known part after
    // another. The front cut keeps 49152 * 8 + 4062 + 4 = 397282 bytes: the length copy, the pixel
    // records and the trailer, without the pictures that the length speaks of.
    if (damage == QLatin1String("empty"))
        bytes.clear();
    else if (damage == QLatin1String("cut1"))
        bytes.chop(1);
    else if (damage == QLatin1String("cut4"))
        bytes.chop(4);
    else if (damage == QLatin1String("cut92"))
        bytes.chop(50);
    else if (damage == QLatin1String("cut2400"))
        bytes.chop(2200);
    else if (damage == QLatin1String("cutTrailer"))
        bytes.chop(4062);
    else if (damage == QLatin1String("displayOnly"))
        bytes = recipe.displayJpeg;
    else if (damage == QLatin1String("trailerOnly"))
        bytes = bytes.right(4062);
    else if (damage == QLatin1String("frontCut"))
        bytes = bytes.right(n * 8 + 4062 + 4);
    writeFile(path, bytes);
    // Taken after the damaged file is in place, to show at the end that refusing it did not touch
    // it.
    const QByteArray before = sha(path);

    ImageAnalysisThreadTavelo worker;
    // Holds values that no successful read of this file would leave, so any write to the record
    // during a refused read can be seen below.
    ImageInfoRecord untouched;
    untouched.setColorIndex(5);
    untouched.setDevType(4);
    Loaded l;
    // Calls the two readers one by one instead of load, because load fills the record and starts
    // from an empty picture, which would hide the markers set here.
    l.sideOk = TaveloSidePanelReader::read(path, &l.side, &l.sideMessage);
    QCOMPARE(l.sideOk, sideOk);
    if (!sideOk) {
        QVERIFY(!l.sideMessage.isEmpty());
        if (!sideMessage.isEmpty())
            QCOMPARE(l.sideMessage, sideMessage);
        // After a refusal the side info must not name a device, so a caller that looks at it
        // without checking the result cannot take it for a loaded file.
        QCOMPARE(l.side.devType, -1);
    }
    ImageInfoRecord record = untouched;
    // A marker picture. Its size is checked after the refusal, so clearing the caller's picture
    // would fail as well as replacing it.
    QImage visible(3, 3, QImage::Format_RGB888);
    QString message;
    // Runs even when the side panel was refused: the worker has to protect itself and may not rely
    // on the other reader having been asked first.
    QVERIFY(!worker.readRadiometricData(path, type, &record, &visible, QTransform(), &message));
    QVERIFY(!message.isEmpty());
    // With a whole trailer the only complaint left is about the frames, so the wording is fixed.
    // In the other rows either message may come first.
    if (sideOk)
        QCOMPARE(message, QStringLiteral("文件不完整或已损坏"));
    QCOMPARE(record.getColorIndex(), 5);
    // Zero is the value of a fresh record; a width here would mean that the extremes were stored
    // before the refusal.
    QCOMPARE(record.getMaxMinCenterInfo().irWidth, 0);
    QCOMPARE(visible.size(), QSize(3, 3));
    QVERIFY(!worker.hasFrame());
    QCOMPARE(sha(path), before);
}

// Faults in single values, in contrast to damagedFilesRefused: the structure of the file is whole,
// so it has to load, with the bad value replaced or left out.
void TstTaveloFile::damagedValuesReadSafely_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("picture not a JPEG") << "pictureGarbage";
    QTest::newRow("emissivity not a number") << "emissivity:abc";
    QTest::newRow("emissivity zero") << "emissivity:0";
    QTest::newRow("emissivity above one") << "emissivity:1.5";
    QTest::newRow("emissivity negative") << "emissivity:-0.2";
    QTest::newRow("emissivity NaN") << "emissivity:nan";
    QTest::newRow("emissivity empty") << "emissivity:";
    QTest::newRow("NaN temperatures") << "nanTemps";
    QTest::newRow("duplicate tool name") << "duplicateTool";
}

void TstTaveloFile::damagedValuesReadSafely()
{
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.jpg"));
    Recipe recipe = sampleRecipe(4);
    // The prefix is 11 characters long, so the row text after the colon is stored as it stands:
    // abc, 1.5, or nothing at all for the last of these rows.
    if (damage.startsWith(QLatin1String("emissivity:")))
        recipe.trailer.emissivity = damage.mid(11).toUtf8();
    if (damage == QLatin1String("nanTemps")) {
        // Pixel 0 matters most. A scan that took it as the first minimum would keep NaN to the
        // end, because every comparison with NaN is false.
        recipe.temperatures[0] = std::nanf("");
        recipe.temperatures[77] = std::nanf("");
    }
    // Slot 2 is R3 otherwise; now two slots carry the name P1.
    if (damage == QLatin1String("duplicateTool"))
        recipe.trailer.tools[2].name = "P1";
    // The right length but no JPEG in it, so the length checks pass and the decoder has to be the
    // one that gives up.
    if (damage == QLatin1String("pictureGarbage"))
        recipe.visibleJpeg = QByteArray(300, '\xA5');
    writeFile(path, CameraFileBuilder::file(recipe));

    ImageAnalysisThreadTavelo worker;
    const Loaded l = load(path, worker, 4);
    QVERIFY(l.sideOk);
    QVERIFY2(l.workerOk, qPrintable(l.workerMessage));
    if (damage == QLatin1String("pictureGarbage"))
        QVERIFY(l.visible.isNull());
    else
        QVERIFY(!l.visible.isNull());
    if (damage.startsWith(QLatin1String("emissivity:"))) {
        // The fallback is followed through all its holders. The side info replaces the bad value,
        // load copies it to the record, and the worker takes it from there.
        QCOMPARE(l.side.emissivity, 0.95f);
        QCOMPARE(l.record.getEmissivity(), 0.95f);
        QCOMPARE(worker.emissivity(), 0.95f);
    }
    if (damage == QLatin1String("nanTemps")) {
        QVERIFY(std::isfinite(l.record.getMinTemp()));
        QCOMPARE(QPoint(l.record.getMinPosX(), l.record.getMinPosY()), QPoint(3, 190)); // the cold spot
    }
    if (damage == QLatin1String("duplicateTool")) {
        // The first tool keeps the name and the later one is dropped, leaving its slot empty
        // instead of moving the others up.
        QCOMPARE(l.record.getToolList().toolNames[0], QStringLiteral("P1"));
        QCOMPARE(l.record.getToolList().toolNames[2], QString());
    }
}

// The target already holds a good file. A write that runs out of room must report the failure,
// leave that file as it was and remove what it had begun.
void TstTaveloFile::failedWriteKeepsOriginal()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_1.jpg"));
    writeFile(path, CameraFileBuilder::file(sampleRecipe(4)));
    const QByteArray before = sha(path);
    bool ok = true;
    QString message;
    {
        // The block ends the limit before the checks run, since these may write output of their
        // own. The pixel records alone take 393216 bytes, so the limit of 65536 is reached in the
        // middle of the file.
        FileSizeLimit limit(64 * 1024); // the new file needs about 400 KB
        ok = TaveloFileWriter::write(path, sampleInput(4, false), &message);
    }
    QVERIFY(!ok);
    QVERIFY(!message.isEmpty());
    QCOMPARE(sha(path), before);
    // Hidden files are listed too, because the copies made while saving have names that start with
    // a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("IMG_1.jpg")});

    // The folder does not exist, so there is nowhere to put even the first copy, and the call has
    // to fail instead of creating it.
    QVERIFY(!TaveloFileWriter::write(dir.filePath(QStringLiteral("missing/IMG_2.jpg")), sampleInput(4, false)));
}

void TstTaveloFile::invalidInputWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_1.jpg"));
    // The content need not be a camera file: the writer has to reject the input before it touches
    // the target.
    writeFile(path, "original");
    TaveloSaveInput in = sampleInput(4, false);
    // One raw value short, 49151 against 49152 temperatures. Written like this, all that follows
    // the pixel records would sit at a wrong offset.
    in.raw.removeLast();
    QString message;
    QVERIFY(!TaveloFileWriter::write(path, in, &message));
    QVERIFY(!message.isEmpty());
    in = sampleInput(4, false);
    // A null display picture would leave the file without the JPEG it has to begin with.
    in.displayImage = QImage();
    QVERIFY(!TaveloFileWriter::write(path, in));
    QCOMPARE(readFile(path), QByteArray("original"));
}

// Follows one photo through several saves. The stored flag depends on whether the note exists when
// saving, not on the flag read before, and each part uses the files that the part before it left
// behind.
void TstTaveloFile::voiceNoteFollowsTheFile()
{
    QTemporaryDir dir;
    // The dot in the folder name is deliberate: taking the suffix from the whole path instead of
    // the file name would cut in the wrong place.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("2024.05")));
    const QString photo = dir.filePath(QStringLiteral("2024.05/IMG_1.jpg"));
    const QString note = dir.filePath(QStringLiteral("2024.05/IMG_1mic.wav"));
    Recipe recipe = sampleRecipe(4);
    recipe.trailer.voiceFlag = 1;
    writeFile(photo, CameraFileBuilder::file(recipe));

    // flag 1 but no note beside the file: no voice path, saving writes 0
    TaveloSideInfo side;
    QVERIFY(TaveloSidePanelReader::read(photo, &side));
    QCOMPARE(side.fileInfo.voicePath, QString());
    TaveloSaveInput in = sampleInput(4, false);
    in.fileInfo.voicePath = side.fileInfo.voicePath;
    bool voice = true;
    QVERIFY(TaveloFileWriter::write(photo, in, nullptr, &voice));
    QVERIFY(!voice);
    // The last four bytes of the file are the voice flag, stored high byte first.
    QCOMPARE(readFile(photo).right(4), CameraFileBuilder::be32(0));

    // in place with its note: the note stays, flag 1
    writeFile(note, "RIFF-original");
    QVERIFY(TaveloSidePanelReader::read(photo, &side));
    QCOMPARE(side.fileInfo.voicePath, QString()); // the flag says 0 now
    in.fileInfo.voicePath = note;
    QVERIFY(TaveloFileWriter::write(photo, in, nullptr, &voice));
    QVERIFY(voice);
    QCOMPARE(readFile(photo).right(4), CameraFileBuilder::be32(1));
    // The source of the note and its place beside the photo are the same file here. Copying it
    // onto itself could empty it, so the content is checked and not just the flag.
    QCOMPARE(readFile(note), QByteArray("RIFF-original"));
    QVERIFY(TaveloSidePanelReader::read(photo, &side));
    QCOMPARE(side.fileInfo.voicePath, note);

    // save as: the note is copied to the new name, the original stays
    const QString copy = dir.filePath(QStringLiteral("2024.05/copy.v2.jpg"));
    // A note left from an earlier file of that name has to be replaced. The name also shows that
    // only the last suffix goes: copy.v2.jpg leads to copy.v2mic.wav.
    writeFile(dir.filePath(QStringLiteral("2024.05/copy.v2mic.wav")), "stale note");
    QVERIFY(TaveloFileWriter::write(copy, in, nullptr, &voice));
    QVERIFY(voice);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("2024.05/copy.v2mic.wav"))), QByteArray("RIFF-original"));
    QCOMPARE(readFile(note), QByteArray("RIFF-original"));
    QCOMPARE(readFile(copy).right(4), CameraFileBuilder::be32(1));

    // a voice path that no longer exists writes flag 0
    in.fileInfo.voicePath = dir.filePath(QStringLiteral("gone.wav"));
    QVERIFY(TaveloFileWriter::write(copy, in, nullptr, &voice));
    QVERIFY(!voice);
    QCOMPARE(readFile(copy).right(4), CameraFileBuilder::be32(0));
}

// Changes the notes, the QR text and the voice flag in a video's trailer. The expected file is
// assembled from the untouched payload and a freshly built trailer, so an unwanted change anywhere
// else fails the test.
void TstTaveloFile::videoTrailerRewrite()
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("VID_1.avi"));
    QByteArray payload(20000, '\0');
    // A pattern that repeats every 256 bytes, since the product wraps at 8 bits. A payload shifted
    // by a few bytes would not pass as equal, as it would with a constant fill.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7);
    CameraFileBuilder::TrailerRecipe t;
    t.model = modelName(3);
    t.version = "V1";
    t.emissivity = "0.95";
    t.shotMs = 1690000000000LL;
    t.notes = "old";
    // Not carried over to the expected trailer below, which leaves the parameters at the recipe's
    // default.
    t.params[0] = 5;
    writeFile(video, payload + CameraFileBuilder::trailer(t));
    const QString voice = dir.filePath(QStringLiteral("rec.wav"));
    writeFile(voice, "RIFF-video");

    QString message;
    QVERIFY2(TaveloFileWriter::rewriteVideoTrailer(video, QStringLiteral("new notes"), QStringLiteral("QR!"),
                                                   voice, &message), qPrintable(message));
    // Only model, version, emissivity and shot time are taken from the old trailer; notes, QR text
    // and flag are the new ones.
    CameraFileBuilder::TrailerRecipe e;
    e.model = t.model;
    e.version = t.version;
    e.emissivity = t.emissivity;
    e.shotMs = t.shotMs;
    e.notes = "new notes";
    e.qr = "QR!";
    e.voiceFlag = 1;
    QCOMPARE(readFile(video), payload + CameraFileBuilder::trailer(e));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("VID_1mic.wav"))), QByteArray("RIFF-video"));
}

void TstTaveloFile::videoTrailerRewriteRefusesForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The trailer takes 4062 bytes, so 4000 cannot hold one. The next row is long enough but has
    // no known model in it, which brings it to the second kind of refusal.
    QTest::newRow("shorter than a trailer") << QByteArray(4000, 'v');
    QTest::newRow("no recognised trailer") << QByteArray(9000, 'v');
}

void TstTaveloFile::videoTrailerRewriteRefusesForeignFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("clip.avi"));
    writeFile(video, bytes);
    QString message;
    QVERIFY(!TaveloFileWriter::rewriteVideoTrailer(video, QStringLiteral("n"), QString(), QString(), &message));
    QVERIFY(!message.isEmpty());
    // The refusal has to come before any byte is written, because the file may be some other
    // program's video.
    QCOMPARE(readFile(video), bytes);
}

// Address space the process may still take, so that a reader that tries
// to hold a picture of gigabytes fails instead of swapping.
class AddressSpaceLimit
{
public:
    // The limit counts the whole address space, so the present size has to be added to the
    // allowance. A line such as "VmSize: 123456 kB" gives 123456, and 123456 * 1024 plus the extra
    // bytes is the new soft limit.
    explicit AddressSpaceLimit(qint64 extraBytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        qint64 vmKb = 0;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    vmKb = line.mid(7).trimmed().split(' ').value(0).toLongLong();
        }
        rlimit l = m_saved;
        l.rlim_cur = rlim_t(vmKb * 1024 + extraBytes);
        // Without a readable size the limit is not set at all: the zero would make it smaller than
        // what the process already uses. The caller sees this through active and skips the test.
        m_active = vmKb > 0 && setrlimit(RLIMIT_AS, &l) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

void TstTaveloFile::hugePictureTreatedAsMissing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sparse.jpg"));
    Recipe recipe = sampleRecipe(4);
    // both length fields claim 2,000,000,000 bytes; the file really is that long
    if (!CameraFileBuilder::writeWithHugePicture(path, recipe, 2000000000u))
        QSKIP("no room for a sparse file here");
    ImageAnalysisThreadTavelo worker;
    // Declared outside the block so that the result outlives the limit and can be checked with the
    // usual amount of memory available.
    Loaded l;
    {
        // Allows 1073741824 further bytes, about half of the 2000000000 the picture claims. A
        // reader that tried to load the picture whole would not get the memory.
        AddressSpaceLimit limit(qint64(1) << 30);
        if (!limit.active())
            QSKIP("address space cannot be limited");
        l = load(path, worker, 4);
    }
    QVERIFY2(l.sideOk && l.workerOk, qPrintable(l.workerMessage));
    QVERIFY(l.visible.isNull());
    // Only the picture is given up. The frame lies after it and has to be read all the same.
    QCOMPARE(l.record.getMaxMinCenterInfo().irWidth, 256);
}

void TstTaveloFile::decodedPictureSizeCapped()
{
    // a few kilobytes of JPEG whose header claims 20000 x 20000 pixels
    QByteArray jpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 1));
    // Finds the JPEG baseline frame header. Position 0 is ruled out because a JPEG starts with
    // another marker, and -1 would mean that the encoder wrote a different kind of header.
    const int sof = jpeg.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);
    // Marker, length and precision take 5 bytes, so height and width follow, two bytes each.
    // 0x4E20 is 20000 for both, which would need 1.2 billion bytes at three per pixel.
    CameraFileBuilder::put(jpeg, sof + 5, QByteArray("\x4E\x20\x4E\x20", 4));
    QVERIFY(RadiometricJpeg::decodeVisible(jpeg).isNull());
    // The cap must not catch ordinary pictures, so a normal size is decoded as a counter-check.
    QCOMPARE(RadiometricJpeg::decodeVisible(CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 1))).size(),
             QSize(640, 480));
}

void TstTaveloFile::visiblePictureDecodedAsQtDoes()
{
    // Odd sizes on purpose: neither side is a multiple of the 8 x 8 JPEG block, and 321 * 3 = 963
    // bytes per row is no multiple of 4, so QImage pads each row. A decoder that assumes packed
    // rows would give a skewed picture.
    const QByteArray jpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(321, 239, 7), 90);
    const QImage decoded = RadiometricJpeg::decodeVisible(jpeg);
    QCOMPARE(decoded.format(), QImage::Format_RGB888);
    QCOMPARE(decoded, QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888));
    // A grey JPEG has one component instead of three and has to be widened to the same output
    // format.
    QImage gray(40, 30, QImage::Format_Grayscale8);
    gray.fill(77);
    const QByteArray grayJpeg = CameraFileBuilder::jpeg(gray);
    QCOMPARE(RadiometricJpeg::decodeVisible(grayJpeg),
             QImage::fromData(grayJpeg, "JPEG").convertToFormat(QImage::Format_RGB888));
}

void TstTaveloFile::differencePairsFiltered()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pairs.jpg"));
    Recipe recipe = sampleRecipe(4);
    // tools P1, L2, R3, C4
    const QByteArray pairs[6] = {"P1&R3", "P1&P1", "P1&R3", "L2&R9", "C4&L2", "R3&P1"};
    // Uses all six slots, so that accepted pairs lie between rejected ones and the order of the
    // remaining ones can be seen.
    for (int i = 0; i < 6; ++i)
        recipe.trailer.tools[size_t(i)].pair = pairs[i];
    writeFile(path, CameraFileBuilder::file(recipe));
    ImageAnalysisThreadTavelo worker;
    const Loaded l = load(path, worker, 4);
    QVERIFY(l.sideOk && l.workerOk);
    const ToolListRecord tools = l.record.getToolList();
    QStringList kept;
    for (const QString &pair : tools.pairTexts)
        if (!pair.isEmpty())
            kept << pair;
    // P1&P1 goes because it compares a tool with itself, the second P1&R3 because it is a repeat,
    // and L2&R9 because there is no R9. R3&P1 stays beside P1&R3: the order of the two names
    // counts.
    QCOMPARE(kept, (QStringList{"P1&R3", "C4&L2", "R3&P1"}));
}

void TstTaveloFile::photoSaveKilledAtAnyStep()
{
    // A save-as over a photo with its own note, with a new note, killed
    // before each commit in turn: the old photo never goes with a note that
    // is not its own (killed just after its note was moved aside, it stands
    // alone until the next sweep puts the note back).
    for (int killAt = 0; killAt < 3; ++killAt) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("IMG_0002.jpg"));
        const QString targetNote = dir.filePath(QStringLiteral("IMG_0002mic.wav"));
        Recipe old = sampleRecipe(4);
        old.trailer.voiceFlag = 1;
        const QByteArray oldPhoto = CameraFileBuilder::file(old);
        writeFile(target, oldPhoto);
        writeFile(targetNote, "RIFF-target's own");
        const QString newNote = dir.filePath(QStringLiteral("rec.wav"));
        writeFile(newNote, "RIFF-new");
        TaveloSaveInput in = sampleInput(4, false);
        in.fileInfo.voicePath = newNote;
        in.fileInfo.notes = QStringLiteral("the new photo");

        int commits = 0;
        // Each renaming asks this filter first. With killAt 1 the first is allowed and all later
        // ones are refused, like a process that died in between. The lambda refers to a local
        // counter and the filter is global, so it has to be removed right after the save.
        AtomicFileWriter::setCommitFilter([&](const QString &) { return commits++ < killAt; });
        const bool ok = TaveloFileWriter::write(target, in);
        AtomicFileWriter::setCommitFilter(nullptr);

        // Noted before the sweep below, as the last check of the round depends on which photo the
        // interrupted save left.
        const bool photoIsOld = readFile(target) == oldPhoto;
        if (photoIsOld && QFileInfo::exists(targetNote))
            QCOMPARE(readFile(targetNote), QByteArray("RIFF-target's own"));
        // While the old photo is still in place the save may not report success.
        if (killAt < 2)
            QVERIFY2(!ok || !photoIsOld, qPrintable(QString::number(killAt)));
        // The -1 removes the waiting time, so that copies made a moment ago count as abandoned.
        // With the default age the sweep would leave them for a save that may still be running.
        AtomicFileWriter::removeStaleCopies(dir.path(), -1);
        if (photoIsOld)
            QCOMPARE(readFile(targetNote), QByteArray("RIFF-target's own"));
    }
    // and uninterrupted: the new photo and its new note
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("IMG_0002.jpg"));
    writeFile(dir.filePath(QStringLiteral("IMG_0002mic.wav")), "RIFF-target's own");
    writeFile(dir.filePath(QStringLiteral("rec.wav")), "RIFF-new");
    TaveloSaveInput in = sampleInput(4, false);
    in.fileInfo.voicePath = dir.filePath(QStringLiteral("rec.wav"));
    bool voice = false;
    QVERIFY(TaveloFileWriter::write(target, in, nullptr, &voice));
    QVERIFY(voice);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("IMG_0002mic.wav"))), QByteArray("RIFF-new"));
    QCOMPARE(readFile(target).right(4), CameraFileBuilder::be32(1));
}

// A video is copied to its new name first and gets its trailer rewritten afterwards, so the note
// beside the target may belong to the video that was replaced.
void TstTaveloFile::videoSaveAsReplacesTargetNote()
{
    QTemporaryDir dir;
    CameraFileBuilder::TrailerRecipe t;
    t.model = modelName(3);
    const QByteArray payload(20000, 'v');
    // the opened video with its note, and the target video (copied over
    // already, as save-as does) whose old note is still beside it
    const QString opened = dir.filePath(QStringLiteral("REC_1.avi"));
    writeFile(opened, payload + CameraFileBuilder::trailer(t));
    writeFile(dir.filePath(QStringLiteral("REC_1mic.wav")), "RIFF-opened");
    const QString target = dir.filePath(QStringLiteral("REC_2.avi"));
    writeFile(target, payload + CameraFileBuilder::trailer(t));
    writeFile(dir.filePath(QStringLiteral("REC_2mic.wav")), "RIFF-old target");

    QVERIFY(TaveloFileWriter::rewriteVideoTrailer(target, QStringLiteral("n"), QString(),
                                                  dir.filePath(QStringLiteral("REC_1mic.wav"))));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("REC_2mic.wav"))), QByteArray("RIFF-opened"));
    QCOMPARE(readFile(target).right(4), CameraFileBuilder::be32(1));
    // The note is copied and not moved, as the opened video still needs it.
    QCOMPARE(readFile(dir.filePath(QStringLiteral("REC_1mic.wav"))), QByteArray("RIFF-opened"));
    // no copy left behind
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);

    // the video's own note, saved in place, stays as it is
    QVERIFY(TaveloFileWriter::rewriteVideoTrailer(opened, QStringLiteral("n"), QString(),
                                                  dir.filePath(QStringLiteral("REC_1mic.wav"))));
    QCOMPARE(readFile(opened).right(4), CameraFileBuilder::be32(1));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("REC_1mic.wav"))), QByteArray("RIFF-opened"));
}

// A save-as over a camera file "T2" that has its own voice note, with a new
// note "rec.wav" (for a video, from the opened video "T1.avi").
struct NotedSaveAs
{
    // Lays out the old pair and the new note on disk. The new note has a name of its own, so the
    // save has to bring it to the target's note name. Only paths are kept, so the temporary folder
    // has to outlive this object.
    NotedSaveAs(const QTemporaryDir &dir, bool isVideo)
        : video(isVideo)
        , target(dir.filePath(isVideo ? "T2.avi" : "T2.jpg"))
        , targetNote(dir.filePath(QStringLiteral("T2mic.wav")))
        , newNote(dir.filePath(QStringLiteral("rec.wav")))
        , source(dir.filePath(QStringLiteral("T1.avi")))
    {
        if (video) {
            CameraFileBuilder::TrailerRecipe t;
            t.model = modelName(3);
            t.voiceFlag = 1;
            // Old and new video differ in length and fill, 5000 and 7000 bytes, so comparing the
            // target with oldFile tells without doubt which of them is in place.
            oldFile = QByteArray(5000, 'o') + CameraFileBuilder::trailer(t);
            writeFile(source, QByteArray(7000, 'n') + CameraFileBuilder::trailer(t));
        } else {
            Recipe old = sampleRecipe(4);
            old.trailer.voiceFlag = 1;
            oldFile = CameraFileBuilder::file(old);
        }
        writeFile(target, oldFile);
        writeFile(targetNote, "RIFF-old");
        writeFile(newNote, "RIFF-new");
    }

    // Both kinds go through here, so that the interruption tests need only one body. The video
    // form with separate source and target builds the new file from the source and puts it at the
    // target in one call.
    bool save() const
    {
        if (video)
            return TaveloFileWriter::rewriteVideoTrailer(source, target, QStringLiteral("n"), QString(), newNote);
        TaveloSaveInput in = sampleInput(4, false);
        in.fileInfo.voicePath = newNote;
        in.fileInfo.notes = QStringLiteral("the new photo");
        return TaveloFileWriter::write(target, in);
    }

    bool video;
    QString target, targetNote, newNote, source;
    QByteArray oldFile;
};

void TstTaveloFile::saveAsOverNotedFileInterrupted_data()
{
    QTest::addColumn<bool>("video");
    // A kill leaves things as they are, while a single failing step lets the writer go on and undo
    // what it did. The demands on the result are stricter in the second case.
    QTest::addColumn<bool>("killed");
    QTest::newRow("photo, killed") << false << true;
    QTest::newRow("photo, one step fails") << false << false;
    QTest::newRow("video, killed") << true << true;
    QTest::newRow("video, one step fails") << true << false;
}

// A save-as over a file that has its own voice note, with a new note,
// interrupted at each renaming step in turn: killed there (that step and
// every later one refused, as a dead process renames nothing more), or only
// that step failing. Neither picture may ever stand beside the other's
// note; a plain failure leaves the old pair as it was.
void TstTaveloFile::saveAsOverNotedFileInterrupted()
{
    QFETCH(bool, video);
    QFETCH(bool, killed);
    // Has no upper bound, because the number of renaming steps is the writer's business. The loop
    // ends in the first round in which the save makes no call with that number.
    for (int step = 0;; ++step) {
        QTemporaryDir dir;
        const NotedSaveAs saveAs(dir, video);
        const QString &target = saveAs.target;
        const QString &targetNote = saveAs.targetNote;
        const QString &source = saveAs.source;
        const QByteArray &oldFile = saveAs.oldFile;

        int calls = 0;
        AtomicFileWriter::setCommitFilter([&](const QString &) {
            // With step 1, a kill allows call 0 and refuses 1, 2 and so on; a single failure
            // refuses call 1 but allows 2, so any renaming needed to undo the save can go through.
            const int at = calls++;
            return killed ? at < step : at != step;
        });
        const bool ok = saveAs.save();
        AtomicFileWriter::setCommitFilter(nullptr);

        const QString where = QStringLiteral("interrupted at step %1").arg(step);
        const QByteArray picture = readFile(target);
        const bool noteThere = QFileInfo::exists(targetNote);
        const QByteArray note = readFile(targetNote);
        // Old picture still there: the save has to report failure, and the note is either the old
        // one or set aside for the moment. Without a kill there is no excuse for its absence,
        // since the writer had the chance to put it back.
        if (picture == oldFile) {
            QVERIFY2(!ok, qPrintable(where));
            QVERIFY2(!noteThere || note == "RIFF-old", qPrintable(where));
            if (!killed)
                QVERIFY2(note == "RIFF-old", qPrintable(where));
        } else {
            QVERIFY2(!noteThere || note == "RIFF-new", qPrintable(where));
            // Where the save claims success, the flag in the file has to say the same as the
            // folder does. This also allows a picture saved without its note, as long as the flag
            // is 0.
            if (!killed && ok)
                QCOMPARE(picture.right(4), CameraFileBuilder::be32(noteThere ? 1 : 0));
        }
        // The opened video is only read from, so no interruption may take it away.
        if (video)
            QVERIFY2(QFileInfo::exists(source), qPrintable(where));
        if (calls <= step) {
            // nothing was refused: the whole new pair is in place
            QVERIFY(ok);
            QCOMPARE(note, QByteArray("RIFF-new"));
            QCOMPARE(picture.right(4), CameraFileBuilder::be32(1));
            // Guards against a loop that ends too early: a save that bypassed the filter would
            // make no calls and pass at step 0 without having been interrupted.
            QVERIFY(step >= 3);
            break;
        }
    }
}

void TstTaveloFile::saveAsKilledThenSwept_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("video") << true;
}

// A save-as over a file that has its own voice note, with a new note, in a
// child process that dies (_exit, no clean-up) at each renaming step in
// turn, then the sweep a later save or start-up makes: the folder holds one
// whole pair, old or new, and nothing of the program's own.
void TstTaveloFile::saveAsKilledThenSwept()
{
    QFETCH(bool, video);
    for (int step = 0;; ++step) {
        QTemporaryDir dir;
        const NotedSaveAs saveAs(dir, video);
        const QString &target = saveAs.target;
        const QString &targetNote = saveAs.targetNote;
        const QByteArray &oldFile = saveAs.oldFile;

        // The child works on a copy of this process, including the object that owns the temporary
        // folder. It leaves through _exit in each case, so no destructor in the child deletes the
        // folder that the parent is about to examine.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            int calls = 0;
            AtomicFileWriter::setCommitFilter([&](const QString &) {
                // Ends the process inside the save, so not even the writer's own error handling
                // runs. This is harsher than the filter that refuses, after which the writer still
                // gets control back.
                if (calls++ == step)
                    ::_exit(2); // dies right before this step
                return true;
            });
            ::_exit(saveAs.save() ? 0 : 1);
        }
        int status = 0;
        // Waits for the child to be gone, so that the sweep does not run alongside a live save.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // 0 means the save got through without reaching this step, 1 that it failed by itself, and
        // 2 that it died at the step as planned.
        const int exitCode = WEXITSTATUS(status);
        QVERIFY2(exitCode != 1, "the save failed on its own");

        // A negative result would mean failure; the number of files removed varies with the step
        // and is not checked. The -1 again makes fresh copies count as abandoned.
        QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.path(), -1) >= 0, true);
        const QString where = QStringLiteral("killed before step %1").arg(step);
        const QByteArray picture = readFile(target);
        // After the sweep a note must exist in every round. Before it the old note may be set
        // aside, which is why saveAsOverNotedFileInterrupted accepts its absence.
        QVERIFY2(QFileInfo::exists(targetNote), qPrintable(where));
        if (picture == oldFile) {
            QCOMPARE(readFile(targetNote), QByteArray("RIFF-old"));
        } else {
            QCOMPARE(readFile(targetNote), QByteArray("RIFF-new"));
            QCOMPARE(picture.right(4), CameraFileBuilder::be32(1));
        }
        // The program's own copies begin with a dot, unlike the files the test laid out, so
        // anything left here was missed by the sweep.
        const QStringList hidden = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
        QVERIFY2(hidden.isEmpty(), qPrintable(where + ": " + hidden.join(' ')));
        if (exitCode == 0) {
            QCOMPARE(readFile(targetNote), QByteArray("RIFF-new"));
            // At least three steps must have been interrupted before the first undisturbed save,
            // otherwise the loop did not reach the cases it is meant for.
            QVERIFY(step >= 3);
            break;
        }
    }
}

void TstTaveloFile::sweepSettlesSetAsideNote_data()
{
    // what a pair commit killed at some point leaves beside the picture
    QTest::addColumn<bool>("pictureCopy");  // the new picture not yet in place
    QTest::addColumn<bool>("noteCopy");     // the new note not yet in place
    QTest::addColumn<bool>("noteInPlace");  // something under the note's name
    QTest::addColumn<QByteArray>("note");   // what the note's name holds after the sweep
    // The picture's copy is still waiting, so the old picture is in place and gets its old note
    // back.
    QTest::newRow("before the picture") << true << true << false << QByteArray("RIFF-old");
    // The picture's copy is gone, which means it took its name. The new note waiting beside it is
    // then the right one and has to be moved into place.
    QTest::newRow("before the note") << false << true << false << QByteArray("RIFF-new");
    // Both new files are in place, so the old note set aside has no further use and goes.
    QTest::newRow("before the old note went") << false << false << true << QByteArray("RIFF-new");
    // the picture's copy goes only by taking its name or after the note is
    // back: a new picture without a note of its own
    QTest::newRow("after a picture without a note") << false << false << false << QByteArray();
}

// Lays out the leftovers by hand instead of interrupting a save, so each state is tested by
// itself. The sweep has to work out from the file names alone how far the save had come.
void TstTaveloFile::sweepSettlesSetAsideNote()
{
    QFETCH(bool, pictureCopy);
    QFETCH(bool, noteCopy);
    QFETCH(bool, noteInPlace);
    QFETCH(QByteArray, note);
    QTemporaryDir dir;
    writeFile(dir.filePath("IMG_7.jpg"), "picture");
    // The name is a dot, the note's own name, a mark for its role and a tag. The files of one save
    // share the tag, which ties this note to the copies written below.
    writeFile(dir.filePath(".IMG_7mic.wav.kivold-k3y9tag0"), "RIFF-old");
    if (pictureCopy)
        writeFile(dir.filePath(".IMG_7.jpg.kivtmp-k3y9tag0"), "new picture");
    if (noteCopy)
        writeFile(dir.filePath(".IMG_7mic.wav.kivtmp-k3y9tag0"), "RIFF-new");
    if (noteInPlace)
        writeFile(dir.filePath("IMG_7mic.wav"), "RIFF-new");
    // another pair's copies and a user's look-alike stay out of it
    writeFile(dir.filePath(".IMG_8.jpg.kivtmp-other000"), "x");
    // Lacks the leading dot and so is not one of the program's names. It has to survive, while the
    // copy for IMG_8 above is swept away: the list at the end contains only the first.
    writeFile(dir.filePath("IMG_7mic.wav.kivold-k3y9tag0"), "user's");

    // a set-aside note that is fresh may belong to a save in progress
    AtomicFileWriter::removeStaleCopies(dir.path());
    QVERIFY(QFileInfo::exists(dir.filePath(".IMG_7mic.wav.kivold-k3y9tag0")));

    AtomicFileWriter::removeStaleCopies(dir.path(), -1);
    QCOMPARE(readFile(dir.filePath("IMG_7mic.wav")), note);
    // Needed beside the content check, because readFile returns the same empty array for a missing
    // note and an empty one.
    QCOMPARE(QFileInfo::exists(dir.filePath("IMG_7mic.wav")), !note.isEmpty());
    // Holds in all rows: a new picture still waiting is thrown away and never put in place by the
    // sweep.
    QCOMPARE(readFile(dir.filePath("IMG_7.jpg")), QByteArray("picture"));
    QStringList left{"IMG_7.jpg", "IMG_7mic.wav", "IMG_7mic.wav.kivold-k3y9tag0"};
    if (note.isEmpty())
        left.removeAll("IMG_7mic.wav");
    // QDir sorts by name, and the expected list is written in that order.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), left);
}

// Saving may not encode the visible picture anew, as each pass through JPEG would cost some
// quality. The worker therefore hands out the stored bytes and the writer takes them back.
void TstTaveloFile::keptVisibleBytesWrittenUnchanged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.jpg"));
    Recipe recipe = sampleRecipe(4);
    writeFile(path, CameraFileBuilder::file(recipe));
    ImageAnalysisThreadTavelo worker;
    ImageInfoRecord record;
    QImage visible;
    QByteArray visibleJpeg;
    QVERIFY(worker.readRadiometricData(path, 4, &record, &visible, QTransform(), nullptr, &visibleJpeg));
    QCOMPARE(visibleJpeg, recipe.visibleJpeg);

    TaveloSaveInput in = sampleInput(4, false);
    // Picture and bytes are both given, as after a load. The comparison below shows that the bytes
    // are preferred over a new encoding of the picture.
    in.visibleImage = visible;
    in.visibleJpeg = visibleJpeg;
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    QVERIFY(TaveloFileWriter::write(out, in));
    const QByteArray written = readFile(out);
    const int n = 256 * 192;
    // Counts back from the end: 4062 bytes of trailer, 393216 of pixel records and 4 of the length
    // copy. The visible JPEG ends right there, so no knowledge of the display picture's size is
    // needed.
    const int copyAt = written.size() - 4062 - n * 8 - 4;
    QCOMPARE(written.mid(copyAt - recipe.visibleJpeg.size(), recipe.visibleJpeg.size()), recipe.visibleJpeg);
}

void TstTaveloFile::frameExtremesAsAScanInOrder_data()
{
    // values set over a frame of 20.5
    QTest::addColumn<PixelValues>("values");
    const float nan = std::nanf(""), inf = INFINITY;
    using V = PixelValues;
    // Hottest is pixel 100 and coldest pixel 7, not the later ones with the same values, although
    // the pairs are not listed in pixel order.
    QTest::newRow("ties: the first pixel wins") << V{{100, 90.0f}, {5000, 90.0f}, {7, -30.0f}, {40000, -30.0f}};
    // The coldest value is 20.5 at pixel 2, the first one that is a number, and the hottest is 25
    // at pixel 3.
    QTest::newRow("NaN never taken") << V{{0, nan}, {1, nan}, {49151, nan}, {3, 25.0f}};
    // Infinities are passed over like NaN, so 20.5 at pixel 0 is both coldest and hottest.
    QTest::newRow("infinities") << V{{900, inf}, {901, -inf}, {49150, inf}};
    // The scan meets +0 at pixel 200 first, and -0 at pixel 300 is not below it. The result has to
    // be pixel 200 with a positive sign.
    QTest::newRow("zeros of both signs are one value") << V{{300, -0.0f}, {200, 0.0f}, {49151, -0.0f}};
    // Pixels 49151 and 49150 lie at (255, 191) and (254, 191). A scan that stops early or works in
    // blocks could miss them.
    QTest::newRow("last pixels") << V{{49151, 99.0f}, {49150, -99.0f}};
    // scenes hotter than 10000 or colder than -100 degrees: the scan starts
    // from the first number, so they have their own extremes
    V hot, cold;
    // In the hot scene the coldest value is 10000 at pixel 17 and the hottest is 20006, first at
    // pixel 6. In the cold one the hottest is -100 at pixel 23 and the coldest is -204, first at
    // pixel 4.
    for (int i = 0; i < 49152; ++i) {
        hot << qMakePair(i, i == 17 ? 10000.0f : 20000.0f + float(i % 7));
        cold << qMakePair(i, i == 23 ? -100.0f : -200.0f - float(i % 5));
    }
    QTest::newRow("hotter than the old coldest start") << hot;
    QTest::newRow("colder than the old hottest start") << cold;
}

// The coldest and hottest pixels of a photo are those of a plain scan in
// pixel order over the finite values that takes a value below the coldest so
// far and above the hottest so far, from the first number on (10000 and -100
// remain only when the frame holds no number).
void TstTaveloFile::frameExtremesAsAScanInOrder()
{
    // The alias is needed for this macro: the comma in the full template type would be taken as a
    // separator between macro arguments.
    QFETCH(PixelValues, values);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_0001.jpg"));
    Recipe recipe = sampleRecipe(4);
    // Replaces the sample's own hot and cold spots, so the values from the row are the only ones
    // that stand out.
    recipe.temperatures.fill(20.5f);
    for (const auto &v : values)
        recipe.temperatures[v.first] = v.second;
    writeFile(path, CameraFileBuilder::file(recipe));

    // Starting from the infinities, the first finite value is taken as both extremes, whatever its
    // size. A fixed start such as 10000 would miss a scene hotter than that.
    float minTemp = std::numeric_limits<float>::infinity(), maxTemp = -std::numeric_limits<float>::infinity();
    int minAt = -1, maxAt = -1;
    for (int i = 0; i < recipe.temperatures.size(); ++i) {
        const float t = recipe.temperatures[i];
        if (!std::isfinite(t))   // no reading: skipped like NaN
            continue;
        if (t < minTemp) {
            minTemp = t;
            minAt = i;
        }
        if (t > maxTemp) {
            maxTemp = t;
            maxAt = i;
        }
    }
    if (minAt < 0)
        minTemp = 10000.0f;
    if (maxAt < 0)
        maxTemp = -100.0f;
    ImageAnalysisThreadTavelo worker;
    ImageInfoRecord record;
    QImage visible;
    QVERIFY(worker.readRadiometricData(path, 4, &record, &visible, QTransform()));
    const MaxMinCenterInfo &info = record.getMaxMinCenterInfo();
    const int w = 256;
    // The comparison of values treats 0 and -0 as equal, so the sign has to be checked by itself.
    QCOMPARE(std::signbit(info.minTemp), std::signbit(minTemp));
    QCOMPARE(info.minTemp, minTemp);
    QCOMPARE(info.maxTemp, maxTemp);
    // Without any finite value the position is the default point, matching the index that stayed
    // at -1.
    QCOMPARE(info.minPos, minAt < 0 ? QPointF() : QPointF(minAt % w, minAt / w));
    QCOMPARE(info.maxPos, maxAt < 0 ? QPointF() : QPointF(maxAt % w, maxAt / w));
}

void TstTaveloFile::storedTransformFollowsTheRule_data()
{
    // The rows come from a shared header and have to provide the columns stored and expected, with
    // the types the test fetches and at least six numbers in stored.
    addStoredTransformRows();
}

// The side panel hands the window and the worker the view's orientation
// from notes block +496: only a turn or mirror, anything else the identity.
void TstTaveloFile::storedTransformFollowsTheRule()
{
    QFETCH(QVector<float>, stored);
    QFETCH(QTransform, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG_0001.jpg"));
    Recipe recipe = sampleRecipe(4);
    // The six numbers are written into the trailer unchecked, so that the decision about which of
    // them form a valid orientation is left to the reader.
    for (int i = 0; i < 6; ++i)
        recipe.trailer.transform[i] = stored[i];
    writeFile(path, CameraFileBuilder::file(recipe));
    TaveloSideInfo side;
    QString message;
    QVERIFY2(TaveloSidePanelReader::read(path, &side, &message), qPrintable(message));
    QCOMPARE(side.viewTransform, expected);
}

// Starts a QCoreApplication without a window system, which is enough because QImage does not need
// one. The moc file has to be included here since the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TstTaveloFile)
#include "tst_tavelofile.moc"
