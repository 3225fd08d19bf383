// The image-algorithm layer's four-times super-resolution: loading the two
// model files (every way they can be missing, partial or corrupt), the
// devices, the output's size, layout and ownership, and the quality of the
// shipped, build-trained model against bicubic interpolation on generated
// pictures that were not trained on.

#include "srmodelbuilder.h"

#include <imagealgo.h>
#include <srscenes.h>
#include <superres.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <limits>

namespace {

// The pair of file names is the same in the temporary folder and in the shipped one, so a test
// chooses between a built and a shipped model by folder alone.
const char ModelName[] = "unit_srx4_160_realesr.bin";
const char ParamName[] = "unit_srx4_160_realesr.param.bin";

// Owns one library instance for the length of a scope. A failed QVERIFY returns from the test at
// once, and the destructor still deletes the instance then. Hand it on by reference: a copy would
// hold the same pointer and delete the instance a second time.
struct Handle
{
    Handle() { ia_createInstance(&h, nullptr); }
    ~Handle() { ia_deleteInstance(&h); }
    void *h = nullptr;
};

// Borrows the picture's pixels without copying them, so the matrix must live as long as the
// descriptor is in use. The stride is taken from the matrix and not worked out from the width: a
// window into a larger picture keeps its parent's longer rows. The fields are 16 bits wide, so
// sizes and strides have to stay below 65536.
IaImage describe(cv::Mat &m)
{
    IaImage in;
    in.width = uint16_t(m.cols);
    in.height = uint16_t(m.rows);
    in.channels = uint16_t(m.channels());
    in.bytesPerLine = uint16_t(m.step[0]);
    in.pixels = m.data;
    return in;
}

// Makes neighbours differ in two channels in either direction, so a result shifted by one pixel or
// with swapped channels shows up. Values wrap at 256: the pixel at x 10, y 200 is (10, 200, 154),
// as 10 + 400 = 410 and 410 - 256 = 154.
cv::Mat rampPicture(int width, int height)
{
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(uint8_t(x), uint8_t(y), uint8_t(x + 2 * y));
    return m;
}

// Tests all five fields, because a refused call has to leave neither a size nor a pointer that a
// caller could take for a picture.
bool isEmpty(const IaImage &image)
{
    return image.width == 0 && image.height == 0 && image.channels == 0 && image.bytesPerLine == 0
           && image.pixels == nullptr;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry matrices as test data. It has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(cv::Mat)

class TestSuperRes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row.
    void init();

    void nearestModelEnlargesFourTimes();
    void loadFailures_data();
    void loadFailures();
    void failedLoadDropsTheEarlierModel();
    void inputLayouts_data();
    void inputLayouts();
    void refusedInputs_data();
    void refusedInputs();
    void shippedModelBeatsBicubic();
    void repeatedCallsReuseNothingStale();
    void bandsGiveTheWholePicturesBytes_data();
    void bandsGiveTheWholePicturesBytes();

private:
    // Writes the two files into the temporary folder; a null array leaves
    // that file out.
    void writeModel(const QByteArray &model, const QByteArray &params);
    bool load(void *handle, const char *device = "cpu");

    // One folder serves the whole run, so files written by one data row would still be there for
    // the next if init() did not remove them.
    QTemporaryDir m_dir;
};

void TestSuperRes::init()
{
    QVERIFY(m_dir.isValid());
    // The results are ignored on purpose: a missing file is the normal case for the first test and
    // for rows that left a file out.
    QFile::remove(m_dir.filePath(QLatin1String(ModelName)));
    QFile::remove(m_dir.filePath(QLatin1String(ParamName)));
}

// A failed check in here leaves just this helper. The calling test goes on, already marked as
// failed.
void TestSuperRes::writeModel(const QByteArray &model, const QByteArray &params)
{
    const QPair<const char *, QByteArray> files[] = {{ModelName, model}, {ParamName, params}};
    for (const auto &f : files) {
        // Null and empty differ here: QByteArray() writes no file, while QByteArray("") is not
        // null and writes a file of zero bytes. The load failure rows depend on this.
        if (f.second.isNull())
            continue;
        QFile file(m_dir.filePath(QLatin1String(f.first)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(f.second), qint64(f.second.size()));
    }
}

// Returns the library's answer without checking it, so that the same helper serves the tests that
// expect a failure. It reads whatever writeModel() left in the folder, and a missing file is a
// valid case.
bool TestSuperRes::load(void *handle, const char *device)
{
    // The encoded paths are kept in named variables because constData() points into them, and they
    // must last until the call returns.
    const QByteArray model = QFile::encodeName(m_dir.filePath(QLatin1String(ModelName)));
    const QByteArray params = QFile::encodeName(m_dir.filePath(QLatin1String(ParamName)));
    return ia_initSuperRes(handle, model.constData(), params.constData(), 1781, true, true, false, device);
}

// The built model copies pixels instead of mixing them, so each expected output byte can be read
// straight from the input and no tolerance is needed.
void TestSuperRes::nearestModelEnlargesFourTimes()
{
    writeModel(SrModelBuilder::model(), SrModelBuilder::params());
    Handle handle;
    QVERIFY(load(handle.h));

    cv::Mat picture = rampPicture(240, 320);
    const IaImage in = describe(picture);
    IaImage out;
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    QCOMPARE(int(out.width), 960);
    QCOMPARE(int(out.height), 1280);
    QCOMPARE(int(out.channels), 3);
    QCOMPARE(int(out.bytesPerLine), 960 * 3);
    // The result must have memory of its own and not point back into the caller's picture.
    QVERIFY(out.pixels != picture.data);
    // one tap of weight 1 for every phase: each input pixel becomes a 4 x 4 block
    for (int y : {0, 1, 2, 3, 4, 700, 1279}) {
        // The sample positions take the first and last row and column and both sides of a block
        // edge (3 and 4). Output x 517, y 700 belongs to input x 129, y 175, since 517 / 4 and 700
        // / 4 round down to these.
        for (int x : {0, 3, 4, 517, 959}) {
            const uint8_t *o = out.pixels + y * out.bytesPerLine + 3 * x;
            const cv::Vec3b s = picture.at<cv::Vec3b>(y / 4, x / 4);
            QCOMPARE((QVector<int>{o[0], o[1], o[2]}), (QVector<int>{s[0], s[1], s[2]}));
        }
    }
}

// Each row spoils one thing in an otherwise good pair of files, or asks for a device that is
// refused, so a row that loads after all points to the check that let it through.
void TestSuperRes::loadFailures_data()
{
    using namespace SrModelBuilder;
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QByteArray>("device");

    const QByteArray m = model(), p = params();
    QTest::newRow("model file missing") << QByteArray() << p << QByteArray("cpu");
    QTest::newRow("parameter file missing") << m << QByteArray() << QByteArray("cpu");
    QTest::newRow("both missing") << QByteArray() << QByteArray() << QByteArray("cpu");
    // Here the file exists with zero bytes, unlike the missing file above.
    QTest::newRow("empty model file") << QByteArray("") << p << QByteArray("cpu");
    QTest::newRow("model cut short") << m.left(m.size() - 9) << p << QByteArray("cpu");
    QTest::newRow("parameters cut short") << m << p.left(p.size() - 1) << QByteArray("cpu");
    // Writing to the copy detaches it, so m stays intact for the later rows. Flipping one bit
    // keeps the size, so a check of the length alone would not notice.
    QByteArray flipped = m;
    flipped[30] = char(flipped[30] ^ 0x01);
    QTest::newRow("model byte damaged") << flipped << p << QByteArray("cpu");
    QTest::newRow("model and parameters swapped") << p << m << QByteArray("cpu");
    ParamRecipe badMagic;
    badMagic.magic = "PNG\x89";
    QTest::newRow("not a parameter file") << m << params(badMagic) << QByteArray("cpu");
    ParamRecipe v2;
    v2.version = 2;
    QTest::newRow("parameter version 2") << m << params(v2) << QByteArray("cpu");
    ModelRecipe mv2;
    mv2.version = 2;
    QTest::newRow("model version 2") << model(mv2) << p << QByteArray("cpu");
    ParamRecipe scale2;
    scale2.scale = 2;
    QTest::newRow("scale 2") << m << params(scale2) << QByteArray("cpu");
    ParamRecipe even;
    even.patch = 2;
    QTest::newRow("even patch") << m << params(even) << QByteArray("cpu");
    ParamRecipe hugeBins;
    hugeBins.angleBins = 0x10000000;
    QTest::newRow("class count out of range") << m << params(hugeBins) << QByteArray("cpu");
    // Three strength classes need two thresholds, and these two descend. The model below is given
    // three classes with 3 x 16 = 48 weights to match, so that the order of the thresholds is the
    // one thing wrong.
    ParamRecipe unordered;
    unordered.strengthBins = 3;
    unordered.strengthThresholds = {5.0f, 2.0f};
    ModelRecipe threeClasses;
    threeClasses.classes = 3;
    threeClasses.weights = QVector<float>(48, 1.0f);
    QTest::newRow("thresholds not ascending") << model(threeClasses) << params(unordered) << QByteArray("cpu");
    // The model agrees with itself, 2 x 16 = 32 weights for two classes; the fault shows just when
    // it is held against the parameters, which describe one class.
    ModelRecipe twoClasses;
    twoClasses.classes = 2;
    twoClasses.weights = QVector<float>(32, 1.0f);
    QTest::newRow("model has more classes than the parameters") << model(twoClasses) << p << QByteArray("cpu");
    // One class with one tap has 16 weights, one for each position in the 4 x 4 block, so 15 is
    // one short of the count the recipe states.
    ModelRecipe shortWeights;
    shortWeights.weights = QVector<float>(15, 1.0f);
    QTest::newRow("fewer weights than counted") << model(shortWeights) << p << QByteArray("cpu");
    ModelRecipe notFinite;
    notFinite.weights[3] = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("weight not a number") << model(notFinite) << p << QByteArray("cpu");
    // Four zero bytes go in before the old four-byte checksum, which is then cut off and made anew
    // by withCrc(). With the old checksum in place, the load could fail for that reason and the
    // surplus bytes would go untested.
    ParamRecipe extra;
    QByteArray longer = params(extra);
    longer.insert(longer.size() - 4, QByteArray(4, '\0'));
    QTest::newRow("parameters with bytes to spare") << m << withCrc(longer.left(longer.size() - 4)) << QByteArray("cpu");
    QTest::newRow("graphics card") << m << p << QByteArray("gpu");
    QTest::newRow("unknown device") << m << p << QByteArray("npu");
    // Device names must match in case as well: "cpu" loads and "CPU" does not.
    QTest::newRow("device in capitals") << m << p << QByteArray("CPU");
}

// Checks two things for each row: that the load reports failure, and that the handle then refuses
// to enlarge.
void TestSuperRes::loadFailures()
{
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, params);
    QFETCH(QByteArray, device);
    writeModel(model, params);
    Handle handle;
    QCOMPARE(load(handle.h, device.constData()), false);

    cv::Mat picture = rampPicture(16, 16);
    const IaImage in = describe(picture);
    // Filled with values that are not empty, so the check below proves that the refused call
    // cleared the descriptor and did not merely leave it alone.
    IaImage out{1, 1, 1, 1, picture.data};
    QCOMPARE(ia_imageSuperRes(handle.h, &in, &out), false);
    QVERIFY(isEmpty(out));
}

// A handle that loaded once must not go on with its old model after a later load fails, or a
// caller would get pictures from a model it believes replaced.
void TestSuperRes::failedLoadDropsTheEarlierModel()
{
    writeModel(SrModelBuilder::model(), SrModelBuilder::params());
    Handle handle;
    QVERIFY(load(handle.h));
    // The parameter file stays, so the second load finds half of the pair.
    QVERIFY(QFile::remove(m_dir.filePath(QLatin1String(ModelName))));
    QCOMPARE(load(handle.h), false);
    cv::Mat picture = rampPicture(8, 8);
    const IaImage in = describe(picture);
    IaImage out;
    QCOMPARE(ia_imageSuperRes(handle.h, &in, &out), false);
    QVERIFY(isEmpty(out));
}

void TestSuperRes::inputLayouts_data()
{
    QTest::addColumn<int>("channels");
    QTest::newRow("grey") << 1;
    QTest::newRow("RGB888") << 3;
    QTest::newRow("32-bit words") << 4;
}

// Sends the same 7 x 12 picture size through each layout and compares one pixel, with rows that
// are longer than the pixels need.
void TestSuperRes::inputLayouts()
{
    QFETCH(int, channels);
    writeModel(SrModelBuilder::model(), SrModelBuilder::params());
    Handle handle;
    QVERIFY(load(handle.h));
    // rows padded beyond width x channels
    cv::Mat backing(12, 7 * 4 + 5, CV_8UC1, cv::Scalar(0));
    // The window shares the backing's rows, which are 33 bytes apart. Even four-channel rows use
    // just 28 of them, so reading the pixels as if they were packed would slip by at least 5 bytes
    // a row.
    cv::Mat picture = backing(cv::Rect(0, 0, 7 * channels, 12));
    // The largest value is 10 * 11 + 27 = 137, so nothing wraps, and bytes next to each other
    // differ.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 7 * channels; ++x)
            picture.at<uint8_t>(y, x) = uint8_t(10 * y + x);
    IaImage in;
    in.width = 7;
    in.height = 12;
    in.channels = uint16_t(channels);
    in.bytesPerLine = uint16_t(backing.step[0]);
    in.pixels = picture.data;
    IaImage out;
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    // The result has three channels whatever the input has: 7 x 4 = 28 pixels and 28 x 3 = 84
    // bytes a row.
    QCOMPARE(int(out.width), 28);
    QCOMPARE(int(out.height), 48);
    QCOMPARE(int(out.bytesPerLine), 84);
    // pixel (5, 9) of the input, as the layout says
    const uint8_t *src = picture.ptr<uint8_t>(9) + 5 * channels;
    // Input pixel (5, 9) fills output columns 20 to 23 and rows 36 to 39; this reads column 21,
    // row 38, inside the block and off its corners.
    const uint8_t *o = out.pixels + (9 * 4 + 2) * out.bytesPerLine + (5 * 4 + 1) * 3;
    if (channels == 1) {
        QCOMPARE((QVector<int>{o[0], o[1], o[2]}), (QVector<int>{src[0], src[0], src[0]}));
    } else if (channels == 3) {
        QCOMPARE((QVector<int>{o[0], o[1], o[2]}), (QVector<int>{src[0], src[1], src[2]}));
    } else {
        // A four-channel pixel is a 32-bit word in the machine's byte order, with red in bits 16
        // to 23 and the top byte unused. It is copied out with memcpy because the address need not
        // be aligned. On a little-endian machine the bytes 110, 111, 112, 113 give red 112, green
        // 111, blue 110.
        uint32_t argb;
        memcpy(&argb, src, 4);
        QCOMPARE((QVector<int>{o[0], o[1], o[2]}),
                 (QVector<int>{int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)}));
    }
}

