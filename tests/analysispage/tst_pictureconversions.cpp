/*
 * Checks two picture converters against pixel values worked out by hand. The first half feeds
 * small literal YUV 4:2:0 planes to yuv420ToArgb and i420ToImage, varying strides, chroma layout
 * and size. The second half passes OpenCV matrices to matToQImage and checks format, pixels and
 * whether the image uses the matrix's own memory, as its second argument decides. The tests keep
 * no state in the class; each builds its own input, so they can run in any order.
 */
#include "live/recording/yuvconvert.h"

#include <mattoqimage.h>

#include <QImage>
#include <QVector>
#include <QtTest>

#include <opencv2/core.hpp>

Q_DECLARE_METATYPE(QVector<quint32>)

class TestPictureConversions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests, but a slot whose name ends in _data only supplies rows:
    // the slot of the same name without the suffix runs once per row. Renaming one means renaming
    // the other.
    void yuvSample_data();
    void yuvSample();
    void yuvBlocksAndStrides();
    void yuvInterleavedChroma();
    void yuvOddSizeReusesLastChroma();
    void i420Image();
    void i420RefusesOddAndEmpty_data();
    void i420RefusesOddAndEmpty();

    void matGrey();
    void matColourCopies_data();
    void matColourCopies();
    void matColourSharedSwapConvertsInPlace();
    void matFourChannels();
    void matRegionOfInterest();
    void matOtherTypesGiveNull_data();
    void matOtherTypesGiveNull();
};

void TestPictureConversions::yuvSample_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<quint32>("argb");
    QTest::newRow("studio black") << 16 << 128 << 128 << 0xff000000u;
    QTest::newRow("studio white") << 235 << 128 << 128 << 0xffffffffu;
    // Worked with the usual BT.601 integer weights: 298 * (128 - 16) + 128 = 33504, and >> 8 gives
    // 130 = 0x82. Neutral chroma (128) adds nothing, so all three channels are equal.
    QTest::newRow("mid grey") << 128 << 128 << 128 << 0xff828282u;
    QTest::newRow("red, blue clamped up from -1") << 81 << 90 << 240 << 0xffff0000u;
    QTest::newRow("below black clamps to 0") << 0 << 128 << 128 << 0xff000000u;
    QTest::newRow("above white clamps to 255") << 255 << 128 << 128 << 0xffffffffu;
    // G = (-208 + 128) >> 8 = -1 (arithmetic shift), clamped to 0
    QTest::newRow("small V step") << 16 << 128 << 129 << 0xff020000u;
    // Blue = (298 * 25 + 516 * 112 + 128) >> 8 = 255, while red and green come to 216 >> 8 and 122
    // >> 8, both 0.
    QTest::newRow("blue") << 41 << 240 << 110 << 0xff0000ffu;
}

void TestPictureConversions::yuvSample()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(quint32, argb);
    // Four equal luma samples share one chroma sample, the smallest full 4:2:0 block, so all four
    // output pixels must be the same.
    const uchar yPlane[4] = {uchar(y), uchar(y), uchar(y), uchar(y)};
    const uchar uPlane[1] = {uchar(u)};
    const uchar vPlane[1] = {uchar(v)};
    quint32 out[4] = {};
    yuv420ToArgb(yPlane, 2, uPlane, 1, vPlane, 1, 1, out, 2, 2);
    for (quint32 pixel : out)
        QCOMPARE(pixel, argb);
}

void TestPictureConversions::yuvBlocksAndStrides()
{
    // 4 x 4 picture, Y rows padded to 7 bytes, chroma rows to 3: four 2 x 2
    // blocks, each with its own chroma; padding bytes are poison.
    const uchar P = 0xEE;
    const uchar y[4 * 7] = {
        16, 235, 16, 235, P, P, P,
        235, 16, 235, 16, P, P, P,
        81, 81, 16, 16, P, P, P,
        81, 81, 235, 235, P, P, P,
    };
    // Index 3 starts the second chroma row because the stride is 3. The pair 90/240 there colours
    // only the lower left block, which is the one with luma 81, hence red.
    const uchar u[2 * 3] = {128, 128, P, 90, 128, P};
    const uchar v[2 * 3] = {128, 128, P, 240, 128, P};
    QVector<quint32> out(16, 0);
    yuv420ToArgb(y, 7, u, 3, v, 3, 1, out.data(), 4, 4);
    const quint32 K = 0xff000000u, W = 0xffffffffu, R = 0xffff0000u;
    const QVector<quint32> expected = {
        K, W, K, W,
        W, K, W, K,
        R, R, K, K,
        R, R, W, W,
    };
    QCOMPARE(out, expected);
}

