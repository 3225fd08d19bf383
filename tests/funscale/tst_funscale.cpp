/*
 * Tests a FunScale bar from outside: through its public calls, synthetic mouse events, the
 * geometry of its child widgets and the signals it sends. The Bar fixture shows a bar and records
 * both signals; a test then restores a stored state or feeds a frame range, picks a mode, drags a
 * beacon and compares pixels, labels, state and signals. Expected positions follow one linear
 * mapping from the strip's top (highest temperature) to its bottom (lowest), over the image's
 * range in modes 2 to 4 and over the model's limits in mode 5. The last two tests compare palette
 * pictures and the painted strip with the colour tables.
 */
#include "funscale.h"
#include "trywait.h"

#include "rawproc.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(QRect)

namespace {

// The bar at its form size, 124 x 480: the strip frame is (89, 30, 33, 420).
constexpr int kFrameTop = 30;
// One past the strip's last row, 30 + 420. The lower beacon's top edge has this value when the
// beacon stands at the lowest temperature.
constexpr int kFrameBottom = 450;

// A shown bar with a spy on each of two signals. The order of the members matters: scale is built
// first because both spies are made from scale.get(), and it is destroyed last, after the spies.
struct Bar
{
    std::unique_ptr<FunScale> scale;
    QSignalSpy limits;
    QSignalSpy saves;

    explicit Bar(const QSize &size = QSize(124, 480))
        : scale(new FunScale)
        , limits(scale.get(), &FunScale::changeCScaleMaxMin)
        , saves(scale.get(), &FunScale::toSaveScaleSeekOpt)
    {
        scale->resize(size);
        scale->show();
        if (!TestLimit::windowExposed(scale.get()))
            qFatal("bar not exposed");
        // Drops whatever was sent while the bar was sized and shown, so that a test can expect
        // exactly one signal after one restore or one menu choice.
        limits.clear();
    }

    // Children are found by object name. A name that no longer exists in the bar gives null here,
    // and the helpers below would then crash instead of reporting a failed comparison.
    QWidget *child(const char *name) const { return scale->findChild<QWidget *>(QLatin1String(name)); }
    QString text(const char *name) const { return scale->findChild<QLabel *>(QLatin1String(name))->text(); }
    QRect geometry(const char *name) const { return child(name)->geometry(); }
    // isHidden() tells whether the child itself was hidden, so the answer does not depend on the
    // state of the window around it, as isVisible() would.
    bool shown(const char *name) const { return !child(name)->isHidden(); }
    // The upper beacon points with the bottom of its picture, the lower one with its top. At the
    // same temperature the two therefore touch without overlapping: with both edges at 345 the
    // upper picture ends where the lower one begins.
    int upperEdge() const { const QRect r = geometry("scaleUp"); return r.y() + r.height(); }
    int lowerEdge() const { return geometry("scaleDown").y(); }

    // Puts the bar into a stored state as if a file had been opened. The signal this sends stays
    // in the limits spy, so a test that looks at later signals clears the spy afterwards. The
    // palette index is left at its default.
    void restore(KivDevType type, int mode, float max, float min, float up, float down)
    {
        FunScaleState state;
        state.scaleIndex = mode;
        state.imgMaxTemp = max;
        state.imgMinTemp = min;
        state.seekMax = up;
        state.seekMin = down;
        scale->RecordColorScale(type, &state);
    }

    // Hands the event straight to the bar and returns after it was handled, so no event loop is
    // needed. The buttons follow Qt's convention: a move has no button of its own but lists the
    // left one as held, and a release names the left button but no longer lists it as held.
    void mouse(QEvent::Type type, const QPoint &pos)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(pos), QPointF(scale->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(scale.get(), &event);
    }
    // Grabs a beacon at its centre and drags it by dy.
    void drag(const char *beacon, int dy)
    {
        // The centre is read once, before the press. Move and release are both relative to it, so
        // dy is the whole distance of the drag and not a step.
        const QPoint from = geometry(beacon).center();
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, from + QPoint(0, dy));
        mouse(QEvent::MouseButtonRelease, from + QPoint(0, dy));
    }
};

// One changeCScaleMaxMin signal unpacked. The flag of -1 belongs to no mode, so when nothing was
// sent the comparison with the expected mode fails cleanly.
struct Limits
{
    int flag = -1;
    float max = 0.0f;
    float min = 0.0f;
    bool enUp = false;
    bool enDown = false;
};

Limits lastLimits(const QSignalSpy &spy)
{
    if (spy.isEmpty())
        return Limits();
    const QList<QVariant> args = spy.last();
    return Limits{args.at(0).value<qint8>(), args.at(1).toFloat(), args.at(2).toFloat(), args.at(3).toBool(),
                  args.at(4).toBool()};
}

// Every float any signal carried is a number.
void verifyFiniteSignals(const QSignalSpy &spy, int firstFloat, int floatCount)
{
    // A failing QVERIFY2 leaves only this helper, though the test is still marked as failed. An
    // empty spy passes, so a caller that needs a signal has to check the count as well.
    for (const QList<QVariant> &args : spy) {
        for (int i = firstFloat; i < firstFloat + floatCount; ++i)
            QVERIFY2(std::isfinite(args.at(i).toFloat()), "a signal carried a non-finite temperature");
    }
}

// Widens an RGB565 table entry to eight bits per channel by shifting and leaves the low bits zero.
// 0xF800 becomes (248, 0, 0), and 0xFFFF becomes (248, 252, 248) and not full white, so pictures
// compared with this must have been made the same way.
QRgb tableColour(int pcIndex, int entry)
{
    const uint16_t c = getColormapByPcIndex(pcIndex)[entry];
    return qRgb((c >> 8) & 0xF8, (c >> 3) & 0xFC, (c << 3) & 0xFF);
}

} // namespace

class TestFunScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void restoredModeLayout_data();
    void restoredModeLayout();
    void menuSwitchPutsBeaconsOnRangeEnds_data();
    void menuSwitchPutsBeaconsOnRangeEnds();
    void manualModeMapsRangeOntoDeviceLimits();
    void dragSetsSeekValues_data();
    void dragSetsSeekValues();
    void beaconsCannotCross();
    void pressOffBeaconsDoesNothing_data();
    void pressOffBeaconsDoesNothing();
    void stateRoundTrip_data();
    void stateRoundTrip();
    void manualStateUsesFixedLayout_data();
    void manualStateUsesFixedLayout();
    void restoreRejectsUnknownModelAndMode_data();
    void restoreRejectsUnknownModelAndMode();
    void crossedStoredLimitsAreOrdered();
    void degenerateScalePutsBeaconsAtEnds_data();
    void degenerateScalePutsBeaconsAtEnds();
    void manualModeWithoutDeviceLimits();
    void nonFiniteFrameRangeIsIgnored();
    void labelsInEachUnit_data();
    void labelsInEachUnit();
    void largeValuesDropTheDecimal();
    void unitSwitchRelabelsAtOnce();
    void directRangeMovesBeacons();
    void manualModeKeepsDeviceLabels();
    void paletteStripResourcesMatchTables();
    void paletteStripShowsTableColours_data();
    void paletteStripShowsTableColours();
};

void TestFunScale::initTestCase()
{
    // QSignalSpy keeps each argument as a variant of the type the signal names, so qint8 must be
    // registered under that name before the first Bar is made.
    qRegisterMetaType<qint8>("qint8");
}

void TestFunScale::restoredModeLayout_data()
{
    // An edge of -1 belongs to a beacon that is hidden in that mode; the test skips the edge then.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("upperShown");
    QTest::addColumn<bool>("lowerShown");
    QTest::addColumn<bool>("endLabelsShown");
    QTest::addColumn<int>("upperEdge");
    QTest::addColumn<int>("lowerEdge");
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<float>("sentMax");
    QTest::addColumn<float>("sentMin");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");

    // Range 20..40 with beacons at 35 and 25 on a 400 / -40 model; the strip
    // frame spans y 30..450 (420 pixels).
    const QRect frame(89, 30, 33, 420);
    QTest::newRow("automatic: nothing but the strip") << 0 << false << false << false << -1 << -1 << frame
                                                      << 40.0f << 20.0f << false << false;
    // Modes 0 and 1 send the range's own 40 and 20 although the restored beacons stand at 35 and
    // 25, because a hidden beacon does not limit anything. In the same way mode 2 replaces only
    // the maximum and mode 3 only the minimum.
    QTest::newRow("proportional: end labels, no beacons") << 1 << false << false << true << -1 << -1 << frame
                                                          << 40.0f << 20.0f << false << false;
    // (40 - 35) / 20 * 420 = 105 below the top.
    QTest::newRow("below upper beacon") << 2 << true << false << true << 135 << -1 << frame << 35.0f << 20.0f
                                        << false << true;
    // (40 - 25) / 20 * 420 = 315 below the top.
    QTest::newRow("above lower beacon") << 3 << false << true << true << -1 << 345 << frame << 40.0f << 25.0f
                                        << true << false;
    QTest::newRow("between beacons") << 4 << true << true << true << 135 << 345 << frame << 35.0f << 25.0f
                                     << true << true;
    // On the device scale: (400 - 35) / 440 * 420 = 348.4 and
    // (400 - 25) / 440 * 420 = 357.9, truncated; the palette lies between.
    QTest::newRow("manual") << 5 << true << true << true << 378 << 387 << QRect(89, 378, 33, 9) << 35.0f
                            << 25.0f << true << true;
}

void TestFunScale::restoredModeLayout()
{
    QFETCH(int, mode);
    QFETCH(bool, upperShown);
    QFETCH(bool, lowerShown);
    QFETCH(bool, endLabelsShown);
    QFETCH(int, upperEdge);
    QFETCH(int, lowerEdge);
    QFETCH(QRect, strip);
    QFETCH(float, sentMax);
    QFETCH(float, sentMin);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);

    Bar bar;
    bar.restore(KivEmskar, mode, 40.0f, 20.0f, 35.0f, 25.0f);

    QCOMPARE(bar.geometry("colorFrame"), QRect(89, 30, 33, 420));
    QCOMPARE(bar.shown("scaleUp"), upperShown);
    QCOMPARE(bar.shown("upValueLabel"), upperShown);
    QCOMPARE(bar.shown("scaleDown"), lowerShown);
    QCOMPARE(bar.shown("downValueLabel"), lowerShown);
    QCOMPARE(bar.shown("maxLabel"), endLabelsShown);
    QCOMPARE(bar.shown("minLabel"), endLabelsShown);
    if (upperShown) {
        QCOMPARE(bar.upperEdge(), upperEdge);
        // The cover hides the part of the strip beyond the beacon. With the upper edge at 135 it
        // is 135 - 30 = 105 pixels high; below a lower edge at 345 it is 450 - 345 = 105.
        QCOMPARE(bar.geometry("upCover"), QRect(89, 30, 33, upperEdge - kFrameTop));
        QCOMPARE(bar.geometry("upValueLabel").topLeft(), bar.geometry("scaleUp").topLeft() - QPoint(50, 0));
    }
    if (lowerShown) {
        QCOMPARE(bar.lowerEdge(), lowerEdge);
        QCOMPARE(bar.geometry("downCover"), QRect(89, lowerEdge, 33, kFrameBottom - lowerEdge));
        QCOMPARE(bar.geometry("downValueLabel").topLeft(), bar.geometry("scaleDown").topLeft() - QPoint(50, 0));
    }
    QCOMPARE(bar.geometry("colorStrip"), strip);

    QCOMPARE(bar.limits.count(), 1);
    const Limits sent = lastLimits(bar.limits);
    QCOMPARE(sent.flag, mode);
    QCOMPARE(sent.max, sentMax);
    QCOMPARE(sent.min, sentMin);
    QCOMPARE(sent.enUp, enUp);
    QCOMPARE(sent.enDown, enDown);
}

// Mode 2 sends enUp false and enDown true, mode 3 the reverse, mode 4 both true, and modes 0 and 1
// both false. beaconsMove marks the modes that have a beacon to place and decides how far the test
// goes.
void TestFunScale::menuSwitchPutsBeaconsOnRangeEnds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");
    QTest::addColumn<bool>("beaconsMove");

    QTest::newRow("automatic") << 0 << false << false << false;
    QTest::newRow("proportional") << 1 << false << false << false;
    QTest::newRow("below upper") << 2 << false << true << true;
    QTest::newRow("above lower") << 3 << true << false << true;
    QTest::newRow("between") << 4 << true << true << true;
}

