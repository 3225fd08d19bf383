/*
 * Drives a SuperResolutionFlow on a real GraphicsView, with counting lambdas as its two services
 * and a ScriptedDialogProvider that replies to its dialogs. Dialog answers are queued before
 * run(), because the dialog is opened and answered inside that call, while a finished picture is
 * announced later through superImageReady. The counters then tell which service ran and how often,
 * and the spy tells whether a result came out.
 */
#include "superresolutionflow.h"
#include "trywait.h"

#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The four-times preview flow: graphics card first, the question after its
// failure, the processor on consent, and straight to the processor after.
class TestSuperResolutionFlow : public QObject
{
    Q_OBJECT

private slots:
    void init() { KitClock::setTimeScale(0.0); }
    void gpuFailureAsksThenCpuAndLaterStraightToCpu();
    void declinedQuestionEmitsNothing();
    void cpuFailureOnTheDirectPathShowsTheMessage();
    void gpuSuccessNeverAsks();
    void viewKeepsItsScaledPictureAcrossARun();

private:
    struct Counters
    {
        int gpu = 0;
        int cpu = 0;
    };
    // Makes a service that succeeds: each side times four, so the 240 x 320 test picture comes
    // back as 960 x 1280. The lambda keeps only the pointer, so the counter must be alive whenever
    // run() is called.
    static SuperResolutionFlow::Service enlarge(int *calls)
    {
        return [calls](QImage picture) {
            ++*calls;
            return picture.scaled(picture.size() * 4);
        };
    }
    // A null QImage is how a service tells the flow that it failed.
    static SuperResolutionFlow::Service fail(int *calls)
    {
        return [calls](QImage) {
            ++*calls;
            return QImage();
        };
    }
    static void showPicture(GraphicsView &view, QRgb colour = qRgb(200, 40, 10))
    {
        QImage picture(240, 320, QImage::Format_RGB888);
        picture.fill(colour);
        view.setBgImg(picture);
    }
};

void TestSuperResolutionFlow::gpuFailureAsksThenCpuAndLaterStraightToCpu()
{
    ScriptedDialogProvider dialogs;
    GraphicsView view(QSize(240, 320));
    showPicture(view);
    QPushButton button;
    SuperResolutionFlow flow(&view, &button, &view);
    Counters n;
    flow.setServices(fail(&n.gpu), enlarge(&n.cpu));
    QSignalSpy ready(&flow, &SuperResolutionFlow::superImageReady);

    dialogs.answerButton(QMessageBox::Yes);
    flow.run(QStringLiteral("/album/a.jpg"));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("超分"));
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("调用GPU运行超分失败，是否改用CPU继续运行?"));
    QVERIFY(!flow.usesGpu());
    QVERIFY(button.isEnabled());
    QCOMPARE(ready.count(), 0);   // announced a moment later
    QVERIFY(ready.wait(TestLimit::ms()));
    QCOMPARE(ready.at(0).at(0).value<QImage>().size(), QSize(960, 1280));
    QCOMPARE(ready.at(0).at(1).toString(), QStringLiteral("/album/a.jpg"));
    QCOMPARE(n.gpu, 1);
    QCOMPARE(n.cpu, 1);

    // No answer is queued for this run: the flow remembers the first failure, so the counts go
    // from 1 and 1 to 1 and 2.
    flow.run(QStringLiteral("/album/a.jpg"));
    QVERIFY(ready.wait(TestLimit::ms()));
    QCOMPARE(dialogs.questions().size(), 1);   // not asked again
    QCOMPARE(n.gpu, 1);
    QCOMPARE(n.cpu, 2);
}

void TestSuperResolutionFlow::declinedQuestionEmitsNothing()
{
    ScriptedDialogProvider dialogs;
    GraphicsView view(QSize(240, 320));
    showPicture(view);
    QPushButton button;
    SuperResolutionFlow flow(&view, &button, &view);
    Counters n;
    flow.setServices(fail(&n.gpu), enlarge(&n.cpu));
    QSignalSpy ready(&flow, &SuperResolutionFlow::superImageReady);
    dialogs.answerButton(QMessageBox::No);
    flow.run(QString());
    QCOMPARE(n.cpu, 0);
    QVERIFY(button.isEnabled());
    // Results are announced after run() has returned, so a count taken at once would be zero in
    // any case; the 50 ms give an unwanted announcement time to arrive.
    QVERIFY(!ready.wait(50));
    QVERIFY(flow.superImage().isNull());
}