void TestPictureConversions::yuvInterleavedChroma()
{
    // semi-planar chroma (U V U V ...): chroma step 2, V one byte after U
    const uchar y[2 * 4] = {81, 81, 235, 235, 81, 81, 235, 235};
    const uchar uv[4] = {90, 240, 128, 128};
    QVector<quint32> out(8, 0);
    // Both chroma pointers walk the same buffer with its full row length of 4 as stride; the step
    // of 2 skips the other component. Pixels 0 and 1 take 90/240, pixels 2 and 3 take 128/128.
    yuv420ToArgb(y, 4, uv, 4, uv + 1, 4, 2, out.data(), 4, 2);
    const quint32 W = 0xffffffffu, R = 0xffff0000u;
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into several macro arguments.
    QCOMPARE(out, (QVector<quint32>{R, R, W, W, R, R, W, W}));
}

void TestPictureConversions::yuvOddSizeReusesLastChroma()
{
    // 5 x 3: two chroma columns and one chroma row exist; the last column
    // and the last row take the last chroma sample, and nothing past the
    // planes is read (the planes are exactly as large as the layout).
    QVector<uchar> y(5 * 3, 81);
    const QVector<uchar> u = {128, 90};
    const QVector<uchar> v = {128, 240};
    QVector<quint32> out(15, 0);
    // Column 4 would ask for chroma column 4 / 2 = 2, but only 0 and 1 exist, so it takes 1; row 2
    // would ask for chroma row 1 and takes 0.
    yuv420ToArgb(y.constData(), 5, u.constData(), 2, v.constData(), 2, 1, out.data(), 5, 3);
    // Luma 81 with neutral chroma is (298 * 65 + 128) >> 8 = 76 = 0x4c; with 90/240 the same luma
    // turns red.
    const quint32 G = 0xff4c4c4cu, R = 0xffff0000u;
    for (int row = 0; row < 3; ++row) {
        const QVector<quint32> line = out.mid(row * 5, 5);
        QCOMPARE(line, (QVector<quint32>{G, G, R, R, R}));
    }
}

void TestPictureConversions::i420Image()
{
    // 4 x 2 I420: Y 8 bytes, then U 2 and V 2
    const uchar data[12] = {16, 235, 81, 81,
                            235, 16, 81, 81,
                            128, 90,
                            128, 240};
    // Only the size is passed, so the plane positions follow from it: U starts at 4 * 2 = 8 and V
    // at 8 + 2 = 10.
    const QImage image = i420ToImage(data, 4, 2);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(4, 2));
    QCOMPARE(image.pixel(0, 0), 0xff000000u);
    QCOMPARE(image.pixel(1, 0), 0xffffffffu);
    QCOMPARE(image.pixel(0, 1), 0xffffffffu);
    QCOMPARE(image.pixel(1, 1), 0xff000000u);
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            QCOMPARE(image.pixel(x, y), 0xffff0000u);
}

void TestPictureConversions::i420RefusesOddAndEmpty_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("odd width") << 3 << 2;
    QTest::newRow("odd height") << 4 << 3;
    QTest::newRow("zero") << 0 << 0;
    // Both numbers are even, so an evenness check alone would let this row through; the same holds
    // for the zero row.
    QTest::newRow("negative") << -2 << 2;
}

void TestPictureConversions::i420RefusesOddAndEmpty()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // 64 bytes are more than even the 4 x 3 row could need, so a null image comes from the
    // dimensions and not from a short buffer.
    const QVector<uchar> data(64, 128);
    QVERIFY(i420ToImage(data.constData(), width, height).isNull());
}