// The limits come from the 16-bit fields of the result's descriptor. For the width the stride
// gives out first: 5461 x 4 x 3 = 65532 fits, 5462 x 4 x 3 = 65544 does not. For the height it is
// the row count: 16383 x 4 = 65532 fits, 16384 x 4 = 65536 does not.
void TestSuperRes::refusedInputs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("widest accepted") << 5461 << 1 << 3 << true;
    QTest::newRow("result too wide for its descriptor") << 5462 << 1 << 3 << false;
    QTest::newRow("highest accepted") << 1 << 16383 << 3 << true;
    QTest::newRow("result too high for its descriptor") << 1 << 16384 << 3 << false;
    QTest::newRow("two channels") << 4 << 4 << 2 << false;
    QTest::newRow("no width") << 0 << 4 << 3 << false;
}

void TestSuperRes::refusedInputs()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, channels);
    QFETCH(bool, accepted);
    writeModel(SrModelBuilder::model(), SrModelBuilder::params());
    Handle handle;
    QVERIFY(load(handle.h));
    // At least one byte is allocated, so the row without a width still passes a real pointer and
    // is refused for its size. The content is a flat value, as just sizes are compared here.
    QByteArray pixels(qMax(1, width * channels * height), '\x40');
    IaImage in;
    in.width = uint16_t(width);
    in.height = uint16_t(height);
    in.channels = uint16_t(channels);
    in.bytesPerLine = uint16_t(width * channels);
    in.pixels = reinterpret_cast<uint8_t *>(pixels.data());
    IaImage out;
    QCOMPARE(ia_imageSuperRes(handle.h, &in, &out), accepted);
    if (accepted) {
        QCOMPARE(int(out.width), 4 * width);
        QCOMPARE(int(out.height), 4 * height);
    } else {
        QVERIFY(isEmpty(out));
    }
    // A null handle is refused even with an input that a loaded handle accepts.
    QCOMPARE(ia_imageSuperRes(nullptr, &in, &out), false);
}

