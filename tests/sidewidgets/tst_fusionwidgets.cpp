/*
 * Drives a direction pad, a panel that aligns two pictures for fusion, and a slider panel through
 * mouse, key and direct calls, and checks what they send, show and store. A press and release on
 * the pad sends a button id; the panel that contains the pad turns it into an offset step or a
 * save, and redraws its preview through the image library's handle. Steps change only the preview
 * until a save writes the offsets to both the panel and the handle. Expected previews are computed
 * by calling the library directly on the same synthetic pictures. Every test builds its own
 * widgets, so no widget state passes from one to the next.
 */
#include "imagealgo.h"
#include "movebtn.h"
#include "showwidget.h"
#include "tmixadjustwidget.h"
#include "transparencyslider.h"
#include "trywait.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// A 64 x 48 thermal picture (RGB32, as the windows' display pictures are) and
// a 128 x 96 visible one (RGB888) with detail the fusion carries over.
QImage thermalPicture()
{
    // The gradients stay within a colour channel's range: red ends at 4 * 63 = 252 and green at 2
    // * 47 = 94.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(4 * x, 2 * y, 120));
    return image;
}

QImage visiblePicture()
{
    // A checkerboard of 8 pixel squares, twice the thermal picture's size in each direction. Its
    // hard edges make a shift of a few pixels show up in the fused result.
    QImage image(128, 96, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
    return image;
}

// Wraps a picture for the library without copying it, so the picture must outlive the result and
// must not be reassigned meanwhile. It has to be RGB888, as three channels are declared. The
// reference is not const because bits() detaches the picture from shared copies and returns
// writable memory. Sizes are cut to 16 bits; the widest row here is 128 * 3 = 384 bytes.
IaImage describe(QImage &image)
{
    IaImage d;
    d.width = uint16_t(image.width());
    d.height = uint16_t(image.height());
    d.channels = 3;
    d.bytesPerLine = uint16_t(image.bytesPerLine());
    d.pixels = image.bits();
    return d;
}

// The fused picture the library gives for the two pictures, as a reference.
QImage referenceFusion(void *handle)
{
    // The thermal picture has four bytes per pixel, so it is converted to match the three channels
    // that describe() declares.
    QImage thermal = thermalPicture().convertToFormat(QImage::Format_RGB888);
    QImage visible = visiblePicture();
    IaImage t = describe(thermal);
    IaImage v = describe(visible);
    IaImage out;
    // A refused fusion gives a null picture, which cannot equal a filled preview, so the comparing
    // test fails rather than passing by accident.
    if (!ia_imageFusion(handle, &t, &v, &out, IA_FUSION_DETAIL, 0, 0, true))
        return QImage();
    // This QImage constructor only points at the library's pixels; copy() makes the result
    // independent of how long that buffer lives.
    return QImage(out.pixels, out.width, out.height, out.bytesPerLine, QImage::Format_RGB888).copy();
}

// A handle without an alignment file: whole visible picture, offsets 0.
struct Handle
{
    // Owns the library instance for the length of a test. A failed creation ends the whole run,
    // since the constructor cannot report a test failure.
    void *h = nullptr;
    Handle()
    {
        if (!ia_createInstance(&h, nullptr))
            qFatal("no image-algorithm handle");
    }
    ~Handle() { ia_deleteInstance(&h); }
};

// The preview is found by object name and used without a null check, so renaming the child in the
// panel crashes these tests instead of failing them.
QImage preview(TMixAdjustWidget &panel)
{
    return panel.findChild<ShowWidget *>(QStringLiteral("showWidget"))->image();
}

// Pad of 200 x 200: centre (100, 100), centre square 108 wide, ring radius 90.
struct Pad
{
    MoveBtn pad;
    // Must stay below the pad, because members are built in the order they are declared and the
    // spy connects to the finished pad.
    QSignalSpy ids{&pad, &MoveBtn::sendActiveBtnId};
    Pad()
    {
        pad.resize(200, 200);
        pad.show();
        if (!TestLimit::windowExposed(&pad))
            qFatal("pad not exposed");
    }
    // Flattens the recorded signals to their first argument, giving the button ids in the order
    // they were sent.
    QList<int> sent() const
    {
        QList<int> out;
        for (const QList<QVariant> &args : ids)
            out << args.at(0).toInt();
        return out;
    }
};

} // namespace

class TestFusionWidgets : public QObject
{
    Q_OBJECT

private slots:
    // MoveBtn
    void padButtonAt_data();
    void padButtonAt();
    void padClickSendsOneStep_data();
    void padClickSendsOneStep();
    void padHoldRepeatsDirectionsOnly();
    void padIgnoresSecondPress();

