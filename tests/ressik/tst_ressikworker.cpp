// The Ressik worker: both frame sizes in every scale mode, a raw frame that
// no render changes, the statistics it renders with, and the emissivity
// rules.

#include "camerafilebuilder.h"
#include "ressikfilebuilder.h"

#include <imageanalysisthread.h>
#include <imganalysis.h>
#include <ressikfile.h>

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Builds a sample in memory and decodes it with the real reader, so the worker gets what a file
// would give. A decoding error is printed and the file is returned as it stands.
RessikFile readSample(int devType)
{
    RessikFile file;
    QString error;
    const bool ok = RessikFile::decode(RessikFileBuilder::file(RessikFileBuilder::sample(devType)), &file, &error);
    if (!ok)
        qWarning() << error;
    return file;
}

} // namespace

// The worker's methods are called directly on the test's thread, and ImageAnalysisUpdate plays the
// part of one timer tick. Signals therefore arrive before the call returns, and the spies are read
// without waiting.
class TstRessikWorker : public QObject
{
    Q_OBJECT

private slots:
    void everyModeRendersWithoutTouchingTheRawFrame_data();
    void everyModeRendersWithoutTouchingTheRawFrame();
    void statisticsOfTheFrame_data();
    void statisticsOfTheFrame();
    void wrongFrameSizeIsRefused();
    void emissivityRules_data();
    void emissivityRules();
    void emissivityChangeRescales();
};

void TstRessikWorker::everyModeRendersWithoutTouchingTheRawFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    // Two device types by six modes make 12 rows.
    for (int type : {0, 1})
        for (int mode = 0; mode <= 5; ++mode)
            QTest::addRow("type %d mode %d", type, mode) << type << mode;
}

void TstRessikWorker::everyModeRendersWithoutTouchingTheRawFrame()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    const RessikFile file = readSample(type);
    ImageAnalysisThread worker;
    QVERIFY(worker.installFile(file));
    QSignalSpy pictures(&worker, &ImageAnalysisThread::updateIrImage);
    QSignalSpy extremes(&worker, &ImageAnalysisThread::updateColorMaxMin);
    const auto &s = file.record.getMaxMinCenterInfo();
    // limits inside the frame, so that the isotherm modes clip both ways
    const float lo = s.minTemp + (s.maxTemp - s.minTemp) * 0.3f;
    // The limits sit at 30 % and 70 % of the range: a frame from 20 to 30 degrees gives 23 and 27,
    // so pixels remain below, between and above.
    const float hi = s.minTemp + (s.maxTemp - s.minTemp) * 0.7f;
    // The upper limit is passed before the lower one.
    worker.changeSeekMaxMin(qint8(mode), hi, lo, true, true);
    worker.ImageAnalysisUpdate();
    QCOMPARE(pictures.count(), 1);
    const QImage image = pictures.first().at(0).value<QImage>();
    // The worker's picture keeps the size of the frame; enlarging it is left to the view.
    QCOMPARE(image.size(), file.irSize);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    // the picture is not one flat colour: the frame was coloured
    QVERIFY(image.pixel(0, 0) != image.pixel(file.irSize.width() - 1, file.irSize.height() - 1)
            || image.pixel(0, 0) != image.pixel(file.irSize.width() / 2, file.irSize.height() / 2));
    QCOMPARE(extremes.count(), 1);
    // The signal reports the extremes of the whole frame, maximum first, even when the limits set
    // above are narrower.
    QCOMPARE(extremes.first().at(0).toFloat(), s.maxTemp);
    QCOMPARE(extremes.first().at(1).toFloat(), s.minTemp);
    // the raw frame is the file's, value for value
    QCOMPARE(worker.snapshot().raw, file.raw);
    // nothing changed: the next tick renders nothing
    worker.ImageAnalysisUpdate();
    QCOMPARE(pictures.count(), 1);
}

// The expected widening fits 125 raw steps for every degree by which the span falls short of 2: a
// span of 1 gives 125, a span of 0 gives 250, and from 2 upwards there is none.
void TstRessikWorker::statisticsOfTheFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("span");
    QTest::addColumn<int>("widening");
    QTest::newRow("type 1 span 1.0") << 1 << 1.0f << 125;
    QTest::newRow("type 1 span 0") << 1 << 0.0f << 250;
    QTest::newRow("type 1 span 2") << 1 << 2.0f << 0;
    QTest::newRow("type 0 span 1.0") << 0 << 1.0f << 125;
    QTest::newRow("type 0 span 3") << 0 << 3.0f << 0;
}

