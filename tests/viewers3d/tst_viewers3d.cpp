/*
 * Tests the 3D temperature surface and the visible-light picture window, from the data they are
 * given to what the user sees. Synthetic frames with a known hot and cold pixel go through
 * Img3DSurfaceData, first alone and then inside Img3DWidget and Img3DView, so a wrong position or
 * unit shows up as a wrong extreme. VimgView is tested through its placement arithmetic, its live
 * geometry and its save button, whose dialogs are answered from a script. The slots share one
 * temporary folder, which initTestCase makes the home, settings and save folder before the other
 * slots run.
 */
#include "analysis/img3dview.h"
#include "analysis/vimgview.h"
#include "trywait.h"

#include <cf.h>
#include <filedoor.h>
#include <img3dsurfacedata.h>
#include <img3dwidget.h>
#include <scripteddialogprovider.h>
#include <showwidget.h>
#include <trashcontents.h>

#include <QtTest>

#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>

#include <cmath>
#include <limits>

using namespace QtDataVisualization;

namespace {

// Temperatures are stored row by row, so pixel (x, y) is at y * width + x. In a frame 8 wide, (5,
// 2) is element 21. The test owns the buffer and hands out raw pointers to it, so the frame must
// live through the load call.
struct Frame
{
    int width = 0;
    int height = 0;
    QVector<float> data;
    float &at(int x, int y) { return data[y * width + x]; }
};

// A smooth field between 20 and 30 degrees with one hot and one cold pixel.
Frame makeFrame(int width, int height, QPoint hot, float hotValue, QPoint cold, float coldValue)
{
    Frame frame{width, height, QVector<float>(width * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.at(x, y) = 25.0f + 5.0f * std::sin(x * 0.05f) * std::cos(y * 0.07f);
    // The two special pixels are written after the field so that they replace its values. The
    // field stays within 25 ± 5, so hot must be above 30 and cold below 20 to be the unique
    // extremes. If both named the same pixel, the cold value would win.
    frame.at(hot.x(), hot.y()) = hotValue;
    frame.at(cold.x(), cold.y()) = coldValue;
    return frame;
}

// Positions are in surface coordinates: x is the column position, y the temperature and z the row
// position. An empty surface leaves both points at zero.
struct Extreme
{
    QVector3D highest;
    QVector3D lowest;
    int rows = 0;
    int columns = 0;
};

// Scans the array row by row with strict comparisons, so among equal temperatures the first one
// met is kept.
Extreme extremesOf(const QSurfaceDataProxy &proxy)
{
    Extreme result;
    result.rows = proxy.rowCount();
    result.columns = proxy.columnCount();
    // The first item must seed both extremes. Starting from the zero vector instead, a Kelvin
    // surface whose lowest value is 268.15 would never replace the initial 0.
    bool first = true;
    for (const QSurfaceDataRow *row : *proxy.array()) {
        for (const QSurfaceDataItem &item : *row) {
            if (first || item.y() > result.highest.y())
                result.highest = item.position();
            if (first || item.y() < result.lowest.y())
                result.lowest = item.position();
            first = false;
        }
    }
    return result;
}

// Reads the dynamic property "type", which names the button's current role, "maxsize" or "restore"
// in these tests. An unset property gives an empty string, so the comparison fails rather than the
// read.
QString typeOf(QWidget *button)
{
    return button->property("type").toString();
}

} // namespace

// Qt Test calls the private slots in declaration order, with initTestCase first, and runs a test
// once for each row of the slot with the same name plus "_data".
class TestViewers3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hottestPointIsHighest_data();
    void hottestPointIsHighest();
    void unusableFramesGiveNoSurface_data();
    void unusableFramesGiveNoSurface();
    void flatFrameStandsLevel();

    void withoutOpenGlTheWidgetSaysSo();
    void surfaceIsDrawn();
    void viewKeepsOneSurfacePerObject();
    void viewMaximiseButtonFollowsState();

    void visiblePictureIsCentredAndFitted();
    void resizeBeforeAPictureLeavesItAlone();
    void saveVisiblePicture_data();
    void saveVisiblePicture();
    void savedPictureOverAFileKeepsIt();
    void savedPictureOverAFileTheTrashRefuses();
    void visibleMaximiseButtonFollowsState();

private:
    // Lives as long as the test object, so files written by one slot are still there for later
    // ones. Tests that need a known starting state therefore use a subfolder of their own, such as
    // "over" or "refused".
    QTemporaryDir m_dir;
};

void TestViewers3D::initTestCase()
{
    // Makes QStandardPaths answer with test locations, so the run does not touch the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // the trash a replaced picture goes to is the test's own
    QVERIFY(QDir().mkpath(m_dir.filePath("home")));
    qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
    // The settings file is also kept in the temporary folder. The folder passed on the next line
    // is the one saveVisiblePicture expects the save dialog to open in.
    CF::setStoreFilePath(m_dir.filePath("settings.ini"));
    CF::SRTE_folderPath(m_dir.path());
    // Registers the resource collection explicitly, which is needed when it is linked in from a
    // static library.
    Q_INIT_RESOURCE(shell);
}

void TestViewers3D::hottestPointIsHighest_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("hot");
    QTest::addColumn<QPoint>("cold");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector3D>("highest");
    QTest::addColumn<QVector3D>("lowest");

