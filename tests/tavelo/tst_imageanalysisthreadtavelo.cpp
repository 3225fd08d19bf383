#include "camerafilebuilder.h"
#include "cu.h"
#include "imageanalysisthreadtavelo.h"
#include "rawproc.h"
#include "rawframerenderer.h"
#include "temptoolcountutil.h"
#include "trywait.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// kind: "scene" (hot object on a gradient), "uniform", "nan"
void loadFrame(ImageAnalysisThreadTavelo &worker, int type, const QString &kind)
{
    const QSize s = CU::getKivIRSize(type);
    const int w = s.width(), h = s.height();
    QVector<float> temps(w * h);
    QVector<quint16> raw(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double dx = x - w * 0.4, dy = y - h * 0.5;
            float t = 18.0f + 6.0f * y / h + 40.0f * std::exp(-(dx * dx + dy * dy) / (2.0 * 30 * 30));
            if (kind == QLatin1String("uniform"))
                t = 23.0f;
            else if (kind == QLatin1String("nan"))
                t = std::nanf("");
            temps[y * w + x] = t;
            raw[y * w + x] = quint16(std::isnan(t) ? 12345 : 7000 + 50 * t);
        }
    }
    QVERIFY(worker.setFrames(w, h, temps, raw));
    worker.setDevType(type);
}

QSet<quint32> allowedColours(int paletteIndex)
{
    QSet<quint32> set;
    for (const quint16 *table : {getColormapByPcIndex(paletteIndex), getColormap_WhiteHot()}) {
        for (int i = 0; i < 256; ++i) {
            uchar rgb[3];
            RawFrameRenderer::rgb565ToRgb888(table[i], rgb);
            set.insert((quint32(rgb[0]) << 16) | (rgb[1] << 8) | rgb[2]);
        }
    }
    for (quint16 c : {quint16(0xF7DE), quint16(0)}) {
        uchar rgb[3];
        RawFrameRenderer::rgb565ToRgb888(c, rgb);
        set.insert((quint32(rgb[0]) << 16) | (rgb[1] << 8) | rgb[2]);
    }
    return set;
}

} // namespace

class TstImageAnalysisThreadTavelo : public QObject
{
    Q_OBJECT

private slots:
    void renderTick_data();
    void renderTick();
    void type8NeverAutomatic();
    void noFrameRendersNothing();
    void emissivityRescale();
    void emissivityIgnoredValues_data();
    void emissivityIgnoredValues();
    void rotatedViewFrame();
    void measurementExchangeOnItsThread();
    void measurementBeforeFrameIsIgnored();
    void fuseOffsetsInAlignmentFile();
    void loadedFileRenders();
    void constantFramesBeyondTheStartValues_data();
    void constantFramesBeyondTheStartValues();
};

void TstImageAnalysisThreadTavelo::renderTick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    for (int type : {3, 4, 8})
        for (const QString &kind : {QStringLiteral("scene"), QStringLiteral("uniform"), QStringLiteral("nan")})
            for (int mode = 0; mode <= 5; ++mode)
                QTest::newRow(qPrintable(QStringLiteral("type %1 %2 mode %3").arg(type).arg(kind).arg(mode)))
                    << type << kind << mode;
}

void TstImageAnalysisThreadTavelo::renderTick()
{
    QFETCH(int, type);
    QFETCH(QString, kind);
    QFETCH(int, mode);
    ImageAnalysisThreadTavelo worker;
    loadFrame(worker, type, kind);
    worker.updateColorIndex(2);
    worker.updateTempUint(1);
    worker.changeSeekMaxMin(qint8(mode), 40.0f, 25.0f, true, true);
    const auto before = worker.snapshot();

    QSignalSpy images(&worker, &ImageAnalysisThreadTavelo::updateIrImage);
    QSignalSpy range(&worker, &ImageAnalysisThreadTavelo::updateColorMaxMin);
    worker.ImageAnalysisUpdate();
    QCOMPARE(images.count(), 1);
    QCOMPARE(range.count(), 1);

    const QImage image = images.at(0).at(0).value<QImage>();
    QCOMPARE(image.size(), CU::getKivIRSize(type));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    const QSet<quint32> allowed = allowedColours(2);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const quint32 c = (quint32(line[3 * x]) << 16) | (line[3 * x + 1] << 8) | line[3 * x + 2];
            if (!allowed.contains(c))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is no table colour").arg(x).arg(y)));
        }
    }
    // the frames that will be saved are those that were read
    const auto after = worker.snapshot();
    QCOMPARE(after.raw, before.raw);
    QCOMPARE(after.temperatures.size(), before.temperatures.size());
    QVERIFY(std::memcmp(after.temperatures.constData(), before.temperatures.constData(),
                        sizeof(float) * size_t(before.temperatures.size())) == 0);

    const float maxTemp = range.at(0).at(0).toFloat();
    const float minTemp = range.at(0).at(1).toFloat();
    QCOMPARE(range.at(0).at(2).value<qint8>(), qint8(1));
    if (kind == QLatin1String("nan")) {
        QCOMPARE(maxTemp, -100.0f);
        QCOMPARE(minTemp, 10000.0f);
    } else if (kind == QLatin1String("uniform")) {
        QCOMPARE(maxTemp, 23.0f);
        QCOMPARE(minTemp, 23.0f);
    } else {
        QVERIFY(maxTemp > 55.0f && minTemp < 19.0f);
    }
}