// Reduces known pictures to a quarter of their width and height, enlarges them again with the
// model and with bicubic interpolation, and measures both against the originals.
void TestSuperRes::shippedModelBeatsBicubic()
{
    // The folder comes from a macro that must expand to a string literal, as it is joined with the
    // text after it at compile time.
    const QString folder = QStringLiteral(THERMVIEW_APP_DIR "/models/SR_x4");
    const QByteArray model = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(ModelName));
    const QByteArray params = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(ParamName));
    Handle handle;
    QVERIFY2(ia_initSuperRes(handle.h, model.constData(), params.constData(), 1781, true, true, false, "cpu"),
             "the build writes the model files into the application folder");

    // two thermal scenes and two textured pictures from the test seeds
    double sumMethod = 0, sumCubic = 0;
    const int count = 4;
    for (int i = 0; i < count; ++i) {
        const cv::Mat original = srscenes::setPicture(0, i);
        cv::Mat small = srscenes::reduce4(original);
        const IaImage in = describe(small);
        IaImage out;
        QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
        // Wraps the handle's result without copying it. The view is good until the next call on
        // this handle, so it must not be kept beyond this turn of the loop.
        const cv::Mat method(out.height, out.width, CV_8UC3, out.pixels, out.bytesPerLine);
        cv::Mat cubic;
        cv::resize(small, cubic, original.size(), 0, 0, cv::INTER_CUBIC);
        sumMethod += srscenes::psnr(method, original);
        sumCubic += srscenes::psnr(cubic, original);
    }
    // The limit applies to the mean, so a single picture may do worse than bicubic. Sums of 122.0
    // and 119.6 dB over four pictures give a gain of 0.6 dB, which passes.
    const double gain = (sumMethod - sumCubic) / count;
    qInfo("mean PSNR %.2f dB, bicubic %.2f dB, gain %+.2f dB", sumMethod / count, sumCubic / count, gain);
    QVERIFY2(gain >= 0.5, qPrintable(QStringLiteral("gain %1 dB").arg(gain)));
}