    // y in the display unit; x and z are the pixel (or block centre) position.
    QTest::newRow("small frame kept whole") << 8 << 6 << QPoint(5, 2) << QPoint(1, 4) << int(TEMP_UNIT_C)
                                            << 8 << 6 << QVector3D(5, 80, 2) << QVector3D(1, -5, 4);
    // Frames are given in Celsius and converted for display: 80 * 1.8 + 32 = 176 and -5 * 1.8 + 32
    // = 23.
    QTest::newRow("Fahrenheit") << 8 << 6 << QPoint(7, 5) << QPoint(0, 0) << int(TEMP_UNIT_F)
                                << 8 << 6 << QVector3D(7, 176, 5) << QVector3D(0, 23, 0);
    QTest::newRow("Kelvin") << 8 << 6 << QPoint(3, 3) << QPoint(4, 4) << int(TEMP_UNIT_K)
                            << 8 << 6 << QVector3D(3, 353.15f, 3) << QVector3D(4, 268.15f, 4);
    // Pixel 333 falls in the block 332..333 with centre 332.5, and row 101 in 100..101 with centre
    // 100.5. The height must still be exactly 80, so a block has to keep its extreme rather than
    // an average.
    QTest::newRow("large frame thinned in blocks of 2") << 640 << 480 << QPoint(333, 101) << QPoint(12, 470)
                                                        << int(TEMP_UNIT_C) << 320 << 240
                                                        << QVector3D(332.5f, 80, 100.5f)
                                                        << QVector3D(12.5f, -5, 470.5f);
    // Partial blocks at the edges count. 700 / 3 gives 234 columns, the last holding only pixel
    // 699, so its centre is 699 itself; 301 / 3 gives 101 rows, the last holding only row 300. The
    // cold pixel (0, 150) lies in a full block, 0..2 by 150..152, with centre (1, 151).
    QTest::newRow("odd sizes thinned in blocks of 3") << 700 << 301 << QPoint(699, 300) << QPoint(0, 150)
                                                      << int(TEMP_UNIT_C) << 234 << 101
                                                      << QVector3D(699, 80, 300) << QVector3D(1, -5, 151);
}

void TestViewers3D::hottestPointIsHighest()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, hot);
    QFETCH(QPoint, cold);
    QFETCH(int, unit);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QVector3D, highest);
    QFETCH(QVector3D, lowest);

    Frame frame = makeFrame(width, height, hot, 80.0f, cold, -5.0f);
    Img3DSurfaceData data;
    QVERIFY(data.setFrame(frame.data.constData(), width, height, sw_temp_units(unit)));
    // The pixel reported is the one in the original frame, even where thinning moves the surface
    // point: (333, 101) here against (332.5, 100.5) on the surface.
    QCOMPARE(data.hottestPixel(), hot);
    QCOMPARE(data.coldestPixel(), cold);

    QSurfaceDataProxy proxy;
    // The proxy takes ownership of the new array and frees it, so the test must not delete it.
    proxy.resetArray(data.createArray());
    const Extreme found = extremesOf(proxy);
    QCOMPARE(found.columns, columns);
    QCOMPARE(found.rows, rows);
    QCOMPARE(found.highest, highest);
    QCOMPARE(found.lowest, lowest);
    // The stored range is in the display unit, like the heights on the surface.
    QCOMPARE(data.maximum(), highest.y());
    QCOMPARE(data.minimum(), lowest.y());
}