    // TMixAdjustWidget
    void panelShowsFusedPreview();
    void stepMovesVisiblePicture_data();
    void stepMovesVisiblePicture();
    void padStepsAndCentreSaveOffsets();
    void panelWithoutHandleStaysUsable();

    // TransparencySlider
    void sliderStartsAtZeroWithLabelFifty();
    void setFuseValueDoesNotEmit();
    void userChangesEmitEveryValue();
    void headerButtonsHide_data();
    void headerButtonsHide();
};

void TestFusionWidgets::padButtonAt_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("button");

    QTest::newRow("centre") << QPoint(100, 100) << int(MoveBtn::Centre);
    QTest::newRow("up") << QPoint(100, 20) << int(MoveBtn::Up);
    QTest::newRow("left") << QPoint(20, 100) << int(MoveBtn::Left);
    QTest::newRow("down") << QPoint(100, 180) << int(MoveBtn::Down);
    QTest::newRow("right") << QPoint(180, 100) << int(MoveBtn::Right);
    // Only two pixels separate this row from the next. From the centre it is 61 right and 60 up,
    // so the horizontal part wins; 59 right and 60 up falls to the up sector. Both lie about 85
    // pixels out, inside the ring's radius of 90.
    QTest::newRow("just right of up's sector") << QPoint(161, 40) << int(MoveBtn::Right);
    QTest::newRow("just inside up's sector") << QPoint(159, 40) << int(MoveBtn::Up);
    // Boundaries count as right; so does everything between 315 and 360.
    QTest::newRow("45 degrees") << QPoint(160, 160) << int(MoveBtn::Right);
    // Angles run clockwise from the right because y grows downwards: (40, 160) is 60 left and 60
    // down, which is 135 degrees. It lies on the border of down and left, yet right is expected.
    QTest::newRow("135 degrees") << QPoint(40, 160) << int(MoveBtn::Right);
    QTest::newRow("225 degrees") << QPoint(40, 40) << int(MoveBtn::Right);
    QTest::newRow("315 degrees") << QPoint(160, 40) << int(MoveBtn::Right);
    // 80 right and 14 up is about 10 degrees above the horizontal, or 350 degrees.
    QTest::newRow("350 degrees") << QPoint(180, 86) << int(MoveBtn::Right);
}

void TestFusionWidgets::padButtonAt()
{
    QFETCH(QPoint, pos);
    QFETCH(int, button);
    Pad p;
    QCOMPARE(p.pad.buttonAt(pos), button);
}

void TestFusionWidgets::padClickSendsOneStep_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("id");
    // These ids are written as plain numbers, so the test also fixes the values that receivers of
    // the signal get.
    QTest::newRow("up") << QPoint(100, 20) << 0;
    QTest::newRow("left") << QPoint(20, 100) << 1;
    QTest::newRow("down") << QPoint(100, 180) << 2;
    QTest::newRow("right") << QPoint(180, 100) << 3;
    QTest::newRow("centre") << QPoint(100, 100) << 4;
}

