#include "alignconfigfile.h"
#include "alignsettingfile.h"
#include "exportpictures.h"
#include "imagealgo.h"
#include "imagealgohandle.h"
#include "imagecomposer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

QImage pattern(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x + y + seed) & 0xFF));
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstImageComposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitToView_data();
    void fitToView();
    void insetFromFrame_data();
    void insetFromFrame();
    void blendWeights_data();
    void blendWeights();
    void blendIsTheFormulaForEveryPair_data();
    void blendIsTheFormulaForEveryPair();
    void insetIncludesRightAndBottomEdges();
    void insetIntersectedWithShorterPicture();
    void composeWithoutHandleShowsBlack();
    void composeMatchesLibrary_data();
    void composeMatchesLibrary();
    void t20ThermalIsEnlargedForLibrary();
    void describeRefusesOtherFormats();
    void alignFileTexts_data();
    void alignFileTexts();
    void alignFileNamesNeverShared();
    void alignFileRemovedByOwner();
    void paletteStripPaths();
    void reportPictureLayout_data();
    void reportPictureLayout();
    void colorBarModes_data();
    void colorBarModes();

private:
    QTemporaryDir m_home;
};

void TstImageComposer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
}

void TstImageComposer::fitToView_data()
{
    QTest::addColumn<QSize>("in");
    QTest::addColumn<QSize>("out");
    QTest::newRow("320 x 240 fills the view") << QSize(320, 240) << QSize(640, 480);
    QTest::newRow("256 x 192 fills the view") << QSize(256, 192) << QSize(640, 480);
    QTest::newRow("T2.0 enlargement 384 x 288") << QSize(384, 288) << QSize(640, 480);
    QTest::newRow("wide picture keeps its aspect") << QSize(300, 100) << QSize(640, 213);
    QTest::newRow("portrait picture keeps its aspect") << QSize(192, 256) << QSize(360, 480);
}

void TstImageComposer::fitToView()
{
    QFETCH(QSize, in);
    QFETCH(QSize, out);
    QImage src(in, QImage::Format_RGB32);
    src.fill(Qt::red);
    const QImage fitted = ImageComposer::fitToView(src);
    QCOMPARE(fitted.size(), out);
    QCOMPARE(fitted.format(), QImage::Format_RGB888);
    QVERIFY(ImageComposer::fitToView(QImage()).isNull());
}

void TstImageComposer::insetFromFrame_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRect>("inset");
    QTest::newRow("default frame") << QRectF(156, 116, 328, 248) << QRect(160, 120, 320, 240);
    QTest::newRow("fractions truncated") << QRectF(10.9, 20.5, 100.7, 60.2) << QRect(14, 24, 92, 52);
}

void TstImageComposer::insetFromFrame()
{
    QFETCH(QRectF, frame);
    QFETCH(QRect, inset);
    QCOMPARE(ImageComposer::insetFromFrame(frame), inset);
}

void TstImageComposer::blendWeights_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<QRgb>("inside");
    // thermal (200, 100, 40), library (40, 60, 240)
    QTest::newRow("0 shows the library alone") << 0.0f << qRgb(40, 60, 240);
    QTest::newRow("1 shows the thermal picture alone") << 1.0f << qRgb(200, 100, 40);
    QTest::newRow("a quarter thermal") << 0.25f << qRgb(int(200 * 0.25f + 40 * 0.75f), int(100 * 0.25f + 60 * 0.75f),
                                                       int(40 * 0.25f + 240 * 0.75f));
    QTest::newRow("above 1 is limited") << 3.0f << qRgb(200, 100, 40);
}

void TstImageComposer::blendWeights()
{
    QFETCH(float, t);
    QFETCH(QRgb, inside);
    const QImage result = ImageComposer::blendInset(filled(640, 480, qRgb(200, 100, 40)),
                                                    filled(640, 480, qRgb(40, 60, 240)),
                                                    QRect(160, 120, 320, 240), t);
    QCOMPARE(result.size(), QSize(640, 480));
    QCOMPARE(result.pixel(300, 200), inside);
    QCOMPARE(result.pixel(10, 10), qRgb(40, 60, 240));
}

void TstImageComposer::blendIsTheFormulaForEveryPair_data()
{
    QTest::addColumn<float>("t");
    // the window's fusion values (whole percents), and values it may be given
    for (int percent = 0; percent <= 100; ++percent)
        QTest::addRow("%d %%", percent) << float(percent / 100.0);
    QTest::newRow("a third") << 1.0f / 3.0f;
    QTest::newRow("just above 0") << 1e-7f;
    QTest::newRow("just below 1") << 0.99999994f;
    QTest::newRow("below 0 is limited") << -0.5f;
    QTest::newRow("above 1 is limited") << 1.5f;
}

