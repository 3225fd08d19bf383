#include "live/liveresources.h"
#include "live/rtfunscale.h"
#include "live/usb/rtstate.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// A bar whose mouse clock the test sets, so that the spacing of handled
// moves is exact.
class ClockedScale : public RtFunScale
{
public:
    qint64 now = 1000;

protected:
    qint64 mouseClockMs() const override { return now; }
};

struct Emission
{
    int flag;
    float max;
    float min;
    bool enUp;
    bool enDown;
};

QVector<Emission> emissions(const QSignalSpy &spy)
{
    QVector<Emission> out;
    for (const QList<QVariant> &args : spy) {
        out.append({args.at(0).toInt(), args.at(1).toFloat(), args.at(2).toFloat(), args.at(3).toBool(),
                    args.at(4).toBool()});
    }
    return out;
}

QString emissionText(const QVector<Emission> &list)
{
    QStringList parts;
    for (const Emission &e : list) {
        parts << QStringLiteral("(%1,%2,%3,%4,%5)")
                     .arg(e.flag)
                     .arg(double(e.max))
                     .arg(double(e.min))
                     .arg(e.enUp ? "up" : "-")
                     .arg(e.enDown ? "down" : "-");
    }
    return parts.join(QLatin1Char(' '));
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

RtState::ColorScaleState state(int mode, int palette, float fmax, float fmin, float upper, float lower)
{
    RtState::ColorScaleState css;
    css.scaleIndex = mode;
    css.colorIndex = palette;
    css.frameMax = fmax;
    css.frameMin = fmin;
    css.seekMax = upper;
    css.seekMin = lower;
    return css;
}

} // namespace

// The live colour-scale bar: what each scale mode shows and emits, where the
// markers sit for a frame, how far a marker can be dragged, the palette
// pictures and the temperature texts.
class TestRtFunScale : public QObject
{
    Q_OBJECT

private:
    // A 124 x 480 bar: the strip runs from y 30 over 420 pixels.
    static constexpr int BarTop = 30;
    static constexpr int BarHeight = 420;

    QLabel *child(RtFunScale &bar, const char *name) { return bar.findChild<QLabel *>(QLatin1String(name)); }
    QWidget *widget(RtFunScale &bar, const char *name) { return bar.findChild<QWidget *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        initLiveResources();
    }

    void init() { RtState::resetToDefaults(); }

