#include "graphicsview.h"
#include "imageanalysisthreadtavelo.h"

#include <QApplication>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cmath>

namespace {

constexpr int W = 256, H = 192;

void loadScene(ImageAnalysisThreadTavelo &worker)
{
    QVector<float> temps(W * H);
    QVector<quint16> raw(W * H);
    for (int i = 0; i < W * H; ++i) {
        temps[i] = 20.0f + 40.0f * float(i % W) / W + 5.0f * std::sin(float(i / W) * 0.1f);
        raw[i] = quint16(7000.0f + 60.0f * temps[i]);
    }
    worker.setDevType(4);
    QVERIFY(worker.setFrames(W, H, temps, raw));
}

} // namespace

class TstWorkerFrames : public QObject
{
    Q_OBJECT

private slots:
    void idleTicksRenderNothing();
    void eachChangeRendersOnce_data();
    void eachChangeRendersOnce();
    void supersededFramesAreFreed();
    void receiversKeepTheFramesTheyHold();
    void rereadFrameKeepsHeldFrames();
    void turnedViewTakesTheMappedPixels_data();
    void turnedViewTakesTheMappedPixels();
};

void TstWorkerFrames::idleTicksRenderNothing()
{
    ImageAnalysisThreadTavelo worker;
    loadScene(worker);
    QSignalSpy images(&worker, &ImageAnalysisThreadTavelo::updateIrImage);
    QSignalSpy bars(&worker, &ImageAnalysisThreadTavelo::updateColorMaxMin);
    worker.ImageAnalysisUpdate();
    QCOMPARE(images.count(), 1);
    for (int i = 0; i < 20; ++i)
        worker.ImageAnalysisUpdate();
    QCOMPARE(images.count(), 1);
    QCOMPARE(bars.count(), 1);
    // setting what is already set is no change
    worker.updateColorIndex(worker.renderParams().colorIndex);
    const RenderParams p = worker.renderParams();
    worker.changeSeekMaxMin(p.scaleMode, p.seekMax, p.seekMin, p.enUp, p.enDown);
    worker.updateEmissivity(worker.emissivity());
    worker.updateTempUint(worker.unitCode());
    worker.ImageAnalysisUpdate();
    QCOMPARE(images.count(), 1);
    worker.requestRender();
    worker.ImageAnalysisUpdate();
    worker.ImageAnalysisUpdate();
    QCOMPARE(images.count(), 2);
}

void TstWorkerFrames::eachChangeRendersOnce_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("palette") << 0;
    QTest::newRow("scale mode") << 1;
    QTest::newRow("limits") << 2;
    QTest::newRow("emissivity") << 3;
    QTest::newRow("transform") << 4;
    QTest::newRow("unit") << 5;
    QTest::newRow("new frames") << 6;
}

void TstWorkerFrames::eachChangeRendersOnce()
{
    QFETCH(int, change);
    ImageAnalysisThreadTavelo worker;
    loadScene(worker);
    worker.ImageAnalysisUpdate();
    QSignalSpy images(&worker, &ImageAnalysisThreadTavelo::updateIrImage);
    const QImage before = worker.renderImage();
    switch (change) {
    case 0: worker.updateColorIndex(4); break;
    case 1: worker.changeSeekMaxMin(1, 50.0f, 30.0f, false, false); break;
    case 2: worker.changeSeekMaxMin(0, 51.0f, 30.0f, true, false); break;
    case 3: worker.updateEmissivity(0.7f); break;
    case 4: worker.updateRotateMode(QTransform().rotate(90)); break;
    case 5: worker.updateTempUint(1); break;
    case 6: loadScene(worker); break;
    }
    worker.ImageAnalysisUpdate();
    worker.ImageAnalysisUpdate();
    QCOMPARE(images.count(), 1);
    if (change == 0 || change == 1) {
        const QImage after = qvariant_cast<QImage>(images.at(0).at(0));
        QVERIFY(after != before);
    }
}