void TstImageAnalysisThreadTavelo::type8NeverAutomatic()
{
    ImageAnalysisThreadTavelo worker;
    loadFrame(worker, 8, QStringLiteral("scene"));
    worker.changeSeekMaxMin(1, 40.0f, 25.0f, false, false);
    const QImage proportional = worker.renderImage();
    worker.changeSeekMaxMin(0, 40.0f, 25.0f, false, false);
    QSignalSpy images(&worker, &ImageAnalysisThreadTavelo::updateIrImage);
    worker.ImageAnalysisUpdate();
    QCOMPARE(int(worker.renderParams().scaleMode), 1);
    QCOMPARE(images.at(0).at(0).value<QImage>(), proportional);
    worker.ImageAnalysisUpdate();
    QCOMPARE(int(worker.renderParams().scaleMode), 1);

    // type 4 keeps its automatic mode, and it differs from mode 1
    ImageAnalysisThreadTavelo type4;
    loadFrame(type4, 4, QStringLiteral("scene"));
    type4.ImageAnalysisUpdate();
    QCOMPARE(int(type4.renderParams().scaleMode), 0);
}

void TstImageAnalysisThreadTavelo::noFrameRendersNothing()
{
    ImageAnalysisThreadTavelo worker;
    QSignalSpy images(&worker, &ImageAnalysisThreadTavelo::updateIrImage);
    QSignalSpy temps(&worker, &ImageAnalysisThreadTavelo::updateTempFrame);
    worker.ImageAnalysisUpdate();
    worker.updateEmissivity(0.5f);
    worker.updateRotateMode(QTransform().rotate(90));
    QCOMPARE(images.count(), 0);
    QCOMPARE(temps.count(), 0);
    QVERIFY(worker.temperatureData() == nullptr);
}

void TstImageAnalysisThreadTavelo::emissivityRescale()
{
    ImageAnalysisThreadTavelo worker;
    loadFrame(worker, 4, QStringLiteral("scene"));
    worker.setEmissivity(0.95f);
    // held as a view holds it
    const TemperatureFrame lent = worker.temperatureFrame();
    const QVector<float> original = worker.snapshot().temperatures;

    QSignalSpy spy(&worker, &ImageAnalysisThreadTavelo::updateTempFrame);
    worker.updateEmissivity(0.95f);
    QCOMPARE(spy.count(), 0);

    worker.updateEmissivity(0.90f);
    QCOMPARE(spy.count(), 1);
    const TemperatureFrame frame = spy.at(0).at(0).value<TemperatureFrame>();
    const float *published = frame.get();
    QCOMPARE(published, worker.temperatureData());
    QVERIFY(published != lent.get());
    // the frame the view still holds is neither changed nor freed
    for (int i = 0; i < original.size(); i += 101)
        QCOMPARE(lent[i], original[i]);
    const float factor = std::sqrt(0.95f) / std::sqrt(0.90f);
    for (int i = 0; i < original.size(); i += 101)
        QVERIFY(std::fabs(published[i] - original[i] * factor) < 1e-4f * std::fabs(original[i]));
    QVERIFY(std::fabs(factor - 1.0274f) < 1e-3f);
    QCOMPARE(worker.emissivity(), 0.90f);
    // the view frame follows
    const auto snap = worker.snapshot();
    QCOMPARE(snap.viewFrame[7], snap.temperatures[7]);
}

void TstImageAnalysisThreadTavelo::emissivityIgnoredValues_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -0.5f;
    QTest::newRow("above one") << 1.2f;
    QTest::newRow("NaN") << std::nanf("");
    QTest::newRow("infinite") << INFINITY;
}