void TestFunScale::menuSwitchPutsBeaconsOnRangeEnds()
{
    QFETCH(int, mode);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);
    QFETCH(bool, beaconsMove);

    Bar bar;
    // The range has to be known before the mode is chosen, since the switch places the beacons on
    // the ends of the range the bar has at that moment.
    bar.scale->displayColorMaxMin(40.0f, 20.0f);
    bar.scale->ScaleMenuSignal(mode);

    QCOMPARE(bar.limits.count(), 1);
    const Limits sent = lastLimits(bar.limits);
    QCOMPARE(sent.flag, mode);
    QCOMPARE(sent.max, 40.0f);
    QCOMPARE(sent.min, 20.0f);
    QCOMPARE(sent.enUp, enUp);
    QCOMPARE(sent.enDown, enDown);
    QCOMPARE(bar.scale->getmFunScaleState()->scaleIndex, mode);

    float up = -1, down = -1, max = -1, min = -1;
    if (!beaconsMove) {
        // Without beacons manualGetOpt() returns false and leaves its outputs alone, which the -1
        // put into up beforehand makes visible.
        QCOMPARE(bar.scale->manualGetOpt(up, down, max, min), false);
        QCOMPARE(up, -1.0f);
        return;
    }
    // The beacons stand on the range ends, so nothing was chosen yet.
    QCOMPARE(bar.scale->manualGetOpt(up, down, max, min), false);
    // For a mode with beacons the range is handed out even though the call returned false, so the
    // return value tells only whether a beacon was moved off its end.
    QCOMPARE(max, 40.0f);
    QCOMPARE(min, 20.0f);
    // Mode 2 shows only the upper beacon, mode 3 only the lower one and mode 4 both, so each is
    // checked only where it is visible.
    if (bar.shown("scaleUp")) {
        QCOMPARE(up, 40.0f);
        QCOMPARE(bar.upperEdge(), kFrameTop);
    }
    if (bar.shown("scaleDown")) {
        QCOMPARE(down, 20.0f);
        QCOMPARE(bar.lowerEdge(), kFrameBottom);
    }

    // Selecting the same mode again changes nothing and sends nothing.
    bar.scale->ScaleMenuSignal(mode);
    QCOMPARE(bar.limits.count(), 1);

    // One beacon moved off its end: now a choice was made.
    bar.drag(bar.shown("scaleUp") ? "scaleUp" : "scaleDown", bar.shown("scaleUp") ? 42 : -42);
    // 42 pixels are 2 degrees on this bar (420 pixels for 20 degrees), so the upper beacon now
    // stands at 38, or the lower one at 22.
    QCOMPARE(bar.scale->manualGetOpt(up, down, max, min), true);
}

void TestFunScale::manualModeMapsRangeOntoDeviceLimits()
{
    Bar bar;
    // Restoring first, in mode 0, gives the bar the model's limits of 400 and -40. A bar that
    // never restored a file has 0 and 0, and the manual mode would have no scale to place the
    // range on.
    bar.restore(KivEmskar, 0, 40.0f, 20.0f, 40.0f, 20.0f);
    bar.limits.clear();
    bar.scale->ScaleMenuSignal(5);

    // 420 pixels for 440 degrees: 40 sits 76.4 pixels and 20 sits 57.3
    // pixels above the -40 at the strip's bottom.
    QCOMPARE(bar.upperEdge(), 373);
    // Counted from the top and truncated: (400 - 40) / 440 * 420 = 343.6 gives 30 + 343 = 373, and
    // (400 - 20) / 440 * 420 = 362.7 gives 30 + 362 = 392. The strip between them is 19 pixels
    // high.
    QCOMPARE(bar.lowerEdge(), 392);
    QCOMPARE(bar.geometry("colorStrip"), QRect(89, 373, 33, 19));
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("400.0"));
    QCOMPARE(bar.text("minLabel"), QStringLiteral("-40.0"));
    QCOMPARE(bar.text("upValueLabel"), QStringLiteral("40.0"));
    QCOMPARE(bar.text("downValueLabel"), QStringLiteral("20.0"));
    // The signal carries the temperatures of the beacons, not the 400 and -40 on the end labels.
    const Limits sent = lastLimits(bar.limits);
    QCOMPARE(sent.flag, 5);
    QCOMPARE(sent.max, 40.0f);
    QCOMPARE(sent.min, 20.0f);

    // Leaving the manual mode brings the range back to the end labels.
    bar.scale->ScaleMenuSignal(4);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("40.0"));
    QCOMPARE(bar.text("minLabel"), QStringLiteral("20.0"));
}

void TestFunScale::dragSetsSeekValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("beacon");
    QTest::addColumn<int>("dy");
    QTest::addColumn<float>("expectedUp");
    QTest::addColumn<float>("expectedDown");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");

    // Range 20..40 over 420 pixels: 21 pixels per degree.
    QTest::newRow("upper alone halfway") << 2 << "scaleUp" << 210 << 30.0f << 20.0f << 2 << false << true;
    // 105 pixels are 5 degrees up from 20. The beacon that is not dragged keeps its value in every
    // row.
    QTest::newRow("lower alone a quarter up") << 3 << "scaleDown" << -105 << 40.0f << 25.0f << 3 << true << false;
    QTest::newRow("upper between") << 4 << "scaleUp" << 42 << 38.0f << 20.0f << 4 << true << true;
    QTest::newRow("lower between") << 4 << "scaleDown" << -84 << 40.0f << 24.0f << 4 << true << true;
    // Manual: 40 stands 77 pixels above the strip's bottom (-40); 210 more
    // make 287 pixels of 440 / 420 degrees.
    QTest::newRow("manual upper") << 5 << "scaleUp" << -210 << (-40.0f + 440.0f / 420.0f * 287.0f) << 20.0f
                                  << 5 << true << true;
}