// The view holds the frame it reads; the worker drops superseded frames at
// once. Whatever the number of emissivity changes, at most the worker's
// frame and the view's (one behind while a change is in flight) stay alive,
// and everything is freed with the worker and the view.
void TstWorkerFrames::supersededFramesAreFreed()
{
    const int liveBefore = AnalysisWorkerBase::liveTemperatureFrames();
    {
        GraphicsView view(QSize(640, 480));
        view.setIRSize(KivVestro);
        QThread thread;
        auto *worker = new ImageAnalysisThreadTavelo;
        loadScene(*worker);
        view.setTemperatureFrame(worker->temperatureFrame());
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &ImageAnalysisThreadTavelo::updateTempFrame, &view, &GraphicsView::setTemperatureFrame);
        thread.start();

        int peak = 0;
        for (int i = 0; i < 500; ++i) {
            const float e = (i % 2) ? 0.9f : 0.8f;
            QMetaObject::invokeMethod(worker, [worker, e] { worker->updateEmissivity(e); }, Qt::BlockingQueuedConnection);
            peak = std::max(peak, AnalysisWorkerBase::liveTemperatureFrames() - liveBefore);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        QVERIFY2(peak <= 2, qPrintable(QStringLiteral("%1 frames alive at the peak").arg(peak)));
        QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames() - liveBefore, 1);
        // the view reads the current frame
        const float *current = worker->temperatureData();
        QVERIFY(current);
        thread.quit();
        thread.wait();
    }
    QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames(), liveBefore);
}

// A receiver keeps every frame it was given, valid and unchanged, for as
// long as it holds it; the worker keeps none of them.
void TstWorkerFrames::receiversKeepTheFramesTheyHold()
{
    const int liveBefore = AnalysisWorkerBase::liveTemperatureFrames();
    {
        ImageAnalysisThreadTavelo worker;
        loadScene(worker);
        QVector<TemperatureFrame> given;
        connect(&worker, &ImageAnalysisThreadTavelo::updateTempFrame, &worker,
                [&given](TemperatureFrame frame) { given.append(frame); }, Qt::DirectConnection);
        const TemperatureFrame first = worker.temperatureFrame();
        const float firstValue = first[1000];
        worker.updateEmissivity(0.5f);
        worker.updateEmissivity(0.6f);
        QCOMPARE(given.size(), 2);
        QCOMPARE(first[1000], firstValue);
        QVERIFY(std::fabs(given[0][1000] - firstValue * std::sqrt(0.95f) / std::sqrt(0.5f)) < 1e-3f);
        QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames() - liveBefore, 3);
        given.clear();
        QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames() - liveBefore, 2);
    }
    QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames(), liveBefore);
}

