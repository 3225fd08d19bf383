// The image-mode side every family window hands over to ImageModeSwitch:
// each family's mode table against the menu the window shows, the
// recomposition a render tick does when only the window's side changed, and
// the one picture an undone mode choice asks for.
#include "alignsettingfile.h"
#include "analysiswindowbase.h"
#include "familydescription.h"
#include "imageinforecord.h"
#include "imagemodeswitch.h"
#include "familywindows.h"
#include "undostack.h"

#include <cf.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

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
        ImageModeSwitch::Parts parts(&window, &view, &record, nullptr, undo, &inset);
        parts.transparency = &transparency;
        parts.visible = &visible;
        parts.alignment = [this] { return alignment; };
        parts.requestRender = [this] { ++renderRequests; };
        modes = std::make_unique<ImageModeSwitch>(policy, parts);
    }

    BareWindow window;
    GraphicsView view;
    ImageInfoRecord record;
    QRect inset = QRect(160, 120, 320, 240);
    float transparency = 0.5f;
    QImage visible;
    QPoint alignment;
    int renderRequests = 0;
    std::unique_ptr<ImageModeSwitch> modes;
};

} // namespace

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

private:
    QTemporaryDir m_home;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

void TestImageModeSwitch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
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
    QVERIFY(QMetaObject::invokeMethod(window.get(), "imageMenuSetFocous", Q_ARG(int, mode)));
    QCOMPARE(focus.count(), 1);
    const QString entry = focus.at(0).at(0).toString();
    const auto buttons = window->findChildren<QAbstractButton *>(entry);
    QCOMPARE(buttons.size(), 1);
    QAbstractButton *button = buttons.first();
    QVERIFY(button->group());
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
    bench.modes->recomposeIfChanged();
    QCOMPARE(shown.count(), 0);   // no picture from the worker yet

    bench.modes->display(filled(QSize(320, 240), qRgb(200, 40, 40)));
    QCOMPARE(shown.count(), 1);
    shown.clear();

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
    Bench bench(policy, &undo);
    bench.record.setImageMode(1);
    bench.modes->menuClicked(3);
    QCOMPARE(bench.record.getImageMode(), 3);
    QCOMPARE(bench.renderRequests, 1);

    QSignalSpy focus(&bench.window, &AnalysisWindowBase::mainMenuImageSetFocus);
    bench.renderRequests = 0;
    undo.undo();
    QCOMPARE(bench.record.getImageMode(), 1);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("imageWhite"));
    QCOMPARE(bench.renderRequests, 1);
}

QTEST_MAIN(TestImageModeSwitch)
#include "tst_imagemodeswitch.moc"
