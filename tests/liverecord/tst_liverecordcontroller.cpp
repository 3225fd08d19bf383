/*
 * Emits the voice recorder's error signal on a live page and checks which error numbers lead to a
 * message box, and with what text. The page runs on temporary settings and a camera backend that
 * offers no cameras, both set up once before the first page is built. Messages are caught by a
 * scripted dialog provider, which takes its answer beforehand and records what was asked.
 */
#include "live/liveresources.h"
#include "live/rtanalysis.h"
#include "live/usb/rtstate.h"
#include "live/uvccamerabackend.h"

#include "cf.h"
#include "kitclock.h"
#include "kivdevicetable.h"
#include "scripteddialogprovider.h"
#include "voicerecorderwidget.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for a real backend: it reports an empty camera list and ignores start and stop, so
// building the page needs no hardware.
class NoCameras : public UvcCameraBackend
{
public:
    QVector<UvcCameraInfo> availableCameras() override { return {}; }
    void startCamera(const UvcCameraInfo &, QAbstractVideoSurface *) override {}
    void stopCamera() override {}
    bool hasCamera() const override { return false; }
    QString errorString() const override { return {}; }
};

} // namespace

// The live page's voice-note recorder failures: each one the page knows is
// told in a message box asked through the dialog seam (never a modal exec of
// its own), the others pass silently.
class TestLiveRecordController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        CF::setStoreFilePath(m_dir.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_folderPath(m_dir.filePath(QStringLiteral("album")));
        initLiveResources();
        KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
        KitClock::setTimeScale(0);
        UvcCameraBackend::setFactory([](QObject *) { return std::make_unique<NoCameras>(); });
    }

    void cleanupTestCase() { UvcCameraBackend::setFactory(nullptr); }

    // Runs before each data row, so no row sees live state left by the one before.
    void init() { RtState::resetToDefaults(); }

    void voiceErrorAsksThroughSeam_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text"); // empty: no message at all
        QTest::newRow("file in use") << 1 << QStringLiteral("文件占用");
        QTest::newRow("format not supported") << 2 << QStringLiteral("录制格式不支持");
        QTest::newRow("disk full") << 3 << QStringLiteral("空间不足");
        QTest::newRow("no recording device") << 4 << QStringLiteral("无录音设备");
        // The numbers on either side of the known range 1 to 4 must stay silent.
        QTest::newRow("no error") << 0 << QString();
        QTest::newRow("unknown number") << 5 << QString();
    }

    void voiceErrorAsksThroughSeam()
    {
        QFETCH(int, error);
        QFETCH(QString, text);

        RtAnalysis page;
        // The lookup goes by object name, so renaming the recorder widget in the page breaks this
        // test.
        auto *recorder = page.findChild<VoiceRecorderWidget *>(QStringLiteral("voiceRecordW"));
        QVERIFY(recorder);
        ScriptedDialogProvider dialogs;
        // The answer is queued before the signal, as the checks follow the emit with no event loop
        // in between: the box has to be asked and answered inside it.
        dialogs.answerButton(QMessageBox::Ok);
        emit recorder->vRecordErr(error);

        if (text.isEmpty()) {
            QCOMPARE(dialogs.questions().size(), 0);
            return;
        }
        QCOMPARE(dialogs.questions().size(), 1);
        const ScriptedDialogProvider::Question &q = dialogs.questions().first();
        QCOMPARE(int(q.kind), int(ScriptedDialogProvider::Kind::MessageBox));
        QCOMPARE(q.title, QStringLiteral("备注音频录制"));
        QCOMPARE(q.text, text);
        QCOMPARE(int(q.icon), int(QMessageBox::Critical));
        QCOMPARE(q.buttons.size(), 1);
        QVERIFY(q.answered);
    }
};

QTEST_MAIN(TestLiveRecordController)
#include "tst_liverecordcontroller.moc"