// A second frame set into the worker takes the place of the first one
// without fresh memory when nobody else holds it; a frame or view held
// elsewhere (a view's frame, a snapshot) keeps its values, and every new
// frame advances the serial the renderer keys its cache on.
void TstWorkerFrames::rereadFrameKeepsHeldFrames()
{
    const int liveBefore = AnalysisWorkerBase::liveTemperatureFrames();
    {
        // the serial is the render step's to read
        struct Worker : ImageAnalysisThreadTavelo
        {
            using AnalysisWorkerBase::temperatureSerial;
        } worker;
        loadScene(worker);
        const float *first = worker.temperatureData();
        const quint64 serial = worker.temperatureSerial();
        QVector<float> second(W * H, 42.0f);
        QVERIFY(worker.setFrames(W, H, second, QVector<quint16>(W * H, 1)));
        QCOMPARE(worker.temperatureData(), first);   // overwritten where it lay
        QVERIFY(worker.temperatureSerial() != serial);
        QCOMPARE(worker.temperatureData()[1000], 42.0f);
        QCOMPARE(worker.snapshot().viewFrame.at(1000), 42.0f);
        QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames() - liveBefore, 1);

        // held: the next frame goes to fresh memory
        const TemperatureFrame held = worker.temperatureFrame();
        const AnalysisWorkerBase::FrameSnapshot shot = worker.snapshot();
        QVector<float> third(W * H, 7.0f);
        QVERIFY(worker.setFrames(W, H, third, QVector<quint16>(W * H, 2)));
        QCOMPARE(held[1000], 42.0f);
        QCOMPARE(shot.temperatures.at(1000), 42.0f);
        QCOMPARE(shot.viewFrame.at(1000), 42.0f);
        QCOMPARE(worker.temperatureData()[1000], 7.0f);
        QCOMPARE(worker.snapshot().viewFrame.at(1000), 7.0f);
        QVERIFY(worker.temperatureData() != held.get());

        // a quarter turn rebuilds the view from the frame, leaving the
        // snapshot's view as it was
        worker.updateRotateMode(QTransform().rotate(90));
        QCOMPARE(worker.snapshot().viewSize, QSize(H, W));
        QCOMPARE(shot.viewFrame.at(1000), 42.0f);
    }
    QCOMPARE(AnalysisWorkerBase::liveTemperatureFrames(), liveBefore);
}

void TstWorkerFrames::turnedViewTakesTheMappedPixels_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::newRow("quarter turn") << QTransform().rotate(90);
    QTest::newRow("half turn") << QTransform().rotate(180);
    QTest::newRow("three quarters") << QTransform().rotate(270);
    QTest::newRow("mirror") << QTransform(-1, 0, 0, 1, 0, 0);
    QTest::newRow("upside down") << QTransform(1, 0, 0, -1, 0, 0);
    QTest::newRow("transposed") << QTransform(0, 1, 1, 0, 0, 0);
    QTest::newRow("offset ignored") << QTransform(0, -1, 1, 0, 1e6, -3.5);
    // not a turn, yet the frame's pixel count fits: positions between
    // pixels, rounded
    QTest::newRow("slight turn") << QTransform().rotate(0.01);
    QTest::newRow("squeezed") << QTransform::fromScale(127.0 / 255, 383.0 / 191);
    QTest::newRow("squeezed and turned") << QTransform::fromScale(127.0 / 255, 383.0 / 191) * QTransform().rotate(90);
}

// Each pixel of a turned view is the frame's pixel at the inverse
// transform's image of the pixel (QTransform::map), rounded half away from
// zero and clamped to the frame.
void TstWorkerFrames::turnedViewTakesTheMappedPixels()
{
    QFETCH(QTransform, transform);
    ImageAnalysisThreadTavelo worker;
    loadScene(worker);
    const QVector<float> frame = worker.snapshot().temperatures;
    worker.updateRotateMode(transform);
    const AnalysisWorkerBase::FrameSnapshot view = worker.snapshot();

    const QTransform linear(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    const QRectF box = linear.mapRect(QRectF(0, 0, W - 1, H - 1));
    const QSize size(qRound(box.width()) + 1, qRound(box.height()) + 1);
    QCOMPARE(size.width() * size.height(), W * H); // the view takes it
    QCOMPARE(view.viewSize, size);
    const QTransform inverse = linear.inverted();
    auto pixel = [](double v, int last) { return v <= 0.0 ? 0 : v >= last ? last : int(std::lround(v)); };
    for (int j = 0; j < size.height(); ++j) {
        for (int k = 0; k < size.width(); ++k) {
            const QPointF p = inverse.map(QPointF(qRound(box.x()) + k, qRound(box.y()) + j));
            const float expected = frame[pixel(p.y(), H - 1) * W + pixel(p.x(), W - 1)];
            if (view.viewFrame[j * size.width() + k] != expected)
                QFAIL(qPrintable(QStringLiteral("view pixel (%1, %2)").arg(k).arg(j)));
        }
    }
}

QTEST_MAIN(TstWorkerFrames)
#include "tst_workerframes.moc"
