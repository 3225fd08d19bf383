// The window base's state steps that loading, undo and the paced restore of
// every family window share, on a small window whose form has the widgets
// the families' forms name: the mark menu's value-text entry under the
// three policies, the emissivity box that only shows a restored value, and
// the readouts kept across a retranslation.
#include "analysiswindowbase.h"
#include "familydescription.h"
#include "imageinforecord.h"
#include "menumarkbase.h"

#include <funscale.h>
#include <graphicsview.h>
#include <temperaturecurve.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A mark menu with four checkable buttons of its own and no reaction to marks, so a test can read
// the base's handling of the entries straight from the buttons. The constructor only parents and
// names the buttons and never passes them to MenuMarkBase, so keep the names as they are.
class TestMarkMenu : public MenuMarkBase
{
public:
    explicit TestMarkMenu(QWidget *parent)
        : MenuMarkBase(parent)
    {
        for (const char *name : {"centreTem", "maxTem", "minTem", "textTem"}) {
            auto *button = new QToolButton(this);
            button->setObjectName(QLatin1String(name));
            // Without this a button ignores setChecked() and isChecked() stays false, whatever the
            // record says.
            button->setCheckable(true);
        }
    }
    QAbstractButton *entry(int type) const { return markButton(type); }

protected:
    void emitMark(int, bool) override {}
    void retranslate() override {}
};

// The window under test. It runs the real tool panel setup on bare widgets and makes the protected
// state steps public, so a test can call each one alone.
class StateWindow : public AnalysisWindowBase
{
    // Static because it runs while the base class is still being constructed. Only the window
    // policy is set; the rest of the description keeps its defaults.
    static FamilyDescription withWindow(const Policy &policy)
    {
        FamilyDescription family;
        family.window = policy;
        return family;
    }

public:
    StateWindow(const Policy &policy, bool lockValueText)
        : AnalysisWindowBase(withWindow(policy))
        , m_lockValueText(lockValueText)
    {
        auto *layout = new QVBoxLayout(this);
        // Returns the widget in its own type, so one expression names it, lays it out and fills
        // the form's field.
        auto add = [this, layout](auto *widget, const char *name) {
            widget->setObjectName(QLatin1String(name));
            layout->addWidget(widget);
            return widget;
        };
        view = new GraphicsView(QSize(640, 480), this);
        layout->addWidget(view);
        // the form's widgets, handed to the tool panel as a family's form does
        AnalysisToolWiring::Form form;
        form.scaleBar = add(new FunScale(this), "funscale");
        form.toolList = add(new QListWidget(this), "tempToolListWidget");
        form.diffList = add(new QListWidget(this), "diffToolListWidget");
        form.lineChart = add(new TemperatureCurve(this), "lineChartWidget");
        form.centreLabel = add(new QLabel(this), "messC");
        form.maxLabel = add(new QLabel(this), "messMax");
        form.minLabel = add(new QLabel(this), "messMin");
        box = new QDoubleSpinBox(this);
        // Two decimals make the box round: 0.875 becomes 0.88, the difference the emissivity test
        // relies on.
        box->setDecimals(2);
        box->setRange(0.01, 1.0);
        form.emissivityBox = add(box, "emissivityV");
        form.undoButton = add(new QToolButton(this), "returnM");
        menu = new TestMarkMenu(this);
        layout->addWidget(menu);
        form.markMenu = menu;
        hint = new QLabel(this);
        layout->addWidget(hint);
        setUpToolPanel(form, ToolPanelController::Policy(), UndoStack::Policy(), view, hint, &record);
        // as the families' common wiring joins it
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &AnalysisWindowBase::messEmissivityValueUpdate);
    }
    // The worker is stopped here, while the record and the view still exist: members go after this
    // body, child widgets later still, in the base's destructor.
    ~StateWindow() override { stopWorker(view); }

    using AnalysisWindowBase::applyMarks;
    using AnalysisWindowBase::restoreEmissivity;
    using AnalysisWindowBase::retranslateKeepingReadouts;

    ImageInfoRecord record;
    GraphicsView *view = nullptr;
    QDoubleSpinBox *box = nullptr;
    TestMarkMenu *menu = nullptr;
    QLabel *hint = nullptr;

protected:
    void retranslate() override {}
    // Answers from a member set only after the base's constructor has run, so the lock counts for
    // calls made on the finished window, such as applyMarks().
    bool valueTextLocked() const override { return m_lockValueText; }

private:
    bool m_lockValueText;
};

} // namespace

class tst_AnalysisWindowState : public QObject
{
    Q_OBJECT

private slots:
    void marksFollowTheRecordAndThePolicy_data();
    void marksFollowTheRecordAndThePolicy();
    void restoredEmissivityKeepsTheFilesValue();
    void readoutsSurviveRetranslation();
};

