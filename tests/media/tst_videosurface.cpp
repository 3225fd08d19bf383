#include "videosurface.h"

#include <QAbstractVideoBuffer>
#include <QSignalSpy>
#include <QVideoSurfaceFormat>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {
// BT.601 limited-range samples of four colours and what they convert to.
struct Yuv
{
    int y, u, v;
};
const Yuv Red{81, 90, 240};     // -> (255, 0, 0)
const Yuv Green{145, 54, 34};   // -> (0, 255, 1)
const Yuv Blue{41, 240, 110};   // -> (0, 0, 255)
const Yuv White{235, 128, 128}; // -> (255, 255, 255)
const QRgb RedRgb = qRgb(255, 0, 0);
const QRgb GreenRgb = qRgb(0, 255, 1);
const QRgb BlueRgb = qRgb(0, 0, 255);
const QRgb WhiteRgb = qRgb(255, 255, 255);

struct Probe
{
    QPoint at;
    QRgb colour;
};

QVideoFrame frameOf(QVideoFrame::PixelFormat format, QSize size, int bytesPerLine, const QByteArray &bytes)
{
    QVideoFrame frame(bytes.size(), size, bytesPerLine, format);
    if (frame.map(QAbstractVideoBuffer::WriteOnly)) {
        std::memcpy(frame.bits(), bytes.constData(), size_t(bytes.size()));
        frame.unmap();
    }
    return frame;
}

void putLe16(QByteArray &bytes, quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    bytes.append(b, 2);
}

void putNative32(QByteArray &bytes, quint32 value)
{
    bytes.append(reinterpret_cast<const char *>(&value), 4);
}

// Two rows of four pixels in a direct format, made by Qt's own definition of
// the matching QImage format.
QByteArray directBytes(QImage::Format format, int *stride)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    const QRgb colours[] = {RedRgb, qRgb(0, 255, 0), BlueRgb, WhiteRgb};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, colours[(x + y) % 4]);
    const QImage converted = image.convertToFormat(format);
    *stride = converted.bytesPerLine();
    return QByteArray(reinterpret_cast<const char *>(converted.constBits()), int(converted.sizeInBytes()));
}

// A 4 x 2 frame whose left half is red and right half blue, in a 4:2:0
// layout: Y plane, then the chroma planes or the interleaved chroma plane.
QByteArray planar420(QVideoFrame::PixelFormat format)
{
    QByteArray bytes;
    for (int row = 0; row < 2; ++row)
        bytes.append(char(Red.y)).append(char(Red.y)).append(char(Blue.y)).append(char(Blue.y));
    switch (format) {
    case QVideoFrame::Format_YUV420P:
        bytes.append(char(Red.u)).append(char(Blue.u)).append(char(Red.v)).append(char(Blue.v));
        break;
    case QVideoFrame::Format_YV12:
        bytes.append(char(Red.v)).append(char(Blue.v)).append(char(Red.u)).append(char(Blue.u));
        break;
    case QVideoFrame::Format_NV12:
        bytes.append(char(Red.u)).append(char(Red.v)).append(char(Blue.u)).append(char(Blue.v));
        break;
    default:  // NV21
        bytes.append(char(Red.v)).append(char(Red.u)).append(char(Blue.v)).append(char(Blue.u));
        break;
    }
    return bytes;
}
} // namespace

Q_DECLARE_METATYPE(QVector<Probe>)

class NoMapBuffer : public QAbstractVideoBuffer
{
public:
    NoMapBuffer()
        : QAbstractVideoBuffer(NoHandle)
    {
    }
    MapMode mapMode() const override { return NotMapped; }
    uchar *map(MapMode, int *, int *) override
    {
        ++mapCalls;
        return nullptr;
    }
    void unmap() override {}
    static int mapCalls;
};
int NoMapBuffer::mapCalls = 0;

class TestVideoSurface : public QObject
{
    Q_OBJECT

private slots:
    void acceptsThirtyTwoFormats();
    void convertsEveryListedFormat_data();
    void convertsEveryListedFormat();
    void oddSizesStayInsideTheImage_data();
    void oddSizesStayInsideTheImage();
    void invalidFrameStopsSurface();
    void unmappableOrShortFrameIsRefused();
};

void TestVideoSurface::acceptsThirtyTwoFormats()
{
    VideoSurface surface;
    for (auto handle : {QAbstractVideoBuffer::NoHandle, QAbstractVideoBuffer::GLTextureHandle}) {
        const QList<QVideoFrame::PixelFormat> formats = surface.supportedPixelFormats(handle);
        QCOMPARE(formats.size(), 32);
        for (int i = 0; i < formats.size(); ++i)
            QCOMPARE(int(formats.at(i)), i + 1);
        QCOMPARE(formats.first(), QVideoFrame::Format_ARGB32);
        QCOMPARE(formats.last(), QVideoFrame::Format_AdobeDng);
    }
}