// Checks that a drag sets the moved beacon's temperature from the pixel it ends on, not by adding
// degrees to the old value. The manual row tells the two apart: 287 pixels above -40 make about
// 260.7, while 40 plus 210 pixels' worth would be 260. The other beacon keeps its exact value
// although its own pixel was truncated.
void TestFunScale::dragSetsSeekValues()
{
    QFETCH(int, mode);
    QFETCH(QString, beacon);
    QFETCH(int, dy);
    QFETCH(float, expectedUp);
    QFETCH(float, expectedDown);
    QFETCH(int, flag);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);

    Bar bar;
    bar.restore(KivEmskar, 0, 40.0f, 20.0f, 40.0f, 20.0f);
    bar.scale->ScaleMenuSignal(mode);
    // Both the restore and the menu switch may have sent signals, so the spies are emptied only
    // now, right before the drag.
    bar.limits.clear();
    bar.saves.clear();

    bar.drag(qPrintable(beacon), dy);

    // The undo step carries the values before the move.
    QCOMPARE(bar.saves.count(), 1);
    QCOMPARE(bar.saves.at(0).at(1).toFloat(), 40.0f);
    QCOMPARE(bar.saves.at(0).at(2).toFloat(), 20.0f);

    const FunScaleState *state = bar.scale->getmFunScaleState();
    // QCOMPARE compares floats with a small relative tolerance, so the rounding in the manual
    // row's 440 / 420 * 287 does no harm.
    QCOMPARE(state->seekMax, expectedUp);
    QCOMPARE(state->seekMin, expectedDown);
    const Limits sent = lastLimits(bar.limits);
    QCOMPARE(sent.flag, flag);
    QCOMPARE(sent.max, expectedUp);
    QCOMPARE(sent.min, expectedDown);
    QCOMPARE(sent.enUp, enUp);
    QCOMPARE(sent.enDown, enDown);
    const char *label = beacon == QLatin1String("scaleUp") ? "upValueLabel" : "downValueLabel";
    const float shownValue = beacon == QLatin1String("scaleUp") ? expectedUp : expectedDown;
    QCOMPARE(bar.text(label), QString::number(double(shownValue), 'f', 1));
    // In the manual mode the palette itself lies between the beacons, so the strip has to follow
    // the dragged edge; in the other modes it stays as large as its frame.
    if (mode == 5) {
        QCOMPARE(bar.geometry("colorStrip").y(), bar.upperEdge());
        QCOMPARE(bar.geometry("colorStrip").height(), bar.lowerEdge() - bar.upperEdge());
    }
}

void TestFunScale::beaconsCannotCross()
{
    Bar bar;
    bar.restore(KivEmskar, 4, 40.0f, 20.0f, 35.0f, 25.0f);

    // Upper dragged far down stops on the lower beacon: the two touch and
    // carry the same temperature.
    bar.drag("scaleUp", 1000);
    // The lower beacon was restored at 25, so both edges now lie at 345. Each drag below starts
    // from where the one before left the beacons, so the order of the steps matters.
    QCOMPARE(bar.upperEdge(), bar.lowerEdge());
    FunScaleState *state = bar.scale->getmFunScaleState();
    QCOMPARE(state->seekMax, state->seekMin);

    // And far up it stops at the strip's top.
    bar.drag("scaleUp", -1000);
    QCOMPARE(bar.upperEdge(), kFrameTop);
    QCOMPARE(bar.scale->getmFunScaleState()->seekMax, 40.0f);

    // Lower dragged up stops on the upper beacon; down, at the strip's bottom.
    bar.drag("scaleDown", -1000);
    // The upper beacon is at the strip's top after the last drag, so this is where the lower one
    // is stopped, with the same 40 degrees.
    QCOMPARE(bar.lowerEdge(), kFrameTop);
    QCOMPARE(bar.scale->getmFunScaleState()->seekMin, 40.0f);
    bar.drag("scaleDown", 1000);
    QCOMPARE(bar.lowerEdge(), kFrameBottom);
    QCOMPARE(bar.scale->getmFunScaleState()->seekMin, 20.0f);
}

void TestFunScale::pressOffBeaconsDoesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("press");

    // With a picture 24 pixels high, a beacon at the top fills rows 6 to 29 and one at the bottom
    // rows 450 to 473. The presses at 18 and 460 therefore fall on the rows where a beacon would
    // be if the mode showed it.
    QTest::newRow("automatic, on the upper end") << 0 << QPoint(70, 18);
    QTest::newRow("proportional, on the lower end") << 1 << QPoint(70, 460);
    // Here both beacons are shown, but the point lies on the strip, halfway between them.
    QTest::newRow("between, beside the strip") << 4 << QPoint(110, 240);
    // The hidden upper beacon of mode 3 waits at the top and is not grabbed.
    QTest::newRow("above lower, hidden upper") << 3 << QPoint(70, 18);
}

void TestFunScale::pressOffBeaconsDoesNothing()
{
    QFETCH(int, mode);
    QFETCH(QPoint, press);

    Bar bar;
    // The beacons are restored on the range ends, so that the hidden ones wait exactly where the
    // presses land.
    bar.restore(KivEmskar, mode, 40.0f, 20.0f, 40.0f, 20.0f);
    bar.limits.clear();
    const QRect upper = bar.geometry("scaleUp");
    const QRect lower = bar.geometry("scaleDown");

    bar.mouse(QEvent::MouseButtonPress, press);
    // A move of 100 pixels would carry a grabbed beacon well away from its place, so unchanged
    // rectangles show that none was grabbed.
    bar.mouse(QEvent::MouseMove, press + QPoint(0, 100));
    bar.mouse(QEvent::MouseButtonRelease, press + QPoint(0, 100));

    QCOMPARE(bar.saves.count(), 0);
    QCOMPARE(bar.limits.count(), 0);
    QCOMPARE(bar.geometry("scaleUp"), upper);
    QCOMPARE(bar.geometry("scaleDown"), lower);
}

void TestFunScale::stateRoundTrip_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    // Every mode is run on two models, twelve rows in all, because in mode 5 the places of the
    // beacons depend on the model's limits.
    for (int mode = 0; mode <= 5; ++mode) {
        QTest::addRow("mode %d, 400/-40 model", mode) << mode << int(KivEmskar);
        QTest::addRow("mode %d, 650/-30 model", mode) << mode << int(KivHarnok);
    }
}