void TstRessikWorker::statisticsOfTheFrame()
{
    QFETCH(int, type);
    QFETCH(float, span);
    QFETCH(int, widening);
    RessikFile file = readSample(type);
    const int w = file.irSize.width(), h = file.irSize.height();
    // two equal hottest and two equal coldest pixels: the first of each wins
    for (int i = 0; i < w * h; ++i) {
        // The background lies midway between the extremes, so it can't be taken for either unless
        // the span is 0.
        file.temperatures[i] = 30.0f + span / 2;
        file.raw[i] = 5000;
    }
    file.temperatures[5 * w + 7] = 30.0f + span;
    file.raw[5 * w + 7] = 6000;
    // The second hottest pixel keeps the raw value 5000. If it were chosen in place of the first,
    // both its position and the raw upper limit would be wrong.
    file.temperatures[9 * w + 3] = 30.0f + span;
    file.temperatures[2 * w + 1] = 30.0f;
    file.raw[2 * w + 1] = 4000;
    file.temperatures[(h - 1) * w + w - 1] = 30.0f;
    const float centre = 30.0f + span / 4;
    // The centre is at row h / 2 and column w / 2, for example (96, 128) in a 256 x 192 frame. Its
    // quarter value differs from the background and from both extremes when the span isn't 0.
    file.temperatures[(h / 2) * w + w / 2] = centre;
    ImageAnalysisThread worker;
    QVERIFY(worker.installFile(file));
    FrameStats stats;
    QVERIFY(!worker.renderImage(&stats).isNull());
    QCOMPARE(stats.centreTemp, centre);
    // With equal temperatures the first pixel, raw 5000, supplies both ends, and the raw values
    // 4000 and 6000 elsewhere play no part: 5000 - 250 = 4750 and 5000 + 250 = 5250.
    if (span == 0.0f) {
        // one value everywhere: the first pixel is both extremes
        QCOMPARE(int(stats.rawLow), 5000 - widening);
        QCOMPARE(int(stats.rawHigh), 5000 + widening);
        return;
    }
    QCOMPARE(stats.maxCol, quint16(7));
    QCOMPARE(stats.maxRow, quint16(5));
    QCOMPARE(stats.minCol, quint16(1));
    QCOMPARE(stats.minRow, quint16(2));
    // For a span of 1 the range is 4000 - 125 = 3875 to 6000 + 125 = 6125.
    QCOMPARE(int(stats.rawLow), 4000 - widening);
    QCOMPARE(int(stats.rawHigh), 6000 + widening);
}

void TstRessikWorker::wrongFrameSizeIsRefused()
{
    RessikFile file = readSample(1);
    // Ten values against the 256 x 192 = 49,152 that the frame size calls for. The worker must
    // refuse the file and hold no frame afterwards.
    file.temperatures.resize(10);
    ImageAnalysisThread worker;
    QVERIFY(!worker.installFile(file));
    QVERIFY(!worker.hasFrame());
}

// Values above 0 and up to 1 are used as given; the others, NaN and infinity included, are
// replaced by 0.95.
void TstRessikWorker::emissivityRules_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<float>("used");
    QTest::newRow("0.9") << 0.9 << 0.9f;
    QTest::newRow("1") << 1.0 << 1.0f;
    QTest::newRow("0") << 0.0 << 0.95f;
    QTest::newRow("negative") << -0.5 << 0.95f;
    QTest::newRow("above 1") << 1.2 << 0.95f;
    QTest::newRow("NaN") << double(std::numeric_limits<float>::quiet_NaN()) << 0.95f;
    QTest::newRow("infinite") << double(std::numeric_limits<float>::infinity()) << 0.95f;
}

void TstRessikWorker::emissivityRules()
{
    QFETCH(double, given);
    QFETCH(float, used);
    // The window's rule and the worker's own handling at installation must give the same result,
    // or the two would calculate with different emissivities.
    QCOMPARE(ImgAnalySis::validEmissivity(given), used);
    RessikFile file = readSample(0);
    file.emissivity = float(given);
    ImageAnalysisThread worker;
    QVERIFY(worker.installFile(file));
    QCOMPARE(worker.emissivity(), used);
}

void TstRessikWorker::emissivityChangeRescales()
{
    RessikFile file = readSample(1);
    file.emissivity = 0.95f;
    ImageAnalysisThread worker;
    QVERIFY(worker.installFile(file));
    // Connected after the installation, so the count covers the changes of emissivity alone.
    QSignalSpy frames(&worker, &ImageAnalysisThread::updateTempFrame);
    const float before = worker.snapshot().temperatures.at(100);
    // The temperature scales with the square root of old over new emissivity: sqrt(0.95 / 0.90) is
    // about 1.0274, so 30 degrees becomes about 30.82. A lower emissivity gives a higher reading.
    worker.updateEmissivity(0.90f);
    QCOMPARE(frames.count(), 1);
    QVERIFY(std::fabs(worker.snapshot().temperatures.at(100) - before * std::sqrt(0.95f) / std::sqrt(0.90f))
            < 1e-3f);
    // the same value, and values outside (0, 1], change nothing
    for (float e : {0.90f, 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        worker.updateEmissivity(e);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(worker.emissivity(), 0.90f);
}

// A QCoreApplication is enough here, since the worker paints into a QImage and no widget is
// created.
QTEST_GUILESS_MAIN(TstRessikWorker)
#include "tst_ressikworker.moc"
