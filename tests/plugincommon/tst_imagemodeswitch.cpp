// The image-mode side every family window hands over to ImageModeSwitch:
// each family's mode table against the menu the window shows, the
// recomposition a render tick does when only the window's side changed, and
// the one picture an undone mode choice asks for, and the pictures the
// switch keeps between compositions against the composition made anew.
#include "alignconfigfile.h"
#include "alignsettingfile.h"
#include "analysiswindowbase.h"
#include "familydescription.h"
#include "imagealgo.h"
#include "imagealgohandle.h"
#include "imagecomposer.h"
#include "imageinforecord.h"
#include "imagemodeswitch.h"
#include "familywindows.h"
#include "plaincomposition.h"
#include "undostack.h"

#include <cf.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The smallest window an ImageModeSwitch can work with: it has an empty family description and
// retranslates nothing. The tests spy on its signals, since the switch shows pictures and moves
// the menu's focus through the window it is given.
class BareWindow : public AnalysisWindowBase
{
public:
    BareWindow()
        : AnalysisWindowBase(FamilyDescription())
    {
    }

protected:
    void retranslate() override {}
};

QImage filled(const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// A window-less switch over plain values, as a family window sets one up.
struct Bench
{
    explicit Bench(const ImageModeSwitch::Policy &policy, UndoStack *undo = nullptr)
        : view(QSize(640, 480), &window)
    {
        // The switch gets addresses and callbacks into this bench, not values. A test can
        // therefore change a field directly and the switch meets the new value at its next
        // composition. It also ties the switch to this very object, which must stay where it is.
        ImageModeSwitch::Parts parts(&window, &view, &record, nullptr, undo, &inset);
        parts.transparency = &transparency;
        parts.visible = &visible;
        parts.alignment = [this] { return alignment; };
        parts.handle = &handle;
        parts.t20Camera = &t20;
        parts.requestRender = [this] { ++renderRequests; };
        modes = std::make_unique<ImageModeSwitch>(policy, parts);
    }

    // The order of the members matters: the view is built with the window's address, so the window
    // comes first and is destroyed after it.
    BareWindow window;
    GraphicsView view;
    ImageInfoRecord record;
    // Centred in the 640 x 480 view: (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120.
    QRect inset = QRect(160, 120, 320, 240);
    float transparency = 0.5f;
    QImage visible;
    QPoint alignment;
    ImageAlgoHandle handle;   // null unless a test makes it
    bool t20 = false;
    int renderRequests = 0;
    // Declared last and so destroyed first, while the fields and the handle it points to still
    // exist.
    std::unique_ptr<ImageModeSwitch> modes;
};

// Each channel changes with the position, so a picture shifted by a pixel or scaled differently
// does not compare equal. The values wrap at 256: with seed 11, x = 37 gives 37 * 7 + 11 = 270,
// stored as 14. Rows are reached through scanLine() because QImage may pad them.
QImage pattern(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            line[3 * x] = uchar(x * 7 + seed);
            line[3 * x + 1] = uchar(y * 3 + seed * 5);
            line[3 * x + 2] = uchar(x + y + seed * 11);
        }
    }
    return image;
}

// The switch's picture made anew from the same values, every picture taken
// from the library again: what a composition was before anything was kept.
QImage composedAnew(const ImageModeSwitch::Policy &policy, const Bench &bench, const QImage &thermal)
{
    ImageComposer::Input input;
    // The record holds the family's own mode number, which the policy translates into the
    // composer's. Passing the record's number straight on would compose the wrong picture for a
    // family whose menu has another order.
    input.mode = ImageModeSwitch::composerMode(policy, bench.record.getImageMode());
    input.thermal = thermal;
    input.visible = bench.visible;
    input.handle = bench.handle.get();
    input.t20Camera = bench.t20;
    input.inset = bench.inset;
    input.transparency = bench.transparency;
    // An empty view size in the policy means the picture is composed at the size of the thermal
    // picture, which keptPicturesFollowTheView() relies on.
    const QSize view = policy.viewSize.isEmpty() ? thermal.size() : policy.viewSize;
    return PlainComposition::compose(input, view, policy.padToView);
}

