/*
 * Checks how a frame of raw values turns into a coloured picture, first with synthetic frames and
 * then through the analysis worker. A frame pairs temperatures with raw values; a scan of both
 * gives the statistics, and the renderer then works from the raw values, these statistics and the
 * scale settings. The scan therefore has to come first. Results are read back as pixels and
 * compared with entries of the iron and white-hot palettes. The last test writes a photo to a
 * temporary directory, loads it into the worker and counts the pictures it emits as the settings
 * change.
 */
#include "imageanalysisthreadobrano.h"
#include "obranofilebuilder.h"
#include "rawframerenderer.h"
#include "rawproc.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

constexpr int W = 384, H = 288, N = W * H;

// Expected colours go through the renderer's own 565 conversion, so they are expanded to 8 bits by
// the same rule as the pixels they are compared with.
QRgb colourOf(quint16 c565)
{
    uchar rgb[3];
    RawFrameRenderer::rgb565ToRgb888(c565, rgb);
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

// Pixels are numbered row by row: 385 is column 1 of row 1.
QRgb pixelAt(const QImage &image, int i)
{
    return image.pixel(i % W, i / W);
}

// temperatures from lo to lo + span along the rows, raw values following them
struct Frame
{
    // The size stands in round brackets on purpose: in braces, N would be taken as the single
    // element of a list instead of a length.
    QVector<float> temps = QVector<float>(N);
    QVector<quint16> raw = QVector<quint16>(N);
};

// Dividing by N - 1 makes k run from exactly 0 to exactly 1, so the first and last pixels hold the
// ends of both ranges. From 1000 to 2000, the pixel at N / 2 gets raw 1500.
Frame ramp(float lo, float span, int rawLo, int rawHi)
{
    Frame f;
    for (int i = 0; i < N; ++i) {
        const double k = double(i) / (N - 1);
        f.temps[i] = lo + float(span * k);
        f.raw[i] = quint16(rawLo + std::lround((rawHi - rawLo) * k));
    }
    return f;
}

Frame constant(float t, quint16 raw)
{
    Frame f;
    f.temps.fill(t);
    f.raw.fill(raw);
    return f;
}

// The temperatures reach the renderer only through the scan's statistics. The fill colour stays
// wherever the renderer skips a pixel, which lets countColour find gaps.
QImage render(const Frame &f, RenderParams p)
{
    QImage image(W, H, QImage::Format_RGB888);
    image.fill(QColor(1, 2, 3));   // a colour no palette rule gives
    RawFrameRenderer renderer;
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.constData(), f.raw.constData(), W, H);
    renderer.render384x288(f.raw.constData(), s, p, &image);
    return image;
}

// The upper limit comes before the lower one. The default colour 2 selects the iron palette, which
// the expected values rely on.
RenderParams params(int mode, float seekMax = 0, float seekMin = 0, bool enUp = false, bool enDown = false,
                    int colour = 2)
{
    RenderParams p;
    p.scaleMode = qint8(mode);
    p.seekMax = seekMax;
    p.seekMin = seekMin;
    p.enUp = enUp;
    p.enDown = enDown;
    p.colorIndex = quint8(colour);
    return p;
}

int countColour(const QImage &image, QRgb c)
{
    int k = 0;
    for (int i = 0; i < N; ++i)
        k += pixelAt(image, i) == c;
    return k;
}

} // namespace