void TstImageComposer::blendIsTheFormulaForEveryPair()
{
    // Every pair of thermal and library bytes, each channel
    // int(T x t + L x (1 - t)) in float arithmetic, as the header says.
    QFETCH(float, t);
    QImage thermal(256, 256, QImage::Format_RGB888), library(256, 256, QImage::Format_RGB888);
    for (int y = 0; y < 256; ++y) {
        uchar *tl = thermal.scanLine(y), *ll = library.scanLine(y);
        for (int x = 0; x < 256; ++x) {
            tl[3 * x] = uchar(x), tl[3 * x + 1] = uchar(y), tl[3 * x + 2] = uchar(255 - x);
            ll[3 * x] = uchar(y), ll[3 * x + 1] = uchar(x), ll[3 * x + 2] = uchar(x ^ y);
        }
    }
    const QImage result = ImageComposer::blendInset(thermal, library, QRect(0, 0, 255, 255), t, QSize(256, 256));
    const float w = std::clamp(t, 0.0f, 1.0f);
    int wrong = 0;
    for (int y = 0; y < 256; ++y) {
        const uchar *tl = thermal.constScanLine(y), *ll = library.constScanLine(y), *rl = result.constScanLine(y);
        for (int i = 0; i < 256 * 3; ++i)
            wrong += rl[i] != uchar(int(tl[i] * w + ll[i] * (1.0f - w)));
    }
    QCOMPARE(wrong, 0);
}

void TstImageComposer::insetIncludesRightAndBottomEdges()
{
    const QImage result = ImageComposer::blendInset(filled(640, 480, qRgb(255, 255, 255)),
                                                    filled(640, 480, qRgb(0, 0, 0)),
                                                    QRect(100, 50, 20, 10), 1.0f);
    const QRgb in = qRgb(255, 255, 255), out = qRgb(0, 0, 0);
    QCOMPARE(result.pixel(100, 50), in);
    QCOMPARE(result.pixel(120, 60), in);    // x + width, y + height: both ends included
    QCOMPARE(result.pixel(121, 60), out);
    QCOMPARE(result.pixel(120, 61), out);
    QCOMPARE(result.pixel(99, 55), out);
    QCOMPARE(result.pixel(110, 49), out);
}

void TstImageComposer::insetIntersectedWithShorterPicture()
{
    // a library picture that is not 4:3 fills less of the view
    const QImage result = ImageComposer::blendInset(filled(640, 480, qRgb(255, 0, 0)),
                                                    filled(640, 400, qRgb(0, 0, 255)),
                                                    QRect(0, 300, 640, 179), 0.5f);
    QCOMPARE(result.size(), QSize(640, 480));
    QCOMPARE(result.pixel(10, 350), qRgb(127, 0, 127));
    QCOMPARE(result.pixel(10, 399), qRgb(127, 0, 127));
    QCOMPARE(result.pixel(10, 400), qRgb(0, 0, 0));   // neither picture: black
    QCOMPARE(result.pixel(10, 100), qRgb(0, 0, 255));

    // an inset reaching beyond the view stays inside it
    const QImage edge = ImageComposer::blendInset(filled(640, 480, qRgb(255, 0, 0)),
                                                  filled(640, 480, qRgb(0, 0, 255)),
                                                  QRect(600, 440, 200, 200), 1.0f);
    QCOMPARE(edge.pixel(639, 479), qRgb(255, 0, 0));
    // no thermal picture: the library picture alone
    const QImage none = ImageComposer::blendInset(QImage(), filled(640, 480, qRgb(0, 0, 255)),
                                                  QRect(160, 120, 320, 240), 1.0f);
    QCOMPARE(none.pixel(300, 200), qRgb(0, 0, 255));
}

void TstImageComposer::composeWithoutHandleShowsBlack()
{
    ImageComposer::Input input;
    input.thermal = pattern(256, 192, 1);
    input.visible = pattern(640, 480, 2);
    for (int mode : {1, 2}) {
        input.mode = mode;
        const QImage out = ImageComposer::compose(input);
        QCOMPARE(out.size(), QSize(640, 480));
        QCOMPARE(out.pixel(320, 240), qRgb(0, 0, 0));
    }
    input.mode = 9;   // unknown modes show the thermal picture
    QCOMPARE(ImageComposer::compose(input), ImageComposer::fitToView(input.thermal));
}

