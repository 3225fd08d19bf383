/*
 * Pins down what the small input widgets store, signal and paint. Each test builds its widget on
 * the stack, so no state passes from one to the next, and compares geometry, signal counts or
 * pixels with fixed numbers or an earlier picture. Shared helpers put a menu's buttons in visual
 * order, fake a focus loss and locate the mark on a button. Tests of moving parts wait for the
 * final value, and the toggle tests also shorten the clock for their own scope.
 */
#include "kitclock.h"
#include "menuwidget.h"
#include "plaintextedit.h"
#include "qtmaterialtextfield.h"
#include "qtmaterialtextfieldlabel.h"
#include "selectbutton.h"
#include "textedit.h"
#include "toggle.h"
#include "trywait.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// findChildren() does not sort by position, so sorting by y() makes index k mean the k-th entry
// from the top, which the geometry and click tests rely on. y() is relative to the parent, so this
// holds while the buttons share one parent.
QList<QAbstractButton *> menuButtons(MenuWidget &menu)
{
    QList<QAbstractButton *> buttons = menu.findChildren<QAbstractButton *>();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton *a, QAbstractButton *b) { return a->y() < b->y(); });
    return buttons;
}

// The event is handled before this returns, so the widget needs no visible or active window. The
// application's real focus does not move.
void loseFocus(QWidget &widget)
{
    QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&widget, &event);
}

// The mark is expected 10 pixels in from the right edge and centred vertically. For a 180 by 30
// button and a mark of, say, 16 by 16, x = 180 - 16 - 10 = 154 and y = (30 - 16) / 2 = 7.
QRect markSquare(const QWidget &button, const QPixmap &mark)
{
    return QRect(button.width() - mark.width() - 10, (button.height() - mark.height()) / 2, mark.width(),
                 mark.height());
}
} // namespace

class TestSmallControls : public QObject
{
    Q_OBJECT

private slots:
    void selectButtonNumber_data();
    void selectButtonNumber();
    void selectButtonDrawsMarkAndNumberInOneSquare();

    void menuGrowsWithEntries_data();
    void menuGrowsWithEntries();
    void menuReportsClickedActionByName();
    void menuUpdateActionNameChangesFirstMatchOnly();
    void menuClearStartsOver();

    void toggleDefaultColours();
    void toggleRestingThumbPosition_data();
    void toggleRestingThumbPosition();
    void toggleCheckedBeforeEventLoopEndsOn();

    void plainTextEditEmitsOncePerChange();
    void textEditEmitsOnEveryFocusLoss();

    void materialFieldColourDefaultsAndTextColour();
    void materialFieldLabelFloatsWithText();
};

// In {5, -1} the -1 is ignored and 5 stays, while in {5, 0} the 0 replaces it: 0 is a valid
// number, not a sign for "none given".
void TestSmallControls::selectButtonNumber_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("expected");
    QTest::newRow("starts at 0") << QList<int>{} << 0;
    QTest::newRow("stores a number") << QList<int>{3} << 3;
    QTest::newRow("negative keeps the earlier number") << QList<int>{5, -1} << 5;
    QTest::newRow("zero is stored") << QList<int>{5, 0} << 0;
}

void TestSmallControls::selectButtonNumber()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, expected);
    SelectButton button;
    for (int number : numbers)
        button.setAddNum(number);
    QCOMPARE(button.getAddNum(), expected);
}

// The plain picture is the baseline. The checked and numbered states must change the square but
// leave the strip to its left, text included, identical. The square is in widget coordinates and
// is applied to images, which matches only at a device pixel ratio of 1.
void TestSmallControls::selectButtonDrawsMarkAndNumberInOneSquare()
{
    const QPixmap mark(QStringLiteral(":/ic_gou.png"));
    QVERIFY(!mark.isNull());
    SelectButton button;
    button.setCheckable(true);
    button.setText(QStringLiteral("Iron"));
    button.setStyleSheet(QStringLiteral("QPushButton{background:#202124;color:white;border:none;text-align:left;}"));
    button.resize(180, 30);
    const QRect square = markSquare(button, mark);

    const QImage plain = button.grab().toImage();
    button.setAddNum(0);
    QCOMPARE(button.grab().toImage(), plain);  // number 0 draws nothing

    button.setChecked(true);
    const QImage checked = button.grab().toImage();
    QVERIFY(checked.copy(square) != plain.copy(square));
    // Everything outside the square is unchanged by the mark.
    QCOMPARE(checked.copy(0, 0, square.x(), button.height()), plain.copy(0, 0, square.x(), button.height()));

    button.setAddNum(3);
    const QImage numbered = button.grab().toImage();
    QVERIFY(numbered.copy(square) != checked.copy(square));
    QCOMPARE(numbered.copy(0, 0, square.x(), button.height()), plain.copy(0, 0, square.x(), button.height()));
}

// The heights add up from 9 above, 9 below, 30 for an entry and 6 between entries: 18 for none, 18
// + 30 = 48 for one, 18 + 90 + 12 = 120 for three.
void TestSmallControls::menuGrowsWithEntries_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("height");
    QTest::newRow("empty") << 0 << 18;
    QTest::newRow("one entry") << 1 << 48;
    QTest::newRow("three entries") << 3 << 120;
}