void TestViewers3D::unusableFramesGiveNoSurface_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("nullFrame");
    QTest::addColumn<bool>("allNaN");
    QTest::newRow("null frame") << 4 << 4 << true << false;
    QTest::newRow("zero width") << 0 << 4 << false << false;
    QTest::newRow("negative height") << 4 << -1 << false << false;
    // 9000 x 2 is only 18000 values, far fewer than the 640 x 480 frame accepted above, so the
    // refusal has to come from the length of a side and not from the pixel count.
    QTest::newRow("larger than any camera") << 9000 << 2 << false << false;
    QTest::newRow("no finite temperature") << 4 << 4 << false << true;
}

void TestViewers3D::unusableFramesGiveNoSurface()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, nullFrame);
    QFETCH(bool, allNaN);

    // Negative sizes are clamped so the buffer itself is valid: 4 x -1 gives 0 elements, not -4.
    // The ordinary 20 degree fill leaves the size or the null pointer as the only reason for
    // refusal in the rows without NaN.
    QVector<float> frame(qMax(0, width) * qMax(0, height),
                         allNaN ? std::numeric_limits<float>::quiet_NaN() : 20.0f);
    Img3DSurfaceData data;
    // A frame loaded before is not left behind by a failed load.
    const float good[4] = {1, 2, 3, 4};
    QVERIFY(data.setFrame(good, 2, 2, TEMP_UNIT_C));

    QVERIFY(!data.setFrame(nullFrame ? nullptr : frame.constData(), width, height, TEMP_UNIT_C));
    QVERIFY(data.isEmpty());
    QCOMPARE(data.createArray(), nullptr);
}

void TestViewers3D::flatFrameStandsLevel()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Pixels that are no number are left out; a flat frame stays flat.
    const QVector<float> frame{30, 30, nan, 30, inf, 30};
    Img3DSurfaceData data;
    QVERIFY(data.setFrame(frame.constData(), 3, 2, TEMP_UNIT_C));
    QCOMPARE(data.maximum(), 30.0f);
    QCOMPARE(data.minimum(), 30.0f);
    // The cells at (2, 0) and (1, 1), where the input was NaN and infinity, are read too. They
    // must hold 30, so that no gap or spike reaches the surface.
    for (int r = 0; r < data.rows(); ++r)
        for (int c = 0; c < data.columns(); ++c)
            QCOMPARE(data.value(c, r), 30.0f);
}

void TestViewers3D::withoutOpenGlTheWidgetSaysSo()
{
    // This test and surfaceIsDrawn have opposite conditions, so one of them is skipped on any
    // given machine.
    if (Img3DWidget::openGlAvailable())
        QSKIP("OpenGL is available here");
    Frame frame = makeFrame(32, 24, QPoint(3, 4), 60, QPoint(5, 6), 10);
    Img3DWidget widget;
    widget.load3DImg(frame.data.data(), 32, 24, 2, TEMP_UNIT_C);
    widget.show();
    QVERIFY(TestLimit::windowExposed(&widget));

    QCOMPARE(widget.graph(), nullptr);
    auto *message = widget.findChild<QLabel *>("messageLabel");
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QString("当前系统无法使用OpenGL，无法显示3D视图"));
    // The frame is still loaded and analysed when there is no graph to draw it.
    QCOMPARE(widget.surfaceData().hottestPixel(), QPoint(3, 4));
    // Restoring the camera must do nothing harmful when there is no graph; returning from the call
    // is the whole check.
    widget.on_restoreButton_clicked();
}