// The family's own image-mode policy, as its window set it up.
ImageModeSwitch::Policy familyPolicy(const QString &family)
{
    // The window lives only until the return, so the policy is handed back by value. A family
    // without a window or a switch gives the default policy.
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    auto *modes = window ? window->findChild<ImageModeSwitch *>() : nullptr;
    return modes ? modes->policy() : ImageModeSwitch::Policy();
}

// An alignment step as the fusion alignment takes it, on the handle the
// switch composes with.
bool alignStep(Bench &bench, const QImage &thermal, int direction)
{
    // The image structures below point into the pixels without owning them, so the converted
    // picture needs a name that keeps it alive through the call. The conversion guarantees the
    // three bytes a pixel that the structure states.
    const QImage t = thermal.convertToFormat(QImage::Format_RGB888);
    IaImage ti{uint16_t(t.width()), uint16_t(t.height()), 3, uint16_t(t.bytesPerLine()),
               const_cast<uint8_t *>(t.constBits())};
    // constBits() reads the visible picture without detaching it, so a step leaves the bench's
    // picture as it was. Only the handle's alignment should differ afterwards, or the rows would
    // test two changes at once.
    IaImage vi{uint16_t(bench.visible.width()), uint16_t(bench.visible.height()), 3,
               uint16_t(bench.visible.bytesPerLine()), const_cast<uint8_t *>(bench.visible.constBits())};
    IaImage out;
    return ia_imageAlign(bench.handle.get(), &ti, &vi, &out, true, direction);
}

} // namespace

// Three kinds of test share the class: real family windows for the menu, a Bench for ticks and
// undo, and a Bench under each family's policy for the kept pictures. The last kind compares
// pixels with composedAnew() and also reads the switch's counters, since equal pixels alone would
// not show that anything was kept.
class TestImageModeSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusedEntryIsTheMenusEntryOfTheMode_data();
    void focusedEntryIsTheMenusEntryOfTheMode();
    void tickRecomposesOnlyAfterAChange_data();
    void tickRecomposesOnlyAfterAChange();
    void undoneModeAsksForOnePicture_data();
    void undoneModeAsksForOnePicture();
    void keptPicturesComposeAsMadeAnew_data();
    void keptPicturesComposeAsMadeAnew();
    void keptPicturesFollowTheView_data();
    void keptPicturesFollowTheView();

private:
    QTemporaryDir m_home;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

void TestImageModeSwitch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // These come before the tests build any family window, so alignment files and settings are
    // looked up in the temporary home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestImageModeSwitch::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

void TestImageModeSwitch::cleanup()
{
    m_dialogs.reset();
}

void TestImageModeSwitch::focusedEntryIsTheMenusEntryOfTheMode_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("mode");
    for (const QString &family : familyNames()) {
        for (int mode = 0; mode <= 3; ++mode)
            QTest::addRow("%s mode %d", qPrintable(family), mode) << family << mode;
    }
}

void TestImageModeSwitch::focusedEntryIsTheMenusEntryOfTheMode()
{
    // The entry the window focuses for a mode must be the one whose click
    // the menu reports as that mode, or the menu and the picture disagree.
    QFETCH(QString, family);
    QFETCH(int, mode);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    QSignalSpy focus(window.get(), &AnalysisWindowBase::mainMenuImageSetFocus);
    // The slot is called by its name, and invokeMethod() returns false if the window has no such
    // slot taking an int. The call is direct within the one thread, so the signal has already
    // arrived when it is counted.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "imageMenuSetFocous", Q_ARG(int, mode)));
    QCOMPARE(focus.count(), 1);
    const QString entry = focus.at(0).at(0).toString();
    // The signal carries the entry's object name. Exactly one button may bear it, or the focused
    // entry could not be told from another.
    const auto buttons = window->findChildren<QAbstractButton *>(entry);
    QCOMPARE(buttons.size(), 1);
    QAbstractButton *button = buttons.first();
    QVERIFY(button->group());
    // The id in the button group is the number a click reports, so comparing it with the mode
    // closes the circle from mode to entry and back.
    QCOMPARE(button->group()->id(button), mode);
    QVERIFY(button->isChecked());
}

