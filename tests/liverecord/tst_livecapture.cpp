#include "live/liverecordcontroller.h"
#include "live/liveresources.h"
#include "kivcatalogue.h"
#include "live/recording/videorecord.h"
#include "live/recording/vrecorderwidget.h"
#include "live/rtanalysis.h"
#include "live/rtdeviceconnection.h"
#include "live/usb/rtstate.h"
#include "live/usb/usbtransport.h"
#include "live/uvccamerabackend.h"
#include "shell/kivdudavez.h"
#include "shell/sessionendwatcher.h"
#include "shell/ttabwidget.h"
#include "video/videobackend.h"

#include "camerasimulator.h"
#include "livepagetest.h"
#include "connectbutton.h"

#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivdevicetable.h"
#include "poolthreads.h"
#include "processrunner.h"
#include "scripteddialogprovider.h"
#include "trailerprobe.h"
#include "trywait.h"
#include "voicenote.h"
#include "voicerecorderwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

namespace {

// No program (adb) is run while the main window lives or closes.
class NoProcesses : public ProcessRunner
{
public:
    RunResult run(const QString &, const QStringList &, int, qint64, const Progress &) override { return RunResult(); }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The boxes of an MP4 container in bytes [from, to): each as its type and
// its body's range. Empty when the sizes do not add up to exactly that range.
struct Mp4Box
{
    QByteArray type;
    qint64 body = 0;
    qint64 end = 0;
};

QList<Mp4Box> mp4Boxes(const QByteArray &b, qint64 from, qint64 to)
{
    QList<Mp4Box> boxes;
    qint64 at = from;
    while (at < to) {
        if (to - at < 8)
            return {};
        quint64 size = qFromBigEndian<quint32>(b.constData() + at);
        qint64 body = at + 8;
        if (size == 1) {
            if (to - at < 16)
                return {};
            size = qFromBigEndian<quint64>(b.constData() + at + 8);
            body = at + 16;
        } else if (size == 0) {
            size = quint64(to - at);
        }
        if (size < quint64(body - at) || size > quint64(to - at))
            return {};
        boxes.append({b.mid(int(at) + 4, 4), body, at + qint64(size)});
        at += qint64(size);
    }
    return boxes;
}

// The first box of the type given among boxes, or one with an empty type.
Mp4Box findBox(const QList<Mp4Box> &boxes, const char *type)
{
    for (const Mp4Box &box : boxes)
        if (box.type == type)
            return box;
    return {};
}

// A recording of the AVI kind ended by the program: the container's size,
// its index (idx1) closing it, the trailer naming the model, and voiceNote
// beside it (none when empty).
void verifyWholeAvi(const QString &file, int type, const QByteArray &voiceNote)
{
    QVERIFY2(file.endsWith(QStringLiteral(".avi")), qPrintable(file));
    const QByteArray b = readAll(file);
    const qint64 container = b.size() - 4062;
    QVERIFY(b.startsWith("RIFF"));
    QCOMPARE(qint64(qFromLittleEndian<quint32>(b.constData() + 4)) + 8, container);
    const int index = b.lastIndexOf("idx1", int(container));
    QVERIFY(index > 0);
    QCOMPARE(index + 8 + qint64(qFromLittleEndian<quint32>(b.constData() + index + 4)), container);
    QCOMPARE(b.mid(container + 3970 + 20, 10), CU::getKivdevName(type).toLatin1().leftJustified(10, '\0', true));
    QCOMPARE(TrailerProbe::probeDevType(file), type);
    QCOMPARE(qFromBigEndian<qint32>(b.constData() + b.size() - 4), 1);
    if (!voiceNote.isEmpty())
        QCOMPARE(readAll(VoiceNote::pathFor(file)), voiceNote);
}

// A recording of the MP4 kind ended by the program: its boxes add up to the
// container, the index (moov) lists the frames (*frames, for the caller to
// compare), a reader reads them, and the trailer names the model.
void verifyWholeMp4(const QString &file, int type, quint32 *frames)
{
    QVERIFY2(file.endsWith(QStringLiteral(".mp4")), qPrintable(file));
    QCOMPARE(TrailerProbe::probeDevType(file), type);
    const QByteArray b = readAll(file);
    const int trailerSize =
        KivCatalogue::deviceInfo(type)->layout == KivCatalogue::FileLayout::FlagByteTrailer ? 4063 : 4062;
    const qint64 container = b.size() - trailerSize;
    const QList<Mp4Box> top = mp4Boxes(b, 0, container);
    QVERIFY2(!top.isEmpty(), "the boxes do not add up to the container");
    QCOMPARE(top.first().type, QByteArray("ftyp"));
    QVERIFY(!findBox(top, "mdat").type.isEmpty());
    const Mp4Box moov = findBox(top, "moov");
    QVERIFY2(!moov.type.isEmpty(), "no index (moov)");
    // moov/trak/mdia/minf/stbl/stsz: the number of frames indexed
    Mp4Box box = moov;
    for (const char *inner : {"trak", "mdia", "minf", "stbl", "stsz"}) {
        const QList<Mp4Box> children = mp4Boxes(b, box.body, box.end);
        QVERIFY2(!children.isEmpty(), inner);
        box = findBox(children, inner);
        QVERIFY2(!box.type.isEmpty(), inner);
    }
    QVERIFY(box.end - box.body >= 12);
    *frames = qFromBigEndian<quint32>(b.constData() + box.body + 8);
    const QImage first = VideoBackend::firstFrame(file);
    QVERIFY2(!first.isNull(), "no frame read");
}

// A simulated camera of a live type as its catalogue row describes it.
std::shared_ptr<CameraSimulator> simulatorFor(int type)
{
    auto sim = std::make_shared<CameraSimulator>(CU::getKivScreenProjectionDisplaySize(type), CU::getKivIRSize(type),
                                                 KivCatalogue::liveFacts(type).i420Pictures);
    sim->setDevices({LivePageTest::bulkId(type)});
    sim->setTimeoutScale(5.0);
    return sim;
}

// The program of twoSignalsLeaveTheRecordingWhole: the main window records
// on its live page from a simulated camera of type, with a voice note, and
// the session end is watched as the program's start sets it up; "ready"
// once frames have reached the encoder. Files go to folder.
int runRecordingWindow(const QString &folder, int type)
{
    QStandardPaths::setTestModeEnabled(true);
    CF::setStoreFilePath(folder + QStringLiteral("/settings.ini"));
    initLiveResources();
    KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
    UvcCameraBackend::setFactory([](QObject *) { return std::make_unique<LivePageTest::NoCameras>(); });
    CF::SRTE_folderPath(folder + QStringLiteral("/album"));
    KitClock::setTimeScale(0.05);
    RtState::resetToDefaults();
    std::shared_ptr<CameraSimulator> sim = simulatorFor(type);
    UsbTransport::setFactory([sim] { return sim; });
    NoProcesses noProcesses;
    ProcessRunner::setInstance(&noProcesses);
    const QString voice = folder + QStringLiteral("/voice.wav");
    {
        QFile wav(voice);
        if (!wav.open(QIODevice::WriteOnly))
            return 3;
        wav.write("RIFF-voice-note");
    }
    KivDudavez window;
    window.tabBar()->selectTabwidget(1);
    RtAnalysis *page = window.findChild<RtAnalysis *>();
    window.show();
    if (!page || !TestLimit::windowExposed(&window))
        return 4;
    page->connection()->refresh(true);
    qobject_cast<ConnectButton *>(page->connection()->buttonGroup()->button(0))->click();
    if (!page->connection()->isConnected()
        || !QTest::qWaitFor([page] { return !page->graphicsView()->getShowImg().isNull(); }, TestLimit::ms()))
        return 5;
    emit page->findChild<VoiceRecorderWidget *>(QStringLiteral("voiceRecordW"))->recordFinish(voice);
    page->findChild<QAbstractButton *>(QStringLiteral("videoTBtn"))->click();
    auto *recording = page->findChild<VideoRecord *>();
    if (!recording || !QTest::qWaitFor([recording] { return recording->framesWritten() >= 3; }, TestLimit::ms()))
        return 6;
    SessionEndWatcher watcher(&window, [] { QCoreApplication::quit(); }, [&window] { window.finishWorkNow(); });
    if (!watcher.isActive())
        return 7;
    std::printf("ready\n");
    std::fflush(stdout);
    const int code = QApplication::exec();
    // as the program ends: at once, the watcher still catching the signals
    std::fflush(nullptr);
    ::_exit(code);
}

} // namespace

// The live page's photo and video buttons against the camera simulator: the
// files they leave in the album's DCIM folder.
class TestLiveCapture : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::shared_ptr<CameraSimulator> m_sim;
    UsbPacketBuilder::Photo m_photo;