void TestFunScale::stateRoundTrip()
{
    QFETCH(int, mode);
    QFETCH(int, type);

    Bar first;
    first.restore(KivDevType(type), mode, 42.5f, 18.0f, 37.0f, 22.0f);
    first.scale->displayColorScale(5);
    // The drag leaves the beacon at a temperature worked out from a pixel and not at a round
    // restored one. Mode 3 has only the lower beacon to move; it goes up and the upper one down,
    // so both stay inside the range.
    if (mode >= 2)
        first.drag(mode == 3 ? "scaleDown" : "scaleUp", mode == 3 ? -30 : 30);
    // getmFunScaleState() gives a pointer to the bar's own state, so the values are copied here to
    // have something fixed to compare with.
    const FunScaleState saved = *first.scale->getmFunScaleState();
    QCOMPARE(saved.scaleIndex, mode);
    QCOMPARE(saved.colorIndex, 5);
    QCOMPARE(saved.imgMaxTemp, 42.5f);
    QCOMPARE(saved.imgMinTemp, 18.0f);

    // The second bar is given a copy of its own, so the comparisons below hold against the saved
    // values even if the bar writes to the state it is handed.
    FunScaleState stored = saved;
    Bar second;
    second.scale->RecordColorScale(KivDevType(type), &stored);
    // The palette is set by its own call, so a caller that restores a state has to pass on
    // colorIndex as well.
    second.scale->displayColorScale(stored.colorIndex);
    const FunScaleState back = *second.scale->getmFunScaleState();
    QCOMPARE(back.colorIndex, saved.colorIndex);
    QCOMPARE(back.scaleIndex, saved.scaleIndex);
    QCOMPARE(back.seekMax, saved.seekMax);
    QCOMPARE(back.seekMin, saved.seekMin);
    QCOMPARE(back.imgMaxTemp, saved.imgMaxTemp);
    QCOMPARE(back.imgMinTemp, saved.imgMinTemp);
    // Placing truncates. A temperature worked out from pixel 343 may come back as 342.99 through
    // rounding and land on 342, and since the heights are differences of such edges, they may be
    // one off too.
    if (mode >= 2) {
        // Beacons, labels, covers and strip come back where they were, up to
        // the pixel lost when a temperature is placed again.
        for (int i = 0; i < 7; ++i) {
            QVERIFY2(qAbs(back.widgetRects[i].y() - saved.widgetRects[i].y()) <= 1,
                     qPrintable(QStringLiteral("rectangle %1: %2 against %3").arg(i)
                                    .arg(back.widgetRects[i].y()).arg(saved.widgetRects[i].y())));
            QVERIFY(qAbs(back.widgetRects[i].height() - saved.widgetRects[i].height()) <= 1);
        }
    }
}

// a and b are the heights of the upper and lower cover in the saved layout, whose strip is 360
// pixels high. Here the scale is the image's range and not the model's limits: for 360..0 with
// beacons at 300 and 60, a = (360 - 300) / 360 * 360 = 60, and b is 60 as well.
void TestFunScale::manualStateUsesFixedLayout_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("up");
    QTest::addColumn<float>("down");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");

    QTest::newRow("beacons on the range ends") << 40.0f << 20.0f << 40.0f << 20.0f << 0 << 0;
    QTest::newRow("a sixth in from each end") << 360.0f << 0.0f << 300.0f << 60.0f << 60 << 60;
    // A range of zero degrees would divide by zero; the beacons count as standing on the ends, so
    // both covers are empty.
    QTest::newRow("uniform range") << 30.0f << 30.0f << 30.0f << 30.0f << 0 << 0;
    // Beacons beyond the range are held at its ends.
    QTest::newRow("beacons beyond the range") << 40.0f << 20.0f << 100.0f << -10.0f << 0 << 0;
}

void TestFunScale::manualStateUsesFixedLayout()
{
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(float, up);
    QFETCH(float, down);
    QFETCH(int, a);
    QFETCH(int, b);

    // The saved layout does not depend on the bar's size.
    for (const QSize &size : {QSize(124, 480), QSize(124, 700)}) {
        // On screen the two strips are 420 and 640 pixels high, yet the saved rectangles have to
        // be the same.
        Bar bar(size);
        bar.restore(KivEmskar, 5, max, min, up, down);
        const FunScaleState *state = bar.scale->getmFunScaleState();
        // The saved strip runs from y 65 to 425. The upper beacon, 24 pixels high, ends at 65 + a,
        // hence a + 41; the lower one starts at 425 - b.
        QCOMPARE(state->widgetRects[0], QRect(555, a + 41, 35, 24));
        QCOMPARE(state->widgetRects[1], QRect(501, a + 41, 54, 24));
        QCOMPARE(state->widgetRects[2], QRect(600, 65, 16, a));
        QCOMPARE(state->widgetRects[3], QRect(555, 425 - b, 35, 24));
        QCOMPARE(state->widgetRects[4], QRect(501, 425 - b, 54, 24));
        QCOMPARE(state->widgetRects[5], QRect(600, 425 - b, 16, b));
        // The palette fills what the covers leave: with a = b = 60 it starts at 125 and is 240
        // high, ending at 365, where the lower beacon begins.
        QCOMPARE(state->widgetRects[6], QRect(600, 65 + a, 16, 360 - a - b));
    }
}

void TestFunScale::restoreRejectsUnknownModelAndMode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<int>("restoredMode");

    // A restoredMode of -1 stands for a model the bar does not take, where the whole stored state
    // must be ignored.
    QTest::newRow("unknown model keeps everything") << int(KivPellam) << 4 << -1;
    QTest::newRow("unrecognised model keeps everything") << int(KivUnknown) << 4 << -1;
    // The mode to fall back on depends on the model: 1 on this one, 0 on the others tried here.
    // Valid modes run from 0 to 5.
    QTest::newRow("mode 7 on the 650 model") << int(KivHarnok) << 7 << 1;
    QTest::newRow("negative mode on the 650 model") << int(KivHarnok) << -3 << 1;
    QTest::newRow("mode 6 on another model") << int(KivBelvo) << 6 << 0;
    QTest::newRow("negative mode on another model") << int(KivEmskar) << -1 << 0;
}