class TestObranoRender : public QObject
{
    Q_OBJECT

private slots:
    void scanWidensNarrowSpans_data()
    {
        QTest::addColumn<float>("span");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // a constant temperature: the first pixel (raw 1000) is both extremes
        QTest::newRow("constant") << 0.0f << 1000 - 250 << 1000 + 250;
        // A span below 2 degrees is widened by 125 raw steps on each side for each degree that is
        // lacking: 1 degree short gives 875 to 2125, and the constant row, 2 short, gives 750 to
        // 1250.
        QTest::newRow("span 1") << 1.0f << 1000 - 125 << 2000 + 125;
        QTest::newRow("span 2 kept") << 2.0f << 1000 << 2000;
    }
    void scanWidensNarrowSpans()
    {
        QFETCH(float, span);
        QFETCH(int, low);
        QFETCH(int, high);
        const Frame f = ramp(20.0f, span, 1000, 2000);
        // The raw bounds belong to the coldest and hottest pixels, not to the smallest and largest
        // raw values. In the constant row raw still climbs to 2000, yet the high end is 1250.
        const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.constData(), f.raw.constData(), W, H);
        QCOMPARE(int(s.rawLow), low);
        QCOMPARE(int(s.rawHigh), high);
    }

    // Every pixel of a one-temperature frame is the palette's middle in the
    // automatic mode, and every mode writes every pixel.
    void constantFrameEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("raw");
        for (int mode = -1; mode <= 7; ++mode) {
            QTest::newRow(qPrintable(QStringLiteral("mode %1 raw 5000").arg(mode))) << mode << 5000;
            // At raw 0 the widened low end lies 250 below zero, outside quint16, and the automatic
            // modes must still land on the palette's middle.
            QTest::newRow(qPrintable(QStringLiteral("mode %1 raw 0").arg(mode))) << mode << 0;
        }
    }
    void constantFrameEveryMode()
    {
        QFETCH(int, mode);
        QFETCH(int, raw);
        const QImage image = render(constant(25.0f, quint16(raw)), params(mode, 30.0f, 20.0f, true, true));
        QCOMPARE(countColour(image, qRgb(1, 2, 3)), 0);
        // Raw 5000 widens to 4750 to 5250, so each pixel sits halfway: 127.5 of 255, cut to 127.
        // Modes 2 to 5 may paint by the limits instead, so for them only full coverage is checked.
        if (mode < 2 || mode > 5)
            QCOMPARE(countColour(image, colourOf(getColormap_Iron()[127])), N);
    }

    // Modes 0 and out of range render as mode 1.
    void unknownModesRenderAsAutomatic()
    {
        const Frame f = ramp(10.0f, 30.0f, 3000, 9000);
        const QImage automatic = render(f, params(1));
        // Shows that the reference picture is fully drawn; otherwise the comparisons below could
        // pass on equally unpainted images.
        QCOMPARE(countColour(automatic, qRgb(1, 2, 3)), 0);
        QCOMPARE(render(f, params(0)), automatic);
        QCOMPARE(render(f, params(6)), automatic);
        QCOMPARE(render(f, params(-3)), automatic);
    }

    // Levels span the palette at 7 degrees and more; below, they are lifted
    // towards the middle.
    void liftBySpan_data()
    {
        QTest::addColumn<float>("span");
        QTest::addColumn<int>("coldIndex");
        QTest::addColumn<int>("hotIndex");
        QTest::newRow("span 7") << 7.0f << 0 << 255;
        // Half of 7 degrees uses half of the palette, centred: 63.75 to 191.25, cut to 63 and 191.
        QTest::newRow("span 3.5") << 3.5f << 63 << 191;
    }
    void liftBySpan()
    {
        QFETCH(float, span);
        QFETCH(int, coldIndex);
        QFETCH(int, hotIndex);
        const Frame f = ramp(20.0f, span, 1000, 2000);
        const QImage image = render(f, params(2));
        const quint16 *iron = getColormap_Iron();
        QCOMPARE(pixelAt(image, 0), colourOf(iron[coldIndex]));
        QCOMPARE(pixelAt(image, N - 1), colourOf(iron[hotIndex]));
    }

    // Interval isotherm: grey without the lift below the band, with it above.
    void intervalGreys()
    {
        const Frame f = ramp(20.0f, 3.5f, 1000, 2000);
        // The band from 21.0 to 22.5 degrees covers raw values of about 1286 to 1714. The first
        // pixel lies below it, the last above it, and the middle one, at 21.75 degrees, inside it.
        const QImage image = render(f, params(4, 22.5f, 21.0f));
        const quint16 *white = getColormap_WhiteHot();
        QCOMPARE(pixelAt(image, 0), colourOf(white[0]));
        QCOMPARE(pixelAt(image, N - 1), colourOf(white[191]));
        QCOMPARE(pixelAt(image, N / 2), colourOf(getColormap_Iron()[127]));
    }

    void manualLimits()
    {
        const Frame f = ramp(20.0f, 10.0f, 1000, 2000);
        // different limits: near white above, black below, palette between
        const QImage image = render(f, params(5, 28.0f, 22.0f, true, true));
        // The limits of 28 and 22 degrees fall at raw 1800 and 1200, so the ends of the ramp, at
        // 30 and 20 degrees, lie outside them.
        QCOMPARE(pixelAt(image, N - 1), qRgb(240, 248, 240));
        QCOMPARE(pixelAt(image, 0), qRgb(0, 0, 0));
        QCOMPARE(countColour(image, qRgb(1, 2, 3)), 0);
        // equal limits: the palette over the whole range
        const QImage same = render(f, params(5, 25.0f, 25.0f));
        // The span of 10 degrees is above 7, so there is no lift and the ends reach entries 0 and
        // 255.
        QCOMPARE(pixelAt(same, 0), colourOf(getColormap_Iron()[0]));
        QCOMPARE(pixelAt(same, N - 1), colourOf(getColormap_Iron()[255]));
    }

    // One temperature throughout, limits on one level: near white at or
    // above it, black below, no division by zero.
    void manualLimitsOnOneLevel()
    {
        Frame f = constant(25.0f, 1000);
        // Only the raw value changes. The temperature stays at 25, so the scan still sees a
        // constant frame and takes its range, 750 to 1250, from the first pixel.
        f.raw[N - 1] = 65535;   // the range's top
        const QImage image = render(f, params(5, 40.0f, 30.0f, true, true));
        QCOMPARE(pixelAt(image, N - 1), qRgb(240, 248, 240));
        QCOMPARE(countColour(image, qRgb(0, 0, 0)), N - 1);
    }

    // No level range at all (a span of 2 or more over one raw value): the
    // palette's midpoint.
    void emptyLevelRange()
    {
        // The span of 5 degrees is too wide to be widened, so the low and high raw values both
        // stay at 1000 and a division by their difference would be by zero. The midpoint must win
        // even with both limits switched on.
        Frame f = ramp(20.0f, 5.0f, 1000, 1000);
        for (int mode = 2; mode <= 5; ++mode) {
            const QImage image = render(f, params(mode, 23.0f, 21.0f, true, true));
            QCOMPARE(countColour(image, colourOf(getColormap_Iron()[127])), N);
        }
    }

    void workerReadsAndRendersAPhoto()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
        const QString path = dir.filePath(QStringLiteral("a.bmp"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(ObranoFileBuilder::file(recipe));
        // Closing flushes the buffered bytes to disk before the worker opens the same path.
        out.close();

        ImageAnalysisThreadObrano worker;
        ImageInfoRecord record;
        QImage visible;
        ObranoFile values;
        QString error;
        QVERIFY2(worker.readRadiometricData(path, &record, &visible, &values, &error), qPrintable(error));
        QCOMPARE(record.getDevType(), 2);
        QCOMPARE(worker.greyFrame()[5], ImageAnalysisThreadObrano::greyOfColour(recipe.colors[5]));
        // The lowest byte weighs 2, the middle one 7 and the top one 3, and the sum is multiplied
        // by 10: here 19 gives 190.
        QCOMPARE(ImageAnalysisThreadObrano::greyOfColour(0x030201), quint16(10 * (2 * 1 + 7 * 2 + 3)));
        QSignalSpy pictures(&worker, &AnalysisWorkerBase::updateIrImage);
        for (int mode = 0; mode <= 6; ++mode) {
            worker.changeSeekMaxMin(qint8(mode), 40.0f, 20.0f, true, true);
            worker.ImageAnalysisUpdate();
        }
        // Each changed setting gives one picture, although modes 0, 1 and 6 look alike: the worker
        // goes by the change of settings, not of the result.
        QCOMPARE(pictures.count(), 7);
        for (const QList<QVariant> &args : pictures)
            QCOMPARE(args.at(0).value<QImage>().size(), QSize(W, H));
        // nothing changed: no render
        worker.ImageAnalysisUpdate();
        QCOMPARE(pictures.count(), 7);

        // a short file is refused and leaves the worker as it was
        const QString shortPath = dir.filePath(QStringLiteral("short.bmp"));
        QFile s(shortPath);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(QByteArray(1000, 'x'));
        s.close();
        // This is a copy by value, so it keeps the old grey values even if the failed read were to
        // alter the worker's own frame.
        const QVector<quint16> grey = worker.greyFrame();
        QVERIFY(!worker.readRadiometricData(shortPath, &record, &visible, &values, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(worker.greyFrame(), grey);
    }
};

QTEST_MAIN(TestObranoRender)
#include "tst_obranorender.moc"