// A repeated enlargement reuses its buffers: the bytes must be those a first
// call in a new handle gives, whatever ran before, including an input that is
// the handle's own last result; and the rounding straight into bytes must
// agree with rounding the float picture.
void TestSuperRes::repeatedCallsReuseNothingStale()
{
    const QString folder = QStringLiteral(THERMVIEW_APP_DIR "/models/SR_x4");
    const QByteArray model = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(ModelName));
    const QByteArray params = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(ParamName));
    auto loaded = [&](Handle &handle) {
        return ia_initSuperRes(handle.h, model.constData(), params.constData(), 1781, true, true, false, "cpu");
    };
    // Takes a deep copy, since the next call on the handle may overwrite the pixels. It copies
    // whole strides, so comparing two results relies on rows without padding.
    auto bytesOf = [](const IaImage &image) {
        return QByteArray(reinterpret_cast<const char *>(image.pixels), int(image.bytesPerLine) * image.height);
    };
    cv::Mat scene = srscenes::reduce4(srscenes::setPicture(0, 1));
    // Cloned so that the cutout has packed rows and memory of its own.
    cv::Mat small = scene(cv::Rect(10, 20, 30, 40)).clone();
    cv::Mat other = rampPicture(17, 9);

    // what a fresh handle makes of each
    QByteArray freshScene, freshSmall, freshOfSmallResult;
    {
        Handle fresh;
        QVERIFY(loaded(fresh));
        IaImage in = describe(scene), out;
        QVERIFY(ia_imageSuperRes(fresh.h, &in, &out));
        freshScene = bytesOf(out);
    }
    {
        Handle fresh;
        QVERIFY(loaded(fresh));
        IaImage in = describe(small), out;
        QVERIFY(ia_imageSuperRes(fresh.h, &in, &out));
        freshSmall = bytesOf(out);
        // the top-left 30 x 40 of the result: enlarged, it fills a buffer
        // of the result's own size
        cv::Mat copy = cv::Mat(out.height, out.width, CV_8UC3, out.pixels, out.bytesPerLine)(cv::Rect(0, 0, 30, 40))
                           .clone();
        // A second new handle gives the reference for the chained call at the end. The first one
        // has already worked, so its answer could not show what a first call gives.
        Handle second;
        QVERIFY(loaded(second));
        IaImage again = describe(copy), out2;
        QVERIFY(ia_imageSuperRes(second.h, &again, &out2));
        freshOfSmallResult = bytesOf(out2);
    }

    // the float picture rounded: the same bytes as the enlargement
    {
        QFile paramFile(QString::fromLocal8Bit(params)), modelFile(QString::fromLocal8Bit(model));
        QVERIFY(paramFile.open(QIODevice::ReadOnly) && modelFile.open(QIODevice::ReadOnly));
        sr::Params p;
        std::vector<float> weights;
        QString error;
        // The parameters are decoded first because the model is decoded against them.
        QVERIFY(sr::decodeParams(paramFile.readAll(), &p, &error));
        QVERIFY(sr::decodeModel(modelFile.readAll(), p, &weights, &error));
        // With back-projection switched on, this comparison does not apply and is passed over.
        if (p.backProjection == 0) {
            cv::Mat rounded;
            // convertTo rounds to the nearest integer and clamps to 0..255: 12.6 becomes 13 and -3
            // becomes 0.
            sr::enlargeFiltered(scene, p, weights).convertTo(rounded, CV_8UC3);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(rounded.data), int(rounded.total() * 3)), freshScene);
        }
    }

    // one handle: other sizes in between, then its own result as input
    Handle handle;
    // The order matters: a small picture, a larger one, then a smaller one twice, so the buffers
    // have to grow, serve a smaller picture and be used again at the same size.
    QVERIFY(loaded(handle));
    IaImage in = describe(other), out;
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    in = describe(scene);
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    QCOMPARE(bytesOf(out), freshScene);
    in = describe(small);
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    QCOMPARE(bytesOf(out), freshSmall);
    in = describe(small);
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    QCOMPARE(bytesOf(out), freshSmall);
    // Copies the descriptor, not the pixels. The stride stays at 120 x 3 = 360 bytes while the
    // size shrinks to 30 x 40, so this is the top-left window of the last result. Its enlargement
    // is 120 x 160 again, exactly the size of the buffer being read, so writing there before the
    // input is used up would spoil the result.
    IaImage chained = out;   // part of the handle's own result buffer as input
    chained.width = 30;
    chained.height = 40;
    QVERIFY(ia_imageSuperRes(handle.h, &chained, &out));
    QCOMPARE(bytesOf(out), freshOfSmallResult);
}

