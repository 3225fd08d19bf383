// The super-resolution preview: the picture view's wheel zoom and its
// limits, the dialog's save question, and the image-analysis page showing the
// preview for a window's picture and handing the chosen path back to it.

#include "analysis/analysiswidget.h"
#include "analysis/analysiswindowfactory.h"
#include "analysis/superimggraphicsview.h"
#include "analysis/superscoredialog.h"

#include "camerafilebuilder.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <familydescription.h>
#include <cf.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// pos is in viewport coordinates. angleDelta uses Qt's unit of an eighth of a degree, so 120 is
// one notch of an ordinary wheel.
void wheel(QGraphicsView &view, QPoint angleDelta, QPointF pos = QPointF(100, 80))
{
    QWheelEvent event(pos, view.viewport()->mapToGlobal(pos.toPoint()), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the view has already reacted when this returns.
    QCoreApplication::sendEvent(view.viewport(), &event);
}

void wheelIn(QGraphicsView &view) { wheel(view, QPoint(0, 120)); }
void wheelOut(QGraphicsView &view) { wheel(view, QPoint(0, -120)); }

// A single colour is enough here, since the tests compare whole images or sizes. The default size
// is the 960 x 1280 that the dialog tests expect to find again.
QImage sample(int w = 960, int h = 1280)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(qRgb(200, 60, 20));
    return image;
}

// A window of a super-resolution family as the page sees it: the signal it
// sends and the slot the page calls.
class FakeSuperWindow : public AnalysisWindowBase
{
    Q_OBJECT

public:
    explicit FakeSuperWindow(QWidget *parent)
        : AnalysisWindowBase(FamilyDescription(), parent)
    {
    }
    ~FakeSuperWindow() override { stopWorker(nullptr); }

    QStringList savedTo;

signals:
    void sendShowSuperImg(QImage img, QString filePath);

public slots:
    // The path is recorded and nothing is written to disk. Being a list, savedTo also shows a call
    // made twice or not at all.
    void saveSuImgFile(const QString &path) { savedTo << path; }

protected:
    void retranslate() override {}
};

class FakeAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    explicit FakeAdapter(FakeSuperWindow *window)
        : AnalysisWindowAdapter(window)
    {
    }
    QString namePrefix() const override { return QStringLiteral("fiskel"); }
    bool loadImageAnalysis(const QString &, int) override { return true; }
    QString getAlginSettingPath() const override { return QString(); }
    bool wantsVideoPreview(const QString &) const override { return false; }
    void setBreviaryImg(const QImage &) override {}
    bool hasVoiceNotes() const override { return false; }
    void updateVoicePath(const QString &, const QString &) override {}
    void updateSettingToAanalysis() override {}
};

class FakeFactory : public AnalysisWindowFactory
{
public:
    // The page test casts its window to FakeSuperWindow in each row, so both camera models it
    // writes have to be read as one of these two device types.
    bool supports(int devType) const override { return devType == 4 || devType == 10; }
    AnalysisWindowAdapter *create(int devType, QWidget *parent) const override
    {
        return supports(devType) ? new FakeAdapter(new FakeSuperWindow(parent)) : nullptr;
    }
};

} // namespace

class TestSuperScoreDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensAtHalfScale();
    void zoomOutAtTheLowerLimitIsRefused();
    void zoomInStopsAtTheUpperLimit();
    void zoomReturnsToTheLowerLimit();
    void wheelDirection_data();
    void wheelDirection();
    void turnedViewZoomsItsOffDiagonal();
    void zoomKeepsThePointUnderThePointer();
    void saveAsksForAFileName_data();
    void saveAsksForAFileName();
    void closeAndCancelReject();
    void pagePreviewsAndTheWindowSaves_data();
    void pagePreviewsAndTheWindowSaves();

private:
    QString writeCamera(const QString &name, const QByteArray &model, bool flagByteLayout);

    QTemporaryDir m_home;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

void TestSuperScoreDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // The settings go to a file in the temporary home, which is why the folder's validity is
    // checked first.
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    KitClock::setTimeScale(0.0);
}

void TestSuperScoreDialog::init()
{
    // Qt Test calls init() and cleanup() around each data row as well, so questions and unused
    // answers from one row cannot reach the next.
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

void TestSuperScoreDialog::cleanup()
{
    // Without this reset, the next init() would construct the new provider while the old one still
    // existed, because the assignment destroys the old one last.
    m_dialogs.reset();
}

void TestSuperScoreDialog::opensAtHalfScale()
{
    SuperScoreDialog dialog(nullptr, true, true, true);
    dialog.setSuperImg(sample(), QStringLiteral("/data/cam/IMG_1.jpg"));
    SuperImgGraphicsView *view = dialog.imageView();
    QVERIFY(view);
    QCOMPARE(view->transform().m11(), 0.5);
    QCOMPARE(view->transform().m22(), 0.5);
    // The scene is measured in picture pixels, so it keeps the full 960 x 1280 while the view
    // shows it at half scale.
    QCOMPARE(view->sceneRect(), QRectF(0, 0, 960, 1280));
    QCOMPARE(view->image(), sample());
    QCOMPARE(dialog.savePath(), QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(view->parentWidget(), dialog.findChild<QWidget *>(QStringLiteral("widget")));
    // The icon is looked up in the compiled-in resources first. If that fails, the empty icon in
    // the next check is explained by a missing resource and not by the button.
    QCOMPARE(QFile::exists(QStringLiteral(":/img/base/ic_app_close.png")), true);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnMenu_Close"))->icon().availableSizes().isEmpty(), false);
}

void TestSuperScoreDialog::zoomOutAtTheLowerLimitIsRefused()
{
    SuperScoreDialog dialog;
    dialog.setSuperImg(sample(), QStringLiteral("/data/IMG_1.jpg"));
    SuperImgGraphicsView *view = dialog.imageView();
    // At half scale the picture takes 480 x 640, more than this view can show, so the scroll
    // positions matter as well as the scale.
    view->resize(300, 300);
    const QTransform before = view->transform();
    const int h = view->horizontalScrollBar()->value(), v = view->verticalScrollBar()->value();
    // A refused step must have no effect at all. A wheel event that fell through to the normal
    // scroll handling would leave the transform alone but move a scroll bar, hence the two extra
    // checks.
    wheelOut(*view);
    QCOMPARE(view->transform(), before);
    QCOMPARE(view->horizontalScrollBar()->value(), h);
    QCOMPARE(view->verticalScrollBar()->value(), v);
}

void TestSuperScoreDialog::zoomInStopsAtTheUpperLimit()
{
    SuperImgGraphicsView view(QSize(960, 1280));
    view.resize(300, 300);
    view.setScale(0.5f);
    // The steps are added and not multiplied: 0.5 + 20 * 0.1 = 2.5, whereas twenty steps by a
    // factor of 1.1 would end near 3.36.
    for (int i = 0; i < 20; ++i)
        wheelIn(view);
    // twenty steps of 0.1 in double land a hair above 2.5 and are accepted
    QVERIFY(std::fabs(view.transform().m11() - 2.5) < 1e-12);
    QVERIFY(std::fabs(view.transform().m22() - 2.5) < 1e-12);
    const QTransform atLimit = view.transform();
    const int h = view.horizontalScrollBar()->value(), v = view.verticalScrollBar()->value();
    // The twenty-first step would lead to 2.6 and must be refused, scroll positions included.
    wheelIn(view);
    QCOMPARE(view.transform(), atLimit);
    QCOMPARE(view.horizontalScrollBar()->value(), h);
    QCOMPARE(view.verticalScrollBar()->value(), v);
}

void TestSuperScoreDialog::zoomReturnsToTheLowerLimit()
{
    SuperImgGraphicsView view(QSize(960, 1280));
    view.setScale(0.5f);
    for (int i = 0; i < 20; ++i)
        wheelIn(view);
    // As many steps down as up must lead back to 0.5. Factors of 1.1 and 0.9 would not do that,
    // since each pair of them leaves 0.99 of the scale.
    for (int i = 0; i < 20; ++i)
        wheelOut(view);
    QVERIFY(std::fabs(view.transform().m11() - 0.5) < 1e-12);
    const QTransform atLimit = view.transform();
    // The scale may differ from 0.5 by a rounding error after forty additions, and one more step
    // down must still be refused.
    wheelOut(view);
    QCOMPARE(view.transform(), atLimit);
}

void TestSuperScoreDialog::wheelDirection_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<double>("scale");
    QTest::newRow("one notch up zooms in") << QPoint(0, 120) << 1.1;
    // This row and the next pin the threshold. The results match a whole-number division of the
    // vertical delta by eight, where only a positive quotient zooms in: 8 / 8 = 1, but 7 / 8 and
    // -7 / 8 both give 0.
    QTest::newRow("eight eighths zoom in") << QPoint(0, 8) << 1.1;
    QTest::newRow("seven eighths zoom out") << QPoint(0, 7) << 0.9;
    QTest::newRow("minus seven eighths zoom out") << QPoint(0, -7) << 0.9;
    // A horizontal wheel has a vertical delta of 0, so it lands on the zoom-out side with the
    // small deltas.
    QTest::newRow("horizontal wheel zooms out") << QPoint(120, 0) << 0.9;
    QTest::newRow("one notch down zooms out") << QPoint(0, -120) << 0.9;
}

void TestSuperScoreDialog::wheelDirection()
{
    QFETCH(QPoint, delta);
    QFETCH(double, scale);
    SuperImgGraphicsView view(QSize(960, 1280));
    // Scale 1.0 lies well between the limits 0.5 and 2.5, so neither direction is refused.
    view.setScale(1.0f);
    wheel(view, delta);
    QVERIFY2(std::fabs(view.transform().m11() - scale) < 1e-12, qPrintable(QString::number(view.transform().m11())));
    QVERIFY(std::fabs(view.transform().m22() - scale) < 1e-12);
}

void TestSuperScoreDialog::turnedViewZoomsItsOffDiagonal()
{
    SuperImgGraphicsView view(QSize(960, 1280));
    // A quarter turn: m11 and m22 are 0, and the scale sits in m12 = 1 and m21 = -1. A zoom that
    // looked at the diagonal alone would read a scale of 0 here.
    view.setTransform(QTransform(0, 1, -1, 0, 0, 0));
    wheelIn(view);
    QVERIFY(std::fabs(view.transform().m12() - 1.1) < 1e-12);
    // The step enlarges the magnitude and keeps the sign, from -1 to -1.1, so the sum with 1.1 is
    // zero.
    QVERIFY(std::fabs(view.transform().m21() + 1.1) < 1e-12);
    // The diagonal has to stay at zero. Adding the step there too would distort the turned
    // picture.
    QCOMPARE(view.transform().m11(), 0.0);
    QCOMPARE(view.transform().m22(), 0.0);
    view.setScale(0.7f);
    // The tolerance is wider than above because 0.7f is a float: widened to double it misses 0.7
    // by about 1e-8, which a limit of 1e-12 would reject.
    QVERIFY(std::fabs(view.transform().m12() - 0.7) < 1e-6);
    QVERIFY(std::fabs(view.transform().m21() - 0.7) < 1e-6);
}

void TestSuperScoreDialog::zoomKeepsThePointUnderThePointer()
{
    SuperImgGraphicsView view(QSize(960, 1280));
    view.resize(400, 400);
    view.setScale(1.0f);
    // Scrolled away from the corner, the view has room to move both ways, and the expected
    // positions differ from the starting ones.
    view.horizontalScrollBar()->setValue(200);
    view.verticalScrollBar()->setValue(300);
    const QPointF pos(150, 120);
    // This must be taken before the wheel event, because the zoom changes the mapping from
    // viewport to scene.
    const QPointF scenePos = view.mapToScene(pos.toPoint());
    wheel(view, QPoint(0, 120), pos);
    // With the scroll bars at 200 and 300, the pointer is over scene point (350, 420). At scale
    // 1.1 that point lies at (385, 462), so the bars must go to 385 - 150 = 235 and 462 - 120 =
    // 342 to keep it under the pointer. The cast drops fractions, as scroll bars hold whole
    // numbers.
    QCOMPARE(view.horizontalScrollBar()->value(), int(scenePos.x() * 1.1 - pos.x()));
    QCOMPARE(view.verticalScrollBar()->value(), int(scenePos.y() * 1.1 - pos.y()));
}

void TestSuperScoreDialog::saveAsksForAFileName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("result");
    QTest::newRow("name chosen") << "/data/cam/IMG_1.jpg" << "/data/out/IMG_1_sr.jpg" << "/data/cam" << "(*.jpg)"
                                 << int(QDialog::Accepted);
    // An empty answer stands for a cancelled file dialog. It is also the expected savePath(), so a
    // cancelled save must leave no path behind.
    QTest::newRow("file dialog cancelled") << "/data/cam/REC_2.mp4" << QString() << "/data/cam" << "(*.mp4)"
                                           << int(QDialog::Rejected);
    // The only dot is in the folder name. A search for the last dot in the whole path would take
    // "2/IMG" for the suffix, while the filter has to fall back to "(*)". The answer "/data/x"
    // must come back as typed, with no suffix added.
    QTest::newRow("dotted folder, no suffix") << "/data/v1.2/IMG" << "/data/x" << "/data/v1.2" << "(*)"
                                              << int(QDialog::Accepted);
}

