/*
 * Follows a toast through its cycle: a message makes isEnd() false, the machine's offset goes to 1
 * and back to 0, and isEnd() turns true again. KitClock is scaled down so that a cycle takes a
 * fraction of a second. The tests read the offset and the stateClose signal from the bar's child
 * machine, and use grabbed pictures to tell which text is painted.
 */
#include "kitclock.h"
#include "snackbar.h"
#include "snackbarstatemachine.h"
#include "stateswitchevent.h"
#include "stateswitchtransition.h"
#include "trywait.h"

#include <QSignalSpy>
#include <QState>
#include <QtTest>

namespace {
SnackbarStateMachine *machineOf(Snackbar &bar)
{
    return bar.findChild<SnackbarStateMachine *>();
}

// A transition that lets a test post raw events at a state.
class ProbeTransition : public StateSwitchTransition
{
public:
    using StateSwitchTransition::StateSwitchTransition;
    // eventTest() is protected, so this passes it on. No state machine runs; a true result means
    // only that the transition would be taken.
    bool test(QEvent *event) { return eventTest(event); }
};
} // namespace

class TestSnackbar : public QObject
{
    Q_OBJECT

private slots:
    void transitionAnswersOnlyItsValue_data();
    void transitionAnswersOnlyItsValue();
    void endsAfterConstruction();
    void messageRunsOneFullCycle();
    void emptyMessageRunsCycleAndPaintsNothing();
    void messageWhileShownReplacesTextAndKeepsTimer();
    void mouseIsLetThroughOnlyWhileIdle();
    void constructionRunsNoPendingEvents();
    void messageAtOnceAfterConstructionRunsOneCycle();
};

// The tested transition waits for 2, so 2 is taken and 3 is not. The last row uses a plain event
// of type QEvent::User, 1000, next to the switch event's 1001; its value column goes unused.
void TestSnackbar::transitionAnswersOnlyItsValue_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("switch event with the value") << int(StateSwitchEvent::Type) << 2 << true;
    QTest::newRow("switch event with another value") << int(StateSwitchEvent::Type) << 3 << false;
    QTest::newRow("other user event") << int(QEvent::User) << 2 << false;
}

void TestSnackbar::transitionAnswersOnlyItsValue()
{
    QFETCH(int, eventType);
    QFETCH(int, value);
    QFETCH(bool, taken);
    QCOMPARE(int(StateSwitchEvent::Type), 1001);
    ProbeTransition transition(2);
    if (eventType == int(StateSwitchEvent::Type)) {
        StateSwitchEvent event(value);
        QCOMPARE(transition.test(&event), taken);
    } else {
        // A bare QEvent carries no value, so the transition must check the type before it reads
        // one.
        QEvent event{QEvent::Type(eventType)};
        QCOMPARE(transition.test(&event), taken);
    }
}

void TestSnackbar::endsAfterConstruction()
{
    KitClock::ScopedTimeScale fast(0.05);
    QWidget page;
    Snackbar bar(&page);
    // duration() reports the unscaled 2000, although the clock's factor of 0.05 would make it 100.
    QCOMPARE(bar.duration(), 2000);
    TV_TRY_COMPARE(bar.isEnd(), true);
}

void TestSnackbar::messageRunsOneFullCycle()
{
    KitClock::ScopedTimeScale fast(0.05);
    QWidget page;
    page.resize(600, 400);
    Snackbar bar(&page);
    bar.setGeometry(page.rect());
    page.show();
    TV_TRY_COMPARE(bar.isEnd(), true);

    SnackbarStateMachine *machine = machineOf(bar);
    QSignalSpy closed(machine, &SnackbarStateMachine::stateClose);
    bar.addMessage(QStringLiteral("Saved"));
    QCOMPARE(bar.isEnd(), false);
    // Slides fully in before it slides out again.
    TV_TRY_COMPARE(machine->offset(), 1.0);
    QCOMPARE(bar.isEnd(), false);
    TV_TRY_COMPARE(bar.isEnd(), true);
    QCOMPARE(machine->offset(), 0.0);
    QCOMPARE(closed.count(), 1);
}