void TestFunScale::restoreRejectsUnknownModelAndMode()
{
    QFETCH(int, type);
    QFETCH(int, storedMode);
    QFETCH(int, restoredMode);

    Bar bar;
    bar.restore(KivDevType(type), storedMode, 90.0f, 10.0f, 80.0f, 20.0f);
    const FunScaleState *state = bar.scale->getmFunScaleState();
    if (restoredMode < 0) {
        // Nothing is announced, and the values below are those of a new bar. The stored 90, 10, 80
        // and 20 differ from all of them, so a partly taken state would show.
        QCOMPARE(bar.limits.count(), 0);
        QCOMPARE(state->scaleIndex, 0);
        QCOMPARE(state->imgMaxTemp, 50.0f);
        QCOMPARE(state->imgMinTemp, 0.0f);
        QCOMPARE(state->seekMax, 50.0f);
        QCOMPARE(state->seekMin, 0.0f);
        return;
    }
    QCOMPARE(state->scaleIndex, restoredMode);
    // Only the mode is replaced. The temperatures stored beside an invalid mode are still taken
    // over, and the signal carries the replaced mode.
    QCOMPARE(state->imgMaxTemp, 90.0f);
    QCOMPARE(lastLimits(bar.limits).flag, restoredMode);
}

void TestFunScale::crossedStoredLimitsAreOrdered()
{
    // A file with the beacons the wrong way round (the bar itself never lets
    // them cross): they are put in order, so no cover or strip is negative.
    Bar bar;
    bar.restore(KivEmskar, 5, 40.0f, 20.0f, 10.0f, 30.0f);
    const FunScaleState *state = bar.scale->getmFunScaleState();
    // The two values are exchanged, not pulled into the image's range: 10 stays 10 although the
    // range ends at 20. The manual scale reaches down to -40 and has room for it.
    QCOMPARE(state->seekMax, 30.0f);
    QCOMPARE(state->seekMin, 10.0f);
    QVERIFY(bar.upperEdge() <= bar.lowerEdge());
    QVERIFY(bar.geometry("colorStrip").height() >= 0);
    const Limits sent = lastLimits(bar.limits);
    QCOMPARE(sent.max, 30.0f);
    QCOMPARE(sent.min, 10.0f);

    // A range stored upside down is turned too.
    bar.restore(KivEmskar, 4, 20.0f, 40.0f, 35.0f, 25.0f);
    QCOMPARE(bar.scale->getmFunScaleState()->imgMaxTemp, 40.0f);
    QCOMPARE(bar.scale->getmFunScaleState()->imgMinTemp, 20.0f);
}

void TestFunScale::degenerateScalePutsBeaconsAtEnds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");

    // Each mode with a beacon meets a scale that cannot be divided by: a range of zero degrees, a
    // strip of zero pixels (60 - 60), and a bar too low even for its labels.
    for (int mode = 2; mode <= 5; ++mode) {
        QTest::addRow("uniform frame, mode %d", mode) << mode << 480 << 30.0f << 30.0f;
        QTest::addRow("zero strip height, mode %d", mode) << mode << 60 << 40.0f << 20.0f;
        QTest::addRow("bar lower than its labels, mode %d", mode) << mode << 20 << 40.0f << 20.0f;
    }
}

void TestFunScale::degenerateScalePutsBeaconsAtEnds()
{
    QFETCH(int, mode);
    QFETCH(int, height);
    QFETCH(float, max);
    QFETCH(float, min);

    Bar bar(QSize(124, height));
    const QRect frame = bar.geometry("colorFrame");
    // The labels and margins take 60 pixels. A bar of 20 would leave -40 for the strip, which has
    // to become 0.
    QCOMPARE(frame.height(), qMax(0, height - 60));

    bar.scale->displayColorMaxMin(max, min);
    bar.scale->ScaleMenuSignal(mode);
    // A new layout places what cannot be placed at the ends.
    bar.scale->resize(124, height + 1);
    bar.scale->resize(124, height);
    // The frame is read again because the bar was laid out anew. With a strip of zero height its
    // top and bottom are the same row, so both beacons are expected on one line.
    const QRect laid = bar.geometry("colorFrame");
    if (bar.shown("scaleUp"))
        QCOMPARE(bar.upperEdge(), laid.y());
    if (bar.shown("scaleDown"))
        QCOMPARE(bar.lowerEdge(), laid.y() + laid.height());
    // Drags both ways and a direct range stay finite too.
    if (bar.shown("scaleUp")) {
        // First into the strip, then far past its top, so that the way from pixel to temperature
        // is also taken where it has no pixels or no degrees to work with.
        bar.drag("scaleUp", 5);
        bar.drag("scaleUp", -50);
    }
    if (bar.shown("scaleDown")) {
        bar.drag("scaleDown", -5);
        bar.drag("scaleDown", 50);
    }
    bar.scale->upDataColorScale(max, min);

    const FunScaleState *state = bar.scale->getmFunScaleState();
    // A division by a zero range or a zero height would leave infinity or NaN here, and from here
    // it would get into saved states and signals.
    QVERIFY(std::isfinite(state->seekMax) && std::isfinite(state->seekMin));
    for (const QRect &r : state->widgetRects)
        QVERIFY2(r.height() >= 0, "negative height");
    // Without this the two checks below could pass on empty spies. The limits signal has its two
    // floats from argument 1 on, the save signal four.
    QVERIFY(bar.limits.count() > 0);
    verifyFiniteSignals(bar.limits, 1, 2);
    verifyFiniteSignals(bar.saves, 1, 4);
    // The labels are read whether shown or hidden, since a hidden one may appear with the next
    // mode.
    for (const char *label : {"maxLabel", "minLabel", "upValueLabel", "downValueLabel"})
        QVERIFY2(!bar.text(label).contains(QLatin1String("nan"), Qt::CaseInsensitive), label);
}

void TestFunScale::manualModeWithoutDeviceLimits()
{
    // A new bar has no device limits (0, 0) until a file is restored.
    Bar bar;
    bar.scale->ScaleMenuSignal(5);
    // A scale from 0 to 0 has no place for any temperature, so the beacons go to the strip's ends.
    QCOMPARE(bar.upperEdge(), kFrameTop);
    QCOMPARE(bar.lowerEdge(), kFrameBottom);
    bar.drag("scaleUp", 100);
    bar.drag("scaleDown", -100);
    verifyFiniteSignals(bar.limits, 1, 2);
    const FunScaleState *state = bar.scale->getmFunScaleState();
    // With both limits at 0 every pixel stands for 0 degrees, so a drag to anywhere gives 0 and
    // not NaN.
    QCOMPARE(state->seekMax, 0.0f);
    QCOMPARE(state->seekMin, 0.0f);
}