// Geometry is read without show() or a turn of the event loop, so the menu must be laid out by the
// time addActionName() returns. Buttons are 170 - 18 = 152 wide and start at y = 9, 45 and 81.
void TestSmallControls::menuGrowsWithEntries()
{
    QFETCH(int, entries);
    QFETCH(int, height);
    MenuWidget menu(nullptr, 170);
    for (int i = 0; i < entries; ++i)
        menu.addActionName(QStringLiteral("a%1").arg(i), QStringLiteral("Entry %1").arg(i));
    QCOMPARE(menu.minimumHeight(), height);
    QCOMPARE(menu.minimumWidth(), 170);
    const QList<QAbstractButton *> buttons = menuButtons(menu);
    QCOMPARE(buttons.size(), entries);
    for (int k = 0; k < entries; ++k)
        QCOMPARE(buttons.at(k)->geometry(), QRect(9, 9 + 36 * k, 152, 30));
}

// Clicking the middle entry rules out a menu that reports its first or last name. The signal
// carries the action name, delImg, not the shown text.
void TestSmallControls::menuReportsClickedActionByName()
{
    MenuWidget menu(nullptr, 170);
    menu.addActionName(QStringLiteral("addImg"), QStringLiteral("Add"));
    menu.addActionName(QStringLiteral("delImg"), QStringLiteral("Delete"));
    menu.addActionName(QStringLiteral("rmAllImg"), QStringLiteral("Remove all"));
    QSignalSpy spy(&menu, &MenuWidget::actionClicked);
    menuButtons(menu).at(1)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("delImg"));
}

void TestSmallControls::menuUpdateActionNameChangesFirstMatchOnly()
{
    MenuWidget menu(nullptr, 244);
    menu.addActionName(QStringLiteral("copy"), QStringLiteral("Copy"));
    menu.addActionName(QStringLiteral("paste"), QStringLiteral("Paste"));
    menu.addActionName(QStringLiteral("copy"), QStringLiteral("Copy again"));
    const auto texts = [&menu] {
        QStringList result;
        for (QAbstractButton *button : menuButtons(menu))
            result.append(button->text());
        return result;
    };
    menu.updateActionName(QStringLiteral("missing"), QStringLiteral("X"));
    QCOMPARE(texts(), (QStringList{"Copy", "Paste", "Copy again"}));
    menu.updateActionName(QStringLiteral("copy"), QStringLiteral("Duplicate"));
    QCOMPARE(texts(), (QStringList{"Duplicate", "Paste", "Copy again"}));
}

void TestSmallControls::menuClearStartsOver()
{
    MenuWidget menu(nullptr, 170);
    menu.addActionName(QStringLiteral("a"), QStringLiteral("A"));
    menu.addActionName(QStringLiteral("b"), QStringLiteral("B"));
    menu.clearActionNames();
    QCOMPARE(menu.minimumHeight(), 18);
    // Runs deferred deletes now. Outside an event loop, buttons released with deleteLater() would
    // still be children of the menu and be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(menuButtons(menu).size(), 0);

    menu.addActionName(QStringLiteral("c"), QStringLiteral("C"));
    const QList<QAbstractButton *> buttons = menuButtons(menu);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.at(0)->geometry(), QRect(9, 9, 152, 30));
    QSignalSpy spy(&menu, &MenuWidget::actionClicked);
    buttons.at(0)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("c"));
}

// The painted result pairs these the other way round: toggleRestingThumbPosition expects an orange
// track when checked, the colour that getTrackUnCheckColor() returns here.
void TestSmallControls::toggleDefaultColours()
{
    Toggle toggle;
    QCOMPARE(toggle.getThumbCheckColor(), QColor(255, 107, 0));
    QCOMPARE(toggle.getThumbUnCheckColor(), QColor(244, 243, 244));
    QCOMPARE(toggle.getTrackCheckColor(), QColor(244, 243, 244));
    QCOMPARE(toggle.getTrackUnCheckColor(), QColor(255, 107, 0));
    QCOMPARE(toggle.minimumSize(), QSize(54, 32));
    QCOMPARE(toggle.maximumSize(), QSize(54, 32));
    QCOMPARE(toggle.isCheckable(), true);
}

// thumbLeft is the left edge of a thumb 16 wide: it spans 30 to 46 when checked and 8 to 24 when
// not. The colours are those expected on screen.
void TestSmallControls::toggleRestingThumbPosition_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("thumbLeft");
    QTest::addColumn<QColor>("track");
    QTest::addColumn<QColor>("thumb");
    const QColor orange(255, 107, 0);
    const QColor light(244, 243, 244);
    QTest::newRow("checked: light thumb on the right") << true << 1.0 << 30 << orange << light;
    QTest::newRow("unchecked: orange thumb on the left") << false << 0.0 << 8 << light << orange;
}

