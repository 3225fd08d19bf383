// The end-of-file probe names the model of every camera file of every model
// of the device catalogue, and of every live model's recording as the live
// page writes it, and refuses the files cut or named wrongly. The rows come
// from the catalogue's rows: a model added to it is probed without a line
// here.
#include "camerafilebuilder.h"
#include "modelphoto.h"
#include "trailerprobe.h"

#include <kivcatalogue.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TrailerProbe::Status)

namespace {

// The shot time the builders write into a photo of the reader's format.
qint64 builderShotMs(KivCatalogue::FileReader reader)
{
    switch (reader) {
    case KivCatalogue::FileReader::ObranoBmp:
        return 1700000000000LL; // whole seconds
    case KivCatalogue::FileReader::LorvanJson:
        return 1700000000456LL;
    default:
        return 1700000000123LL;
    }
}

// A recording of the live page of the model: a video body in the container
// of the model's row, then the trailer of the model's layout.
QByteArray liveRecording(const KivCatalogue::DeviceInfo &info)
{
    const bool mp4 = info.live.video == KivCatalogue::LiveVideo::Mp4;
    QByteArray body(3000, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char((i * 29 + 3) & 0xFF);
    CameraFileBuilder::put(body, mp4 ? 4 : 0, QByteArray(mp4 ? "ftyp" : "RIFF"));
    CameraFileBuilder::TrailerRecipe trailer = CameraFileBuilder::sampleTrailer(
        info.fileName, info.layout == KivCatalogue::FileLayout::FlagByteTrailer, false);
    return body + CameraFileBuilder::trailer(trailer);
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

    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        const ModelPhoto photo = modelPhoto(info.type);
        if (!photo.isNull()) {
            const QString name = QStringLiteral("IR_1") + photo.suffix;
            QTest::addRow("%s photo", info.fileName)
                << photo.bytes << name << info.type << S::Recognised << builderShotMs(info.reader);
            if (info.upperCaseJpg)
                QTest::addRow("%s photo, upper-case suffix", info.fileName)
                    << photo.bytes << name.toUpper() << info.type << S::Recognised << builderShotMs(info.reader);
            QTest::addRow("%s photo cut into its end", info.fileName)
                << photo.bytes.chopped(5000) << name << -1 << S::Damaged << 0LL;
            QTest::addRow("%s photo cut by 1 byte", info.fileName)
                << photo.bytes.chopped(1) << name << -1 << S::Damaged << 0LL;
            QTest::addRow("%s photo grown by 1 byte", info.fileName)
                << photo.bytes + QByteArray(1, '\0') << name << -1 << S::Damaged << 0LL;
            QTest::addRow("%s photo as a .png", info.fileName)
                << photo.bytes << QStringLiteral("IR_1.png") << -1 << S::Unknown << 0LL;
        }
        if (info.usbLiveAnalysis) {
            // the page names its recordings as the row says (LiveFacts)
            const QString suffix = QLatin1String(info.live.videoSuffix());
            const QString other = QLatin1String(
                info.live.video == KivCatalogue::LiveVideo::Mp4 ? "avi" : "mp4");
            const QByteArray video = liveRecording(info);
            QTest::addRow("%s live recording", info.fileName)
                << video << QStringLiteral("V.") + suffix << info.type << S::Recognised << 1700000000123LL;
            QTest::addRow("%s live recording, upper-case suffix", info.fileName)
                << video << QStringLiteral("V.") + suffix.toUpper() << info.type << S::Recognised << 1700000000123LL;
            QTest::addRow("%s live recording cut by 1 byte", info.fileName)
                << video.chopped(1) << QStringLiteral("V.") + suffix << -1 << S::Damaged << 0LL;
            QTest::addRow("%s live recording as .%s", info.fileName, qPrintable(other))
                << video << QStringLiteral("V.") + other << -1 << S::Unknown << 0LL;
        }
    }
    QTest::newRow("too short for any name") << QByteArray(20, 'k') << "x.jpg" << -1 << S::Unknown << 0LL;
    QTest::newRow("no model") << QByteArray(5000, 'k') << "x.jpg" << -1 << S::Unknown << 0LL;
    QTest::newRow("no bytes") << QByteArray("") << "x.jpg" << -1 << S::Empty << 0LL;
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