    QString dcim() const { return m_dir.filePath(QStringLiteral("album/DCIM")); }
    QStringList dcimFiles() const { return QDir(dcim()).entryList(QDir::Files, QDir::Name); }

    void connectCamera(RtAnalysis &page, QWidget *window = nullptr)
    {
        // The view keeps the picture it shows only once it has painted it.
        if (!window) {
            window = &page;
            page.resize(1280, 800);
        }
        window->show();
        QVERIFY(TestLimit::windowExposed(window));
        page.connection()->refresh(true);
        // (the handshake's waits for the camera's answers keep their whole
        // limits on any clock; its pauses run on the test's)
        qobject_cast<ConnectButton *>(page.connection()->buttonGroup()->button(0))->click();
        QVERIFY(page.connection()->isConnected());
        TV_TRY_VERIFY(!page.graphicsView()->getShowImg().isNull());
    }

    // Waits until frames of the page have reached the running recording's
    // encoder: a recording that holds none leaves no file.
    void waitForEncodedFrames(RtAnalysis &page, int frames = 3)
    {
        auto *recording = page.findChild<VideoRecord *>();
        QVERIFY(recording);
        TV_TRY_VERIFY(recording->framesWritten() >= frames);
    }

    // Ends the session with the signal given while the main window records
    // on its live page, as the program's start sets it up, over the real
    // modal dialog named (none, "settings" or "message box"): the dialog
    // closes by itself, the recording ends while it is open, and the window
    // closes within the wait's bound. The window is gone afterwards.
    void endSession(std::unique_ptr<KivDudavez> &window, RtAnalysis &page, int sessionEnd,
                    const QString &openAtSignal, ScriptedDialogProvider &dialogs)
    {
        bool ended = false;
        KivDudavez *w = window.get();
        SessionEndWatcher watcher(w, [&ended] { ended = true; }, [w] { w->finishWorkNow(); });
        QVERIFY(watcher.isActive());
        QVERIFY(window->isVisible());
        auto *video = page.findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        if (openAtSignal.isEmpty()) {
            ::raise(sessionEnd);
        } else {
            // the real, modal dialogs; the signal comes once one is open
            DialogProvider::setCurrent(nullptr);
            QTimer signaller;
            signaller.setInterval(10);
            QObject::connect(&signaller, &QTimer::timeout, [&signaller, sessionEnd] {
                if (QApplication::activeModalWidget()) {
                    signaller.stop();
                    ::raise(sessionEnd);
                }
            });
            signaller.start();
            if (openAtSignal == QLatin1String("settings")) {
                emit window->tabBar()->settingBtnClicked();
            } else {
                // the page's own message box (no sound input)
                auto *record = page.findChild<LiveRecordController *>();
                QVERIFY(record);
                record->delVoiceRecordError(4);
            }
            DialogProvider::setCurrent(&dialogs);
            // the dialog closed by itself, and the recording was ended
            // while it was open
            QVERIFY(!video->isChecked());
            QVERIFY(page.findChildren<VRecorderWidget *>().isEmpty() || !page.findChild<VRecorderWidget *>()->isVisible());
        }
        TV_TRY_VERIFY(!window->isVisible());
        QVERIFY(ended);
        window.reset();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        LivePageTest::prepare(m_dir);
        CF::SRTE_folderPath(m_dir.filePath(QStringLiteral("album")));
        KitClock::setTimeScale(0.05);

        const int n = 320 * 240;
        m_photo.displayJpeg = UsbPacketBuilder::jpeg(640, 480, 0x336699);
        m_photo.visibleJpeg = UsbPacketBuilder::jpeg(64, 48, 0x808080);
        for (int i = 0; i < n; ++i) {
            m_photo.temperatures << 15.0f + float(i % 97) * 0.5f;
            m_photo.raw << quint16(3000 + i % 1000);
        }
        m_photo.offsetA = 12;
        m_photo.offsetB = -4;
    }