void TestFusionWidgets::padClickSendsOneStep()
{
    QFETCH(QPoint, pos);
    QFETCH(int, id);
    Pad p;
    QTest::mousePress(&p.pad, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(p.pad.activeBtn(), id);
    // A press only marks the button as active; the step is sent on release, so a short click gives
    // exactly one.
    QCOMPARE(p.ids.count(), 0);
    QTest::mouseRelease(&p.pad, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(p.sent(), QList<int>{id});
    QCOMPARE(p.pad.activeBtn(), int(MoveBtn::NoButton));
}

void TestFusionWidgets::padHoldRepeatsDirectionsOnly()
{
    Pad p;
    // The pad's repeat timer is found by type alone, so this relies on it being a child object of
    // the pad.
    auto *repeat = p.pad.findChild<QTimer *>();
    QVERIFY(repeat);

    QTest::mousePress(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
    QVERIFY(repeat->isActive());
    QCOMPARE(repeat->interval(), 100);
    // Each tick sends the held direction.
    QMetaObject::invokeMethod(repeat, "timeout", Qt::DirectConnection);
    // The timeouts are fired by hand and delivered directly, so the number of ticks is exact and
    // the test does not wait for real time.
    QMetaObject::invokeMethod(repeat, "timeout", Qt::DirectConnection);
    QTest::mouseRelease(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
    QVERIFY(!repeat->isActive());
    // Two ticks and the release make three steps to the left. The extra parentheses keep the macro
    // from splitting its arguments at the commas in the braces.
    QCOMPARE(p.sent(), (QList<int>{1, 1, 1}));

    QTest::mousePress(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Holding the centre starts no repeat, so a long press there sends its id once. The list below
    // still contains the three earlier steps, because the spy is not cleared.
    QVERIFY(!repeat->isActive());
    QTest::mouseRelease(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(p.sent(), (QList<int>{1, 1, 1, 4}));
}

void TestFusionWidgets::padIgnoresSecondPress()
{
    Pad p;
    QTest::mousePress(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    // The right button goes down over another sector while the left one is held. The active button
    // stays up, and the release sends only up's id.
    QTest::mousePress(&p.pad, Qt::RightButton, Qt::NoModifier, QPoint(180, 100));
    QCOMPARE(p.pad.activeBtn(), int(MoveBtn::Up));
    QTest::mouseRelease(&p.pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(p.sent(), QList<int>{0});
}

void TestFusionWidgets::panelShowsFusedPreview()
{
    // Declared before the panel, so the instance is deleted only after the panel that was given
    // it.
    Handle handle;
    TMixAdjustWidget panel;
    panel.setTMixParam(handle.h, thermalPicture(), visiblePicture());
    const QImage shown = preview(panel);
    QCOMPARE(shown.size(), QSize(64, 48));
    // The preview is converted first because QImage treats pictures of different formats as
    // unequal, even when their colours match.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB888), referenceFusion(handle.h));
    QVERIFY(panel.findChild<ShowWidget *>(QStringLiteral("showWidget"))->isKeepAspectRatio());
}

void TestFusionWidgets::stepMovesVisiblePicture_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    // Up is the library's code 1, left 3, down 0, right 2; each step moves
    // the visible picture by two of its pixels.
    QTest::newRow("up") << int(TMixAdjustWidget::TMixUp) << 0 << -2;
    QTest::newRow("left") << int(TMixAdjustWidget::TMixLeft) << -2 << 0;
    QTest::newRow("down") << int(TMixAdjustWidget::TMixDown) << 0 << 2;
    QTest::newRow("right") << int(TMixAdjustWidget::TMixRight) << 2 << 0;
}

void TestFusionWidgets::stepMovesVisiblePicture()
{
    QFETCH(int, direction);
    QFETCH(int, left);
    QFETCH(int, top);

    Handle handle;
    TMixAdjustWidget panel;
    panel.setTMixParam(handle.h, thermalPicture(), visiblePicture());
    const QImage before = preview(panel);

    panel.optFun(TMixAdjustWidget::TMixAdjustOpt(direction));
    QVERIFY(!preview(panel).isNull());
    // The preview follows the step at once, while the stored offsets checked next are still 0.
    QVERIFY(preview(panel) != before);
    // Not stored until saved.
    QCOMPARE(panel.fuseAlginX(), 0);
    QCOMPARE(panel.fuseAlginY(), 0);

    panel.saveThis();
    QCOMPARE(panel.fuseAlginX(), left);
    QCOMPARE(panel.fuseAlginY(), top);
    // Starting from 99, a value no step here produces, shows that the library really wrote both
    // results.
    int libLeft = 99, libTop = 99;
    QVERIFY(ia_getAlignResult(handle.h, &libLeft, &libTop));
    QCOMPARE(libLeft, left);
    QCOMPARE(libTop, top);
}

void TestFusionWidgets::padStepsAndCentreSaveOffsets()
{
    Handle handle;
    TMixAdjustWidget panel;
    panel.show();
    QVERIFY(TestLimit::windowExposed(&panel));
    panel.setTMixParam(handle.h, thermalPicture(), visiblePicture());
    auto *pad = panel.findChild<MoveBtn *>(QStringLiteral("moveBtn"));
    QVERIFY(pad);
    // The clicks below depend on this height: an offset of 75 lies beyond the centre square's half
    // width of 54 and inside the ring's radius of 90.
    QCOMPARE(pad->height(), 200);

    const QPoint c(pad->width() / 2, pad->height() / 2);
    auto click = [&](const QPoint &offset) {
        QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, c + offset);
        QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, c + offset);
    };
    click(QPoint(0, -75)); // up
    click(QPoint(0, -75)); // up
    click(QPoint(75, 0));  // right
    QCOMPARE(panel.fuseAlginX(), 0);
    click(QPoint(0, 0));   // centre: save
    // One step right gives 2 and two steps up give 2 * -2 = -4. Steps add up while unsaved, and
    // the centre click stores their sum.
    QCOMPARE(panel.fuseAlginX(), 2);
    QCOMPARE(panel.fuseAlginY(), -4);
    // The preview after saving is the fusion with the saved alignment.
    QCOMPARE(preview(panel).convertToFormat(QImage::Format_RGB888), referenceFusion(handle.h));

    click(QPoint(0, 75)); // down, not saved
    QCOMPARE(panel.fuseAlginY(), -4);
    // The step down continues from the saved offset and not from zero: -4 + 2 = -2.
    panel.saveThis();
    QCOMPARE(panel.fuseAlginY(), -2);
}

void TestFusionWidgets::panelWithoutHandleStaysUsable()
{
    TMixAdjustWidget panel;
    panel.show();
    QVERIFY(TestLimit::windowExposed(&panel));
    // Without a handle nothing can be fused, so the preview stays empty, and steps and saves must
    // leave the offsets at 0.
    panel.setTMixParam(nullptr, thermalPicture(), visiblePicture());
    QVERIFY(preview(panel).isNull());
    panel.optFun(TMixAdjustWidget::TMixLeft);
    QVERIFY(preview(panel).isNull());
    panel.saveThis();
    QCOMPARE(panel.fuseAlginX(), 0);
    QCOMPARE(panel.fuseAlginY(), 0);

    auto *pad = panel.findChild<MoveBtn *>(QStringLiteral("moveBtn"));
    const QPoint c(pad->width() / 2, pad->height() / 2);
    // A centre click takes the save path through the pad, which must also cope with the missing
    // handle.
    QTest::mouseClick(pad, Qt::LeftButton, Qt::NoModifier, c);
    QVERIFY(preview(panel).isNull());

    // Null pictures with a handle: the library refuses them, the preview is empty.
    Handle handle;
    panel.setTMixParam(handle.h, QImage(), QImage());
    QVERIFY(preview(panel).isNull());
    panel.optFun(TMixAdjustWidget::TMixUp);
    panel.saveThis();
    // A step up would normally store -2; with no pictures to fuse, the step must not count.
    QCOMPARE(panel.fuseAlginY(), 0);
}

void TestFusionWidgets::sliderStartsAtZeroWithLabelFifty()
{
    TransparencySlider panel;
    QCOMPARE(panel.size(), QSize(360, 90));
    // A new panel's slider and label disagree, 0 against 50. Code that needs them to match has to
    // call setFuseValue first, which sets both.
    QCOMPARE(panel.findChild<QSlider *>(QStringLiteral("horizontalSlider"))->value(), 0);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("fuseValueLabel"))->text(), QStringLiteral("50"));
}

void TestFusionWidgets::setFuseValueDoesNotEmit()
{
    TransparencySlider panel;
    // Connected before the first setFuseValue, so a signal caused by setting the value from code
    // would be counted.
    QSignalSpy spy(&panel, &TransparencySlider::fuseValueChanged);
    panel.setFuseValue(30);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.findChild<QSlider *>(QStringLiteral("horizontalSlider"))->value(), 30);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("fuseValueLabel"))->text(), QStringLiteral("30"));
    // The label never shows a value the slider cannot take.
    panel.setFuseValue(140);
    // 140 is limited to 100 in the label, still without a signal.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("fuseValueLabel"))->text(), QStringLiteral("100"));
}