void TestVideoSurface::convertsEveryListedFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stride");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<Probe>>("probes");

    const QSize s42(4, 2);
    const QVector<Probe> rgbProbes{{{0, 0}, RedRgb}, {{1, 0}, qRgb(0, 255, 0)}, {{2, 0}, BlueRgb},
                                   {{3, 0}, WhiteRgb}, {{0, 1}, qRgb(0, 255, 0)}, {{3, 1}, RedRgb}};
    const struct {
        QVideoFrame::PixelFormat pixel;
        QImage::Format image;
        const char *name;
    } direct[] = {
        {QVideoFrame::Format_ARGB32, QImage::Format_ARGB32, "ARGB32"},
        {QVideoFrame::Format_ARGB32_Premultiplied, QImage::Format_ARGB32_Premultiplied, "ARGB32 premultiplied"},
        {QVideoFrame::Format_RGB32, QImage::Format_RGB32, "RGB32"},
        {QVideoFrame::Format_RGB24, QImage::Format_RGB888, "RGB24"},
        {QVideoFrame::Format_RGB565, QImage::Format_RGB16, "RGB565"},
        {QVideoFrame::Format_RGB555, QImage::Format_RGB555, "RGB555"},
        {QVideoFrame::Format_ARGB8565_Premultiplied, QImage::Format_ARGB8565_Premultiplied,
         "ARGB8565 premultiplied"},
    };
    for (const auto &row : direct) {
        int stride = 0;
        const QByteArray bytes = directBytes(row.image, &stride);
        QTest::newRow(row.name) << int(row.pixel) << s42 << stride << bytes << rgbProbes;
    }

    // 32-bit words 0xBBGGRRAA: alpha passes unchanged.
    {
        QByteArray bytes;
        for (int y = 0; y < 2; ++y) {
            putNative32(bytes, 0x0000ffffu);  // red, opaque
            putNative32(bytes, 0x00ff00ffu);  // green
            putNative32(bytes, 0xff000080u);  // blue, alpha 0x80
            putNative32(bytes, 0xffffffffu);  // white
        }
        const QVector<Probe> probes{{{0, 0}, RedRgb}, {{1, 0}, qRgb(0, 255, 0)},
                                    {{2, 0}, qRgba(0, 0, 255, 0x80)}, {{3, 1}, WhiteRgb}};
        QTest::newRow("BGRA32") << int(QVideoFrame::Format_BGRA32) << s42 << 16 << bytes << probes;
        QTest::newRow("BGRA32 premultiplied")
            << int(QVideoFrame::Format_BGRA32_Premultiplied) << s42 << 16 << bytes << probes;
        QTest::newRow("BGR32") << int(QVideoFrame::Format_BGR32) << s42 << 16 << bytes << probes;
    }
    {
        QByteArray bytes;
        for (int y = 0; y < 2; ++y) {
            bytes.append("\x00\x00\xff", 3).append("\x00\xff\x00", 3).append("\xff\x00\x00", 3);
            bytes.append("\x0a\x14\x1e", 3);  // B 10, G 20, R 30
        }
        QTest::newRow("BGR24") << int(QVideoFrame::Format_BGR24) << s42 << 12 << bytes
                               << QVector<Probe>{{{0, 0}, RedRgb}, {{1, 0}, qRgb(0, 255, 0)},
                                                 {{2, 1}, BlueRgb}, {{3, 0}, qRgb(30, 20, 10)}};
    }
    {
        // Blue in the top bits, red in the bottom ones; 5-bit 16 widens to 132.
        QByteArray bytes;
        for (int y = 0; y < 2; ++y) {
            putLe16(bytes, 0x001f);
            putLe16(bytes, 0x07e0);
            putLe16(bytes, 0xf800);
            putLe16(bytes, 0x0010);
        }
        QTest::newRow("BGR565") << int(QVideoFrame::Format_BGR565) << s42 << 8 << bytes
                                << QVector<Probe>{{{0, 0}, RedRgb}, {{1, 0}, qRgb(0, 255, 0)},
                                                  {{2, 1}, BlueRgb}, {{3, 0}, qRgb(132, 0, 0)}};
    }
    {
        QByteArray bytes;
        for (int y = 0; y < 2; ++y) {
            putLe16(bytes, 0x801f);  // bit 15 ignored
            putLe16(bytes, 0x03e0);
            putLe16(bytes, 0x7c00);
            putLe16(bytes, 0x0200);  // green 16
        }
        QTest::newRow("BGR555") << int(QVideoFrame::Format_BGR555) << s42 << 8 << bytes
                                << QVector<Probe>{{{0, 0}, RedRgb}, {{1, 0}, qRgb(0, 255, 0)},
                                                  {{2, 1}, BlueRgb}, {{3, 0}, qRgb(0, 132, 0)}};
    }
    {
        QByteArray bytes;
        for (int y = 0; y < 2; ++y) {
            bytes.append(char(255)).append(char(Red.y)).append(char(Red.u)).append(char(Red.v));
            bytes.append(char(255)).append(char(Green.y)).append(char(Green.u)).append(char(Green.v));
            bytes.append(char(0x40)).append(char(Blue.y)).append(char(Blue.u)).append(char(Blue.v));
            bytes.append(char(255)).append(char(16)).append(char(128)).append(char(128));
        }
        QTest::newRow("AYUV444") << int(QVideoFrame::Format_AYUV444) << s42 << 16 << bytes
                                 << QVector<Probe>{{{0, 0}, RedRgb}, {{1, 0}, GreenRgb},
                                                   {{2, 1}, qRgba(0, 0, 255, 0x40)}, {{3, 1}, qRgb(0, 0, 0)}};
    }
    {
        QByteArray bytes;
        for (int y = 0; y < 2; ++y) {
            for (const Yuv &c : {Red, Green, Blue, White})
                bytes.append(char(c.y)).append(char(c.u)).append(char(c.v));
        }
        QTest::newRow("YUV444") << int(QVideoFrame::Format_YUV444) << s42 << 12 << bytes
                                << QVector<Probe>{{{0, 0}, RedRgb}, {{1, 1}, GreenRgb},
                                                  {{2, 0}, BlueRgb}, {{3, 1}, WhiteRgb}};
    }
    const QVector<Probe> halves{{{0, 0}, RedRgb}, {{1, 1}, RedRgb}, {{2, 0}, BlueRgb}, {{3, 1}, BlueRgb}};
    for (auto format : {QVideoFrame::Format_YUV420P, QVideoFrame::Format_YV12, QVideoFrame::Format_NV12,
                        QVideoFrame::Format_NV21}) {
        const char *name = format == QVideoFrame::Format_YUV420P ? "YUV420P"
                           : format == QVideoFrame::Format_YV12  ? "YV12"
                           : format == QVideoFrame::Format_NV12  ? "NV12"
                                                                 : "NV21";
        QTest::newRow(name) << int(format) << s42 << 4 << planar420(format) << halves;
    }
    {
        QByteArray uyvy, yuyv;
        for (int y = 0; y < 2; ++y) {
            uyvy.append(char(Red.u)).append(char(Red.y)).append(char(Red.v)).append(char(White.y));
            uyvy.append(char(Blue.u)).append(char(Blue.y)).append(char(Blue.v)).append(char(Blue.y));
            yuyv.append(char(Red.y)).append(char(Red.u)).append(char(White.y)).append(char(Red.v));
            yuyv.append(char(Blue.y)).append(char(Blue.u)).append(char(Blue.y)).append(char(Blue.v));
        }
        // The second pixel shares red's chroma with white's luma.
        const QVector<Probe> probes{{{0, 0}, RedRgb}, {{1, 0}, qRgb(255, 179, 178)},
                                    {{2, 1}, BlueRgb}, {{3, 1}, BlueRgb}};
        QTest::newRow("UYVY") << int(QVideoFrame::Format_UYVY) << s42 << 8 << uyvy << probes;
        QTest::newRow("YUYV") << int(QVideoFrame::Format_YUYV) << s42 << 8 << yuyv << probes;
    }
    // Accepted, but without a conversion: the frame's size in transparent black.
    const QByteArray filler(4 * 2 * 4, char(0x7f));
    const QVector<Probe> blank{{{0, 0}, 0u}, {{3, 1}, 0u}};
    const struct {
        QVideoFrame::PixelFormat pixel;
        const char *name;
    } blanks[] = {
        {QVideoFrame::Format_BGRA5658_Premultiplied, "BGRA5658 premultiplied"},
        {QVideoFrame::Format_AYUV444_Premultiplied, "AYUV444 premultiplied"},
        {QVideoFrame::Format_IMC1, "IMC1"},
        {QVideoFrame::Format_IMC2, "IMC2"},
        {QVideoFrame::Format_IMC3, "IMC3"},
        {QVideoFrame::Format_IMC4, "IMC4"},
        {QVideoFrame::Format_Y8, "Y8"},
        {QVideoFrame::Format_Y16, "Y16"},
        {QVideoFrame::Format_Jpeg, "Jpeg"},
        {QVideoFrame::Format_CameraRaw, "CameraRaw"},
        {QVideoFrame::Format_AdobeDng, "AdobeDng"},
    };
    for (const auto &row : blanks)
        QTest::newRow(row.name) << int(row.pixel) << s42 << 16 << filler << blank;
}