    void init()
    {
        RtState::resetToDefaults();
        QDir(dcim()).removeRecursively();
        m_sim = LivePageTest::simulator(3);
        m_sim->setPhoto(m_photo);
        UsbTransport::setFactory([this] { return m_sim; });
    }

    void cleanup()
    {
        VRecorderWidget::setLimitSeconds(VRecorderWidget::DefaultLimitSeconds);
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    void photoIsWrittenInCameraLayout()
    {
        RtAnalysis page;
        connectCamera(page);
        QSignalSpy dirs(&page, &RtAnalysis::addModifyFileDir);
        page.findChild<QAbstractButton *>(QStringLiteral("photoTBtn"))->click();

        QCOMPARE(m_sim->commandCount("Kiv_cmdsys:PhotoCap"), 1);
        const QStringList files = dcimFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.jpg$")).match(files.first()).hasMatch());
        QCOMPARE(dirs.count(), 1);
        QCOMPARE(dirs.first().first().toString(), dcim() + QStringLiteral("/"));

        const QString path = QDir(dcim()).filePath(files.first());
        const QByteArray b = readAll(path);
        const int n = 320 * 240;
        const qint64 t = b.size() - 4062;
        const qint64 pixels = t - qint64(n) * 8;
        for (int i : {0, 1234, n - 1}) {
            const quint32 bits = qFromBigEndian<quint32>(b.constData() + pixels + 8 * i);
            float v;
            std::memcpy(&v, &bits, 4);
            QCOMPARE(v, m_photo.temperatures[i]);
            QCOMPARE(qFromBigEndian<qint32>(b.constData() + pixels + 8 * i + 4), qint32(m_photo.raw[i]));
        }
        const int vis = m_photo.visibleJpeg.size();
        QCOMPARE(qFromBigEndian<qint32>(b.constData() + pixels - 4), vis);
        QCOMPARE(b.mid(pixels - 4 - vis, vis), m_photo.visibleJpeg);
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + t + 488), 12);
        QCOMPARE(qFromLittleEndian<qint32>(b.constData() + t + 492), -4);
        QCOMPARE(b.mid(t + 3970 + 20, 10), CU::getKivdevName(3).toLatin1().leftJustified(10, '\0', true));
        QCOMPARE(b.mid(t + 3970 + 78, 10), QByteArray("320*240\0\0\0", 10));
        QCOMPARE(qFromBigEndian<qint32>(b.constData() + b.size() - 4), 0);
        QCOMPARE(TrailerProbe::probeDevType(path), 3);

