// The media framework (the media module, Qt Multimedia and its GStreamer
// back-end, and Qt Network, which comes with Qt Multimedia; OpenCV maps
// GStreamer's core anyway) is loaded only when a note or a video is played:
// a photo of every family opened on page 2, with or without a voice note,
// loads none of it. The test links only the file builders of the support,
// and the families' test facts, so that nothing of its own maps Qt Network. Without the media module the
// page's voice player, its voice recorder and the video bar say in the
// user's language that the media component is missing, and the bar shows no
// made-up length.
//
// The order of the functions matters: the first checks what this process
// has not loaded yet, the last makes the module one that cannot be loaded.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "trywait.h"

#include "camerafilebuilder.h"
#include "familyphotos.h"
#include "fiskelfilebuilder.h"
#include "trywait.h"

#include <analysiswindowregistry.h>
#include <mappedobjects.h>
#include <mediaports.h>
#include <playercontrol.h>
#include <runtimemodule.h>
#include <voiceplayer.h>

#include <QLabel>
#include <QPushButton>
#include <QTranslator>

namespace {

using MappedObjects::mapped;

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Eight samples of 8 kHz mono 16-bit sound.
QByteArray shortWav()
{
    QByteArray wav("RIFF");
    wav += QByteArray("\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x08\0\0\0", 40);
    wav += QByteArray("\1\2\3\4\5\6\7\x08", 8);
    return wav;
}

// A photo of the family, with the voice flag given where its files carry
// one (its test facts' file), else the sample of its first model; empty
// bytes where there is neither.
FamilyPhoto photoOf(const QString &family, qint32 voiceFlag)
{
    if (const FamilyTestFacts *facts = familyTestFacts(family))
        return FamilyPhoto{facts->file({}, voiceFlag), facts->suffix()};
    const std::function<FamilyPhoto()> photo = familyPhoto(family);
    return photo ? photo() : FamilyPhoto();
}

// The main window on page 2 with one file added through the page's button.
struct PageSession
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    AnalysisPageDriver *driver = nullptr;
    AnalysisWindowBase *analysis = nullptr;

    ~PageSession() { delete driver; }

    bool open(const QString &path)
    {
        window.resize(1366, 768);
        window.show();
        if (!TestLimit::windowExposed(&window))
            return false;
        driver = new AnalysisPageDriver(&window, &dialogs);
        if (!driver->page() || !driver->addFile(path))
            return false;
        analysis = driver->currentWindow();
        return analysis != nullptr;
    }
};