void TestVideoSurface::convertsEveryListedFormat()
{
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(int, stride);
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<Probe>, probes);

    VideoSurface surface;
    QSignalSpy images(&surface, &VideoSurface::sendImgToShow);
    const QVideoFrame frame = frameOf(QVideoFrame::PixelFormat(format), size, stride, bytes);
    QVERIFY(frame.isValid());
    QCOMPARE(surface.present(frame), true);
    QCOMPARE(images.count(), 1);
    const QImage image = images.at(0).at(0).value<QImage>();
    QCOMPARE(image.size(), size);
    for (const Probe &probe : probes) {
        const QRgb got = image.pixel(probe.at);
        QVERIFY2(got == probe.colour, qPrintable(QStringLiteral("pixel (%1, %2): %3, expected %4")
                                                     .arg(probe.at.x())
                                                     .arg(probe.at.y())
                                                     .arg(got, 8, 16, QLatin1Char('0'))
                                                     .arg(probe.colour, 8, 16, QLatin1Char('0'))));
    }
}

void TestVideoSurface::oddSizesStayInsideTheImage_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stride");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<Probe>>("probes");

    // 5 x 3 planar: chroma planes of 3 x 1 samples.
    QByteArray planar;
    for (int row = 0; row < 3; ++row)
        planar.append(QByteArray(5, char(Red.y)));
    planar.append(QByteArray(3, char(Red.u))).append(QByteArray(3, char(Red.v)));
    QTest::newRow("YUV420P 5 x 3") << int(QVideoFrame::Format_YUV420P) << QSize(5, 3) << 5 << planar
                                   << QVector<Probe>{{{0, 0}, RedRgb}, {{4, 1}, RedRgb}};

    // 5 pixels in three pairs per row, the last pair's second pixel unused.
    QByteArray packed;
    for (int row = 0; row < 2; ++row) {
        for (int pair = 0; pair < 3; ++pair)
            packed.append(char(Blue.u)).append(char(Blue.y)).append(char(Blue.v)).append(char(Blue.y));
    }
    QTest::newRow("UYVY 5 x 2") << int(QVideoFrame::Format_UYVY) << QSize(5, 2) << 12 << packed
                                << QVector<Probe>{{{0, 0}, BlueRgb}, {{4, 1}, BlueRgb}};

    // Rows beyond the bytes given stay transparent black.
    QByteArray shortRows;
    shortRows.append("\x00\x00\xff", 3).append("\x00\x00\xff", 3);
    QTest::newRow("BGR24 with one row of two") << int(QVideoFrame::Format_BGR24) << QSize(2, 2) << 6 << shortRows
                                               << QVector<Probe>{{{1, 0}, RedRgb}, {{1, 1}, 0u}};
}