void TestFunScale::nonFiniteFrameRangeIsIgnored()
{
    Bar bar;
    bar.restore(KivEmskar, 4, 40.0f, 20.0f, 35.0f, 25.0f);
    // The range restored above has to survive, in the state as well as on the labels.
    bar.scale->displayColorMaxMin(std::nanf(""), std::nanf(""));
    QCOMPARE(bar.scale->getmFunScaleState()->imgMaxTemp, 40.0f);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("40.0"));
    // One infinite end is enough for the pair to be refused, although the other end is an ordinary
    // number.
    bar.scale->upDataColorScale(INFINITY, 0.0f);
    QCOMPARE(bar.scale->getmFunScaleState()->imgMaxTemp, 40.0f);

    FunScaleState stored;
    stored.scaleIndex = 4;
    stored.imgMaxTemp = std::nanf("");
    stored.imgMinTemp = 10.0f;
    stored.seekMax = std::nanf("");
    stored.seekMin = 12.0f;
    bar.scale->RecordColorScale(KivEmskar, &stored);
    const FunScaleState *state = bar.scale->getmFunScaleState();
    QCOMPARE(state->imgMaxTemp, 40.0f);
    // The beacon falls back on the top of the range that is in force, 40, and not on the 35 it had
    // before. A stored maximum that is not a number leaves the old 40 in place.
    QCOMPARE(state->seekMax, 40.0f);
    verifyFiniteSignals(bar.limits, 1, 2);
}

void TestFunScale::labelsInEachUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("texts"); // top, bottom, upper value, lower value
    QTest::addColumn<QString>("dragged");   // the upper value after moving to 34

    QTest::newRow("celsius") << 0 << QStringList{"40.0", "20.0", "35.0", "25.0"} << "34.0";
    QTest::newRow("fahrenheit") << 1 << QStringList{"104.0", "68.0", "95.0", "77.0"} << "93.2";
    // 40 degrees are 313.15 kelvin. The nearest float lies slightly below that, so one decimal
    // gives 313.1 and not 313.2; the other kelvin texts come about in the same way.
    QTest::newRow("kelvin") << 2 << QStringList{"313.1", "293.1", "308.1", "298.1"} << "307.1";
}

void TestFunScale::labelsInEachUnit()
{
    QFETCH(int, unit);
    QFETCH(QStringList, texts);
    QFETCH(QString, dragged);

    Bar bar;
    bar.restore(KivEmskar, 4, 40.0f, 20.0f, 35.0f, 25.0f);
    // The third argument chooses the unit of the labels, 0 to 2 in the order of the rows. The
    // temperatures passed in are Celsius in each case.
    bar.scale->displayColorMaxMin(40.0f, 20.0f, qint8(unit));
    QCOMPARE(bar.text("maxLabel"), texts.at(0));
    QCOMPARE(bar.text("minLabel"), texts.at(1));
    QCOMPARE(bar.text("upValueLabel"), texts.at(2));
    QCOMPARE(bar.text("downValueLabel"), texts.at(3));

    // A dragged beacon's value follows the unit as well; signals stay Celsius.
    // 21 pixels are one degree: 35 becomes 34.
    bar.drag("scaleUp", 21);
    QCOMPARE(lastLimits(bar.limits).max, 34.0f);
    QCOMPARE(bar.text("upValueLabel"), dragged);

    // So does a directly set range.
    bar.scale->upDataColorScale(40.0f, 20.0f);
    // This call has no unit argument, so the text shows that the bar remembers the unit it was
    // last given.
    QCOMPARE(bar.text("maxLabel"), texts.at(0));
}

void TestFunScale::largeValuesDropTheDecimal()
{
    Bar bar;
    bar.restore(KivHarnok, 4, 40.0f, 20.0f, 35.0f, 25.0f);
    // Top label: 1000 and more without decimal; bottom label keeps it.
    bar.scale->displayColorMaxMin(1500.0f, 1200.0f);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("1500"));
    // The same size of number is written differently at the two ends: 1500 at the top, 1200.0 at
    // the bottom.
    QCOMPARE(bar.text("minLabel"), QStringLiteral("1200.0"));
    // 600 degrees is 1112 in Fahrenheit.
    bar.scale->displayColorMaxMin(600.0f, 20.0f, 1);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("1112"));
    bar.scale->displayColorMaxMin(537.0f, 20.0f, 1);
    // 537 * 1.8 + 32 = 998.6 stays below 1000 and keeps its decimal, while 600 gives 1112 and
    // loses it. The limit applies to the number shown, not to the Celsius value behind it.
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("998.6"));
}

void TestFunScale::unitSwitchRelabelsAtOnce()
{
    Bar bar;
    bar.restore(KivEmskar, 4, 40.0f, 20.0f, 35.0f, 25.0f);
    // Labels are made again from the Celsius values the bar holds: 40 becomes 104.0 and the lower
    // beacon's 25 becomes 77.0.
    bar.scale->setUn(TEMP_UNIT_F);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("104.0"));
    QCOMPARE(bar.text("downValueLabel"), QStringLiteral("77.0"));
    // Switching back gives exactly the first text, as it does not pass through the rounded
    // Fahrenheit one.
    bar.scale->setUn(TEMP_UNIT_C);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("40.0"));
    // Nothing moved and nothing was sent.
    QCOMPARE(bar.limits.count(), 1);
}