void TestSuperScoreDialog::saveAsksForAFileName()
{
    QFETCH(QString, file);
    QFETCH(QString, answer);
    QFETCH(QString, folder);
    QFETCH(QString, filter);
    QFETCH(int, result);
    SuperScoreDialog dialog;
    dialog.setSuperImg(sample(), file);
    // The answer is queued before the click, since click() runs the connected slots directly and
    // the question is asked within that call.
    if (answer.isEmpty())
        m_dialogs->answerCancel();
    else
        m_dialogs->answerText(answer);
    dialog.findChild<QPushButton *>(QStringLiteral("saveBtn"))->click();
    // Exactly one question also rules out a second prompt after the name has been chosen.
    QCOMPARE(m_dialogs->questions().size(), 1);
    const auto &question = m_dialogs->questions().at(0);
    QCOMPARE(question.kind, ScriptedDialogProvider::Kind::SaveFileName);
    QCOMPARE(question.title, QStringLiteral("保存文件"));
    QCOMPARE(question.directory, folder);
    QCOMPARE(question.filter, filter);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.savePath(), answer);
}

void TestSuperScoreDialog::closeAndCancelReject()
{
    for (const char *button : {"cancelBtn", "btnMenu_Close"}) {
        SuperScoreDialog dialog;
        dialog.setSuperImg(sample(), QStringLiteral("/data/IMG_1.jpg"));
        // A hidden QDialog takes a close event without calling reject(), so a button that works by
        // closing the dialog would give no rejected() signal unless the dialog is visible.
        dialog.show();
        // A new dialog's result is already 0, which equals Rejected. Starting from Accepted makes
        // the check below prove that the click changed it.
        dialog.setResult(QDialog::Accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.savePath(), QString());
        // Leaving the preview must not ask for a file name on the way out.
        QVERIFY(m_dialogs->questions().isEmpty());
    }
}