void TestImageModeSwitch::tickRecomposesOnlyAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("pictures");
    QTest::newRow("nothing changed") << "" << 0;
    QTest::newRow("image mode") << "mode" << 1;
    QTest::newRow("frame moved") << "frame" << 1;
    QTest::newRow("fusion value") << "fusion" << 1;
    QTest::newRow("alignment") << "alignment" << 1;
    QTest::newRow("visible picture") << "visible" << 1;
    // The bench starts with a transparency of 0.5 and this row sets the box to 50, the same value,
    // so no new picture is due. Setting 80 in the fusion row does change it.
    QTest::newRow("fusion box set to the value it has") << "same fusion" << 0;
}

void TestImageModeSwitch::tickRecomposesOnlyAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(int, pictures);
    Bench bench{ImageModeSwitch::Policy()};
    QSignalSpy shown(&bench.window, &AnalysisWindowBase::sendDisplayImg);
    bench.record.setImageMode(3);
    bench.modes->initPipState(3, QRectF(20, 30, 108, 88));
    // A tick may come before the first worker picture. With nothing to compose from it has to show
    // nothing, although the mode and the frame were just set.
    bench.modes->recomposeIfChanged();
    QCOMPARE(shown.count(), 0);   // no picture from the worker yet

    bench.modes->display(filled(QSize(320, 240), qRgb(200, 40, 40)));
    QCOMPARE(shown.count(), 1);
    // display() shows its own picture at once. Clearing the spy leaves only what the change and
    // the ticks after it bring.
    shown.clear();

    // The alignment and visible branches write the bench's fields and call nothing on the switch,
    // so the tick has to find those changes by itself from the values it can reach.
    if (change == QLatin1String("mode"))
        bench.modes->setFocus(0);
    else if (change == QLatin1String("frame"))
        bench.modes->pipGeoUpdate(QRectF(40, 30, 108, 88));
    else if (change == QLatin1String("fusion"))
        bench.modes->setFusion(80);
    else if (change == QLatin1String("same fusion"))
        bench.modes->setFusion(50);
    else if (change == QLatin1String("alignment"))
        bench.alignment = QPoint(3, -2);
    else if (change == QLatin1String("visible"))
        bench.visible = filled(QSize(640, 480), qRgb(10, 200, 10));

    bench.modes->recomposeIfChanged();
    QCOMPARE(shown.count(), pictures);
    // once composed, the next tick has nothing new
    bench.modes->recomposeIfChanged();
    QCOMPARE(shown.count(), pictures);
    if (pictures)
        QCOMPARE(shown.last().at(0).value<QImage>().size(), QSize(640, 480));
}

void TestImageModeSwitch::undoneModeAsksForOnePicture_data()
{
    QTest::addColumn<bool>("focusRenders");
    QTest::newRow("the focus asks") << true;
    QTest::newRow("the undo asks") << false;
}

void TestImageModeSwitch::undoneModeAsksForOnePicture()
{
    QFETCH(bool, focusRenders);
    ImageModeSwitch::Policy policy;
    policy.focusRenders = focusRenders;
    UndoStack undo{UndoStack::Policy()};
    // The bench keeps a pointer to the undo stack, so the stack is declared before it and outlives
    // it.
    Bench bench(policy, &undo);
    bench.record.setImageMode(1);
    bench.modes->menuClicked(3);
    QCOMPARE(bench.record.getImageMode(), 3);
    QCOMPARE(bench.renderRequests, 1);

    QSignalSpy focus(&bench.window, &AnalysisWindowBase::mainMenuImageSetFocus);
    // The choice's own request is taken off the count, so the final check sees the undo alone.
    // Whether the focus or the undo step asks depends on focusRenders; a count of 2 would mean
    // both asked, and 0 that the picture kept the undone mode.
    bench.renderRequests = 0;
    undo.undo();
    QCOMPARE(bench.record.getImageMode(), 1);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("imageWhite"));
    QCOMPARE(bench.renderRequests, 1);
}