void TestSuperResolutionFlow::cpuFailureOnTheDirectPathShowsTheMessage()
{
    ScriptedDialogProvider dialogs;
    GraphicsView view(QSize(240, 320));
    showPicture(view);
    SuperResolutionFlow flow(&view, nullptr, &view);
    Counters n;
    flow.setServices(fail(&n.gpu), fail(&n.cpu));
    QSignalSpy ready(&flow, &SuperResolutionFlow::superImageReady);
    // The first run opens two dialogs, the question and then the failure message, and each takes
    // one queued answer. questions() records both kinds, which is why its size is 2 after this run
    // and 3 after the next.
    dialogs.answerButton(QMessageBox::Yes);
    dialogs.answerButton(QMessageBox::Ok);
    flow.run(QString());   // question, then the processor fails too
    QCOMPARE(dialogs.questions().size(), 2);
    dialogs.answerButton(QMessageBox::Ok);
    flow.run(QString());   // straight to the processor, which fails
    QCOMPARE(dialogs.questions().size(), 3);
    QCOMPARE(dialogs.questions().at(2).text, QStringLiteral("运行超分失败!"));
    QCOMPARE(n.gpu, 1);
    QCOMPARE(n.cpu, 2);
    QVERIFY(!ready.wait(50));
}

void TestSuperResolutionFlow::gpuSuccessNeverAsks()
{
    ScriptedDialogProvider dialogs;
    GraphicsView view(QSize(240, 320));
    showPicture(view);
    SuperResolutionFlow flow(&view, nullptr, &view);
    Counters n;
    flow.setServices(enlarge(&n.gpu), enlarge(&n.cpu));
    QSignalSpy ready(&flow, &SuperResolutionFlow::superImageReady);
    flow.run(QStringLiteral("x.jpg"));
    QVERIFY(ready.wait(TestLimit::ms()));
    QVERIFY(dialogs.questions().isEmpty());
    QVERIFY(flow.usesGpu());
    QCOMPARE(n.cpu, 0);
    // the view keeps its own picture after the overlays were painted
    QCOMPARE(view.getBgImg().size(), QSize(240, 320));
}


// The flow takes the view's picture away to draw only the overlays and puts
// it back: the zoomed view then draws the scaled copy it had, not a new one,
// and a different picture is still scaled anew.
void TestSuperResolutionFlow::viewKeepsItsScaledPictureAcrossARun()
{
    ScriptedDialogProvider dialogs;
    GraphicsView view(QSize(240, 320));
    view.resize(480, 640);
    view.scale(2.0, 2.0);
    showPicture(view);
    // grab() paints the view at once, so the scaled copy exists before it is read: 240 x 320 at
    // scale 2 gives 480 x 640.
    view.grab();
    const QImage shown = view.getShowImg();
    QCOMPARE(shown.size(), QSize(480, 640));

    SuperResolutionFlow flow(&view, nullptr, &view);
    Counters n;
    flow.setServices(enlarge(&n.gpu), enlarge(&n.cpu));
    QSignalSpy ready(&flow, &SuperResolutionFlow::superImageReady);
    flow.run(QStringLiteral("x.jpg"));
    QVERIFY(ready.wait(TestLimit::ms()));
    view.grab();
    // cacheKey() identifies the data a QImage shares, so equal keys mean the same copy was kept; a
    // fresh scaling would have the same size and colours but another key.
    QCOMPARE(view.getShowImg().cacheKey(), shown.cacheKey());

    showPicture(view, qRgb(10, 40, 200));
    view.grab();
    QCOMPARE(view.getShowImg().size(), QSize(480, 640));
    // The new picture has the size of the old one, so only the colour, read here at the middle of
    // 480 x 640, shows that it was scaled anew.
    QCOMPARE(view.getShowImg().pixel(240, 320), qRgb(10, 40, 200));
}

QTEST_MAIN(TestSuperResolutionFlow)
#include "tst_superresolutionflow.moc"