// Writes a small JPEG with the camera trailer appended into the temporary home and returns its
// path, or an empty string if the file can't be opened. The file is closed and flushed when it
// goes out of scope, so the caller finds it complete. A second call with the same name overwrites
// the first file.
QString TestSuperScoreDialog::writeCamera(const QString &name, const QByteArray &model, bool flagByteLayout)
{
    CameraFileBuilder::TrailerRecipe recipe;
    recipe.flagByteLayout = flagByteLayout;
    recipe.model = model;
    // A fixed time keeps the file's content independent of the clock.
    recipe.shotMs = Q_INT64_C(1600000000000);
    const QString path = m_home.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 1), 80) + CameraFileBuilder::trailer(recipe));
    return path;
}

void TestSuperScoreDialog::pagePreviewsAndTheWindowSaves_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("flagByteLayout");
    QTest::addColumn<bool>("chooseName");
    QTest::addColumn<bool>("saved");
    QTest::newRow("portrait model, name chosen") << QByteArray("KivBrenmo") << true << true << true;
    QTest::newRow("portrait model, cancelled") << QByteArray("KivBrenmo") << true << false << false;
    // The preview still opens in this row, and a name is chosen in it. What must not happen is the
    // hand-back: no path reaches the window and no folder is announced.
    QTest::newRow("family without super-resolution") << QByteArray("KivVestro") << false << true << false;
}

