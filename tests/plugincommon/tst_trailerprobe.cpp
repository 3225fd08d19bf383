#include "camerafileerror.h"
#include "camerafilebuilder.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"
#include "ressikfile.h"
#include "ressikfilebuilder.h"
#include "cu.h"
#include "cameradrivebuilder.h"
#include "kivcatalogue.h"
#include "trailerprobe.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray modelName(int type)
{
    return CU::getKivdevName(type).toUtf8();
}

// A camera file of a device type: some leading bytes, then the tail the
// type's writer ends its files with.
QByteArray fileOfType(int type, qint64 shotMs)
{
    QByteArray file(300, 'J');
    if (type == 7) {
        // JSON tail of 68 bytes: LE int64 ms at E-48, model (12 bytes) at E-28
        QByteArray tail(68, '\0');
        QByteArray ms(8, '\0');
        for (int i = 0; i < 8; ++i)
            ms[i] = char((quint64(shotMs) >> (8 * i)) & 0xFF);
        CameraFileBuilder::put(tail, 68 - 48, ms);
        CameraFileBuilder::put(tail, 68 - 28, modelName(7).left(12));
        return file + tail;
    }
    if (type == 2) {
        // BMP tail: model at E-72, LE int64 seconds at E-52
        QByteArray tail(200, '\0');
        CameraFileBuilder::put(tail, 200 - 72, modelName(2));
        QByteArray s(8, '\0');
        const quint64 seconds = quint64(shotMs / 1000);
        for (int i = 0; i < 8; ++i)
            s[i] = char((seconds >> (8 * i)) & 0xFF);
        CameraFileBuilder::put(tail, 200 - 52, s);
        return file + tail;
    }
    CameraFileBuilder::TrailerRecipe recipe =
        CameraFileBuilder::sampleTrailer(modelName(type), type == 9 || type == 10, type == 8);
    recipe.shotMs = shotMs;
    return file + CameraFileBuilder::trailer(recipe);
}

} // namespace

class TstTrailerProbe : public QObject
{
    Q_OBJECT

private slots:
    void probeModel_data();
    void probeModel();
    void shotTime_data();
    void shotTime();
    void shortFilesAreNotRecognised_data();
    void shortFilesAreNotRecognised();
    void stepsBySuffix_data();
    void stepsBySuffix();
    void readersCallACutFileDamaged_data();
    void readersCallACutFileDamaged();
    void cutVideosAreDamaged_data();
    void cutVideosAreDamaged();
};

void TstTrailerProbe::probeModel_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    const int all = int(TrailerProbe::AllSteps);
    for (int type : {3, 4, 8, 0, 1})
        QTest::newRow(qPrintable(QStringLiteral("type %1 at E-72").arg(type))) << fileOfType(type, 0) << all << type;
    QTest::newRow("type 9 at E-73") << fileOfType(9, 0) << all << 9;
    QTest::newRow("type 10 at E-73") << fileOfType(10, 0) << all << 10;
    QTest::newRow("type 7 at E-28") << fileOfType(7, 0) << all << 7;
    QTest::newRow("type 2 BMP tail") << fileOfType(2, 0) << int(TrailerProbe::ModelAtE72) << 2;
    QTest::newRow("type 9 not found at E-72 only") << fileOfType(9, 0) << int(TrailerProbe::ModelAtE72) << -1;
    QTest::newRow("type 4 not found at E-73 only") << fileOfType(4, 0) << int(TrailerProbe::ModelAtE73) << -1;
    QTest::newRow("unknown model") << (QByteArray(100, 'J') + CameraFileBuilder::trailer(
                                           CameraFileBuilder::sampleTrailer("NOSUCHCAM", false, false)))
                                   << all << -1;
    QTest::newRow("plain JPEG bytes") << QByteArray(5000, '\xFF') << all << -1;
}

void TstTrailerProbe::probeModel()
{
    QFETCH(QByteArray, file);
    QFETCH(int, steps);
    QFETCH(int, expected);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(TrailerProbe::probeDevType(buffer, TrailerProbe::Steps(steps)), expected);
}

