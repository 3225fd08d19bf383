#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"
#include "trailerprobe.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TrailerProbe::Status)

namespace {

QByteArray tavelo(int devType)
{
    static const char *names[] = {"", "", "", "KivVorlen", "KivVestro", "", "", "", "KivTolvik"};
    const int w = devType == 3 ? 320 : 256, h = devType == 3 ? 240 : 192;
    CameraFileBuilder::FileRecipe f;
    f.displayJpeg = "display";
    f.visibleMissing = true;
    f.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    f.raw = CameraFileBuilder::sampleRaw(w, h);
    f.trailer = CameraFileBuilder::sampleTrailer(names[devType], false, devType == 8);
    return CameraFileBuilder::file(f);
}

} // namespace

class TstFamilyProbe : public QObject
{
    Q_OBJECT

private slots:
    void everyModelIsRecognised_data();
    void everyModelIsRecognised();
};

void TstFamilyProbe::everyModelIsRecognised_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("devType");
    QTest::addColumn<TrailerProbe::Status>("status");
    QTest::addColumn<qint64>("shotMs");
    using S = TrailerProbe::Status;

    const QByteArray ressik0 = RessikFileBuilder::file(RessikFileBuilder::sample(0));
    const QByteArray ressik1 = RessikFileBuilder::file(RessikFileBuilder::sample(1));
    const qint64 trailerMs = 1700000000123LL;
    QTest::newRow("Ressik 0") << ressik0 << "IR_1.jpg" << 0 << S::Recognised << trailerMs;
    QTest::newRow("Ressik 1, upper-case suffix") << ressik1 << "IR_1.JPG" << 1 << S::Recognised << trailerMs;
    QTest::newRow("Ressik 1 cut into its frame") << ressik1.chopped(8000) << "IR_1.jpg" << -1 << S::Damaged << 0LL;
    const QByteArray obrano = ObranoFileBuilder::file(ObranoFileBuilder::sample());
    QTest::newRow("Obrano") << obrano << "IR_2.bmp" << 2 << S::Recognised << 1700000000000LL;
    QTest::newRow("Obrano cut by 1 byte") << obrano.chopped(1) << "IR_2.BMP" << -1 << S::Damaged << 0LL;
    for (int t : {3, 4, 8})
        QTest::addRow("Tavelo %d", t) << tavelo(t) << "T.jpg" << t << S::Recognised << trailerMs;
    QTest::newRow("Tavelo photo as a .bmp") << tavelo(4) << "T.bmp" << -1 << S::Damaged << 0LL;
    QTest::newRow("Tavelo photo grown by 1 byte") << tavelo(4) + QByteArray(1, '\0') << "T.jpg" << -1 << S::Damaged
                                                  << 0LL;
    // as the camera writes it, a real JPEG in front
    LorvanFileBuilder::Recipe lorvanRecipe = LorvanFileBuilder::sample();
    lorvanRecipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
    const QByteArray lorvan = LorvanFileBuilder::file(lorvanRecipe);
    QTest::newRow("Lorvan") << lorvan << "L.jpg" << 7 << S::Recognised << 1700000000456LL;
    QTest::newRow("Lorvan cut") << lorvan.chopped(5000) << "L.jpg" << -1 << S::Damaged << 0LL;
    for (int t : {9, 10}) {
        const QByteArray photo = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(t));
        QTest::addRow("Fiskel %d photo", t) << photo << "F.jpg" << t << S::Recognised << trailerMs;
        QTest::addRow("Fiskel %d photo cut", t) << photo.chopped(4100) << "F.jpg" << -1 << S::Damaged << 0LL;
        QTest::addRow("Fiskel %d photo cut by 1 byte", t) << photo.chopped(1) << "F.jpg" << -1 << S::Damaged << 0LL;
        const QByteArray video = FiskelFileBuilder::sampleVideo(t, 300);
        QTest::addRow("Fiskel %d video", t) << video << "V.Mp4" << t << S::Recognised << trailerMs;
        // cut by one byte, the model lies where the 4,062-byte trailer keeps
        // it, which an ".avi" is probed at
        QTest::addRow("Fiskel %d video cut by 1 byte, as .avi", t) << video.chopped(1) << "V.avi" << -1 << S::Damaged
                                                                 << 0LL;
        QTest::addRow("Fiskel %d video cut by 1 byte", t) << video.chopped(1) << "V.mp4" << -1 << S::Damaged << 0LL;
        QTest::addRow("Fiskel %d video as .avi", t) << video << "V.avi" << -1 << S::Unknown << 0LL;
    }
    QTest::newRow("too short for any name") << QByteArray(20, 'k') << "x.jpg" << -1 << S::Unknown << 0LL;
    QTest::newRow("no model") << QByteArray(5000, 'k') << "x.jpg" << -1 << S::Unknown << 0LL;
    QTest::newRow("no bytes") << QByteArray("") << "x.jpg" << -1 << S::Empty << 0LL;
    QTest::newRow("no camera ending") << tavelo(4) << "T.png" << -1 << S::Unknown << 0LL;
}

void TstFamilyProbe::everyModelIsRecognised()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, devType);
    QFETCH(TrailerProbe::Status, status);
    QFETCH(qint64, shotMs);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const TrailerProbe::Result result = TrailerProbe::probe(path);
    QCOMPARE(result.devType, devType);
    QCOMPARE(int(result.status), int(status));
    if (devType >= 0)
        QCOMPARE(TrailerProbe::probeShotTime(path, devType).toMSecsSinceEpoch(), shotMs);
}

QTEST_GUILESS_MAIN(TstFamilyProbe)
#include "tst_familyprobe.moc"