void TstImageAnalysisThreadTavelo::emissivityIgnoredValues()
{
    QFETCH(float, value);
    ImageAnalysisThreadTavelo worker;
    loadFrame(worker, 3, QStringLiteral("scene"));
    const QVector<float> original = worker.snapshot().temperatures;
    QSignalSpy spy(&worker, &ImageAnalysisThreadTavelo::updateTempFrame);
    worker.updateEmissivity(value);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(worker.snapshot().temperatures, original);
    QCOMPARE(worker.emissivity(), 0.95f);
}

void TstImageAnalysisThreadTavelo::rotatedViewFrame()
{
    ImageAnalysisThreadTavelo worker;
    loadFrame(worker, 4, QStringLiteral("scene"));
    const auto snap = worker.snapshot();
    const int w = 256, h = 192;

    // a quarter turn: H columns and W rows, rewritten from the start each time
    const QTransform quarter = QTransform().rotate(90);
    worker.updateRotateMode(quarter);
    worker.updateRotateMode(quarter);
    auto turned = worker.snapshot();
    QCOMPARE(turned.viewSize, QSize(h, w));
    QCOMPARE(turned.viewFrame.size(), w * h);
    // rotate(90) maps (x, y) to (-y, x): the view's first row is the frame's
    // first column read from its bottom
    for (int k = 0; k < h; ++k)
        QCOMPARE(turned.viewFrame[k], snap.temperatures[(h - 1 - k) * w]);

    // a mirror keeps the size and reverses each row
    worker.updateRotateMode(QTransform(-1, 0, 0, 1, 0, 0));
    const auto mirrored = worker.snapshot();
    QCOMPARE(mirrored.viewSize, QSize(w, h));
    QCOMPARE(mirrored.viewFrame[0], snap.temperatures[w - 1]);

    // neither a quarter turn nor a mirror: the view frame stays as it was
    worker.updateRotateMode(QTransform().scale(2, 2));
    QCOMPARE(worker.snapshot().viewFrame, mirrored.viewFrame);
    worker.updateRotateMode(QTransform().rotate(30));
    QCOMPARE(worker.snapshot().viewFrame, mirrored.viewFrame);
}

void TstImageAnalysisThreadTavelo::measurementExchangeOnItsThread()
{
    auto *worker = new ImageAnalysisThreadTavelo;
    loadFrame(*worker, 3, QStringLiteral("scene"));
    const auto snap = worker->snapshot();
    QThread thread;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();

    QSignalSpy single(worker, &ImageAnalysisThreadTavelo::resultReady);
    QSignalSpy all(worker, &ImageAnalysisThreadTavelo::allTempsReady);
    const QPolygonF rect(QVector<QPointF>{QPointF(100, 80), QPointF(180, 150)});
    QMetaObject::invokeMethod(worker, "temperatureCalculate", Qt::QueuedConnection, Q_ARG(int, 3),
                              Q_ARG(int, 2), Q_ARG(QPolygonF, rect));
    // the spy records in the worker thread: the answer may come before a wait starts
    TV_TRY_COMPARE(single.count(), 1);

    SendTempToolResult expected;
    TempToolCountUtil::temperatureCalculate(snap.temperatures.constData(), 320, 240, 3, 2, rect, expected);
    const QList<QVariant> args = single.at(0);
    QCOMPARE(args.at(0).toInt(), 3);
    QCOMPARE(args.at(1).toInt(), 2);
    QCOMPARE(args.at(2).toPoint(), expected.minPos);
    QCOMPARE(args.at(3).toPoint(), expected.maxPos);
    QCOMPARE(args.at(4).toFloat(), expected.maxTemp);
    QCOMPARE(args.at(5).toFloat(), expected.minTemp);
    QCOMPARE(args.at(6).toFloat(), expected.avgTemp);
    QCOMPARE(args.at(7).value<QVector<STempDataStruct>>().size(), expected.tempDatas.size());
    QVERIFY(expected.tempDatas.size() > 0);

    QVector<SendTempToolInfo> tools(2);
    tools[0].toolType = 0;
    tools[0].toolIndex = 1;
    tools[0].polygon = QPolygonF(QVector<QPointF>{QPointF(128, 120)});
    tools[1].toolType = 3;
    tools[1].toolIndex = 2;
    tools[1].polygon = rect;
    QMetaObject::invokeMethod(worker, "allTemperatureCalculate", Qt::QueuedConnection,
                              Q_ARG(QVector<SendTempToolInfo>, tools));
    TV_TRY_COMPARE(all.count(), 1);
    const auto results = all.at(0).at(0).value<QVector<SendTempToolResult>>();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[1].maxTemp, expected.maxTemp);
    QCOMPARE(results[0].toolIndex, 1);

    thread.quit();
    QVERIFY(thread.wait(TestLimit::ms()));
}