void TestImageModeSwitch::keptPicturesComposeAsMadeAnew_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("change");
    const QStringList changes{"nothing",
                              "new worker picture",
                              "alignment step",
                              "alignment committed",
                              "handle made again",
                              "handle freed",
                              "visible picture replaced",
                              "visible picture painted",
                              "T20 layout",
                              "thermal size",
                              "thermal format",
                              "frame and fusion value"};
    for (const QString &family : familyNames()) {
        const ImageModeSwitch::Policy policy = familyPolicy(family);
        for (int composer = ImageComposer::ThermalMode; composer <= ImageComposer::PipMode; ++composer) {
            // the family's mode the composer's mode is shown in
            int mode = 0;
            // A search backwards through the policy: the first of the family's modes 0 to 3 that
            // maps to this composer mode is taken. Ending at 4 means the family does not offer it,
            // and the composer mode gets no rows.
            while (mode <= 3 && policy.composerModes[size_t(mode)] != composer)
                ++mode;
            if (mode > 3)
                continue;
            for (const QString &change : changes)
                QTest::addRow("%s composer mode %d, %s", qPrintable(family), composer, qPrintable(change))
                    << family << mode << change;
        }
    }
}

void TestImageModeSwitch::keptPicturesComposeAsMadeAnew()
{
    // Modes 1 and 3 keep the aligned visible picture and modes 0 and 3 the
    // thermal picture in the view between compositions; whatever changed
    // in between, the picture is the one composed anew, byte for byte.
    QFETCH(QString, family);
    QFETCH(int, mode);
    QFETCH(QString, change);
    const ImageModeSwitch::Policy policy = familyPolicy(family);
    QTemporaryDir dir;
    const QString alignPath = dir.filePath(QStringLiteral("align.yaml"));
    // One alignment file serves the rows of every family; what matters is that the handle can be
    // made again later from the same stored values, here 6 and -4.
    QVERIFY(AlignConfigFile::write(alignPath, AlignConfigFile::defaultHeader(QStringLiteral("Tavelo"), 4), 6, -4));
    Bench bench(policy);
    QVERIFY(bench.handle.create(alignPath));
    bench.visible = pattern(QSize(640, 480), 77);
    bench.record.setImageMode(mode);
    bench.modes->initPipState(mode, QRectF(100, 90, 208, 168));
    QImage thermal = pattern(QSize(256, 192), 11);

    // This first composition fills whatever the switch keeps. The counter read after it is the
    // base for the later difference: 1 where the aligned visible picture is used, otherwise 0.
    QCOMPARE(bench.modes->compose(thermal), composedAnew(policy, bench, thermal));
    const int composer = ImageModeSwitch::composerMode(policy, mode);
    const bool keepsAligned = composer == ImageComposer::VisibleMode || composer == ImageComposer::PipMode;
    const int alignedBefore = bench.modes->alignedVisibleMade();
    QCOMPARE(alignedBefore, keepsAligned ? 1 : 0);

    bool alignedChanges = true;   // the change is one the aligned visible picture depends on
    if (change == QLatin1String("nothing")) {
        alignedChanges = false;
    } else if (change == QLatin1String("new worker picture")) {
        thermal = pattern(thermal.size(), 200);
        alignedChanges = false;
    } else if (change == QLatin1String("alignment step")) {
        // Two steps with no composition between them cost one new aligned picture, not two,
        // because the switch looks at the handle only when it composes.
        QVERIFY(alignStep(bench, thermal, IA_ALIGN_RIGHT));
        QVERIFY(alignStep(bench, thermal, IA_ALIGN_UP));
    } else if (change == QLatin1String("alignment committed")) {
        QVERIFY(alignStep(bench, thermal, IA_ALIGN_LEFT));
        QVERIFY(ia_saveAlignResult(bench.handle.get()));
    } else if (change == QLatin1String("handle made again")) {
        // stepped, then made again from its file: the offsets go back,
        // whether or not the new handle lives where the old one did
        QVERIFY(alignStep(bench, thermal, IA_ALIGN_DOWN));
        // The composition between the step and the new handle makes the switch keep the stepped
        // picture. It is one remake and the new handle brings another, hence the 2 expected below:
        // the counter goes from 1 to 3.
        QVERIFY(bench.modes->compose(thermal) == composedAnew(policy, bench, thermal));
        QVERIFY(bench.handle.create(alignPath));
    } else if (change == QLatin1String("handle freed")) {
        bench.handle.reset();
    } else if (change == QLatin1String("visible picture replaced")) {
        bench.visible = pattern(bench.visible.size(), 5);
    } else if (change == QLatin1String("visible picture painted")) {
        // The picture is changed in place, so its size and its address stay the same and only the
        // content tells. The painter ends with this branch, before the picture is composed.
        bench.visible.setPixel(320, 240, qRgb(255, 0, 255));
        QPainter painter(&bench.visible);
        painter.fillRect(QRect(0, 0, 320, 240), Qt::white);
    } else if (change == QLatin1String("T20 layout")) {
        bench.t20 = true;
    } else if (change == QLatin1String("thermal size")) {
        thermal = pattern(QSize(320, 240), 11);
    } else if (change == QLatin1String("thermal format")) {
        // The same picture in a format of four bytes a pixel. Here only the pixels are compared:
        // the count check at the end leaves this row out.
        thermal = thermal.convertToFormat(QImage::Format_RGB32);
        alignedChanges = false;
    } else if (change == QLatin1String("frame and fusion value")) {
        bench.modes->pipGeoUpdate(QRectF(40, 30, 300, 200));
        bench.modes->setFusion(80);
        alignedChanges = false;
    }
    const QImage shown = bench.modes->compose(thermal);
    QCOMPARE(shown, composedAnew(policy, bench, thermal));
    // and once more from the same values: nothing new to make
    const int alignedMade = bench.modes->alignedVisibleMade();
    const int thermalMade = bench.modes->thermalInViewMade();
    // With nothing changed, a further composition must return the same picture and leave both
    // counters alone. A switch that remade its pictures each time would still pass the pixel
    // checks and fail here.
    QCOMPARE(bench.modes->compose(thermal), shown);
    QCOMPARE(bench.modes->alignedVisibleMade(), alignedMade);
    QCOMPARE(bench.modes->thermalInViewMade(), thermalMade);
    if (keepsAligned && change != QLatin1String("thermal format"))
        QCOMPARE(alignedMade - alignedBefore, alignedChanges ? (change == "handle made again" ? 2 : 1) : 0);
}