void TstTrailerProbe::shotTime_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("type 4: BE ms at E-52") << 4 << qint64(1700000000123);
    QTest::newRow("type 8: BE ms at E-52") << 8 << qint64(1600000000456);
    QTest::newRow("type 9: BE ms at E-53") << 9 << qint64(1650000000789);
    QTest::newRow("type 2: LE seconds at E-52") << 2 << qint64(1500000000000);
    QTest::newRow("type 7: LE ms at E-48") << 7 << qint64(1710000000001);
}

void TstTrailerProbe::shotTime()
{
    QFETCH(int, type);
    QFETCH(qint64, ms);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shot.jpg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fileOfType(type, ms));
    f.close();
    const QDateTime t = TrailerProbe::probeShotTime(path, type);
    QVERIFY(t.isValid());
    QCOMPARE(t.timeSpec(), Qt::UTC);
    QCOMPARE(t.toMSecsSinceEpoch(), ms);
}

void TstTrailerProbe::shortFilesAreNotRecognised_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("27 bytes") << 27;
    QTest::newRow("52 bytes") << 52;
    QTest::newRow("71 bytes") << 71;
}

void TstTrailerProbe::shortFilesAreNotRecognised()
{
    QFETCH(int, size);
    // the tail of a valid type-9 file, cut from the front
    QByteArray file = fileOfType(9, 1700000000000).right(size);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(TrailerProbe::probeDevType(buffer), -1);
    const QList<QPair<int, int>> distances{{2, 52}, {4, 52}, {7, 48}, {9, 53}};
    for (const auto &d : distances) {
        if (size < d.second)
            QVERIFY(!TrailerProbe::probeShotTime(buffer, d.first).isValid());
    }
    QByteArray out;
    QVERIFY(!TrailerProbe::readAtEnd(buffer, size + 1, 1, &out));
    QVERIFY(!TrailerProbe::readAtEnd(buffer, 5, 10, &out));
}

void TstTrailerProbe::stepsBySuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("page");
    const int all = int(TrailerProbe::AllSteps);
    QTest::newRow("jpg") << "/a.b/IMG_1.jpg" << all;
    QTest::newRow("avi") << "/x/v.avi" << int(TrailerProbe::ModelAtE72);
    QTest::newRow("mp4") << "/x/v.mp4" << int(TrailerProbe::ModelAtE73);
    QTest::newRow("bmp") << "/x/p.bmp" << int(TrailerProbe::ModelAtE72);
    QTest::newRow("dot only in folder") << "/x.jpg/noext" << 0;
}

void TstTrailerProbe::stepsBySuffix()
{
    QFETCH(QString, path);
    QFETCH(int, page);
    QCOMPARE(int(TrailerProbe::analysisPageSteps(path)), page);
}

// A camera file cut at its end is damaged in the readers the windows use,
// also where the cut moves a full serial number or another text into the
// model's place; a file naming a foreign model is an unknown model.
void TstTrailerProbe::readersCallACutFileDamaged_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QByteArray ressik = RessikFileBuilder::file(RessikFileBuilder::sample(0));
    ressik.replace(ressik.size() - 82, 10, "RS24A00917");
    QByteArray obrano = ObranoFileBuilder::file(ObranoFileBuilder::sample());
    obrano.replace(obrano.size() - 82, 10, "HN24A00917");
    const QByteArray lorvan = LorvanFileBuilder::file(LorvanFileBuilder::sample());
    QByteArray foreign = ressik;
    foreign.replace(foreign.size() - 72, 10, QByteArray("QX-1\0\0\0\0\0\0", 10));
    for (int cut : {1, 5}) {
        QTest::addRow("Ressik cut by %d", cut) << "ressik" << ressik.chopped(cut) << CameraFileError::damaged();
        QTest::addRow("Obrano cut by %d", cut) << "obrano" << obrano.chopped(cut) << CameraFileError::damaged();
        QTest::addRow("Lorvan cut by %d", cut) << "lorvan" << lorvan.chopped(cut) << CameraFileError::damaged();
    }
    QTest::newRow("Ressik naming a foreign model") << "ressik" << foreign << CameraFileError::unknownModel();
}