// In the first four rows the record and the menu start with opposite values, so the checked state
// shows which one won. With "menu keeps its own, on" the record says false, the menu true, and the
// entry stays checked. In the locked row both say true and the entry must still end unchecked and
// disabled.
void tst_AnalysisWindowState::marksFollowTheRecordAndThePolicy_data()
{
    QTest::addColumn<bool>("menuKeepsValueText");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("recordValueText");
    QTest::addColumn<bool>("menuValueTextBefore");
    QTest::addColumn<bool>("entryChecked");
    QTest::addColumn<bool>("entryEnabled");

    QTest::newRow("record's value text on") << false << false << true << false << true << true;
    QTest::newRow("record's value text off") << false << false << false << true << false << true;
    QTest::newRow("menu keeps its own, on") << true << false << false << true << true << true;
    QTest::newRow("menu keeps its own, off") << true << false << true << false << false << true;
    QTest::newRow("locked for the file") << false << true << true << true << false << false;
}

void tst_AnalysisWindowState::marksFollowTheRecordAndThePolicy()
{
    QFETCH(bool, menuKeepsValueText);
    QFETCH(bool, locked);
    QFETCH(bool, recordValueText);
    QFETCH(bool, menuValueTextBefore);
    QFETCH(bool, entryChecked);
    QFETCH(bool, entryEnabled);

    AnalysisWindowBase::Policy policy;
    policy.markMenuKeepsValueText = menuKeepsValueText;
    StateWindow window(policy, locked);
    // All flags but the value text start on, so the centre and min entries must really change to
    // match the record.
    window.menu->setMarkFlags(true, true, true, menuValueTextBefore);

    ImageInfoRecord stored;
    stored.setShowCenter(false);
    stored.setShowMax(true);
    stored.setShowMin(false);
    stored.setShowValue(recordValueText);
    window.applyMarks(stored);

    QCOMPARE(window.menu->entry(MenuMarkBase::CentreMark)->isChecked(), false);
    QCOMPARE(window.menu->entry(MenuMarkBase::MaxMark)->isChecked(), true);
    QCOMPARE(window.menu->entry(MenuMarkBase::MinMark)->isChecked(), false);
    QCOMPARE(window.menu->entry(MenuMarkBase::ValueTextMark)->isChecked(), entryChecked);
    QCOMPARE(window.menu->entry(MenuMarkBase::ValueTextMark)->isEnabled(), entryEnabled);
    // The menu's stored flag must agree with its button, also when the lock has cleared the entry.
    QCOMPARE(window.menu->markFlag(MenuMarkBase::ValueTextMark), entryChecked);
}

void tst_AnalysisWindowState::restoredEmissivityKeepsTheFilesValue()
{
    StateWindow window(AnalysisWindowBase::Policy(), false);
    // Set before the spy exists, so this change is not counted below.
    window.box->setValue(0.5);
    window.record.setEmissivity(0.5f);
    QSignalSpy toWorker(&window, &AnalysisWindowBase::mainUpdateEmissivity);

    // the box can show only 0.88; the record and the worker keep 0.875
    window.restoreEmissivity(0.875f);
    QCOMPARE(window.box->value(), 0.88);
    QCOMPARE(window.record.getEmissivity(), 0.875f);
    // One signal only: a second would mean the box's rounded 0.88 had also gone through
    // messEmissivityValueUpdate.
    QCOMPARE(toWorker.count(), 1);
    QCOMPARE(toWorker.at(0).at(0).toFloat(), 0.875f);

    // the user's own change through the box still reaches both
    window.box->setValue(0.7);
    QCOMPARE(window.record.getEmissivity(), 0.7f);
    QCOMPARE(toWorker.count(), 2);
    QCOMPARE(toWorker.at(1).at(0).toFloat(), 0.7f);
}

void tst_AnalysisWindowState::readoutsSurviveRetranslation()
{
    StateWindow window(AnalysisWindowBase::Policy(), false);
    const ToolPanelController::Parts &parts = window.toolPanel()->parts();
    // the frame's figures, as the worker hands them over
    window.toolPanel()->delGlobalTempValueChanged(40.0f, 20.2f, 31.4f);
    const QString centre = parts.centreLabel->text();
    const QString max = parts.maxLabel->text();
    const QString min = parts.minLabel->text();
    // These checks also prove the labels are filled; with empty ones the comparisons after the
    // retranslation would hold without anything being kept.
    QVERIFY(centre.startsWith(QStringLiteral("31.4")));
    QVERIFY(max.startsWith(QStringLiteral("40.0")));
    QVERIFY(min.startsWith(QStringLiteral("20.2")));

    // a form's retranslation empties the labels it has no text for
    window.retranslateKeepingReadouts([&] {
        for (QLabel *label : window.findChildren<QLabel *>())
            label->setText(QString());
        // The hint is emptied with the other labels and then given a text, which must stay: only
        // the readouts are put back, not every label's old text.
        window.hint->setText(QStringLiteral("new"));
    });
    QCOMPARE(parts.centreLabel->text(), centre);
    QCOMPARE(parts.maxLabel->text(), max);
    QCOMPARE(parts.minLabel->text(), min);
    QCOMPARE(window.hint->text(), QStringLiteral("new"));
}

QTEST_MAIN(tst_AnalysisWindowState)
#include "tst_analysiswindowstate.moc"
