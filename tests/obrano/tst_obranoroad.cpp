// An Obrano photo through the real program, offscreen: added on page 2 with
// the page's own button, its analysis window opening and rendering at the
// display size, a rectangle drawn on the thermal view whose reading is the
// fixture's known maximum, saved into the file and found again when the
// file is loaded anew.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "obranofilebuilder.h"

#include <alignsettingfile.h>
#include <cf.h>
#include <drawwidget.h>
#include <graphicsview.h>
#include <imganalysisobrano.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// The size of the thermal frame. The value at (x, y) is stored at y * kWidth + x.
constexpr int kWidth = 384, kHeight = 288;
constexpr float kBlockMax = 66.6f;   // hottest value inside the rectangle drawn
constexpr float kFrameMax = 90.0f;   // hotter, but outside it
// QRect counts its last pixel in, so the block covers x 150 to 153 and y 100 to 103.
const QRect kHotBlock(150, 100, 4, 4);

// These must match the roles under which the tool list stores its texts, or data() finds nothing
// and the comparisons fail.
constexpr int MaxTextRole = Qt::UserRole + 2;
constexpr int NameRole = Qt::UserRole;

QByteArray fixture()
{
    ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
    // The display picture is larger than the thermal frame, so the test can tell which of the two
    // sizes the view uses.
    r.display = ObranoFileBuilder::bmp(640, 480);
    r.visibleBmp = ObranoFileBuilder::bmp(640, 480);
    // Taken from the picture just set. If that picture changes, the length has to follow it.
    r.visibleLength = r.visibleBmp.size();
    r.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    // With no tools in the file, the rectangle drawn later is the only one and is expected as R1.
    r.tools = {};
    r.fields[37] = 1;   // thermal image mode
    // The background rises from 20.0 at the left edge to about 29.97 at x = 383, well below every
    // value in the block.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            r.temperatures[y * kWidth + x] = 20.0f + 10.0f * x / kWidth;
    // Each row of the block reads 66.6, 66.5, 66.4 and 66.3 from left to right. The bounds use <=
    // because right() and bottom() are still inside the rectangle.
    for (int y = kHotBlock.top(); y <= kHotBlock.bottom(); ++y)
        for (int x = kHotBlock.left(); x <= kHotBlock.right(); ++x)
            r.temperatures[y * kWidth + x] = kBlockMax - 0.1f * (x - kHotBlock.left());
    // The point (10, 10) lies outside the rectangle drawn, which begins at about (140, 90). A
    // reading of 90.0 would mean the whole frame was measured.
    r.temperatures[10 * kWidth + 10] = kFrameMax;
    return ObranoFileBuilder::file(r);
}