void TestFusionWidgets::userChangesEmitEveryValue()
{
    TransparencySlider panel;
    panel.show();
    QVERIFY(TestLimit::windowExposed(&panel));
    // Gives the steps a known start, and comes before the spy so that only the later changes are
    // recorded.
    panel.setFuseValue(50);
    QSignalSpy spy(&panel, &TransparencySlider::fuseValueChanged);
    auto *slider = panel.findChild<QSlider *>(QStringLiteral("horizontalSlider"));
    for (int i = 0; i < 3; ++i)
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QTest::keyClick(slider, Qt::Key_Left);
    // Three steps up and one key press down pass through 51, 52, 53 and 52, with one signal for
    // each change and none merged.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(0).at(0).toInt(), 51);
    QCOMPARE(spy.at(2).at(0).toInt(), 53);
    QCOMPARE(spy.at(3).at(0).toInt(), 52);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("fuseValueLabel"))->text(), QStringLiteral("52"));
}

void TestFusionWidgets::headerButtonsHide_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("ok") << "okBtn";
    QTest::newRow("cancel") << "cancelBtn";
}

void TestFusionWidgets::headerButtonsHide()
{
    QFETCH(QString, button);
    TransparencySlider panel;
    panel.show();
    QVERIFY(TestLimit::windowExposed(&panel));
    panel.setFuseValue(40);
    QSignalSpy spy(&panel, &TransparencySlider::fuseValueChanged);
    auto *btn = panel.findChild<QPushButton *>(button);
    QVERIFY(btn);
    QVERIFY(!btn->icon().isNull());
    QTest::mouseClick(btn, Qt::LeftButton);
    QVERIFY(panel.isHidden());
    // Both buttons only hide the panel: neither sends a value, and cancel does not put an earlier
    // one back, so the slider keeps 40.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.findChild<QSlider *>(QStringLiteral("horizontalSlider"))->value(), 40);
}

// Supplies main(). The moc file has to be included below it because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TestFusionWidgets)
#include "tst_fusionwidgets.moc"