    void layoutOfTheBar()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        QCOMPARE(bar.barRect(), QRect(89, BarTop, 33, BarHeight));
        QCOMPARE(child(bar, "maxLabel")->geometry(), QRect(74, 6, 50, 24));
        QCOMPARE(child(bar, "minLabel")->geometry(), QRect(74, BarTop + BarHeight, 50, 24));
        QCOMPARE(child(bar, "maxLabel")->text(), QStringLiteral("50.0"));
        QCOMPARE(child(bar, "minLabel")->text(), QStringLiteral("0.0"));
    }

    void modeChoiceEmits_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        // Frame 60 / 20; the lower value starts at 0, the upper at 50.
        QTest::newRow("automatic emits nothing") << 1 << 0 << QString();
        QTest::newRow("proportional emits nothing") << 0 << 1 << QString();
        QTest::newRow("downward: upper at frame maximum, lower side applied")
            << 0 << 2 << QStringLiteral("(2,60,0,-,down)");
        QTest::newRow("upward: lower at frame minimum, upper side applied")
            << 0 << 3 << QStringLiteral("(3,50,20,up,-)");
        QTest::newRow("interval: twice, first lower side then upper side")
            << 0 << 4 << QStringLiteral("(4,60,20,-,down) (4,60,20,up,-)");
        QTest::newRow("manual: twice") << 0 << 5 << QStringLiteral("(5,60,20,-,down) (5,60,20,up,-)");
        QTest::newRow("downward again emits nothing") << 2 << 2 << QString();
        QTest::newRow("interval again emits nothing") << 4 << 4 << QString();
        QTest::newRow("manual again emits nothing") << 5 << 5 << QString();
    }

    void modeChoiceEmits()
    {
        QFETCH(int, before);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        RtFunScale bar;
        bar.resize(124, 480);
        bar.upDataColorScale(60.0f, 20.0f, TEMP_UNIT_C);
        bar.ScaleMenuSignal(uchar(before));
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);
        bar.ScaleMenuSignal(uchar(mode));
        QCOMPARE(emissionText(emissions(spy)), expected);
        QCOMPARE(bar.mode(), mode);
        QCOMPARE(RtState::colorScaleState().scaleIndex, mode);
    }

    void whatEachModeShows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("lower");
        QTest::newRow("automatic") << 0 << false << false << false;
        QTest::newRow("proportional") << 1 << true << false << false;
        QTest::newRow("downward") << 2 << true << true << false;
        QTest::newRow("upward") << 3 << true << false << true;
        QTest::newRow("interval") << 4 << true << true << true;
        QTest::newRow("manual") << 5 << true << true << true;
    }

    void whatEachModeShows()
    {
        QFETCH(int, mode);
        QFETCH(bool, ends);
        QFETCH(bool, upper);
        QFETCH(bool, lower);
        RtFunScale bar;
        bar.resize(124, 480);
        bar.ScaleMenuSignal(uchar(mode));
        QCOMPARE(!child(bar, "maxLabel")->isHidden(), ends);
        QCOMPARE(!child(bar, "minLabel")->isHidden(), ends);
        QCOMPARE(!child(bar, "scaleUp")->isHidden(), upper);
        QCOMPARE(!child(bar, "scaleUpLabel")->isHidden(), upper);
        QCOMPARE(!child(bar, "scaleDown")->isHidden(), lower);
        QCOMPARE(!child(bar, "scaleDownLabel")->isHidden(), lower);
    }

    void upperValueInTheMiddleOfTheFrame()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        RtState::ColorScaleState css = state(2, 0, 60.0f, 20.0f, 40.0f, 20.0f);
        bar.RecordColorScale(KivVestro, &css, TEMP_UNIT_C);
        const QRect upper = child(bar, "scaleUp")->geometry();
        QCOMPARE(upper.y() + upper.height(), BarTop + BarHeight / 2);
        QCOMPARE(child(bar, "scaleUpLabel")->text(), QStringLiteral("40.0"));

        // Each frame places the marker by the frame's ends.
        bar.upDataColorScale(40.0f, 0.0f, TEMP_UNIT_C);
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop);
        bar.upDataColorScale(140.0f, 40.0f, TEMP_UNIT_C);
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop + BarHeight);
        bar.upDataColorScale(50.0f, 30.0f, TEMP_UNIT_C);
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop + BarHeight / 2);
        // The upper shade covers the strip down to the marker.
        QCOMPARE(widget(bar, "upperShade")->geometry(), QRect(89, BarTop, 33, BarHeight / 2));
    }

    void flatScaleOrNoBarPutsMarkersAtTheEnds_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("frameMax");
        QTest::addColumn<float>("frameMin");
        QTest::newRow("uniform frame") << 480 << 30.0f << 30.0f;
        QTest::newRow("bar without height") << 50 << 60.0f << 20.0f;
        QTest::newRow("both") << 10 << 30.0f << 30.0f;
    }

    void flatScaleOrNoBarPutsMarkersAtTheEnds()
    {
        QFETCH(int, height);
        QFETCH(float, frameMax);
        QFETCH(float, frameMin);
        RtFunScale bar;
        bar.resize(124, height);
        const int h = qMax(0, height - 60);
        // Upper value above the frame, lower value below it.
        RtState::ColorScaleState css = state(4, 0, frameMax, frameMin, 35.0f, 15.0f);
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);
        bar.RecordColorScale(KivVestro, &css, TEMP_UNIT_C);
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop);
        QCOMPARE(child(bar, "scaleDown")->y(), BarTop + h);
        bar.upDataColorScale(frameMax, frameMin, TEMP_UNIT_C);
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop);
        QCOMPARE(child(bar, "scaleDown")->y(), BarTop + h);

        // Dragging on such a bar gives finite values inside the frame.
        QPoint press(child(bar, "scaleDown")->geometry().center());
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &press);
        QPoint move(press.x(), press.y() - 200);
        bar.ColorMouseEvent(QEvent::MouseMove, &move);
        QVERIFY(!spy.isEmpty());
        for (const Emission &e : emissions(spy)) {
            QVERIFY(std::isfinite(e.max));
            QVERIFY(std::isfinite(e.min));
        }
    }

    void markersStayInOrder()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        bar.upDataColorScale(60.0f, 20.0f, TEMP_UNIT_C);
        bar.ScaleMenuSignal(4);
        QLabel *upper = child(bar, "scaleUp");
        QLabel *lower = child(bar, "scaleDown");
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);

        // The lower marker to the middle: the value follows the frame.
        QPoint at = lower->geometry().center();
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        QPoint to(at.x(), at.y() - BarHeight / 2);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(lower->y(), BarTop + BarHeight / 2);
        QCOMPARE(emissionText(emissions(spy)), QStringLiteral("(4,60,40,up,-)"));
        bar.ColorMouseEvent(QEvent::MouseButtonRelease, &to);

        // The upper marker cannot pass below the lower one.
        at = upper->geometry().center();
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        to = QPoint(at.x(), at.y() + 400);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(upper->y() + 24, lower->y());
        QCOMPARE(emissions(spy).last().max, 40.0f);
        QCOMPARE(emissions(spy).last().flag, 4);
        QCOMPARE(emissions(spy).last().enDown, true);
        bar.ColorMouseEvent(QEvent::MouseButtonRelease, &to);

        // Nor the lower marker above the upper one.
        at = lower->geometry().center();
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        to = QPoint(at.x(), 0);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(lower->y(), upper->y() + 24);

        // The release keeps the bar's state in the live state.
        bar.ColorMouseEvent(QEvent::MouseButtonRelease, &to);
        const RtState::ColorScaleState stored = RtState::colorScaleState();
        QCOMPARE(stored.scaleIndex, 4);
        QCOMPARE(stored.frameMax, 60.0f);
        QCOMPARE(stored.frameMin, 20.0f);
        QCOMPARE(stored.seekMax, 40.0f);
        QCOMPARE(stored.seekMin, 40.0f);
    }

    void singleMarkerModesEmitTheirOwnFlag()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        bar.upDataColorScale(60.0f, 20.0f, TEMP_UNIT_C);
        bar.ScaleMenuSignal(3);
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);
        QPoint at = child(bar, "scaleDown")->geometry().center();
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        QPoint to(at.x(), at.y() - 105);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(emissionText(emissions(spy)), QStringLiteral("(3,50,30,up,-)"));
    }

    void pressOutsideTheMarkersStartsNoDrag()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        bar.upDataColorScale(60.0f, 20.0f, TEMP_UNIT_C);
        bar.ScaleMenuSignal(4);
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);
        QPoint at(110, 240); // on the strip, between the markers
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        QPoint to(110, 100);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(spy.count(), 0);

        // A hidden marker cannot be grabbed either.
        bar.ScaleMenuSignal(2);
        spy.clear();
        at = child(bar, "scaleDown")->geometry().center();
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        to = QPoint(at.x(), at.y() - 100);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(spy.count(), 0);
    }

    void movesCloserThan30msAreDropped()
    {
        ClockedScale bar;
        bar.resize(124, 480);
        bar.upDataColorScale(60.0f, 20.0f, TEMP_UNIT_C);
        bar.ScaleMenuSignal(2);
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);
        const QPoint at = child(bar, "scaleUp")->geometry().center();
        sendMouse(&bar, QEvent::MouseButtonPress, at);
        bar.now += 29;
        sendMouse(&bar, QEvent::MouseMove, at + QPoint(0, 42));
        QCOMPARE(spy.count(), 0);
        bar.now += 1;
        sendMouse(&bar, QEvent::MouseMove, at + QPoint(0, 42));
        QCOMPARE(spy.count(), 1);
        bar.now += 10;
        sendMouse(&bar, QEvent::MouseMove, at + QPoint(0, 84));
        QCOMPARE(spy.count(), 1);
        bar.now += 40;
        sendMouse(&bar, QEvent::MouseMove, at + QPoint(0, 84));
        QCOMPARE(spy.count(), 2);
        // A release is always handled; later moves drag nothing.
        sendMouse(&bar, QEvent::MouseButtonRelease, at + QPoint(0, 84));
        bar.now += 100;
        sendMouse(&bar, QEvent::MouseMove, at + QPoint(0, 120));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(RtState::colorScaleState().seekMax, emissions(spy).last().max);
    }

    void manualModeHoldsTheMarkersInTheRange()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        RtState::ColorScaleState css = state(0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        bar.RecordColorScale(KivVorlen, &css, TEMP_UNIT_C); // range 400 to -40
        bar.upDataColorScale(700.0f, -60.0f, TEMP_UNIT_C);
        QSignalSpy spy(&bar, &RtFunScale::changeCScaleMaxMin);
        bar.ScaleMenuSignal(5);
        QCOMPARE(emissionText(emissions(spy)), QStringLiteral("(5,400,-40,-,down) (5,400,-40,up,-)"));
        QCOMPARE(child(bar, "maxLabel")->text(), QStringLiteral("400.0"));
        QCOMPARE(child(bar, "minLabel")->text(), QStringLiteral("-40.0"));
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop);
        QCOMPARE(child(bar, "scaleDown")->y(), BarTop + BarHeight);

        // Frames do not move the markers in this mode.
        bar.upDataColorScale(100.0f, 10.0f, TEMP_UNIT_C);
        QCOMPARE(child(bar, "scaleUp")->y() + 24, BarTop);
        QCOMPARE(child(bar, "maxLabel")->text(), QStringLiteral("400.0"));

        // Dragging maps the bar onto the range.
        QPoint at = child(bar, "scaleUp")->geometry().center();
        bar.ColorMouseEvent(QEvent::MouseButtonPress, &at);
        QPoint to(at.x(), at.y() + BarHeight / 4);
        bar.ColorMouseEvent(QEvent::MouseMove, &to);
        QCOMPARE(emissions(spy).last().flag, 5);
        QCOMPARE(emissions(spy).last().max, 290.0f);
    }

    void paletteStrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("picture");
        QTest::newRow("iron") << 3 << 0 << QStringLiteral("colormap_Iron.png");
        QTest::newRow("rainbow") << 3 << 1 << QStringLiteral("colormap_RainBow.png");
        QTest::newRow("white hot") << 3 << 2 << QStringLiteral("colormap_whitehot.png");
        QTest::newRow("red hot") << 4 << 3 << QStringLiteral("colormap_redhot.png");
        QTest::newRow("red hot of model 9") << 9 << 3 << QStringLiteral("colormap_redhot_2.png");
        QTest::newRow("red hot of model 10") << 10 << 3 << QStringLiteral("colormap_redhot_2.png");
        QTest::newRow("black hot") << 3 << 4 << QStringLiteral("colormap_blackhot.png");
        QTest::newRow("lava") << 3 << 5 << QStringLiteral("colormap_Lava.png");
        QTest::newRow("rainbow high contrast") << 3 << 6 << QStringLiteral("colormap_RainBowHC.png");
        QTest::newRow("unknown code shows iron") << 3 << 9 << QStringLiteral("colormap_Iron.png");
    }

    void paletteStrip()
    {
        QFETCH(int, type);
        QFETCH(int, palette);
        QFETCH(QString, picture);
        RtFunScale bar;
        RtState::ColorScaleState css = state(0, 0, 40.0f, 20.0f, 40.0f, 20.0f);
        bar.RecordColorScale(KivDevType(type), &css, TEMP_UNIT_C);
        bar.displayColorScale(uchar(palette));
        const QString expected = QStringLiteral("border-image: url(:/img/analysis/%1);").arg(picture);
        QCOMPARE(widget(bar, "paletteStrip")->styleSheet(), expected);
        QVERIFY2(QFile::exists(QStringLiteral(":/img/analysis/") + picture), qPrintable(picture));
        QCOMPARE(RtState::colorScaleState().colorIndex, palette);
    }

    void temperatureTexts_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("min");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("minText");
        QTest::newRow("celsius") << 0 << 36.44f << 20.0f << QStringLiteral("36.4") << QStringLiteral("20.0");
        QTest::newRow("a thousand degrees without decimal")
            << 0 << 1234.6f << 1100.0f << QStringLiteral("1235") << QStringLiteral("1100.0");
        QTest::newRow("fahrenheit") << 1 << 100.0f << 0.0f << QStringLiteral("212.0") << QStringLiteral("32.0");
        QTest::newRow("kelvin past a thousand") << 2 << 800.0f << 26.85f << QStringLiteral("1073")
                                                << QStringLiteral("300.0");
    }

    void temperatureTexts()
    {
        QFETCH(int, unit);
        QFETCH(float, max);
        QFETCH(float, min);
        QFETCH(QString, maxText);
        QFETCH(QString, minText);
        RtFunScale bar;
        bar.ScaleMenuSignal(1);
        bar.upDataColorScale(max, min, sw_temp_units(unit));
        QCOMPARE(child(bar, "maxLabel")->text(), maxText);
        QCOMPARE(child(bar, "minLabel")->text(), minText);
    }

    void cameraStateOfAnotherModelChangesNothing()
    {
        RtFunScale bar;
        bar.resize(124, 480);
        RtState::ColorScaleState css = state(4, 5, 80.0f, 10.0f, 70.0f, 20.0f);
        bar.RecordColorScale(KivEmskar, &css, TEMP_UNIT_C);
        QCOMPARE(bar.mode(), 0);
        QCOMPARE(bar.palette(), 0);
        QCOMPARE(bar.rangeMax(), 550.0f);

        bar.RecordColorScale(KivVorlen, &css, TEMP_UNIT_C);
        QCOMPARE(bar.mode(), 4);
        QCOMPARE(bar.palette(), 5);
        QCOMPARE(bar.rangeMax(), 400.0f);
        QCOMPARE(bar.rangeMin(), -40.0f);
        const RtState::ColorScaleState now = bar.scaleState();
        QCOMPARE(now.frameMax, 80.0f);
        QCOMPARE(now.seekMax, 70.0f);
        QCOMPARE(now.seekMin, 20.0f);
        QCOMPARE(child(bar, "scaleUpLabel")->text(), QStringLiteral("70.0"));
    }
};

QTEST_MAIN(TestRtFunScale)
#include "tst_rtfunscale.moc"