// Delivers the event straight to the target before returning. button is the one that caused the
// event and buttons are those held afterwards: a move has no button of its own, and a release
// leaves none held.
void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestObranoRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the resources by hand, as resources linked in from a static library are
        // otherwise easily dropped.
        Q_INIT_RESOURCE(shell);
        initLiveResources();
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Code that follows the XDG convention prefers this variable to HOME, so a value inherited
        // from the caller has to be replaced as well.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_UnitTemp(QStringLiteral("℃"));
        CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
        // A failure here skips the test, so it does not run with an alignment folder outside the
        // temporary home.
        QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
        KitClock::setTimeScale(0.0);
    }

    void photoIsAnalysedSavedAndReloaded()
    {
        const QString album = m_home.filePath(QStringLiteral("album/DCIM"));
        QVERIFY(QDir().mkpath(album));
        const QString path = album + QStringLiteral("/IMG_20231114_221320.bmp");
        {
            // The block ends the file's life, so its bytes are on disk before the program opens
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fixture());
        }

        // OBRANO_SHOT_QM=<compiled translation>: the screenshot in that language
        QTranslator language;
        // Installed before the window is built, so that texts set during construction are
        // translated. The translator is declared ahead of the window and therefore outlives it.
        if (!qEnvironmentVariableIsEmpty("OBRANO_SHOT_QM")
            && language.load(QString::fromLocal8Bit(qgetenv("OBRANO_SHOT_QM"))))
            QCoreApplication::installTranslator(&language);

        // Declared before the window, so it is still there while the window is torn down.
        ScriptedDialogProvider dialogs;
        KivDudavez window;
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        window.tabBar()->selectTabwidget(2);
        auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
        QVERIFY(page);
        auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        // Queued first, because the click below asks for the file before it returns.
        dialogs.answerText(path);
        // Row 0 acts as the add button. The click goes to the viewport, which is where an item
        // view receives its mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->objModel()->index(0, 0)).center());

        QCOMPARE(page->objectCount(), 1);
        QCOMPARE(page->objectRecord(0)->devType, 2);
        auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        auto *analysis = qobject_cast<ImgAnalysisObrano *>(stack->currentWidget());
        QVERIFY(analysis);
        QVERIFY(analysis->objectName().startsWith(QStringLiteral("Obrano")));
        // Only the file question was asked; opening the photo raised no other.
        QCOMPARE(dialogs.questions().size(), 1);

        GraphicsView *view = analysis->thermalView();
        TV_TRY_VERIFY(analysis->isRenderTimerActive());
        // The picture arrives after loading, so it is awaited. Its size must be that of the
        // display picture, not 384x288.
        TV_TRY_COMPARE(view->getBgImg().size(), QSize(640, 480));

        // a rectangle around the hot block
        analysis->toolMenuClicked(3);
        auto *overlay = view->findChild<DrawWidget *>();
        QVERIFY(overlay);
        QVERIFY(overlay->isVisible());
        // One thermal pixel is 640 / 384, about 1.67 scene units, and 480 / 288 gives the same for
        // the height. The margin of ten pixels puts the corners at about (233, 150) and (272, 188)
        // in the scene, so rounding cannot cut into the block.
        const double ratio = 640.0 / kWidth;
        const QPoint from =
            view->mapFromScene(QPointF((kHotBlock.left() - 10) * ratio, (kHotBlock.top() - 10) * ratio));
        const QPoint to =
            view->mapFromScene(QPointF((kHotBlock.right() + 10) * ratio, (kHotBlock.bottom() + 10) * ratio));
        // The points are in viewport coordinates and are used unchanged for the overlay, so this
        // relies on the overlay starting at the viewport's corner.
        sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(overlay, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(overlay, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        auto *tools = analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
        TV_TRY_COMPARE(tools->count(), 1);
        QCOMPARE(tools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
        // 66.6 shows that the rectangle hit the block: the background alone stays below 30, and
        // the whole frame would give 90.0.
        TV_TRY_COMPARE(tools->item(0)->data(MaxTextRole).toString(), QStringLiteral("66.6"));

        // Lets pending repaints run before the window is grabbed.
        QCoreApplication::processEvents();
        // Placed outside m_home, which is deleted at the end, so the picture can be looked at
        // after the run.
        const QString shot = QDir::tempPath() + QStringLiteral("/thermview-obrano.png");
        QVERIFY(window.grab().save(shot));
        qInfo("screenshot: %s", qPrintable(shot));

        // saved into the file
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        analysis->findChild<QToolButton *>(QStringLiteral("saveM"))->click();
        // The count is still one: saving went to the same file without a question.
        QCOMPARE(dialogs.questions().size(), 1);
        ObranoFile saved;
        // Read from disk with the file class itself, independent of the open window.
        QVERIFY(ObranoFile::read(path, &saved));
        QCOMPARE(saved.toolSlots[0].name, QStringLiteral("R1"));
        QVERIFY(before != [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }());

        // loaded again, the rectangle is there with its reading
        const QString firstWindow = analysis->objectName();
        // The photo is already open, so loading it again asks first, and the answer has to be
        // ready.
        dialogs.answerButton(QMessageBox::Yes);
        window.mainDelImgAnalysis(path);
        QCOMPARE(dialogs.questions().size(), 2);
        auto *reloaded = qobject_cast<ImgAnalysisObrano *>(stack->currentWidget());
        QVERIFY(reloaded);
        // Names are compared because the first window may be gone by now and its pointer must not
        // be used.
        QVERIFY(reloaded->objectName() != firstWindow);
        auto *reloadedTools = reloaded->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
        TV_TRY_COMPARE(reloadedTools->count(), 1);
        QCOMPARE(reloadedTools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
        TV_TRY_COMPARE(reloadedTools->item(0)->data(MaxTextRole).toString(), QStringLiteral("66.6"));
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestObranoRoad)
#include "tst_obranoroad.moc"