        TV_TRY_COMPARE(page.lastSnackMessage(),
                                  QStringLiteral("拍照成功，保存到相册路径下DCIM文件夹"));
    }

    void silentCameraFailsThePhoto()
    {
        RtAnalysis page;
        connectCamera(page);
        m_sim->setSilent(true);
        page.findChild<QAbstractButton *>(QStringLiteral("photoTBtn"))->click();
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("拍照失败!"));
        QCOMPARE(dcimFiles(), QStringList());
    }

    void shortPhotoPacketWritesNothing_data()
    {
        QTest::addColumn<int>("temperatures");
        QTest::addColumn<int>("raw");
        const int n = m_photo.temperatures.size();
        QTest::newRow("temperatures cut short") << n / 2 << n;
        QTest::newRow("raw values cut short") << n << n - 1;
        QTest::newRow("no raw values") << n << 0;
    }

    void shortPhotoPacketWritesNothing()
    {
        QFETCH(int, temperatures);
        QFETCH(int, raw);
        UsbPacketBuilder::Photo shortPhoto = m_photo;
        shortPhoto.temperatures.resize(temperatures);
        shortPhoto.raw.resize(raw);
        m_sim->setPhoto(shortPhoto);
        RtAnalysis page;
        connectCamera(page);
        page.findChild<QAbstractButton *>(QStringLiteral("photoTBtn"))->click();
        TV_TRY_COMPARE(page.lastSnackMessage(), QStringLiteral("拍照失败!"));
        QCOMPARE(dcimFiles(), QStringList());
    }

    void recordingGetsItsTrailer()
    {
        RtAnalysis page;
        connectCamera(page);
        auto *video = page.findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        video->click();
        QVERIFY(video->isChecked());
        TV_TRY_COMPARE(dcimFiles().size(), 1);
        QTest::qWait(200); // a few frames
        waitForEncodedFrames(page);
        video->click();
        QVERIFY(!video->isChecked());
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("录制成功，保存到软件相册DCIM文件夹"));
        const QString file = dcimFiles().value(0);
        QVERIFY2(file.endsWith(QStringLiteral(".avi")), qPrintable(file));
        const QByteArray b = readAll(QDir(dcim()).filePath(file));
        QVERIFY(b.startsWith("RIFF"));
        QCOMPARE(b.mid(b.size() - 4062 + 3970 + 20, 10),
                 CU::getKivdevName(3).toLatin1().leftJustified(10, '\0', true));
        QCOMPARE(qFromBigEndian<qint32>(b.constData() + b.size() - 4), 0);
    }

    void recordingAtItsTimeLimitGetsItsTrailer()
    {
        VRecorderWidget::setLimitSeconds(1);
        RtAnalysis page;
        connectCamera(page);
        auto *video = page.findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        video->click();
        QVERIFY(video->isChecked());
        // the page's own timed end, after 25 frames
        TV_TRY_VERIFY(!video->isChecked());
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("录制成功，保存到软件相册DCIM文件夹"));
        QCOMPARE(dcimFiles().size(), 1);
        const QString file = QDir(dcim()).filePath(dcimFiles().value(0));
        const QByteArray b = readAll(file);
        QVERIFY(b.startsWith("RIFF"));
        QCOMPARE(b.mid(b.size() - 4062 + 3970 + 20, 10),
                 CU::getKivdevName(3).toLatin1().leftJustified(10, '\0', true));
        QCOMPARE(TrailerProbe::probeDevType(file), 3);
        QVERIFY(page.findChildren<VRecorderWidget *>().isEmpty());
    }

    void recordingCutOffByClosingIsFinished_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<int>("sessionEnd"); // the signal that ends the session; 0: the window is closed
        QTest::addColumn<QString>("openAtSignal"); // what is open when the signal comes
        QTest::newRow("program closed") << true << 0 << QString();
        QTest::newRow("live page destroyed") << false << 0 << QString();
        QTest::newRow("session ended: SIGTERM") << true << int(SIGTERM) << QString();
        QTest::newRow("session ended: SIGINT") << true << int(SIGINT) << QString();
        QTest::newRow("session ended: SIGHUP") << true << int(SIGHUP) << QString();
        QTest::newRow("SIGTERM over the settings dialog") << true << int(SIGTERM) << QStringLiteral("settings");
        QTest::newRow("SIGTERM over a message box") << true << int(SIGTERM) << QStringLiteral("message box");
    }

    void recordingCutOffByClosingIsFinished()
    {
        // A recording still running when the program closes (or the page
        // goes) ends as a stop does: container index, then the trailer with
        // the camera model and the note, and the voice note beside it.
        QFETCH(bool, mainWindow);
        QFETCH(int, sessionEnd);
        QFETCH(QString, openAtSignal);
        NoProcesses noProcesses;
        ProcessRunner::setInstance(&noProcesses);
        const QString voice = m_dir.filePath(QStringLiteral("voice.wav"));
        {
            QFile wav(voice);
            QVERIFY(wav.open(QIODevice::WriteOnly));
            wav.write("RIFF-voice-note");
        }
        ScriptedDialogProvider dialogs;
        std::unique_ptr<KivDudavez> window;
        std::unique_ptr<RtAnalysis> ownPage;
        RtAnalysis *page = nullptr;
        if (mainWindow) {
            window = std::make_unique<KivDudavez>();
            window->tabBar()->selectTabwidget(1);
            page = window->findChild<RtAnalysis *>();
            QVERIFY(page);
            connectCamera(*page, window.get());
        } else {
            ownPage = std::make_unique<RtAnalysis>();
            page = ownPage.get();
            connectCamera(*page);
        }
        emit page->findChild<VoiceRecorderWidget *>(QStringLiteral("voiceRecordW"))->recordFinish(voice);
        auto *video = page->findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        video->click();
        QVERIFY(video->isChecked());
        TV_TRY_COMPARE(dcimFiles().size(), 1);
        QTest::qWait(200); // a few frames
        waitForEncodedFrames(*page);

        if (mainWindow && sessionEnd) {
            endSession(window, *page, sessionEnd, openAtSignal, dialogs);
            if (QTest::currentTestFailed())
                return;
        } else if (mainWindow) {
            QVERIFY(window->close());
            window.reset();
        } else {
            ownPage.reset();
        }
        ProcessRunner::setInstance(nullptr);

        QCOMPARE(dialogs.questions().size(), 0);
        const QString file = QDir(dcim()).filePath(dcimFiles().value(0));
        verifyWholeAvi(file, 3, QByteArray("RIFF-voice-note"));
        if (QTest::currentTestFailed())
            return;
        QFile::remove(VoiceNote::pathFor(file));
    }

    void mp4RecordingCutOffBySessionEndIsWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("openAtSignal"); // what is open when SIGTERM comes
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (!CU::isRtAnalysisDevType(info.type) || KivCatalogue::liveFacts(info.type).video != KivCatalogue::LiveVideo::Mp4)
                continue;
            for (const char *open : {"", "settings", "message box"})
                QTest::addRow("%s, SIGTERM%s%s", info.fileName, *open ? " over the " : "", open) << info.type << QString::fromLatin1(open);
        }
    }

    void mp4RecordingCutOffBySessionEndIsWhole()
    {
        // A model recording MP4 whose session ends while it records (with
        // the settings dialog or a message box open, or none) leaves a whole
        // MP4: its boxes add up to the container, the index (moov) lists the
        // frames, a reader reads them, and the trailer names the model.
        QFETCH(int, type);
        QFETCH(QString, openAtSignal);
        m_sim = simulatorFor(type);
        NoProcesses noProcesses;
        ProcessRunner::setInstance(&noProcesses);
        ScriptedDialogProvider dialogs;
        auto window = std::make_unique<KivDudavez>();
        window->tabBar()->selectTabwidget(1);
        RtAnalysis *page = window->findChild<RtAnalysis *>();
        QVERIFY(page);
        connectCamera(*page, window.get());
        auto *video = page->findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        video->click();
        QVERIFY(video->isChecked());
        TV_TRY_COMPARE(dcimFiles().size(), 1);
        // a few frames handed to the encoder (each one tells the recording's length)
        auto *recording = page->findChild<VideoRecord *>();
        QVERIFY(recording);
        QSignalSpy encoded(recording, &VideoRecord::onDurationChanged);
        TV_TRY_VERIFY(encoded.count() >= 3);

        endSession(window, *page, SIGTERM, openAtSignal, dialogs);
        ProcessRunner::setInstance(nullptr);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(dialogs.questions().size(), 0);

        const QString file = QDir(dcim()).filePath(dcimFiles().value(0));
        quint32 frames = 0;
        verifyWholeMp4(file, type, &frames);
        if (QTest::currentTestFailed())
            return;
        // every frame handed to the encoder, the ones held in it at the end too
        QCOMPARE(int(frames), encoded.count());
    }

    void recordingWithoutFramesLeavesNoFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("end"); // "stop", "SIGTERM" or "disconnection"
        // the first live model of each recording format in the catalogue
        QList<KivCatalogue::LiveVideo> formats;
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (!CU::isRtAnalysisDevType(info.type) || formats.contains(KivCatalogue::liveFacts(info.type).video))
                continue;
            formats << KivCatalogue::liveFacts(info.type).video;
            for (const char *end : {"stop", "SIGTERM", "disconnection"})
                QTest::addRow("%s, %s", info.fileName, end) << info.type << QString::fromLatin1(end);
        }
    }

    void recordingWithoutFramesLeavesNoFile()
    {
        // A recording ended (by the user, the session's end or the camera's
        // disconnection) before any frame reached its encoder leaves no video
        // (a container without a picture, which some players refuse) and no
        // voice note; the page says nothing was recorded. What was in the
        // folder before stays.
        QFETCH(int, type);
        QFETCH(QString, end);
        m_sim = std::make_shared<CameraSimulator>(CU::getKivScreenProjectionDisplaySize(type), CU::getKivIRSize(type),
                                                  KivCatalogue::liveFacts(type).i420Pictures);
        m_sim->setDevices({LivePageTest::bulkId(type)});
        m_sim->setTimeoutScale(5.0);
        QVERIFY(QDir().mkpath(dcim()));
        const QString suffix = QLatin1String(KivCatalogue::liveFacts(type).videoSuffix());
        const QString earlier = QDir(dcim()).filePath(QStringLiteral("earlier.") + suffix);
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier recording");
        }
        const QString voice = m_dir.filePath(QStringLiteral("voice.wav"));
        {
            QFile wav(voice);
            QVERIFY(wav.open(QIODevice::WriteOnly));
            wav.write("RIFF-voice-note");
        }
        NoProcesses noProcesses;
        ProcessRunner::setInstance(&noProcesses);
        ScriptedDialogProvider dialogs;
        auto window = std::make_unique<KivDudavez>();
        window->tabBar()->selectTabwidget(1);
        RtAnalysis *page = window->findChild<RtAnalysis *>();
        QVERIFY(page);
        connectCamera(*page, window.get());
        emit page->findChild<VoiceRecorderWidget *>(QStringLiteral("voiceRecordW"))->recordFinish(voice);
        auto *video = page->findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        video->click();
        QVERIFY(video->isChecked());
        auto *recording = page->findChild<VideoRecord *>();
        QVERIFY(recording);
        QVERIFY(recording->isOpen());
        QCOMPARE(dcimFiles().size(), 2);
        // no frame of the page reaches the recording before it ends
        QObject::disconnect(page, &RtAnalysis::saveVideo, nullptr, nullptr);
        QSignalSpy encoded(recording, &VideoRecord::onDurationChanged);

        if (end == QLatin1String("SIGTERM")) {
            endSession(window, *page, SIGTERM, QString(), dialogs);
            if (QTest::currentTestFailed())
                return;
        } else {
            if (end == QLatin1String("stop"))
                video->click();
            else
                page->connection()->disconnectDevice();
            QVERIFY(!video->isChecked());
            QVERIFY(page->findChildren<VRecorderWidget *>().isEmpty()
                    || !page->findChild<VRecorderWidget *>()->isVisible());
            if (end == QLatin1String("stop"))
                QCOMPARE(page->lastSnackMessage(), QStringLiteral("没有录到画面，未保存视频"));
            QVERIFY(window->close());
            window.reset();
        }
        ProcessRunner::setInstance(nullptr);
        QCOMPARE(dialogs.questions().size(), 0);
        QCOMPARE(encoded.count(), 0);
        QCOMPARE(dcimFiles(), QStringList{QFileInfo(earlier).fileName()});
        QCOMPARE(readAll(earlier), QByteArray("an earlier recording"));
    }

    void recordingCutOffByClosingSaysWhenItFails()
    {
        // The file cannot take its trailer: the close says so instead of
        // leaving a file that looks whole.
        NoProcesses noProcesses;
        ProcessRunner::setInstance(&noProcesses);
        ScriptedDialogProvider dialogs;
        dialogs.answerButton(QMessageBox::Ok);
        {
            KivDudavez window;
            window.tabBar()->selectTabwidget(1);
            RtAnalysis *page = window.findChild<RtAnalysis *>();
            QVERIFY(page);
            connectCamera(*page, &window);
            auto *video = page->findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
            video->click();
            TV_TRY_COMPARE(dcimFiles().size(), 1);
            QTest::qWait(200);
            waitForEncodedFrames(*page);
            QVERIFY(QFile::remove(QDir(dcim()).filePath(dcimFiles().value(0))));
            QVERIFY(window.close());
        }
        ProcessRunner::setInstance(nullptr);
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().first().text, QStringLiteral("录制失败"));
        QCOMPARE(int(dialogs.questions().first().icon), int(QMessageBox::Critical));
    }

    void oddRecordingSizeIsRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("odd width and height") << QSize(321, 241);
        QTest::newRow("odd width") << QSize(321, 240);
        QTest::newRow("odd height") << QSize(320, 241);
        QTest::newRow("empty") << QSize(0, 240);
    }

    void oddRecordingSizeIsRefused()
    {
        // The 4:2:0 chroma planes of an odd size would be written past
        // their end by every frame: such a recording never starts.
        QFETCH(QSize, size);
        VRecorderWidget recorder;
        QVERIFY(!recorder.startRecord(size.width(), size.height(), QStringLiteral("avi")));
        recorder.saveVideoSlot(QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB888));
        QCOMPARE(dcimFiles(), QStringList());
    }

    void everyLiveModelIsTreatedAsItsRowSays_data()
    {
        QTest::addColumn<int>("type");
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (CU::isRtAnalysisDevType(info.type))
                QTest::newRow(info.fileName) << info.type;
        }
    }

    void everyLiveModelIsTreatedAsItsRowSays()
    {
        // The page reads the camera's picture-in-picture rectangle and
        // records as the model's row says: its recording is in the row's
        // container, which the probe reads as the model, and its header's
        // ambient field holds the temperature the row names.
        QFETCH(int, type);
        const KivCatalogue::LiveFacts &facts = KivCatalogue::liveFacts(type);
        m_sim = std::make_shared<CameraSimulator>(CU::getKivScreenProjectionDisplaySize(type), CU::getKivIRSize(type),
                                                  facts.i420Pictures);
        m_sim->setDevices({LivePageTest::bulkId(type)});
        m_sim->setTimeoutScale(5.0);
        UsbPacketBuilder::InitRecord init;
        init.rect[0] = 10;
        init.rect[1] = 20;
        init.rect[2] = 110;
        init.rect[3] = 220;
        init.ambient = 21.5f;
        init.reflect = 33.5f;
        m_sim->setInitRecord(init);

        RtAnalysis page;
        connectCamera(page);
        const QRect pip = RtState::imageModeState().pipRect;
        if (facts.pipRect == KivCatalogue::PipRectCoding::OriginAndSize)
            QCOMPARE(pip, QRect(10, 20, 110, 220));
        else
            QCOMPARE(pip, QRect(10, 20, 100, 200));

        auto *video = page.findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
        video->click();
        QVERIFY(video->isChecked());
        TV_TRY_COMPARE(dcimFiles().size(), 1);
        const int sent = m_sim->framesSent();
        TV_TRY_VERIFY(m_sim->framesSent() >= sent + 5);
        waitForEncodedFrames(page);
        video->click();
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("录制成功，保存到软件相册DCIM文件夹"));
        const QString file = QDir(dcim()).filePath(dcimFiles().value(0));
        QCOMPARE(QFileInfo(file).suffix(), QLatin1String(facts.videoSuffix()));
        const TrailerProbe::Result probed = TrailerProbe::probe(file);
        QCOMPARE(probed.devType, type);
        QCOMPARE(int(probed.status), int(TrailerProbe::Status::Recognised));

        const QByteArray b = readAll(file);
        const int trailerSize =
            KivCatalogue::deviceInfo(type)->layout == KivCatalogue::FileLayout::FlagByteTrailer ? 4063 : 4062;
        const QByteArray ambientField = b.mid(b.size() - trailerSize + 3970 + 68, 10);
        const float stated = facts.headerStatesAmbient ? init.ambient : init.reflect;
        const float other = facts.headerStatesAmbient ? init.reflect : init.ambient;
        const sw_temp_units unit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
        QVERIFY2(ambientField.startsWith(CU::TempconverC2FkToStr(stated, unit).toLatin1()), ambientField.constData());
        QVERIFY2(!ambientField.startsWith(CU::TempconverC2FkToStr(other, unit).toLatin1()), ambientField.constData());
    }

    void streamingAndRecordingStartNoPoolWork_data()
    {
        QTest::addColumn<int>("type");
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (CU::isRtAnalysisDevType(info.type))
                QTest::newRow(info.fileName) << info.type;
        }
    }

    void streamingAndRecordingStartNoPoolWork()
    {
        // Qt converts and smoothly scales a large picture in pieces on its
        // global thread pool and waits for them on the caller's stack, where
        // a late write of the pool's thread can land: live frames and the
        // recording must never take that path.
        QFETCH(int, type);
        m_sim = std::make_shared<CameraSimulator>(CU::getKivScreenProjectionDisplaySize(type), CU::getKivIRSize(type),
                                                  KivCatalogue::liveFacts(type).i420Pictures);
        m_sim->setDevices({LivePageTest::bulkId(type)});
        m_sim->setTimeoutScale(5.0);
        QThreadPool *pool = QThreadPool::globalInstance();
        // No pool thread is left from earlier work, and none started now ends
        // before it is counted.
        QVERIFY(pool->waitForDone(TestLimit::ms()));
        // (the system lists an ended thread for a moment)
        TV_TRY_COMPARE(pooledThreads(), 0);
        const int expiry = pool->expiryTimeout();
        pool->setExpiryTimeout(-1);

        {
            RtAnalysis page;
            connectCamera(page);
            auto *video = page.findChild<QAbstractButton *>(QStringLiteral("videoTBtn"));
            video->click();
            QVERIFY(video->isChecked());
            TV_TRY_COMPARE(dcimFiles().size(), 1);
            const int sent = m_sim->framesSent();
            TV_TRY_VERIFY(m_sim->framesSent() >= sent + 10);
            waitForEncodedFrames(page);
            video->click();
            QVERIFY(!video->isChecked());
            QCOMPARE(page.lastSnackMessage(), QStringLiteral("录制成功，保存到软件相册DCIM文件夹"));
        }
        QCOMPARE(pool->activeThreadCount(), 0);
        QCOMPARE(pooledThreads(), 0);

        // The count sees a pool thread when there is one.
        std::atomic<bool> release{false};
        pool->start([&release] {
            while (!release)
                QThread::msleep(1);
        });
        TV_TRY_COMPARE(pooledThreads(), 1);
        release = true;
        QVERIFY(pool->waitForDone(TestLimit::ms()));
        pool->setExpiryTimeout(expiry);
    }

    void twoSignalsLeaveTheRecordingWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("gapMs"); // between the two signals
        // the first live model of each kind of recording
        QList<KivCatalogue::LiveVideo> kinds;
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (!CU::isRtAnalysisDevType(info.type) || kinds.contains(KivCatalogue::liveFacts(info.type).video))
                continue;
            kinds << KivCatalogue::liveFacts(info.type).video;
            for (int gap : {0, 20, 50, 100})
                QTest::addRow("%s, %d ms apart", info.fileName, gap) << info.type << gap;
        }
    }

    void twoSignalsLeaveTheRecordingWhole()
    {
        // Two end-of-session signals close together (a user's Ctrl+C twice,
        // a session manager that repeats itself) while the program records:
        // the second ends the program, but not before the recording has its
        // index, trailer and voice note.
        QFETCH(int, type);
        QFETCH(int, gapMs);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TST_LIVECAPTURE_CHILD"), folder.path());
        env.insert(QStringLiteral("TST_LIVECAPTURE_TYPE"), QString::number(type));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        QByteArray out;
        while (!out.contains("ready\n") && child.state() == QProcess::Running)
            if (child.waitForReadyRead(TestLimit::ms()))
                out += child.readAllStandardOutput();
        QVERIFY2(out.contains("ready\n"), (out + child.readAllStandardError()).constData());

        // (two signals of one kind sent before the first is taken are one
        // to the process: a session manager's SIGTERM and the user's Ctrl+C
        // are two)
        const pid_t pid = pid_t(child.processId());
        ::kill(pid, SIGTERM);
        if (gapMs > 0)
            QThread::msleep(gapMs);
        ::kill(pid, SIGINT);
        QVERIFY(child.waitForFinished(TestLimit::ms()));
        const QByteArray err = child.readAllStandardError();
        // ended by the second signal, or closed whole before it came
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 128 + SIGTERM || child.exitCode() == 128 + SIGINT || child.exitCode() == 0,
                 err.constData());

        const QString album = folder.filePath(QStringLiteral("album/DCIM"));
        const QStringList files = QDir(album).entryList({QStringLiteral("*.avi"), QStringLiteral("*.mp4")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = QDir(album).filePath(files.first());
        if (KivCatalogue::liveFacts(type).video == KivCatalogue::LiveVideo::Avi) {
            verifyWholeAvi(file, type, QByteArray("RIFF-voice-note"));
        } else {
            quint32 frames = 0;
            verifyWholeMp4(file, type, &frames);
            QVERIFY(frames >= 3);
            QCOMPARE(readAll(VoiceNote::pathFor(file)), QByteArray("RIFF-voice-note"));
        }
        if (QTest::currentTestFailed())
            qWarning("%s", err.constData());
    }

    void videoKeepsClearOfPhotoVoiceNotes()
    {
        // a photo with a voice note in this second and the next: the video
        // takes neither name, so neither note becomes the video's
        QVERIFY(QDir().mkpath(dcim()));
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int s = 0; s < 3; ++s) {
            const QString stem = now.addSecs(s).toString(QStringLiteral("yyyyMMddhhmmss"));
            QFile photo(QDir(dcim()).filePath(stem + QStringLiteral(".jpg")));
            QVERIFY(photo.open(QIODevice::WriteOnly));
            QFile note(QDir(dcim()).filePath(stem + QStringLiteral("mic.wav")));
            QVERIFY(note.open(QIODevice::WriteOnly));
            taken << stem;
        }
        VRecorderWidget recorder;
        QVERIFY(recorder.startRecord(64, 48, QStringLiteral("avi")));
        const QString stem = QFileInfo(recorder.recordPath()).completeBaseName();
        QVERIFY2(!taken.contains(stem), qPrintable(stem));
        QVERIFY2(!QFile::exists(QDir(dcim()).filePath(stem + QStringLiteral("mic.wav"))), qPrintable(stem));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TST_LIVECAPTURE_CHILD"))
        return runRecordingWindow(qEnvironmentVariable("TST_LIVECAPTURE_CHILD"),
                                  qEnvironmentVariableIntValue("TST_LIVECAPTURE_TYPE"));
    QTEST_SET_MAIN_SOURCE_PATH
    TestLiveCapture test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_livecapture.moc"