void TestFunScale::directRangeMovesBeacons()
{
    Bar bar;
    bar.restore(KivEmskar, 4, 40.0f, 20.0f, 35.0f, 25.0f);
    bar.limits.clear();

    // The beacons keep their temperatures on the new range 0..70: 35 half way.
    bar.scale->upDataColorScale(70.0f, 0.0f);
    // (70 - 35) / 70 * 420 = 210 pixels below the top at 30. The lower beacon at 25 stands 25 / 70
    // * 420 = 150 pixels above the bottom at 450.
    QCOMPARE(bar.upperEdge(), 240);
    QCOMPARE(bar.lowerEdge(), 450 - 150);
    QCOMPARE(bar.geometry("upCover").height(), 210);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("70.0"));
    // Unlike a menu choice or a drag, a range set directly is not announced.
    QCOMPARE(bar.limits.count(), 0);

    // A range below both beacons puts them at the top; above both, at the bottom.
    bar.scale->upDataColorScale(22.0f, 21.0f);
    // 35 and 25 both lie above 22, the new top, so each edge is held at the strip's end and does
    // not leave it.
    QCOMPARE(bar.upperEdge(), kFrameTop);
    QCOMPARE(bar.lowerEdge(), kFrameTop);
    bar.scale->upDataColorScale(90.0f, 80.0f);
    QCOMPARE(bar.upperEdge(), kFrameBottom);
    QCOMPARE(bar.lowerEdge(), kFrameBottom);

    // Ignored in the manual mode.
    bar.restore(KivEmskar, 5, 40.0f, 20.0f, 35.0f, 25.0f);
    bar.scale->upDataColorScale(90.0f, 80.0f);
    // 40 is the range restored one step earlier; the 90 must not get into the state.
    QCOMPARE(bar.scale->getmFunScaleState()->imgMaxTemp, 40.0f);
}

void TestFunScale::manualModeKeepsDeviceLabels()
{
    Bar bar;
    bar.restore(KivHarnok, 5, 40.0f, 20.0f, 35.0f, 25.0f);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("650.0"));
    QCOMPARE(bar.text("minLabel"), QStringLiteral("-30.0"));
    bar.scale->displayColorMaxMin(80.0f, 10.0f);
    QCOMPARE(bar.text("maxLabel"), QStringLiteral("650.0"));
    QCOMPARE(bar.text("minLabel"), QStringLiteral("-30.0"));
    // The end labels keep showing the model's limits, but the new range is still stored, so the
    // state does not go stale while the manual mode is on.
    QCOMPARE(bar.scale->getmFunScaleState()->imgMaxTemp, 80.0f);
}

void TestFunScale::paletteStripResourcesMatchTables()
{
    // Pairs each strip picture with the table it must show. Index 1 occurs twice because there are
    // two red hot pictures, and both have to match the same table.
    const struct
    {
        const char *file;
        int pcIndex;
    } strips[] = {{"colormap_whitehot.png", 0}, {"colormap_redhot.png", 1}, {"colormap_redhot_2.png", 1},
                  {"colormap_Iron.png", 2},     {"colormap_blackhot.png", 3}, {"colormap_RainBowHC.png", 4},
                  {"colormap_Lava.png", 5},     {"colormap_RainBow.png", 6}};
    for (const auto &strip : strips) {
        const QImage image(QStringLiteral(":/funscale/") + QLatin1String(strip.file));
        QVERIFY2(!image.isNull(), strip.file);
        QCOMPARE(image.height(), 256);
        // The picture runs from hot to cold: row 0 is entry 255 and row 255 is entry 0. The
        // comparison is exact, read in the middle column.
        for (int y = 0; y < 256; ++y)
            QCOMPARE(image.pixel(image.width() / 2, y), tableColour(strip.pcIndex, 255 - y));
    }
    // 35 x 24 is also the size of the beacon rectangles in the saved layout, so a picture of
    // another size would no longer fit them.
    for (const char *beacon : {"beaconUp1.png", "beaconUp2.png", "beaconDown1.png", "beaconDown2.png"})
        QCOMPARE(QImage(QStringLiteral(":/funscale/") + QLatin1String(beacon)).size(), QSize(35, 24));
}

void TestFunScale::paletteStripShowsTableColours_data()
{
    QTest::addColumn<int>("pcIndex");
    QTest::addColumn<int>("type");
    QTest::addRow("white hot") << 0 << int(KivEmskar);
    QTest::addRow("red hot") << 1 << int(KivEmskar);
    // The palette is the same as in the row above, but on another model. The expected colours come
    // from the index alone, so they must not change with the model.
    QTest::addRow("red hot, second strip") << 1 << int(KivBrenmo);
    QTest::addRow("iron") << 2 << int(KivEmskar);
    QTest::addRow("black hot") << 3 << int(KivEmskar);
    QTest::addRow("rainbow high contrast") << 4 << int(KivEmskar);
    QTest::addRow("lava") << 5 << int(KivEmskar);
    QTest::addRow("rainbow") << 6 << int(KivEmskar);
}

void TestFunScale::paletteStripShowsTableColours()
{
    QFETCH(int, pcIndex);
    QFETCH(int, type);

    // A 316-pixel bar has a 256-pixel strip: one row per palette entry,
    // the hottest at the top.
    Bar bar(QSize(124, 316));
    // Mode 1 shows no beacons, so the whole strip keeps its frame's height of 316 - 60 = 256
    // pixels and no part of it is cut off.
    bar.restore(KivDevType(type), 1, 40.0f, 20.0f, 40.0f, 20.0f);
    bar.scale->displayColorScale(pcIndex);
    QCOMPARE(bar.scale->getmFunScaleState()->colorIndex, pcIndex);
    QCOMPARE(bar.geometry("colorStrip").height(), 256);

    // The 32-pixel picture is stretched to the 33-pixel strip, which may
    // round a channel by one; distinct RGB565 colours differ by at least 4
    // in some channel, so each row still matches exactly one table entry.
    const QImage shown = bar.child("colorStrip")->grab().toImage();
    QCOMPARE(shown.height(), 256);
    for (int y = 0; y < 256; ++y) {
        // Column 16 is the middle of the 33 pixels, away from the edges of the stretched picture.
        const QRgb got = shown.pixel(16, y);
        const QRgb want = tableColour(pcIndex, 255 - y);
        // The largest difference of the three channels decides, so a single channel that is off by
        // 2 makes the row fail.
        const int off = qMax(qAbs(qRed(got) - qRed(want)),
                             qMax(qAbs(qGreen(got) - qGreen(want)), qAbs(qBlue(got) - qBlue(want))));
        QVERIFY2(off <= 1, qPrintable(QStringLiteral("row %1: %2 against table %3")
                                          .arg(y).arg(got, 8, 16).arg(want, 8, 16)));
    }
}

QTEST_MAIN(TestFunScale)
#include "tst_funscale.moc"