// The enlargement works through the picture in bands of rows with a
// workspace of a few rows; the whole picture's classes and filters, rounded,
// are the reference. Heights around the band's edges, pictures narrower than
// the filters' border, a window of a larger picture and noise, where every
// class changes from pixel to pixel.
void TestSuperRes::bandsGiveTheWholePicturesBytes_data()
{
    QTest::addColumn<cv::Mat>("picture");
    QTest::addColumn<int>("patch"); // 0: the shipped model; else a built one of this patch
    const cv::Mat scene = srscenes::reduce4(srscenes::setPicture(0, 2));
    // Draws the scene at four times the wanted size and averages it down, so that even a height of
    // 1 comes from real picture content (4 rows).
    const auto sceneOf = [](int width, int height) {
        cv::Mat big = srscenes::setPicture(0, 3, width * 4, height * 4), small;
        cv::resize(big, small, cv::Size(width, height), 0, 0, cv::INTER_AREA);
        return small;
    };
    const auto noise = [](int width, int height) {
        cv::Mat m(height, width, CV_8UC3);
        // The upper bound is exclusive, so the bytes run from 0 to 255.
        cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(256));
        return m;
    };
    QTest::newRow("display picture 240 x 320") << scene << 0;
    // t() yields a matrix expression, which has to be turned into a matrix to fit the column's
    // type.
    QTest::newRow("on its side 320 x 240") << cv::Mat(scene.t()) << 0;
    // Shares the scene's memory and its longer rows. The matrix's reference count keeps those
    // pixels alive after this function has returned.
    QTest::newRow("window of a larger picture") << scene(cv::Rect(7, 9, 150, 203)) << 0;
    for (int height : {1, 2, 3, 15, 16, 17, 18, 19, 20, 22, 31, 32, 33, 35, 38, 49})
        QTest::addRow("scene 37 x %d", height) << sceneOf(37, height) << 0;
    for (int height : {16, 17, 21, 40, 192})
        QTest::addRow("noise 53 x %d", height) << noise(53, height) << 0;
    QTest::newRow("one column") << noise(1, 70) << 0;
    QTest::newRow("two columns") << noise(2, 35) << 0;
    // other patches: other borders and structure-tensor windows
    for (int patch : {1, 3, 7, 9}) {
        QTest::addRow("patch %d, scene 41 x 37", patch) << sceneOf(41, 37) << patch;
        QTest::addRow("patch %d, noise 9 x 50", patch) << noise(9, 50) << patch;
    }
}