void TstImageAnalysisThreadTavelo::measurementBeforeFrameIsIgnored()
{
    ImageAnalysisThreadTavelo worker;
    QSignalSpy single(&worker, &ImageAnalysisThreadTavelo::resultReady);
    QSignalSpy all(&worker, &ImageAnalysisThreadTavelo::allTempsReady);
    worker.temperatureCalculate(0, 1, QPolygonF(QVector<QPointF>{QPointF(1, 1)}));
    worker.allTemperatureCalculate(QVector<SendTempToolInfo>(1));
    QCOMPARE(single.count(), 0);
    QCOMPARE(all.count(), 0);
}

void TstImageAnalysisThreadTavelo::fuseOffsetsInAlignmentFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AlignConfig1.yaml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%YAML:1.0\nImgAlignRect:[99,46,444,336]\nImgLeftOffset:0\nImgTopOffset:0\n");
    f.close();
    ImageAnalysisThreadTavelo worker;
    worker.setFuseAlginXAndY(path, -12, 7);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("%YAML:1.0\nImgAlignRect:[99,46,444,336]\nImgLeftOffset:-12\nImgTopOffset:7\n"));
    f.close();

    const QString missing = dir.filePath(QStringLiteral("none.yaml"));
    worker.setFuseAlginXAndY(missing, 1, 2);
    QVERIFY(!QFile::exists(missing));
}

void TstImageAnalysisThreadTavelo::loadedFileRenders()
{
    // a file from the builder, read and rendered; the picture is kept for a look
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG.jpg"));
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(32, 24, 1));
    recipe.visibleMissing = true;
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(256, 192);
    recipe.raw = CameraFileBuilder::sampleRaw(256, 192);
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(4).toUtf8(), false, false);
    recipe.trailer.params[3] = 0; // automatic scale mode
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(CameraFileBuilder::file(recipe));
    f.close();

    ImageAnalysisThreadTavelo worker;
    ImageInfoRecord record;
    QImage visible;
    QString message;
    QVERIFY2(worker.readRadiometricData(path, 4, &record, &visible, QTransform(), &message), qPrintable(message));
    FrameStats stats;
    const QImage image = worker.renderImage(&stats);
    QCOMPARE(image.size(), QSize(256, 192));
    QCOMPARE(stats.maxTemp, 80.5f);
    QCOMPARE(stats.minTemp, 11.25f);
    QVERIFY(image.pixel(0, 0) != image.pixel(255, 191)); // the gradient shows
}

void TstImageAnalysisThreadTavelo::constantFramesBeyondTheStartValues_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("1200 degrees") << 1200.0f;
    QTest::newRow("-150 degrees") << -150.0f;
}

// The record's extremes of a scene wholly hotter than 1000 or colder than
// -100 degrees are the scene's, at its first pixel.
void TstImageAnalysisThreadTavelo::constantFramesBeyondTheStartValues()
{
    QFETCH(float, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IMG.jpg"));
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(32, 24, 1));
    recipe.visibleMissing = true;
    recipe.temperatures = QVector<float>(256 * 192, value);
    recipe.raw = CameraFileBuilder::sampleRaw(256, 192);
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(4).toUtf8(), false, false);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(CameraFileBuilder::file(recipe));
    f.close();

    ImageAnalysisThreadTavelo worker;
    ImageInfoRecord record;
    QImage visible;
    QString message;
    QVERIFY2(worker.readRadiometricData(path, 4, &record, &visible, QTransform(), &message), qPrintable(message));
    QCOMPARE(record.getMaxTemp(), value);
    QCOMPARE(record.getMinTemp(), value);
    QCOMPARE(record.getMaxPosX(), 0);
    QCOMPARE(record.getMinPosY(), 0);
    FrameStats stats;
    worker.renderImage(&stats);
    QCOMPARE(stats.maxTemp, value);
    QCOMPARE(stats.minTemp, value);
}

QTEST_GUILESS_MAIN(TstImageAnalysisThreadTavelo)
#include "tst_imageanalysisthreadtavelo.moc"