void TestImageModeSwitch::keptPicturesFollowTheView_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = ImageComposer::ThermalMode; mode <= ImageComposer::PipMode; ++mode)
        QTest::addRow("composer mode %d", mode) << mode;
}

void TestImageModeSwitch::keptPicturesFollowTheView()
{
    // A policy without a view size composes at the thermal picture's size:
    // a worker picture of another size gets pictures of its own size.
    QFETCH(int, mode);
    ImageModeSwitch::Policy policy;
    policy.viewSize = QSize();
    Bench bench(policy);
    QVERIFY(bench.handle.createWholePicture());
    bench.visible = pattern(QSize(640, 480), 3);
    bench.record.setImageMode(mode);
    // The inset ends at 110 across and 90 down, so it fits even the smallest thermal picture in
    // the list, 160 x 120.
    bench.inset = QRect(10, 10, 100, 80);
    // 320 x 240 comes twice with a smaller size between, so the switch is also tried on returning
    // to a size it had before. The width serves as the seed, which gives each size a different
    // content.
    for (const QSize &size : {QSize(256, 192), QSize(320, 240), QSize(160, 120), QSize(320, 240)}) {
        const QImage thermal = pattern(size, size.width());
        const QImage shown = bench.modes->compose(thermal);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown, composedAnew(policy, bench, thermal));
    }
}

QTEST_MAIN(TestImageModeSwitch)
#include "tst_imagemodeswitch.moc"