void TestViewers3D::surfaceIsDrawn()
{
    if (!Img3DWidget::openGlAvailable())
        QSKIP("No OpenGL here; the virtual-display run draws the surface");
    Frame frame = makeFrame(160, 120, QPoint(80, 60), 90, QPoint(10, 10), 0);
    Img3DWidget widget;
    widget.resize(640, 480);
    widget.load3DImg(frame.data.data(), 160, 120, 2, TEMP_UNIT_F);
    widget.show();
    QVERIFY(TestLimit::windowExposed(&widget));
    QVERIFY(widget.graph());
    QCOMPARE(widget.series()->dataProxy()->rowCount(), 120);
    QCOMPARE(widget.series()->dataProxy()->columnCount(), 160);
    // The unit sign, U+2109 for Fahrenheit, is appended to the printf-style number format, so the
    // axis shows the same unit as the data.
    QCOMPARE(widget.graph()->axisY()->labelFormat(), QString("%.1f") + QChar(0x2109));

    const QImage image = widget.graph()->renderToImage(0, QSize(320, 240));
    QVERIFY(!image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    // Every fourth pixel in both directions gives 80 x 60 = 4800 samples. A blank or
    // single-coloured picture would yield only a few distinct colours; the count is printed on
    // failure.
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));

    // Turned and zoomed by the user, then restored.
    Q3DCamera *camera = widget.graph()->scene()->activeCamera();
    // Taken before the camera is touched, so it is the starting angle that the restore button has
    // to bring back.
    const float rotation = camera->xRotation();
    camera->setXRotation(rotation + 40.0f);
    camera->setZoomLevel(250.0f);
    widget.findChild<QPushButton *>("restoreButton")->click();
    QCOMPARE(camera->xRotation(), rotation);
    QCOMPARE(camera->zoomLevel(), 100.0f);
}

void TestViewers3D::viewKeepsOneSurfacePerObject()
{
    Frame first = makeFrame(16, 12, QPoint(1, 1), 50, QPoint(2, 2), 5);
    Frame second = makeFrame(16, 12, QPoint(9, 7), 70, QPoint(2, 2), 5);
    Img3DView view;
    QCOMPARE(view.windowTitle(), QString("3D"));
    view.load3DImg("analysis1", first.data.data(), 16, 12, 2, TEMP_UNIT_C);
    Img3DWidget *surface = view.surfaceOf("analysis1");
    QVERIFY(surface);
    QCOMPARE(surface->parentWidget(), &view);

    // Without OpenGL there is no graph and so no camera. The rotation checks are then left out,
    // while the checks on reuse and copying still run.
    Q3DCamera *camera = surface->graph() ? surface->graph()->scene()->activeCamera() : nullptr;
    if (camera)
        camera->setXRotation(camera->xRotation() + 30.0f);
    // Read back from the camera instead of calculated, because the camera may wrap or limit the
    // angle it was given.
    const float turned = camera ? camera->xRotation() : 0.0f;

    // Loading under a known name must refill the existing widget: same pointer, new hottest pixel,
    // and the user's rotation kept.
    view.load3DImg("analysis1", second.data.data(), 16, 12, 2, TEMP_UNIT_C);
    QCOMPARE(view.surfaceCount(), 1);
    QCOMPARE(view.surfaceOf("analysis1"), surface);
    QCOMPARE(surface->surfaceData().hottestPixel(), QPoint(9, 7));
    if (camera)
        QCOMPARE(camera->xRotation(), turned);

    // The frame was copied: the sender may free it.
    second.data.fill(0.0f);
    QCOMPARE(surface->surfaceData().maximum(), 70.0f);

    view.load3DImg("analysis2", first.data.data(), 16, 12, 0, TEMP_UNIT_C);
    QCOMPARE(view.surfaceCount(), 2);
}

void TestViewers3D::viewMaximiseButtonFollowsState()
{
    Img3DView view;
    QPushButton *button = view.findChild<QPushButton *>("btnMenu_Max");
    QCOMPARE(typeOf(button), QString("maxsize"));
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));

    button->click();
    // The window system may apply a state change later, so the test waits for it instead of
    // checking once.
    TV_TRY_VERIFY(view.isMaximized());
    QCOMPARE(typeOf(button), QString("restore"));
    button->click();
    TV_TRY_VERIFY(!view.isMaximized());
    QCOMPARE(typeOf(button), QString("maxsize"));
    // A state change made any other way is followed too.
    view.showMaximized();
    TV_TRY_COMPARE(typeOf(button), QString("restore"));
    view.showNormal();
    TV_TRY_COMPARE(typeOf(button), QString("maxsize"));
}