// At offset 1 a toast would be fully in view, so a grab equal to the idle one shows that nothing
// is painted for empty text.
void TestSnackbar::emptyMessageRunsCycleAndPaintsNothing()
{
    KitClock::ScopedTimeScale fast(0.05);
    QWidget page;
    page.resize(400, 300);
    Snackbar bar(&page);
    bar.setGeometry(page.rect());
    page.show();
    TV_TRY_COMPARE(bar.isEnd(), true);

    const QImage idle = bar.grab().toImage();
    bar.addMessage(QString());
    TV_TRY_COMPARE(machineOf(bar)->offset(), 1.0);
    QCOMPARE(bar.grab().toImage(), idle);
    TV_TRY_COMPARE(bar.isEnd(), true);
}

void TestSnackbar::messageWhileShownReplacesTextAndKeepsTimer()
{
    KitClock::ScopedTimeScale fast(0.1);
    QWidget page;
    page.resize(500, 300);
    Snackbar bar(&page);
    bar.setGeometry(page.rect());
    Snackbar reference(&page);
    reference.setGeometry(page.rect());
    page.show();
    TV_TRY_VERIFY(bar.isEnd() && reference.isEnd());

    // This bar shows only the second text and supplies the expected picture. Both bars have the
    // same geometry and are grabbed at offset 1, so equal pictures mean that the first text is
    // gone.
    reference.addMessage(QStringLiteral("second"));
    TV_TRY_COMPARE(machineOf(reference)->offset(), 1.0);
    const QImage expected = reference.grab().toImage();

    QSignalSpy closed(machineOf(bar), &SnackbarStateMachine::stateClose);
    bar.addMessage(QStringLiteral("first"));
    TV_TRY_COMPARE(machineOf(bar)->offset(), 1.0);
    const QImage first = bar.grab().toImage();
    bar.addMessage(QStringLiteral("second"));
    QCOMPARE(bar.isEnd(), false);
    const QImage replaced = bar.grab().toImage();
    QVERIFY(replaced != first);
    QCOMPARE(replaced, expected);

    // One cycle only: the second message runs out the first one's time and
    // does not open the toast again afterwards.
    TV_TRY_COMPARE(bar.isEnd(), true);
    QCOMPARE(closed.count(), 1);
    // A queued second cycle would show up within this time: (2000 + 900) * 0.1 = 290 ms, plus 50
    // to spare.
    QTest::qWait(KitClock::scaled(2000 + 2 * 450) + 50);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(machineOf(bar)->offset(), 0.0);
}

// A bar can cover its whole page, as other tests here place it, so an idle one must let clicks
// through to what lies below.
void TestSnackbar::mouseIsLetThroughOnlyWhileIdle()
{
    KitClock::ScopedTimeScale fast(0.05);
    QWidget page;
    Snackbar bar(&page);
    TV_TRY_COMPARE(bar.isEnd(), true);
    QCOMPARE(bar.testAttribute(Qt::WA_TransparentForMouseEvents), true);
    bar.addMessage(QStringLiteral("busy"));
    QCOMPARE(bar.testAttribute(Qt::WA_TransparentForMouseEvents), false);
    TV_TRY_COMPARE(bar.isEnd(), true);
    QCOMPARE(bar.testAttribute(Qt::WA_TransparentForMouseEvents), true);
}

void TestSnackbar::constructionRunsNoPendingEvents()
{
    // A page makes its bar in its constructor; whatever else waits in the
    // event queue must not run in there.
    KitClock::ScopedTimeScale fast(0.05);
    QWidget page;
    bool ran = false;
    // This timer waits in the queue and would fire if the constructor processed events. Waiting
    // for it afterwards proves that it was really pending.
    QTimer::singleShot(0, &page, [&ran] { ran = true; });
    Snackbar bar(&page);
    QVERIFY(!ran);
    TV_TRY_VERIFY(ran);
    TV_TRY_COMPARE(bar.isEnd(), true);
}

// The page is never shown and the bar has had no time to become idle; the message must still be
// kept and run its cycle.
void TestSnackbar::messageAtOnceAfterConstructionRunsOneCycle()
{
    KitClock::ScopedTimeScale fast(0.05);
    QWidget page;
    page.resize(400, 300);
    Snackbar bar(&page);
    bar.setGeometry(page.rect());
    // before the machine has had a turn of the event loop
    bar.addMessage(QStringLiteral("Saved"));
    QCOMPARE(bar.isEnd(), false);
    TV_TRY_COMPARE(machineOf(bar)->offset(), 1.0);
    QCOMPARE(bar.isEnd(), false);
    TV_TRY_COMPARE(bar.isEnd(), true);
    QCOMPARE(machineOf(bar)->offset(), 0.0);
}

QTEST_MAIN(TestSnackbar)
#include "tst_snackbar.moc"