void TstImageComposer::composeMatchesLibrary_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("visible") << 1;
    QTest::newRow("fusion") << 2;
    QTest::newRow("picture-in-picture") << 3;
}

void TstImageComposer::composeMatchesLibrary()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString alignPath = dir.filePath("align.yaml");
    QVERIFY(AlignConfigFile::write(alignPath, AlignConfigFile::defaultHeader(QStringLiteral("Tavelo"), 4), 6, -4));
    ImageAlgoHandle handle;
    QVERIFY(handle.create(alignPath));

    const QImage thermal = pattern(256, 192, 11);
    const QImage visible = pattern(640, 480, 77);
    // the library's own answer, fetched directly
    IaImage t{256, 192, 3, uint16_t(thermal.bytesPerLine()), const_cast<uint8_t *>(thermal.constBits())};
    IaImage v{640, 480, 3, uint16_t(visible.bytesPerLine()), const_cast<uint8_t *>(visible.constBits())};
    IaImage out;
    if (mode == 2)
        QVERIFY(ia_imageFusion(handle.get(), &t, &v, &out, IA_FUSION_DETAIL, 0, 0, true));
    else
        QVERIFY(ia_imagePip(handle.get(), &t, &v, &out, 0, 0, true));
    QImage library(out.pixels, out.width, out.height, out.bytesPerLine, QImage::Format_RGB888);
    const QImage libraryView = library.scaled(640, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB888);

    ImageComposer::Input input;
    input.mode = mode;
    input.thermal = thermal;
    input.visible = visible;
    input.handle = handle.get();
    input.inset = QRect(160, 120, 320, 240);
    input.transparency = 0.5f;
    const QImage shown = ImageComposer::compose(input);
    QCOMPARE(shown.size(), QSize(640, 480));
    if (mode != 3) {
        QCOMPARE(shown, libraryView);
        return;
    }
    const QImage thermalView = thermal.scaled(640, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB888);
    for (const QPoint p : {QPoint(10, 10), QPoint(159, 300), QPoint(481, 361)})
        QCOMPARE(shown.pixel(p), libraryView.pixel(p));
    for (const QPoint p : {QPoint(160, 120), QPoint(300, 200), QPoint(480, 360)}) {
        const QColor a = thermalView.pixelColor(p), b = libraryView.pixelColor(p);
        QCOMPARE(shown.pixelColor(p), QColor(int(a.red() * 0.5f + b.red() * 0.5f),
                                             int(a.green() * 0.5f + b.green() * 0.5f),
                                             int(a.blue() * 0.5f + b.blue() * 0.5f)));
    }
}

void TstImageComposer::t20ThermalIsEnlargedForLibrary()
{
    QCOMPARE(ImageComposer::enlargeT20(pattern(256, 192, 1)).size(), QSize(384, 288));
    QCOMPARE(ImageComposer::enlargeT20(pattern(320, 240, 1)).size(), QSize(480, 360));

    // the visible picture aligned to the enlarged thermal picture
    ImageAlgoHandle handle;
    QTemporaryDir dir;
    const QString alignPath = dir.filePath("a.yaml");
    QVERIFY(AlignConfigFile::write(alignPath, AlignConfigFile::defaultHeader(QStringLiteral("Tavelo"), 3), 0, 0));
    QVERIFY(handle.create(alignPath));
    const QImage aligned = ImageComposer::alignedVisible(handle.get(), ImageComposer::enlargeT20(pattern(320, 240, 1)),
                                                         pattern(640, 480, 2));
    QCOMPARE(aligned.size(), QSize(480, 360));
}

void TstImageComposer::describeRefusesOtherFormats()
{
    IaImage d;
    QCOMPARE(ImageComposer::describe(QImage(10, 10, QImage::Format_RGB32), &d), false);
    QCOMPARE(ImageComposer::describe(QImage(), &d), false);
    const QImage ok = pattern(10, 7, 0);
    QCOMPARE(ImageComposer::describe(ok, &d), true);
    QCOMPARE(int(d.width), 10);
    QCOMPARE(int(d.height), 7);
    QCOMPARE(int(d.channels), 3);
    QCOMPARE(int(d.bytesPerLine), ok.bytesPerLine());
    QVERIFY(ImageComposer::copyOutput(IaImage()).isNull());
}