void TestSuperScoreDialog::pagePreviewsAndTheWindowSaves()
{
    QFETCH(QByteArray, model);
    QFETCH(bool, flagByteLayout);
    QFETCH(bool, chooseName);
    QFETCH(bool, saved);
    AnalysisWidget page;
    // The factory has to be in place before the picture is added, because adding it makes the page
    // ask for an analysis window.
    page.setWindowFactory(std::make_unique<FakeFactory>());
    const QString file = writeCamera(QStringLiteral("IMG_7.jpg"), model, flagByteLayout);
    page.addImgItem(file);
    QCOMPARE(page.objectCount(), 1);
    auto *window = qobject_cast<FakeSuperWindow *>(page.objectRecord(0)->window->window());
    QVERIFY(window);
    // Attached after the picture was added, so the count covers the saving alone.
    QSignalSpy folders(&page, &AnalysisWidget::addModifyFileDir);

    // The folder "out" is not created. Nothing is written there, as the fake window just records
    // the path it is given.
    const QString target = m_home.filePath(QStringLiteral("out/IMG_7_x4.jpg"));
    // the dialog's own result, as a modal run would return it
    m_dialogs->answerDialog(chooseName ? QDialog::Accepted : QDialog::Rejected, [&](QDialog &dialog) {
        auto *preview = qobject_cast<SuperScoreDialog *>(&dialog);
        // A failing check inside this function leaves only the function and not the test, so the
        // checks after the emit still run.
        QVERIFY(preview);
        QCOMPARE(preview->imageView()->image().size(), QSize(960, 1280));
        // the user presses save and picks a name, or cancels the file dialog
        if (chooseName)
            m_dialogs->answerText(target);
        else
            m_dialogs->answerCancel();
        // The file dialog is a second question asked while the preview's own is still being
        // answered. Its answer is therefore queued in here, right before the click that needs it.
        preview->findChild<QPushButton *>(QStringLiteral("saveBtn"))->click();
        QCOMPARE(preview->result(), int(chooseName ? QDialog::Accepted : QDialog::Rejected));
    });
    // No event loop runs between this line and the checks, so the page has to show the preview,
    // take its answer and call the window within the emit.
    emit window->sendShowSuperImg(sample(), file);

    // The preview is question 0, and the file name it asks for comes after it.
    QCOMPARE(m_dialogs->questions().at(0).className, QStringLiteral("SuperScoreDialog"));
    QCOMPARE(window->savedTo, saved ? QStringList{target} : QStringList());
    QCOMPARE(folders.count(), saved ? 1 : 0);
    if (saved)
        QCOMPARE(folders.at(0).at(0).toString(), m_home.filePath(QStringLiteral("out/")));
    // A preview left as a child of the page would pile up with each picture shown.
    QVERIFY(!page.findChild<SuperScoreDialog *>());
}

QTEST_MAIN(TestSuperScoreDialog)
#include "tst_superscoredialog.moc"