void TestPictureConversions::matGrey()
{
    // 5 wide: rows of 5 bytes, no padding to 4
    cv::Mat mat(3, 5, CV_8UC1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            mat.at<uchar>(r, c) = uchar(r * 50 + c * 7);

    const QImage copy = matToQImage(mat, true, true);
    QCOMPARE(copy.format(), QImage::Format_Grayscale8);
    QCOMPARE(copy.size(), QSize(5, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            QCOMPARE(int(copy.constScanLine(r)[c]), r * 50 + c * 7);
    // constBits and constScanLine never detach, so the pointer compared is the one the image
    // really uses.
    QVERIFY(copy.constBits() != mat.data);

    const QImage shared = matToQImage(mat, false, true);
    QCOMPARE(shared.constBits(), static_cast<const uchar *>(mat.data));
    // QImage pads its own rows to 4 bytes, which would give 8 here; a shared image has to keep the
    // matrix's step of 5 or later rows would be skewed.
    QCOMPARE(shared.bytesPerLine(), 5);
    // A write to the matrix afterwards must show in the shared image, while the copy keeps the old
    // value 128.
    mat.at<uchar>(2, 4) = 1;
    QCOMPARE(int(shared.constScanLine(2)[4]), 1);
    QCOMPARE(int(copy.constScanLine(2)[4]), 2 * 50 + 4 * 7);
}

namespace {

// 3 x 2 BGR matrix with distinct channels per pixel.
cv::Mat bgrSample()
{
    cv::Mat mat(2, 3, CV_8UC3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            mat.at<cv::Vec3b>(r, c) = cv::Vec3b(uchar(10 + c), uchar(100 + r), uchar(200 + c + r));
    return mat;
}

} // namespace

void TestPictureConversions::matColourCopies_data()
{
    QTest::addColumn<bool>("rbSwap");
    QTest::newRow("blue and red swapped") << true;
    QTest::newRow("bytes as they are") << false;
}

void TestPictureConversions::matColourCopies()
{
    QFETCH(bool, rbSwap);
    cv::Mat mat = bgrSample();
    // Assigning a cv::Mat only shares its data, so clone() is needed for a reference that an
    // in-place change could not alter too.
    const cv::Mat before = mat.clone();
    const QImage image = matToQImage(mat, true, rbSwap);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(3, 2));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int b = 10 + c, g = 100 + r, red = 200 + c + r;
            // RGB888 reads the first byte as red. Without the swap the matrix's blue byte
            // therefore lands in the red channel, as the second case expects.
            QCOMPARE(image.pixel(c, r), rbSwap ? qRgb(red, g, b) : qRgb(b, g, red));
        }
    }
    // a copy leaves the matrix alone
    QCOMPARE(cv::norm(mat, before, cv::NORM_INF), 0.0);
    QVERIFY(image.constBits() != mat.data);
}

void TestPictureConversions::matColourSharedSwapConvertsInPlace()
{
    cv::Mat mat = bgrSample();
    // Taken before the call so that a matrix moved to a new buffer by the conversion would be
    // noticed.
    const uchar *data = mat.data;
    const QImage image = matToQImage(mat, false, true);
    QCOMPARE(image.constBits(), data);
    QCOMPARE(static_cast<const uchar *>(mat.data), data);
    // the matrix's own bytes are RGB now
    QCOMPARE(mat.at<cv::Vec3b>(1, 2), cv::Vec3b(203, 101, 12));
    QCOMPARE(image.pixel(2, 1), qRgb(203, 101, 12));

    cv::Mat untouched = bgrSample();
    const QImage plain = matToQImage(untouched, false, false);
    QCOMPARE(plain.constBits(), static_cast<const uchar *>(untouched.data));
    QCOMPARE(untouched.at<cv::Vec3b>(1, 2), cv::Vec3b(12, 101, 203));
}

void TestPictureConversions::matFourChannels()
{
    cv::Mat mat(3, 3, CV_8UC4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            mat.at<cv::Vec4b>(r, c) = cv::Vec4b(uchar(c), uchar(r), uchar(100 + c), uchar(50 + r));
    const QImage copy = matToQImage(mat, true, true);
    QCOMPARE(copy.format(), QImage::Format_ARGB32);
    // ARGB32 lies in memory as B, G, R, A on little-endian machines, the matrix's own order, so no
    // bytes move although the swap is requested: (2, 1, 102, 51) reads as red 102, blue 2, alpha
    // 51. Note that pixel takes x, y and at takes row, column.
    QCOMPARE(copy.pixel(2, 1), qRgba(102, 1, 2, 51));
    QVERIFY(copy.constBits() != mat.data);
    const QImage shared = matToQImage(mat, false, true);
    QCOMPARE(shared.constBits(), static_cast<const uchar *>(mat.data));
    QCOMPARE(shared.pixel(0, 2), qRgba(100, 2, 0, 52));
}

void TestPictureConversions::matRegionOfInterest()
{
    // a region of a larger matrix: rows are not contiguous, the row step
    // is the parent's
    cv::Mat big(6, 8, CV_8UC3, cv::Scalar(1, 2, 3));
    cv::Mat region = big(cv::Rect(1, 1, 5, 3));
    // The last pixel of the region shows a wrong step best: rows are 8 * 3 = 24 bytes apart,
    // though the region uses only 15 of them.
    region.at<cv::Vec3b>(2, 4) = cv::Vec3b(9, 8, 7);
    QVERIFY(!region.isContinuous());
    const QImage image = matToQImage(region, true, true);
    QCOMPARE(image.size(), QSize(5, 3));
    QCOMPARE(image.pixel(0, 0), qRgb(3, 2, 1));
    QCOMPARE(image.pixel(4, 2), qRgb(7, 8, 9));
}

void TestPictureConversions::matOtherTypesGiveNull_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::newRow("16-bit one channel") << CV_16UC1 << 2;
    QTest::newRow("float three channels") << CV_32FC3 << 2;
    QTest::newRow("8-bit two channels") << CV_8UC2 << 2;
    QTest::newRow("empty 8-bit three channels") << CV_8UC3 << 0;
}

void TestPictureConversions::matOtherTypesGiveNull()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    // A row count of 0 selects a default-constructed matrix, which has no data; the other rows get
    // a 2 x 2 matrix filled with ones.
    const cv::Mat mat = rows > 0 ? cv::Mat(rows, 2, type, cv::Scalar::all(1)) : cv::Mat();
    QVERIFY(matToQImage(mat, true, true).isNull());
    // Refusal must not depend on the flags, so both the copying and the sharing path are tried.
    QVERIFY(matToQImage(mat, false, false).isNull());
}

// QImage needs no GUI application object, so the tests can run without a display. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPictureConversions)
#include "tst_pictureconversions.moc"