// Texts of the program's language files, as the user who chose German sees them.
struct GermanInterface
{
    QTranslator translator;
    bool loaded = false;
    GermanInterface()
    {
        loaded = translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_de.qm"));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~GermanInterface() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace

class TestLazyMedia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // first: it checks what the process has not loaded yet
    void photosLoadNoMediaFramework();
    // last: the media module cannot be loaded after it
    void missingMediaModuleIsSaid();

private:
    QString albumFile(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_home;
    int m_files = 0;
};

void TestLazyMedia::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

QString TestLazyMedia::albumFile(const QString &name, const QByteArray &bytes)
{
    const QString folder = m_home.filePath(QStringLiteral("album/D%1").arg(++m_files));
    const QString path = folder + QLatin1Char('/') + name;
    return QDir().mkpath(folder) && writeBytes(path, bytes) ? path : QString();
}

void TestLazyMedia::photosLoadNoMediaFramework()
{
    static const char *const media[] = {"libsharedmedia", "libQt5Multimedia", "libgstmediaplayer", "libQt5Network"};
    // what is checked is not mapped before the first photo
    for (const char *library : media)
        QVERIFY2(!mapped(library), library);
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    const QStringList families = registry.families();
    QVERIFY(!families.isEmpty());
    for (const QString &family : families) {
        for (const bool note : {false, true}) {
            const FamilyPhoto photo = photoOf(family, note ? 1 : 0);
            QVERIFY2(!photo.bytes.isEmpty(), qPrintable(family + QStringLiteral(": no photo of the family")));
            const QString path = albumFile(QStringLiteral("IMG_20240101_101010") + photo.suffix, photo.bytes);
            QVERIFY(!path.isEmpty());
            // a note beside it, which the page offers to its player
            if (note)
                QVERIFY(writeBytes(path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("mic.wav"),
                                   shortWav()));
            PageSession s;
            QVERIFY2(s.open(path), qPrintable(family));
            QCoreApplication::processEvents();
            for (const char *library : media)
                QVERIFY2(!mapped(library), qPrintable(QStringLiteral("%1 loaded with a %2 photo %3 a voice note")
                                                          .arg(QLatin1String(library), family,
                                                               note ? QStringLiteral("with") : QStringLiteral("without"))));
        }
    }
}

void TestLazyMedia::missingMediaModuleIsSaid()
{
    RuntimeModule::refuse(SHAREDMEDIA_MODULE);
    GermanInterface german;
    QVERIFY(german.loaded);

    // a video: the bar says what is missing and shows no length
    {
        const QString path = albumFile(QStringLiteral("VID_20210102_101010.mp4"), FiskelFileBuilder::sampleVideo(9, 4096));
        PageSession s;
        QVERIFY(s.open(path));
        auto *bar = s.analysis->findChild<PlayerControl *>();
        QVERIFY(bar);
        // said once the media framework's start, beside the window, has found no module
        TV_TRY_COMPARE(bar->failureText(), QStringLiteral("Die Medienkomponente fehlt; das Video kann nicht abgespielt werden"));
        auto *failure = bar->findChild<QLabel *>(QStringLiteral("failureLabel"));
        QVERIFY(failure && failure->toolTip().isEmpty());
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QString());
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("curTime"))->text(), QString());
        // the whole message, every line of it, within the bar
        {
            TV_TRY_VERIFY(failure->isVisible());
            QCoreApplication::processEvents();
            QVERIFY2(failure->heightForWidth(failure->width()) <= failure->height(),
                     qPrintable(QStringLiteral("%1 needs %2 of %3").arg(failure->width())
                                    .arg(failure->heightForWidth(failure->width())).arg(failure->height())));
        }
    }

    // a voice note: pressing play says what is missing
    {
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
        recipe.trailer.voiceFlag = 1;
        const QString path = albumFile(QStringLiteral("IMG_20240101_101010.jpg"), CameraFileBuilder::file(recipe));
        QVERIFY(writeBytes(path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("mic.wav"), shortWav()));
        PageSession s;
        QVERIFY(s.open(path));
        auto *player = s.window.findChild<VoicePlayer *>(QStringLiteral("voiceMedackWidget"));
        QVERIFY(player);
        TV_TRY_VERIFY(player->isEnabled());
        const int before = s.dialogs.questions().size();
        s.dialogs.answerButton(QMessageBox::Ok);
        player->findChild<QAbstractButton *>(QStringLiteral("playBtn"))->click();
        TV_TRY_COMPARE(s.dialogs.questions().size(), before + 1);
        QCOMPARE(s.dialogs.questions().last().text,
                 QStringLiteral("Die Medienkomponente fehlt; die Sprachnotiz kann nicht abgespielt werden"));

        // and recording a new note says the same of recording
        auto *recorder = s.window.findChild<QWidget *>(QStringLiteral("voiceRecordW"));
        QVERIFY(recorder && recorder->isEnabled());
        s.dialogs.answerButton(QMessageBox::Ok);
        recorder->findChild<QAbstractButton *>(QStringLiteral("recordBtn"))->click();
        TV_TRY_COMPARE(s.dialogs.questions().size(), before + 2);
        QCOMPARE(s.dialogs.questions().last().text,
                 QStringLiteral("Die Medienkomponente fehlt; es kann nicht aufgenommen werden"));
    }
}

QTEST_MAIN(TestLazyMedia)
#include "tst_lazymedia.moc"
