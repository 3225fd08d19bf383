// Each registered family's window, opened through the real main window and
// page 2, with its GUI thread held while the window's worker publishes 50
// new temperature frames (emissivity changes), pictures of them and tool
// results: no more than the worker's frame and the view's stay alive
// meanwhile (no queue of frames), and released, the view takes the worker's
// newest frame, once, and the window composes one picture, not fifty.
// The sanitized run reports any read of a freed frame.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "shell/kivdudavez.h"
#include "trywait.h"

#include "familytestfacts.h"
#include "modelphoto.h"

#include <analysiswindowbase.h>
#include <analysiswindowregistry.h>
#include <analysisworkerbase.h>
#include <framehandoff.h>
#include <graphicsview.h>
#include <scripteddialogprovider.h>
#include <temptoolrecords.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kFramesHeld = 50;

struct FamilyFile
{
    QString suffix;
    QByteArray bytes;
};

// The family's sample photo where it has test facts, else a photo of its
// first model of the catalogue.
FamilyFile familyFile(const QString &name)
{
    if (const FamilyTestFacts *facts = familyTestFacts(name)) {
        const FamilyPhoto photo = facts->photo();
        return {photo.suffix, photo.bytes};
    }
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    const QList<int> types = registry.devTypes(name);
    const ModelPhoto photo = types.isEmpty() ? ModelPhoto() : modelPhoto(types.first());
    return {photo.suffix, photo.bytes};
}

} // namespace

class TestWorkerFramesBehind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
    }

    void heldGuiTakesTheNewestFrame_data()
    {
        QTest::addColumn<QString>("family");
        for (const QString &family : analysisWindowFamilyNames())
            QTest::newRow(qPrintable(family)) << family;
    }

    void heldGuiTakesTheNewestFrame()
    {
        QFETCH(QString, family);
        const FamilyFile file = familyFile(family);
        QVERIFY2(!file.bytes.isEmpty(), "no photo of the family");
        const QString folder = m_home.filePath(QStringLiteral("album/%1").arg(family));
        const QString path = AnalysisPageDriver::writeFile(folder, QStringLiteral("IR_0001") + file.suffix, file.bytes);
        QVERIFY(!path.isEmpty());

        ScriptedDialogProvider dialogs;
        KivDudavez window;
        window.resize(1366, 768);
        AnalysisPageDriver driver(&window, &dialogs);
        QVERIFY(TestLimit::windowExposed(&window));
        QVERIFY(driver.addFile(path));
        AnalysisWindowBase *analysis = driver.currentWindow();
        QVERIFY(analysis);
        GraphicsView *view = analysis->thermalView();
        QVERIFY(view);
        auto *worker = qobject_cast<AnalysisWorkerBase *>(analysis->workerObject());
        QVERIFY(worker);
        auto *handoff = view->findChild<FrameHandoff *>(QStringLiteral("workerFrameHandoff"));
        QVERIFY(handoff);
        TV_TRY_VERIFY(worker->hasFrame());
        QCoreApplication::processEvents();

        TemperatureFrame lastDelivered;
        connect(handoff, &FrameHandoff::frameReady, this,
                [&lastDelivered](TemperatureFrame frame) { lastDelivered = frame; });
        int resultsBack = 0;
        connect(worker, &AnalysisWorkerBase::allTempsReady, this, [&resultsBack] { ++resultsBack; });
        int picturesSent = 0;   // on the worker's thread, read once it is idle
        connect(worker, &AnalysisWorkerBase::updateIrImage, this, [&picturesSent] { ++picturesSent; },
                Qt::DirectConnection);
        int composed = 0;
        connect(analysis, &AnalysisWindowBase::sendDisplayImg, this, [&composed] { ++composed; });

        // A rectangle over the whole frame, measured with every new frame.
        SendTempToolInfo tool;
        tool.toolType = 3;
        tool.toolIndex = 1;
        tool.polygon = QPolygonF({QPointF(-1, -1), QPointF(4, -1), QPointF(4, 4), QPointF(-1, 4)});
        const QVector<SendTempToolInfo> tools{tool};

        const int liveBefore = AnalysisWorkerBase::liveTemperatureFrames();
        const quint64 deliveredBefore = handoff->delivered();
        const float emissivity = worker->emissivity();
        for (int k = 1; k <= kFramesHeld; ++k) {
            // each one a new value, so each one publishes a new frame
            const float e = emissivity > 0.6f ? emissivity - 0.005f * float(k) : emissivity + 0.005f * float(k);
            QVERIFY(QMetaObject::invokeMethod(worker, "updateEmissivity", Qt::QueuedConnection, Q_ARG(float, e)));
            QVERIFY(QMetaObject::invokeMethod(worker, "allTemperatureCalculate", Qt::QueuedConnection,
                                              Q_ARG(QVector<SendTempToolInfo>, tools)));
            // and a picture of it, as the render timer's tick asks
            QVERIFY(QMetaObject::invokeMethod(worker, [worker] {
                worker->requestRender();
                worker->ImageAnalysisUpdate();
            }, Qt::QueuedConnection));
        }
        // Held: this thread waits, without an event loop, until the worker
        // has done all of it.
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
        const int liveHeld = AnalysisWorkerBase::liveTemperatureFrames() - liveBefore;
        // the worker's newest frame (also the one waiting for the view), and
        // the view's, which it holds until the next arrives
        QVERIFY2(liveHeld <= 1, qPrintable(QStringLiteral("%1 more frames alive while held").arg(liveHeld)));
        QCOMPARE(handoff->delivered(), deliveredBefore);
        // every new frame's picture went out (the window's render timer may
        // have added one of its own on the worker's thread meanwhile)
        QVERIFY2(picturesSent >= kFramesHeld, qPrintable(QStringLiteral("%1 pictures sent").arg(picturesSent)));

        // Released: what waits for the window is one picture, composed once.
        composed = 0;
        QCoreApplication::sendPostedEvents(analysis, QEvent::MetaCall);
        QCOMPARE(composed, 1);

        // The view takes the newest frame, once.
        const TemperatureFrame newest = worker->temperatureFrame();
        TV_TRY_VERIFY(lastDelivered == newest);
        // every held measure came back (the view may have asked one of its
        // own for the frame it took, which a slow machine lets in first)
        TV_TRY_VERIFY2(resultsBack >= kFramesHeld, qPrintable(QStringLiteral("%1 results back").arg(resultsBack)));
        QCOMPARE(handoff->delivered() - deliveredBefore, quint64(1));
        QVERIFY(handoff->dropped() >= quint64(kFramesHeld - 1));

    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestWorkerFramesBehind)
#include "tst_workerframesbehind.moc"