void TstImageComposer::alignFileTexts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("rectLine");
    QTest::newRow("Tavelo type 3") << QStringLiteral("Tavelo") << 3 << QByteArray("ImgAlignRect:[117,78,434,326]");
    QTest::newRow("Tavelo type 4") << QStringLiteral("Tavelo") << 4 << QByteArray("ImgAlignRect:[99,46,444,336]");
    QTest::newRow("Tavelo type 8") << QStringLiteral("Tavelo") << 8 << QByteArray("ImgAlignRect:[62,52,483,360]");
    QTest::newRow("Tavelo other type") << QStringLiteral("Tavelo") << 99 << QByteArray("ImgAlignRect:[117,78,434,326]");
    QTest::newRow("Fiskel type 9") << QStringLiteral("Fiskel") << 9 << QByteArray("ImgAlignRect:[ 74, 82, 325, 429 ]");
    QTest::newRow("Obrano") << QStringLiteral("Obrano") << 2 << QByteArray("ImgAlignRect:[46, 62, 510, 387]");
    QTest::newRow("Lorvan") << QStringLiteral("Lorvan") << 7 << QByteArray("ImgAlignRect:[74, 82, 325, 429]");
}

void TstImageComposer::alignFileTexts()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    QFETCH(QByteArray, rectLine);
    QDir(AlignSettingFile::configFolder()).removeRecursively();
    AlignSettingFile file;
    const QString path = file.create(family, devType, -7, 12, 1700000000000LL);
    QCOMPARE(path, AlignSettingFile::configFolder() + "/AlignConfig1700000000000.yaml");
    QVERIFY(path.endsWith("/KivDudavez/SystemCON/config/AlignConfig1700000000000.yaml"));
    QCOMPARE(readAll(path), "%YAML:1.0\n" + rectLine + "\nImgLeftOffset:-7\nImgTopOffset:12\n");
    AlignConfig config;
    QVERIFY(AlignConfigFile::read(path, &config));
    QCOMPARE(config.leftOffset, -7);
    QCOMPARE(config.topOffset, 12);
}

void TstImageComposer::alignFileNamesNeverShared()
{
    AlignSettingFile a, b, c;
    const QString pa = a.create(QStringLiteral("Tavelo"), 3, 0, 0, 5000);
    const QString pb = b.create(QStringLiteral("Tavelo"), 3, 0, 0, 5000);
    const QString pc = c.create(QStringLiteral("Tavelo"), 3, 0, 0, 5000);
    QVERIFY(pa.endsWith("AlignConfig5000.yaml"));
    QVERIFY(pb.endsWith("AlignConfig5001.yaml"));
    QVERIFY(pc.endsWith("AlignConfig5002.yaml"));
}

void TstImageComposer::alignFileRemovedByOwner()
{
    QString kept, removed;
    {
        AlignSettingFile owner;
        AlignSettingFile page(false);   // left to someone else
        removed = owner.create(QStringLiteral("Tavelo"), 4, 1, 2);
        kept = page.create(QStringLiteral("Fiskel"), 9, 1, 2);
        QVERIFY(QFile::exists(removed));
        QVERIFY(QFile::exists(kept));
        const QString first = removed;
        removed = owner.create(QStringLiteral("Tavelo"), 4, 3, 4);   // a new file replaces this owner's old one
        QVERIFY(!QFile::exists(first) || first == removed);
    }
    QVERIFY(!QFile::exists(removed));
    QVERIFY(QFile::exists(kept));
    QFile::remove(kept);

    // a folder that cannot be made: no file, no path
    QDir(AlignSettingFile::configFolder()).removeRecursively();
    const QString systemCon = QFileInfo(AlignSettingFile::configFolder()).absolutePath();
    QFile blocker(systemCon + "/config");
    QVERIFY(QDir().mkpath(systemCon));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AlignSettingFile blocked;
    QCOMPARE(blocked.create(QStringLiteral("Tavelo"), 3, 0, 0), QString());
    QCOMPARE(blocked.path(), QString());
    QFile::remove(blocker.fileName());
    ImageAlgoHandle handle;
    QCOMPARE(handle.create(QString()), false);
    QVERIFY(handle.isNull());
}

void TstImageComposer::paletteStripPaths()
{
    QCOMPARE(ExportPictures::paletteStripPath("tavelores", 0), QStringLiteral(":/tavelores/colormap_whitehot.png"));
    QCOMPARE(ExportPictures::paletteStripPath("tavelores", 4), QStringLiteral(":/tavelores/colormap_RainBowHC.png"));
    QCOMPARE(ExportPictures::paletteStripPath("fiskelres", 6), QStringLiteral(":/fiskelres/colormap_RainBow.png"));
    QCOMPARE(ExportPictures::paletteStripPath("tavelores", 9), QStringLiteral(":/tavelores/colormap_Iron.png"));
}