void TestVideoSurface::oddSizesStayInsideTheImage()
{
    convertsEveryListedFormat();
}

void TestVideoSurface::invalidFrameStopsSurface()
{
    VideoSurface surface;
    QSignalSpy images(&surface, &VideoSurface::sendImgToShow);
    QVERIFY(surface.start(QVideoSurfaceFormat(QSize(4, 2), QVideoFrame::Format_RGB32)));
    QVERIFY(surface.isActive());
    QCOMPARE(surface.present(QVideoFrame()), false);
    QCOMPARE(surface.isActive(), false);
    QCOMPARE(images.count(), 0);
}

void TestVideoSurface::unmappableOrShortFrameIsRefused()
{
    VideoSurface surface;
    QSignalSpy images(&surface, &VideoSurface::sendImgToShow);
    NoMapBuffer::mapCalls = 0;
    const QVideoFrame unmappable(new NoMapBuffer, QSize(4, 2), QVideoFrame::Format_RGB32);
    QCOMPARE(surface.present(unmappable), false);
    QCOMPARE(NoMapBuffer::mapCalls, 1);

    // Eight bytes for a 4 x 2 RGB32 frame that needs 32.
    const QVideoFrame tooShort = frameOf(QVideoFrame::Format_RGB32, QSize(4, 2), 16, QByteArray(8, '\0'));
    QCOMPARE(surface.present(tooShort), false);
    QCOMPARE(images.count(), 0);
}

QTEST_GUILESS_MAIN(TestVideoSurface)
#include "tst_videosurface.moc"