void TstTrailerProbe::readersCallACutFileDamaged()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(family == "obrano" ? "cut.bmp" : "cut.jpg");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), qint64(file.size()));
    out.close();
    QString error;
    if (family == "ressik") {
        RessikFile f;
        QVERIFY(!RessikFile::decode(file, &f, &error));
    } else if (family == "obrano") {
        ObranoFile f;
        QVERIFY(!ObranoFile::read(path, &f, &error));
    } else {
        LorvanFile f;
        QVERIFY(!LorvanFile::read(path, &f, &error));
        QString whole;
        QVERIFY(!LorvanFile::decode(file, &f, &whole));
        QCOMPARE(whole, message);
    }
    QCOMPARE(error, message);
}

namespace {

// A recording in the container of its name's ending followed by its
// model's trailer: an ".avi" as OpenCV writes motion JPEG, an ".mp4" laid
// out box by box ("ftyp", "mdat" with its frames' bytes, "moov").
QByteArray recording(CameraDriveBuilder &drive, const QString &name, const QByteArray &model, bool flagByte)
{
    if (name.endsWith(QLatin1String(".avi"))) {
        QFile file(drive.addVideo(name, model, flagByte));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    const auto box = [](const char *type, const QByteArray &body) {
        QByteArray size(4, '\0');
        qToBigEndian<quint32>(quint32(8 + body.size()), size.data());
        return size + QByteArray(type, 4) + body;
    };
    QByteArray frames(6000, '\0');
    for (int i = 0; i < frames.size(); ++i)
        frames[i] = char((i * 37 + 11) & 0xFF);
    CameraFileBuilder::TrailerRecipe trailer;
    trailer.model = model;
    trailer.flagByteLayout = flagByte;
    return box("ftyp", QByteArray("isom\0\0\2\0isomiso2mp41", 16)) + box("mdat", frames)
        + box("moov", box("mvhd", QByteArray(100, '\0'))) + CameraFileBuilder::trailer(trailer);
}

} // namespace

void TstTrailerProbe::cutVideosAreDamaged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<int>("cut"); // bytes cut off the end; -1: the trailer left off
    // a recording of each model that records, in the container of its
    // layout
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CameraDriveBuilder drive(dir.path());
    for (const KivCatalogue::DeviceInfo &model : KivCatalogue::devices()) {
        if (model.recordings.videos == KivCatalogue::VideoFiles::None)
            continue;
        const bool flagByte = model.layout == KivCatalogue::FileLayout::FlagByteTrailer;
        const QString name = QStringLiteral("REC_%1.").arg(model.type) + QLatin1String(model.live.videoSuffix());
        const QByteArray whole = recording(drive, name, QByteArray(model.fileName), flagByte);
        QVERIFY2(whole.size() > 2 * 4063, model.fileName);
        for (int cut : {1, 80, 400, 4000, 4063 + 10, int(whole.size() / 2)})
            QTest::addRow("%s cut by %d", model.fileName, cut) << name << whole << cut;
        QTest::addRow("%s without its trailer", model.fileName) << name << whole << -1;
    }
}

// A recording cut in its trailer or its body is damaged: its container's
// own sizes run past the end of the file, or less than a trailer follows;
// the container alone, with no trailer, is a video of another program.
void TstTrailerProbe::cutVideosAreDamaged()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, whole);
    QFETCH(int, cut);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const bool flagByte = TrailerProbe::analysisPageSteps(name) == TrailerProbe::ModelAtE73;
    const int trailer = flagByte ? CameraModelTable::kFlagByteTrailer.endSize : CameraModelTable::kTrailer.endSize;
    const QByteArray bytes = cut < 0 ? whole.chopped(trailer) : whole.chopped(cut);
    const QString path = dir.filePath(name);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), qint64(bytes.size()));
    out.close();
    const TrailerProbe::Status status = TrailerProbe::probe(path).status;
    QCOMPARE(status, cut < 0 ? TrailerProbe::Status::Unknown : TrailerProbe::Status::Damaged);
}

QTEST_GUILESS_MAIN(TstTrailerProbe)
#include "tst_trailerprobe.moc"