void TstImageComposer::reportPictureLayout_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QPoint>("pictured");
    QTest::addColumn<QPoint>("blank");
    QTest::newRow("640 wide as it is") << QSize(640, 480) << QPoint(639, 479) << QPoint(700, 470);
    QTest::newRow("320 x 240 scaled up") << QSize(320, 240) << QPoint(630, 470) << QPoint(700, 470);
    QTest::newRow("wide picture centred") << QSize(600, 200) << QPoint(320, 240) << QPoint(320, 100);
    QTest::newRow("640 wide and short: at the top") << QSize(640, 200) << QPoint(320, 100) << QPoint(320, 240);
}

void TstImageComposer::reportPictureLayout()
{
    QFETCH(QSize, view);
    QFETCH(QPoint, pictured);
    QFETCH(QPoint, blank);
    QFont font;
    font.setPointSize(10);
    const QImage out = ExportPictures::reportPicture(filled(view.width(), view.height(), qRgb(0, 0, 255)),
                                                     filled(10, 256, qRgb(255, 0, 0)), "80.5", "11.3", font);
    QCOMPARE(out.size(), QSize(705, 480));
    QCOMPARE(out.pixel(pictured), qRgb(0, 0, 255));
    QCOMPARE(out.pixel(blank), qRgb(255, 255, 255));
    QCOMPARE(out.pixel(672, 240), qRgb(255, 0, 0));   // the strip beside the picture
}

void TstImageComposer::colorBarModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");
    const QRgb strip = qRgb(255, 0, 0), green = qRgb(0, 61, 0), grey = qRgb(61, 61, 61), none = qRgb(0, 0, 255);
    // landscape 640 x 480: x 600, y0 60, n 360; range 50..0, beacons 40 and 10: p(a) 72, p(b) 288
    QTest::newRow("automatic: strip") << 0 << QSize(640, 480) << 60 + 40 << strip;
    QTest::newRow("automatic: nothing above the bar") << 0 << QSize(640, 480) << 50 << none;
    QTest::newRow("downward: cover above the upper beacon") << 2 << QSize(640, 480) << 60 + 40 << green;
    QTest::newRow("downward: strip below it") << 2 << QSize(640, 480) << 60 + 300 << strip;
    QTest::newRow("upward: cover below the lower beacon") << 3 << QSize(640, 480) << 60 + 300 << grey;
    QTest::newRow("upward: strip above it") << 3 << QSize(640, 480) << 60 + 40 << strip;
    QTest::newRow("interval: strip between") << 4 << QSize(640, 480) << 60 + 200 << strip;
    QTest::newRow("interval: cover above") << 4 << QSize(640, 480) << 60 + 40 << green;
    QTest::newRow("interval: cover below") << 4 << QSize(640, 480) << 60 + 300 << grey;
    // manual range 550..-20: p(a) 322, p(b) 341
    QTest::newRow("manual: strip between the beacons") << 5 << QSize(640, 480) << 60 + 330 << strip;
    QTest::newRow("manual: cover above") << 5 << QSize(640, 480) << 60 + 100 << green;
    QTest::newRow("manual: cover below") << 5 << QSize(640, 480) << 60 + 350 << grey;
    // portrait 480 x 640: x 440, y0 70, n 500
    QTest::newRow("portrait: strip from y 70") << 0 << QSize(480, 640) << 75 << strip;
    QTest::newRow("portrait: nothing at y 65") << 0 << QSize(480, 640) << 65 << none;
}

void TstImageComposer::colorBarModes()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    QImage picture = filled(size.width(), size.height(), qRgb(0, 0, 255)).convertToFormat(QImage::Format_RGB32);
    ExportPictures::ColorBar bar;
    bar.scaleMode = mode;
    bar.strip = filled(10, 256, qRgb(255, 0, 0));
    bar.maxTemp = 50.0f;
    bar.minTemp = 0.0f;
    bar.seekUp = 40.0f;
    bar.seekDown = 10.0f;
    bar.manualMax = 550.0f;
    bar.manualMin = -20.0f;
    ExportPictures::drawColorBar(&picture, bar);
    QCOMPARE(picture.pixel(size.width() - 40 + 8, y), colour);
    // left of the bar the picture is untouched at the same height
    QCOMPARE(picture.pixel(size.width() - 100, y + 1), qRgb(0, 0, 255));
}

QTEST_MAIN(TstImageComposer)
#include "tst_imagecomposer.moc"