// Computes the picture twice from the same two files, once with the whole-picture functions and
// once through a handle, and demands equal bytes.
void TestSuperRes::bandsGiveTheWholePicturesBytes()
{
    QFETCH(cv::Mat, picture);
    QFETCH(int, patch);
    QString folder = QStringLiteral(THERMVIEW_APP_DIR "/models/SR_x4/");
    if (patch > 0) {
        // four angles, two strengths, two coherences; weights that differ
        // from class to class, tap to tap and phase to phase
        SrModelBuilder::ParamRecipe p;
        p.patch = uint32_t(patch);
        // 4 x 2 x 2 = 16 classes, which the model's class count below must equal. Two classes need
        // one threshold to part them.
        p.angleBins = 4;
        p.strengthBins = 2;
        p.coherenceBins = 2;
        p.strengthThresholds = {6.0f};
        p.coherenceThresholds = {0.3f};
        SrModelBuilder::ModelRecipe m;
        m.classes = 16;
        m.taps = uint32_t(patch * patch);
        // For a patch of 3 this is 16 classes x 9 taps x 16 phases = 2304 weights.
        m.weights.resize(int(m.classes * m.taps * m.phases));
        // A fixed start value makes the weights the same on each run; the unsigned arithmetic
        // wraps by definition.
        uint32_t state = 12345;
        for (float &w : m.weights) {
            state = state * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and give a value from 0 to just below 1.
            // Shifted and scaled, a weight lies between -1.2 / taps and 2.8 / taps. Some are
            // negative and some filters add up to more than 1, so results can fall outside 0..255
            // and test the clamping too.
            w = (float(state >> 8) / float(1 << 24) - 0.3f) * 4.0f / float(m.taps);
        }
        writeModel(SrModelBuilder::model(m), SrModelBuilder::params(p));
        folder = m_dir.path() + QLatin1Char('/');
    }
    // Both roads must leave the folder with a slash at its end, as the names are simply appended.
    QFile paramFile(folder + QLatin1String(ParamName)), modelFile(folder + QLatin1String(ModelName));
    QVERIFY(paramFile.open(QIODevice::ReadOnly) && modelFile.open(QIODevice::ReadOnly));
    sr::Params p;
    std::vector<float> weights;
    QString error;
    QVERIFY2(sr::decodeParams(paramFile.readAll(), &p, &error), qPrintable(error));
    QVERIFY2(sr::decodeModel(modelFile.readAll(), p, &weights, &error), qPrintable(error));
    // Without this, a shipped model that uses back-projection would be compared with a reference
    // that leaves that step out.
    QCOMPARE(p.backProjection, 0u); // the road without back-projection is the banded one

    // (a clone: the handle sees a window's rows as a picture of their own)
    cv::Mat whole;
    sr::enlargeFiltered(picture.clone(), p, weights).convertTo(whole, CV_8UC3);
    Handle handle;
    QVERIFY(ia_initSuperRes(handle.h, QFile::encodeName(modelFile.fileName()).constData(),
                            QFile::encodeName(paramFile.fileName()).constData(), 1781, true, true, false, "cpu"));
    // Passes the picture itself and not a clone, so for the window row the library has to follow
    // the parent's stride.
    IaImage in = describe(picture), out;
    QVERIFY(ia_imageSuperRes(handle.h, &in, &out));
    QCOMPARE(int(out.width), whole.cols);
    QCOMPARE(int(out.height), whole.rows);
    // Goes row by row, so the two pictures may have different strides and a failure names the
    // first row that differs.
    for (int y = 0; y < whole.rows; ++y) {
        const QByteArray got(reinterpret_cast<const char *>(out.pixels) + size_t(y) * out.bytesPerLine, whole.cols * 3);
        const QByteArray want(reinterpret_cast<const char *>(whole.ptr(y)), whole.cols * 3);
        if (got != want)
            QFAIL(qPrintable(QStringLiteral("row %1 of %2 differs").arg(y).arg(whole.rows)));
    }
}

// Runs with a core application alone, so no display is needed.
QTEST_GUILESS_MAIN(TestSuperRes)
#include "tst_superres.moc"
