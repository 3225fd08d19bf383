#include "camerafileerror.h"
#include "camerafilebuilder.h"
#include "cu.h"
#include "imageanalysisthreadtavelo.h"
#include "tavelofilewriter.h"
#include "tavelosaveinput.h"
#include "tavelosidepanelreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

// A Tavelo file as the window holds it open and saves it back. What the
// window keeps of a loaded photo (its trailer, and the model and emissivity
// in its record) is exactly what its next save writes back: a photo loaded
// and saved without a change keeps every byte after its display picture. A
// video's texts go into the opened video itself when the target names it,
// however spelled, and into a copy otherwise.
class TstTaveloOpenFile : public QObject
{
    Q_OBJECT

private slots:
    void keptTrailerSavesUnchanged_data();
    void keptTrailerSavesUnchanged();
    void videoSavedInPlaceOrCopied_data();
    void videoSavedInPlaceOrCopied();
    void oversizedPhotoRefusedUnread();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The most memory this process has held so far, in bytes.
qint64 peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

void TstTaveloOpenFile::keptTrailerSavesUnchanged_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("emissivity"); // the header's text
    QTest::newRow("type 3") << 3 << QByteArray("0.95");
    QTest::newRow("type 4, own emissivity") << 4 << QByteArray("0.875");
    QTest::newRow("type 8, meters") << 8 << QByteArray("0.62");
}

void TstTaveloOpenFile::keptTrailerSavesUnchanged()
{
    QFETCH(int, type);
    QFETCH(QByteArray, emissivity);
    const QSize ir = CU::getKivIRSize(type);
    const QImage display = CameraFileBuilder::sampleImage(ir.width() / 2, ir.height() / 2, type);

    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(display);
    recipe.visibleMissing = true;
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(ir.width(), ir.height());
    recipe.raw = CameraFileBuilder::sampleRaw(ir.width(), ir.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, type == 8);
    recipe.trailer.irSize = QByteArray::number(ir.width()) + '*' + QByteArray::number(ir.height());
    recipe.trailer.params[1] = 3; // the writer repeats field 38's image mode in field 2
    recipe.trailer.emissivity = emissivity;
    recipe.trailer.humidity = "45%RH";

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("in.jpg"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray bytes = CameraFileBuilder::file(recipe);
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }

    // the window's load: the trailer into what it keeps and its record,
    // then the frames into the record
    TaveloSideInfo kept;
    QString message;
    QVERIFY2(TaveloSidePanelReader::read(path, &kept, &message), qPrintable(message));
    ImageInfoRecord record;
    kept.applyTo(&record);
    QCOMPARE(record.getDevType(), type);
    QCOMPARE(record.getEmissivity(), emissivity.toFloat());
    ImageAnalysisThreadTavelo worker;
    QImage visible;
    QVERIFY2(worker.readRadiometricData(path, type, &record, &visible, kept.viewTransform, &message),
             qPrintable(message));

    // the window's save without a change
    TaveloSaveInput in = TaveloSaveInput::keeping(kept);
    in.displayImage = display;
    const AnalysisWorkerBase::FrameSnapshot frames = worker.snapshot();
    in.temperatures = frames.temperatures;
    in.raw = frames.raw;
    in.record = record;
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    QVERIFY2(TaveloFileWriter::write(out, in, &message), qPrintable(message));

    const QByteArray original = readAll(path);
    const QByteArray written = readAll(out);
    const int tail = original.size() - recipe.displayJpeg.size();
    QCOMPARE(written.right(tail).toHex(), original.right(tail).toHex());
}

void TstTaveloOpenFile::videoSavedInPlaceOrCopied_data()
{
    QTest::addColumn<QString>("target"); // relative to the folder
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("the opened video") << QStringLiteral("VID_1.avi") << true;
    QTest::newRow("the opened video, spelled otherwise") << QStringLiteral("sub/../VID_1.avi") << true;
    QTest::newRow("another name") << QStringLiteral("VID_2.avi") << false;
}

void TstTaveloOpenFile::videoSavedInPlaceOrCopied()
{
    QFETCH(QString, target);
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString video = dir.filePath(QStringLiteral("VID_1.avi"));
    QByteArray payload(20000, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7);
    CameraFileBuilder::TrailerRecipe t;
    t.model = CU::getKivdevName(3).toUtf8();
    t.version = "V1";
    t.emissivity = "0.95";
    t.shotMs = 1690000000000LL;
    t.notes = "old";
    t.params[0] = 5;
    const QByteArray original = payload + CameraFileBuilder::trailer(t);
    {
        QFile f(video);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(original), qint64(original.size()));
    }

    AnalysisFileInfo texts;
    texts.notes = QStringLiteral("new notes");
    texts.qrCode = QStringLiteral("QR!");
    const QString to = dir.filePath(target);
    QCOMPARE(TaveloFileWriter::isSamePath(video, to), inPlace);
    QString message;
    QVERIFY2(TaveloFileWriter::saveVideo(video, to, texts, &message), qPrintable(message));

    // the header stays, the notes and QR text are new, the parameter block is cleared
    CameraFileBuilder::TrailerRecipe e;
    e.model = t.model;
    e.version = t.version;
    e.emissivity = t.emissivity;
    e.shotMs = t.shotMs;
    e.notes = "new notes";
    e.qr = "QR!";
    QCOMPARE(readAll(to), payload + CameraFileBuilder::trailer(e));
    if (!inPlace)
        QCOMPARE(readAll(video), original);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), inPlace ? 1 : 2);
}

QTEST_GUILESS_MAIN(TstTaveloOpenFile)
#include "tst_taveloopenfile.moc"

void TstTaveloOpenFile::oversizedPhotoRefusedUnread()
{
    // A photo of 2 GB (a hole where its display picture claims to be) is
    // larger than any camera writes: the window's read refuses it as damaged,
    // as every family's read does, without taking its size in memory.
    const int type = 4;
    const QSize ir = CU::getKivIRSize(type);
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(ir.width() / 2, ir.height() / 2, type));
    recipe.visibleMissing = true;
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(ir.width(), ir.height());
    recipe.raw = CameraFileBuilder::sampleRaw(ir.width(), ir.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, false);
    recipe.trailer.irSize = QByteArray::number(ir.width()) + '*' + QByteArray::number(ir.height());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sparse.jpg"));
    if (!CameraFileBuilder::writeWithHugePicture(path, recipe, 2000000000u))
        QSKIP("no room for a sparse file here");
    const qint64 size = QFileInfo(path).size();
    QVERIFY(size > 2000000000);

    const qint64 before = peakMemory();
    ImageAnalysisThreadTavelo worker;
    TaveloSideInfo side;
    ImageInfoRecord record;
    QImage visible;
    QString message;
    QVERIFY(!worker.readRadiometricData(path, true, &side, &record, &visible, &message, nullptr));
    QCOMPARE(message, CameraFileError::damaged());
    QVERIFY(!worker.hasFrame());
    const qint64 grown = peakMemory() - before;
    QVERIFY2(grown < 200LL * 1024 * 1024, qPrintable(QStringLiteral("%1 MB more held").arg(grown >> 20)));
    QCOMPARE(QFileInfo(path).size(), size);
}