void TestViewers3D::visiblePictureIsCentredAndFitted()
{
    // The picture is scaled to the tighter side and keeps its proportions. Height limits both
    // cases: 640 * 494 / 480 = 658.67, cut to 658, and x = (800 - 658) / 2 = 71. For the upright
    // picture 480 * 494 / 640 = 370.5, cut to 370, and x = 215.
    QCOMPARE(VimgView::placeFor(QSize(640, 480), QSize(800, 494)), QRect(71, 0, 658, 494));
    QCOMPARE(VimgView::placeFor(QSize(480, 640), QSize(800, 494)), QRect(215, 0, 370, 494));

    // The page hands the first picture over before the window is shown.
    VimgView view;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    view.setVimg(picture);
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    QWidget *area = view.findChild<QWidget *>("mainWidget");
    ShowWidget *shown = view.findChild<ShowWidget *>("showWidget");
    TV_TRY_COMPARE(shown->geometry(), VimgView::placeFor(picture.size(), area->size()));
    // The comparison above uses the area's own size, so it would also pass in an area that was
    // never laid out. This check rules out such a tiny placement.
    QVERIFY(shown->width() > 600);
    QCOMPARE(shown->image(), picture);

    view.resize(1000, 700);
    TV_TRY_COMPARE(shown->geometry(), VimgView::placeFor(picture.size(), area->size()));
    // Proves that the area really grew with the window; otherwise the geometry check could match
    // the old size.
    QCOMPARE(area->width(), 1000);
}

void TestViewers3D::resizeBeforeAPictureLeavesItAlone()
{
    VimgView view;
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    view.resize(1100, 800);
    // The expected result is no change, so there is no condition to wait for; a short pause lets
    // the resize events be handled.
    QTest::qWait(20);
    QCOMPARE(view.findChild<ShowWidget *>("showWidget")->geometry(), QRect(70, 30, 671, 481));
    QCOMPARE(view.windowTitle(), QString());
}

void TestViewers3D::saveVisiblePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    // Must stay the first row. It checks that the folder holds no file starting with "visible",
    // and later rows write such files there.
    QTest::newRow("cancelled") << "" << false;
    QTest::newRow("jpg name") << "visible.jpg" << true;
    QTest::newRow("other extension still JPEG") << "visible.png" << true;
    QTest::newRow("no suffix typed") << "typed" << true;
    QTest::newRow("folder missing") << "no/such/folder/visible.jpg" << false;
}

void TestViewers3D::saveVisiblePicture()
{
    QFETCH(QString, name);
    QFETCH(bool, written);

    ScriptedDialogProvider dialogs;
    VimgView view;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    view.setVimg(picture);
    const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
    if (path.isEmpty())
        dialogs.answerCancel();
    else
        dialogs.answerText(path);
    // Queued for the message box of a failed save. Where the save succeeds or is cancelled, only
    // one question is recorded and this answer stays unused.
    dialogs.answerButton(QMessageBox::Ok);

    view.findChild<QPushButton *>("saveBtn")->click();

    QCOMPARE(dialogs.questions().at(0).kind, ScriptedDialogProvider::Kind::SaveFileName);
    QCOMPARE(dialogs.questions().at(0).title, QString("保存文件"));
    QCOMPARE(dialogs.questions().at(0).directory, m_dir.path());
    QCOMPARE(dialogs.questions().at(0).filter, QString("(*.jpg)"));
    if (written) {
        QCOMPARE(dialogs.questions().size(), 1);
        // a name typed without a suffix is written with ".jpg"
        const QString saved = QFileInfo(name).suffix().isEmpty() ? m_dir.filePath(name + ".jpg") : path;
        // When ".jpg" was added, nothing may exist under the bare name that was typed.
        QVERIFY(!QFileInfo::exists(path) || saved == path);
        QImageReader reader(saved);
        // The format is recognised from the file's content, so "visible.png" must also report
        // JPEG.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage back = reader.read();
        QCOMPARE(back.size(), picture.size());
        // Quality 100 keeps the colour within a step or two.
        QVERIFY(qAbs(qRed(back.pixel(10, 10)) - 200) <= 3);
    } else if (!path.isEmpty()) {
        QCOMPARE(dialogs.questions().size(), 2);
        QCOMPARE(dialogs.questions().at(1).kind, ScriptedDialogProvider::Kind::MessageBox);
        // the file named, and why
        QCOMPARE(dialogs.questions().at(1).text,
                 QString("无法保存 %1\n无法写入文件").arg(QDir::toNativeSeparators(path)));
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(QDir(m_dir.path()).entryList({"visible*"}, QDir::Files), QStringList());
    }
}