// The unchecked row clicks twice, so it covers the way back and not just the untouched start;
// hence two toggled signals instead of one.
void TestSmallControls::toggleRestingThumbPosition()
{
    QFETCH(bool, checked);
    QFETCH(double, offset);
    QFETCH(int, thumbLeft);
    QFETCH(QColor, track);
    QFETCH(QColor, thumb);
    KitClock::ScopedTimeScale fast(0.1);
    Toggle toggle;
    toggle.resize(54, 32);
    toggle.show();
    QCoreApplication::processEvents();  // the state machine starts
    QSignalSpy toggled(&toggle, &QAbstractButton::toggled);
    toggle.click();
    if (!checked)
        toggle.click();
    QCOMPARE(toggled.count(), checked ? 1 : 2);
    QCOMPARE(toggle.isChecked(), checked);
    TV_TRY_COMPARE(toggle.offset(), offset);

    const QImage image = toggle.grab().toImage();
    // The side is 16, so the thumb's centre is (38, 16) when checked and (16, 16) when not. The
    // track is probed at x = 14 or 40, outside the thumb in each case.
    const int side = 20 - 4;
    const QPoint thumbCentre(thumbLeft + side / 2, 6 + 2 + side / 2);
    QCOMPARE(image.pixelColor(thumbCentre), thumb);
    // The track shows beside the thumb, on the side it is not.
    const QPoint trackPoint(checked ? 14 : 40, 16);
    QCOMPARE(image.pixelColor(trackPoint), track);
}

// A state set before the machine starts must not be lost. The two later changes show that the
// machine still follows the button in both directions.
void TestSmallControls::toggleCheckedBeforeEventLoopEndsOn()
{
    KitClock::ScopedTimeScale fast(0.1);
    Toggle toggle;
    toggle.setChecked(true);  // before the machine has started
    TV_TRY_COMPARE(toggle.offset(), 1.0);
    toggle.setChecked(false);
    TV_TRY_COMPARE(toggle.offset(), 0.0);
    toggle.setChecked(true);
    TV_TRY_COMPARE(toggle.offset(), 1.0);
}

// The signal is tied to a change since the last report: four typed characters give one signal, a
// second focus loss adds none, and text set from code counts as a change too.
void TestSmallControls::plainTextEditEmitsOncePerChange()
{
    PlainTextEdit edit;
    QSignalSpy spy(&edit, &PlainTextEdit::editingFinished);
    loseFocus(edit);
    QCOMPARE(spy.count(), 0);
    QTest::keyClicks(&edit, QStringLiteral("note"));
    loseFocus(edit);
    QCOMPARE(spy.count(), 1);
    loseFocus(edit);
    QCOMPARE(spy.count(), 1);
    edit.setPlainText(QStringLiteral("set from code"));
    loseFocus(edit);
    QCOMPARE(spy.count(), 2);
}

void TestSmallControls::textEditEmitsOnEveryFocusLoss()
{
    TextEdit edit;
    QSignalSpy spy(&edit, &TextEdit::editingFinished);
    loseFocus(edit);
    loseFocus(edit);
    QCOMPARE(spy.count(), 2);
}

// The text colour goes through the style sheet, where 255, 107, 0 becomes #ff6b00. The whole sheet
// is compared, so an added rule fails here.
void TestSmallControls::materialFieldColourDefaultsAndTextColour()
{
    QtMaterialTextField field;
    QCOMPARE(field.textColor(), QColor(0, 0, 0));
    QCOMPARE(field.inkColor(), QColor(0, 188, 212));
    QCOMPARE(field.inputLineColor(), QColor(224, 224, 224));
    QCOMPARE(field.labelColor(), QColor(158, 158, 158));
    field.setTextColor(QColor(255, 107, 0));
    QCOMPARE(field.textColor(), QColor(255, 107, 0));
    QCOMPARE(field.styleSheet(), QStringLiteral("QLineEdit { color: #ff6b00; }"));
    // the ink line is drawn in the colour given, once the field has focus
    field.setInkColor(QColor(1, 2, 3));
    field.resize(200, 40);
    field.show();
    QVERIFY(TestLimit::windowExposed(&field));
    auto inkPixel = [&field] { return QColor(field.grab().toImage().pixel(100, 38)); };
    QVERIFY(inkPixel() != QColor(1, 2, 3));
    // A widget gets keyboard focus only in the active window, so activation comes first. The check
    // above shows that the ink colour is absent without focus.
    field.activateWindow();
    field.setFocus();
    TV_TRY_COMPARE(inkPixel(), QColor(1, 2, 3));
}

// The offset is read straight after setText() with no wait, so the label must go from 26 to 38 at
// once.
void TestSmallControls::materialFieldLabelFloatsWithText()
{
    QtMaterialTextField field;
    field.resize(200, 56);
    field.setLabel(QStringLiteral("Name"));
    auto *label = field.findChild<QtMaterialTextFieldLabel *>();
    QVERIFY(label);
    QCOMPARE(label->offset(), QPointF(0, 26));
    field.setText(QStringLiteral("Anna"));
    QCOMPARE(label->offset(), QPointF(0, 38));
}

QTEST_MAIN(TestSmallControls)
#include "tst_smallcontrols.moc"