// The visible picture saved onto a file the dialog confirmed replaces it
// whole; the old file is in the trash.
void TestViewers3D::savedPictureOverAFileKeepsIt()
{
    const QString path = m_dir.filePath("over/visible.jpg");
    QVERIFY(QDir().mkpath(m_dir.filePath("over")));
    QVERIFY(writeBytes(path, "the user's earlier picture"));
    // A snapshot taken before the save, so that only files trashed by this save are compared.
    const QMap<QString, QByteArray> before = trashContents();
    ScriptedDialogProvider dialogs;
    VimgView view;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    view.setVimg(picture);
    dialogs.answerText(path);
    view.findChild<QPushButton *>("saveBtn")->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(QImageReader(path).read().size(), picture.size());
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    // Exactly one file was trashed, and it is listed under its original path with its old bytes.
    QCOMPARE(trashed.keys(), QStringList{path});
    QCOMPARE(trashed.value(path), QByteArray("the user's earlier picture"));
}

// Where the trash cannot take the file a save would replace, nothing is
// replaced and the message names the file the trash refused.
void TestViewers3D::savedPictureOverAFileTheTrashRefuses()
{
    const QString path = m_dir.filePath("refused/visible.jpg");
    QVERIFY(QDir().mkpath(m_dir.filePath("refused")));
    QVERIFY(writeBytes(path, "the user's earlier picture"));
    const QMap<QString, QByteArray> before = trashContents();
    // Refuses this one file only. Both paths are cleaned first, so a different spelling of the
    // same path still matches.
    FileDoor::setTrashRefusal([path](const QString &p) { return QDir::cleanPath(p) == QDir::cleanPath(path); });
    ScriptedDialogProvider dialogs;
    VimgView view;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    view.setVimg(picture);
    dialogs.answerText(path);
    dialogs.answerButton(QMessageBox::Ok);
    view.findChild<QPushButton *>("saveBtn")->click();
    // The refusal is set on FileDoor itself and outlasts this function. It is cleared before the
    // first comparison because a failing QCOMPARE returns at once and would leave it active for
    // later tests.
    FileDoor::setTrashRefusal({});

    QCOMPARE(dialogs.questions().size(), 2);
    // One arg() call fills both %1 markers, so the same path appears in each line of the message.
    QCOMPARE(dialogs.questions().at(1).text,
             QString("无法保存 %1\n无法将 %1 移到回收站，未替换任何文件").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readBytes(path), QByteArray("the user's earlier picture"));
    QVERIFY(trashedSince(before).isEmpty());
    // Hidden entries are listed as well, so a leftover temporary file from the abandoned save
    // would be noticed.
    QCOMPARE(QDir(m_dir.filePath("refused")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"visible.jpg"});
}

void TestViewers3D::visibleMaximiseButtonFollowsState()
{
    VimgView view;
    QPushButton *button = view.findChild<QPushButton *>("btnMenu_Max");
    QCOMPARE(typeOf(button), QString("maxsize"));
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    button->click();
    TV_TRY_COMPARE(typeOf(button), QString("restore"));
    // The window is restored from code and not by the button, so the button has to follow the
    // window state itself.
    view.showNormal();
    TV_TRY_COMPARE(typeOf(button), QString("maxsize"));
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestViewers3D)
#include "tst_viewers3d.moc"
