// Each registered family's window driven through the real main window,
// page 2 and the window's adapter, offscreen: a file of each family (of a
// model of that family) added with the page's own button, then what the
// user does with it there. Save-as leaves the new picture with its own voice
// note or none; a unit change in the settings reaches the readouts, the
// colour bar and the report; a report made at once after opening holds the
// picture; a cut file is refused as damaged; Restore from any image mode
// shows the thermal picture; one click on super-resolution gives one
// preview and, without a graphics-card back-end, no question; difference
// rows only for pairs of present tools; a save without an edit keeps every
// tool where the file had it; labels of tools close together do not cover
// each other's text.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysisobjrecord.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "../reports/desktoprecorder.h"
#include "../reports/pdfreadback.h"
#include "../view/valuecover.h"
#include "familytestfacts.h"
#include "modelphoto.h"
#include "testfiles.h"
#include "trashcontents.h"

#include <alignsettingfile.h>
#include <analysiswindowbase.h>
#include <analysisworkerbase.h>
#include <analysiswindowregistry.h>
#include <camerafileerror.h>
#include <clicklabel.h>
#include <cf.h>
#include <funscale.h>
#include <graphicsmarkitem.h>
#include <graphicsmarktextitem.h>
#include <graphicspointitem.h>
#include <graphicstemplabelitem.h>
#include <graphicstoolnameitem.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <kivcatalogue.h>
#include <messagecatcher.h>
#include <scripteddialogprovider.h>
#include <superresolutionflow.h>
#include <temptoolrecords.h>
#include <toolpanelcontroller.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// One stored tool (familytestfacts.h).
using Tool = SampleTool;

// A file of a registered window family: its test facts' file with the
// given tools and voice flag where the family has facts, else a photo of its
// first model of the catalogue (with its builder's sample tools).
struct FamilyFile
{
    QString suffix;
    QByteArray bytes;
};

FamilyFile familyFile(const QString &name, const QVector<Tool> &tools = {}, qint32 voiceFlag = 0)
{
    if (const FamilyTestFacts *facts = familyTestFacts(name))
        return {facts->suffix(), facts->file(tools, voiceFlag)};
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    const QList<int> types = registry.devTypes(name);
    const ModelPhoto photo = types.isEmpty() ? ModelPhoto() : modelPhoto(types.first());
    return {photo.suffix, photo.bytes};
}

QStringList rowNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; list && i < list->count(); ++i)
        names << list->item(i)->data(Qt::UserRole).toString();
    return names;
}

QString labelTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char(' '));
}

// Pictures for a look by eye: with THERMVIEW_SHOT_DIR set, a test saves the
// main window there, in the language THERMVIEW_SHOT_LANG names (as the
// translation files do: "ru", "de").
struct ShotLanguage
{
    QTranslator translator;
    ShotLanguage()
    {
        const QString language = qEnvironmentVariable("THERMVIEW_SHOT_LANG");
        if (!language.isEmpty()
            && translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)))
            QCoreApplication::installTranslator(&translator);
    }
    ~ShotLanguage() { QCoreApplication::removeTranslator(&translator); }
};

void shoot(QWidget *window, const QString &name)
{
    if (qEnvironmentVariableIsEmpty("THERMVIEW_SHOT_DIR"))
        return;
    QTest::qWait(200);
    window->grab().save(QStringLiteral("%1/%2-%3.png")
                            .arg(qEnvironmentVariable("THERMVIEW_SHOT_DIR"), name,
                                 qEnvironmentVariable("THERMVIEW_SHOT_LANG", QStringLiteral("zh"))));
}

// The main window on page 2 with one file added through the page's own
// button and file dialog.
struct PageSession : AnalysisPageSession
{
    QListWidget *diffList() const { return analysis->findChild<QListWidget *>(QStringLiteral("diffToolListWidget")); }
};

// The program's windows, each with its worker's pictures held back until
// open is set: a window opened through it has shown no picture of its
// worker when the page is done adding it, however fast the worker is. The
// worker itself runs on (a window's load may wait for it); what it renders
// while held is dropped, as a picture the window never took.
class HeldPicturesFactory : public AnalysisWindowFactory
{
public:
    explicit HeldPicturesFactory(std::shared_ptr<const std::atomic<bool>> open) : m_open(std::move(open)) {}

    AnalysisWindowAdapter *create(int devType, QWidget *parent) const override
    {
        AnalysisWindowAdapter *adapter = AnalysisWindowFactory::create(devType, parent);
        AnalysisWindowBase *window = adapter ? adapter->window() : nullptr;
        auto *worker = window ? qobject_cast<AnalysisWorkerBase *>(window->workerObject()) : nullptr;
        if (worker) {
            // the worker's pictures go through here, on its thread
            QObject::disconnect(worker, &AnalysisWorkerBase::updateIrImage, window, nullptr);
            QObject::connect(worker, &AnalysisWorkerBase::updateIrImage, window,
                             [window, open = m_open](const QImage &picture) {
                                 if (open->load())
                                     window->takeWorkerPicture(picture);
                             },
                             Qt::DirectConnection);
        }
        return adapter;
    }

private:
    std::shared_ptr<const std::atomic<bool>> m_open;
};

} // namespace

Q_DECLARE_METATYPE(Tool)
Q_DECLARE_METATYPE(QVector<Tool>)

class TestFamilyWindowParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveAsPairsTheRightVoiceNote_data();
    void saveAsPairsTheRightVoiceNote();
    void saveAsTrashesWhatItReplaces_data();
    void saveAsTrashesWhatItReplaces();
    void unitChangeReachesWindow_data();
    void unitChangeReachesWindow();
    void reportRightAfterOpening_data();
    void reportRightAfterOpening();
    void cutFileSaysDamaged_data();
    void cutFileSaysDamaged();
    void restoreShowsThermalPicture_data();
    void restoreShowsThermalPicture();
    void superResolutionOneClickOnePreview_data();
    void superResolutionOneClickOnePreview();
    void superResolutionWithoutGpuAsksNothing_data();
    void superResolutionWithoutGpuAsksNothing();
    void pairsOnlyOfPresentTools_data();
    void pairsOnlyOfPresentTools();
    void saveWithoutEditKeepsToolGeometry_data();
    void saveWithoutEditKeepsToolGeometry();
    void obranoDrawnLineIsSavedWhereDrawn();
    void videoReadoutsAreNotBlank_data();
    void videoReadoutsAreNotBlank();
    void labelsOfNearbyToolsDoNotCover_data();
    void labelsOfNearbyToolsDoNotCover();
    void valuesAreClearOfOtherTools_data();
    void valuesAreClearOfOtherTools();
    void slotsAreConnectedOnceWhenBuilt_data();
    void slotsAreConnectedOnceWhenBuilt();
    void missingVisiblePictureIsSaid_data();
    void missingVisiblePictureIsSaid();
    void visibleModeWithoutPictureIsSaid_data();
    void visibleModeWithoutPictureIsSaid();

private:
    QString albumFile(const QString &name, const QByteArray &bytes);
    void addFamilies();
    void addSuperResolutionFamilies();

    QTemporaryDir m_home;
    QString m_album;
    int m_fileCount = 0;
    // what would go to the desktop, so an exported report opens nothing
    DesktopRecorder m_desktop;
};

void TestFamilyWindowParts::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestFamilyWindowParts::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    // every test row in a folder of its own
    m_album = m_home.filePath(QStringLiteral("album/D%1").arg(++m_fileCount));
    QVERIFY(QDir().mkpath(m_album));
}

void TestFamilyWindowParts::cleanup()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

QString TestFamilyWindowParts::albumFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_album + QLatin1Char('/') + name;
    return writeBytes(path, bytes) ? path : QString();
}

// One row a registered window family, by its name (column "family").
void TestFamilyWindowParts::addFamilies()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : analysisWindowFamilyNames())
        QTest::newRow(qPrintable(family)) << family;
}

// One row a registered window family whose models' catalogue rows offer the
// super-resolution picture (column "family").
void TestFamilyWindowParts::addSuperResolutionFamilies()
{
    QTest::addColumn<QString>("family");
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : analysisWindowFamilyNames()) {
        const QList<int> types = registry.devTypes(family);
        if (std::any_of(types.cbegin(), types.cend(), [](int type) {
                const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
                return info && info->superResolution;
            }))
            QTest::newRow(qPrintable(family)) << family;
    }
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::saveAsPairsTheRightVoiceNote_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("sourceNote");
    QTest::addColumn<bool>("targetNote");
    QTest::addColumn<bool>("noteExpected");
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        if (!facts)
            continue;
        for (bool source : {false, true})
            for (bool target : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 source %2 note, target %3 note")
                                             .arg(family, source ? "with" : "without", target ? "with" : "without")))
                    << family << source << target << (facts->keepsVoiceNotes() && source);
    }
}

void TestFamilyWindowParts::saveAsPairsTheRightVoiceNote()
{
    QFETCH(QString, family);
    QFETCH(bool, sourceNote);
    QFETCH(bool, targetNote);
    QFETCH(bool, noteExpected);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QByteArray ownNote("RIFF own note of the source");
    const QByteArray strangerNote("RIFF note of the picture replaced");
    const QString source = albumFile(QStringLiteral("IMG_20240101_101010") + facts->suffix(),
                                     facts->file({}, sourceNote ? 1 : 0));
    QVERIFY(!source.isEmpty());
    if (sourceNote)
        QVERIFY(writeBytes(noteOf(source), ownNote));
    const QString target = albumFile(QStringLiteral("IMG_20240101_202020") + facts->suffix(),
                                     facts->file({}, targetNote ? 1 : 0));
    QVERIFY(!target.isEmpty());
    if (targetNote)
        QVERIFY(writeBytes(noteOf(target), strangerNote));

    PageSession s;
    QVERIFY(s.open(source));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    const QByteArray before = readBytes(target);
    s.saveAsOnto(target);
    QCOMPARE(s.dialogs.questions().size(), 3);
    QCOMPARE(s.dialogs.questions().at(1).kind, ScriptedDialogProvider::Kind::SaveFileName);
    const QByteArray written = readBytes(target);
    QVERIFY(written != before);

    if (noteExpected) {
        QCOMPARE(readBytes(noteOf(target)), ownNote);
    } else {
        QVERIFY2(!QFileInfo::exists(noteOf(target)), "the new picture stands beside another picture's note");
    }
    if (facts->keepsVoiceNotes())
        QCOMPARE(qFromBigEndian<qint32>(written.constData() + written.size() - 4), noteExpected ? 1 : 0);
    // the source and its own note as they were
    QCOMPARE(QFileInfo::exists(noteOf(source)), sourceNote);
    if (sourceNote)
        QCOMPARE(readBytes(noteOf(source)), ownNote);
    // nothing set aside is left behind
    QCOMPARE(hiddenFilesIn(m_album), QStringList());
}

// ---------------------------------------------------------------------------

namespace {

enum class Replaced { PictureWithNote, PictureAlone, StrangersNote, ReadOnlyNote };

} // namespace

Q_DECLARE_METATYPE(Replaced)

void TestFamilyWindowParts::saveAsTrashesWhatItReplaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<Replaced>("replaced");
    const struct
    {
        const char *name;
        Replaced what;
    } cases[] = {{"a picture with its note", Replaced::PictureWithNote},
                 {"a picture without a note", Replaced::PictureAlone},
                 {"a stranger's note alone", Replaced::StrangersNote},
                 {"a read-only note", Replaced::ReadOnlyNote}};
    for (const QString &family : analysisWindowFamilyNames())
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1, onto %2").arg(family, QLatin1String(c.name))))
                << family << c.what;
}

// Save-as onto a name where something is: the question names every file
// that will be replaced, and each of them is in the trash afterwards, with
// its .trashinfo, to be restored under its own name.
void TestFamilyWindowParts::saveAsTrashesWhatItReplaces()
{
    QFETCH(QString, family);
    QFETCH(Replaced, replaced);
    const FamilyFile file = familyFile(family, {}, 0);
    const QString source = albumFile(QStringLiteral("KivVorlen_mug") + file.suffix, file.bytes);
    QVERIFY(!source.isEmpty());
    const QString target = m_album + QStringLiteral("/KivVestro_radiator") + file.suffix;
    const QByteArray oldPicture = familyFile(family, {}, 1).bytes;
    const QByteArray oldNote("RIFF note of the picture replaced");
    QMap<QString, QByteArray> expected;
    if (replaced != Replaced::StrangersNote) {
        QVERIFY(writeBytes(target, oldPicture));
        expected.insert(target, oldPicture);
    }
    if (replaced != Replaced::PictureAlone) {
        QVERIFY(writeBytes(noteOf(target), oldNote));
        expected.insert(noteOf(target), oldNote);
        if (replaced == Replaced::ReadOnlyNote)
            QVERIFY(QFile::setPermissions(noteOf(target), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    const QMap<QString, QByteArray> trashBefore = trashContents();

    PageSession s;
    QVERIFY(s.open(source));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    s.saveAsOnto(target);
    QCOMPARE(s.dialogs.questions().size(), 3);
    const QString question = s.dialogs.questions().at(2).text;
    QVERIFY2(question.contains(QStringLiteral("回收站")), qPrintable(question));
    QStringList named = question.split(QLatin1Char('\n')).mid(1);
    QStringList names;
    for (const QString &path : expected.keys())
        names << QFileInfo(path).fileName();
    named.sort();
    names.sort();
    QCOMPARE(named, names);

    // the new picture, with no note, and what it replaced in the trash
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(readBytes(target) != oldPicture);
    QVERIFY2(!QFileInfo::exists(noteOf(target)), "the new picture stands beside another picture's note");
    const QMap<QString, QByteArray> trashed = trashedSince(trashBefore);
    QCOMPARE(trashed.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(trashed.value(it.key()) == it.value(), qPrintable(it.key()));
    // nothing of the program's own left in the album
    QCOMPARE(hiddenFilesIn(m_album), QStringList());
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::unitChangeReachesWindow_data()
{
    addFamilies();
}

void TestFamilyWindowParts::unitChangeReachesWindow()
{
    QFETCH(QString, family);
    const FamilyFile file = familyFile(family);
    const QString path = albumFile(QStringLiteral("IMG_20240102_101010") + file.suffix, file.bytes);
    PageSession s;
    QVERIFY(s.open(path));
    auto *readout = s.analysis->findChild<QLabel *>(QStringLiteral("messMax"));
    QVERIFY(readout);
    TV_TRY_VERIFY(readout->text().contains(QStringLiteral("℃")));
    auto *bar = s.analysis->findChild<FunScale *>();
    QVERIFY(bar);

    // the settings dialog's unit change, as the main window announces it
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    emit s.window.updateSettingParm();
    TV_TRY_VERIFY2(readout->text().contains(QStringLiteral("℉")), qPrintable(readout->text()));
    TV_TRY_VERIFY2(!labelTexts(bar).contains(QStringLiteral("℃")), qPrintable(labelTexts(bar)));

    // the PDF report states its values in the new unit
    const QString report = m_album + QStringLiteral("/report.pdf");
    s.dialogs.answerText(report);
    s.click("exportM");
    TV_TRY_VERIFY(QFileInfo::exists(report));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), report, QStringLiteral("-")});
    if (!text.waitForStarted(TestLimit::ms()))
        QFAIL("poppler-utils (pdftotext) are needed: scripts/install-deps.sh");
    QVERIFY(text.waitForFinished(TestLimit::ms()));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(QStringLiteral("℉")), qPrintable(words));
    QVERIFY2(!words.contains(QStringLiteral("℃")), qPrintable(words));
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::reportRightAfterOpening_data()
{
    addFamilies();
}

// A report and a CSV file exported the moment a file is open, before the
// worker's first picture has come through the event loop, are those of a
// window that has drawn: the PDF holds the same pictures (the report
// picture among them) and the CSV the same temperatures.
void TestFamilyWindowParts::reportRightAfterOpening()
{
    QFETCH(QString, family);
    const FamilyFile file = familyFile(family);
    const QString path = albumFile(QStringLiteral("IMG_20240104_101010") + file.suffix, file.bytes);
    QVERIFY(!path.isEmpty());
    const auto exportBoth = [this](PageSession &s, const QString &name) {
        const int asked = s.dialogs.questions().size();
        s.dialogs.answerText(m_album + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        s.click("exportM");
        s.dialogs.answerText(m_album + QLatin1Char('/') + name + QStringLiteral(".csv"));
        s.click("excelM");
        // the two file dialogs and no message
        QCOMPARE(s.dialogs.questions().size(), asked + 2);
    };
    {
        // the worker's pictures held until the page is done, so none has come
        const auto open = std::make_shared<std::atomic<bool>>(false);
        PageSession s;
        s.factory = std::make_unique<HeldPicturesFactory>(open);
        const bool opened = s.open(path);
        const bool drawn = opened && !s.view()->getBgImg().isNull();
        open->store(true);
        QVERIFY(opened);
        QVERIFY2(!drawn, "the view has drawn already: the row shows nothing");
        exportBoth(s, QStringLiteral("first"));
    }
    {
        PageSession s;
        QVERIFY(s.open(path));
        TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
        exportBoth(s, QStringLiteral("drawn"));
    }
    const QByteArray csv = readBytes(m_album + QStringLiteral("/drawn.csv"));
    QVERIFY(!csv.isEmpty());
    QCOMPARE(readBytes(m_album + QStringLiteral("/first.csv")), csv);
    // the pictures' sizes in page order, as "w x h"
    const auto sizes = [this](const QString &name) {
        QStringList out;
        for (const PdfReadback::Picture &picture : PdfReadback::pictures(m_album + QLatin1Char('/') + name))
            out << QStringLiteral("%1 x %2").arg(picture.size.width()).arg(picture.size.height());
        return out;
    };
    const QStringList drawn = sizes(QStringLiteral("drawn.pdf"));
    QVERIFY2(!drawn.isEmpty(), "no pictures read back: poppler-utils (pdfimages) are needed");
    QCOMPARE(sizes(QStringLiteral("first.pdf")), drawn);
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::cutFileSaysDamaged_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<int>("cut");   // bytes cut off the end

    // the cases of each family's format
    for (const QString &family : analysisWindowFamilyNames())
        if (const FamilyTestFacts *facts = familyTestFacts(family))
            for (const DamagingCut &c : facts->damagingCuts())
                QTest::newRow(qPrintable(c.name)) << facts->suffix() << c.whole << c.cut;
    // every registered family: a photo of its first model, cut in its
    // trailer or tail and in front of it, and down to a half, an eighth and
    // its first 200 bytes (its start still says what it is)
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : analysisWindowFamilyNames()) {
        const QList<int> types = registry.devTypes(family);
        const ModelPhoto photo = types.isEmpty() ? ModelPhoto() : modelPhoto(types.first());
        QVERIFY2(!photo.isNull(), qPrintable(family));
        for (int cut : {1, 17, 40, 72, 400})
            QTest::addRow("%s photo cut by %d", qPrintable(family), cut) << photo.suffix << photo.bytes << cut;
        for (int keep : {int(photo.bytes.size() / 2), int(photo.bytes.size() / 8), 200})
            QTest::addRow("%s photo cut to %d bytes", qPrintable(family), keep)
                << photo.suffix << photo.bytes << int(photo.bytes.size() - keep);
        // its video, where it has one: in its trailer and in its body
        const FamilyTestFacts *facts = familyTestFacts(family);
        const SampleVideo video = facts ? facts->video() : SampleVideo();
        if (video.bytes.isEmpty())
            continue;
        const QString suffix = video.fileName.mid(video.fileName.lastIndexOf(QLatin1Char('.')));
        for (int cut : {1, 72, 400, 4000, int(video.bytes.size() / 2)})
            QTest::addRow("%s video cut by %d", qPrintable(family), cut) << suffix << video.bytes << cut;
    }
}

// A camera file cut at its end is refused by the page as damaged, not as a
// model it does not know, and stays as it was.
void TestFamilyWindowParts::cutFileSaysDamaged()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, whole);
    QFETCH(int, cut);
    QVERIFY(cut < whole.size());
    const QByteArray bytes = whole.chopped(cut);
    const QString path = albumFile(QStringLiteral("IMG_20240105_101010") + suffix, bytes);
    QVERIFY(!path.isEmpty());
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    AnalysisPageDriver page(&window, &dialogs);
    dialogs.answerText(path);
    dialogs.answerButton(QMessageBox::Ok);
    page.clickAddTile();
    QCOMPARE(page.page()->objectCount(), 0);
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(1).text, CameraFileError::aboutFile(path, CameraFileError::damaged()));
    QCOMPARE(readBytes(path), bytes);
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::restoreShowsThermalPicture_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("entry");
    for (const QString &family : analysisWindowFamilyNames())
        for (const char *entry : {"imageWhite", "imageFuse", "imagePip"})
            QTest::newRow(qPrintable(QStringLiteral("%1 from %2").arg(family, QLatin1String(entry))))
                << family << QString::fromLatin1(entry);
}

void TestFamilyWindowParts::restoreShowsThermalPicture()
{
    QFETCH(QString, family);
    QFETCH(QString, entry);
    const FamilyFile file = familyFile(family);
    const QString path = albumFile(QStringLiteral("IMG_20240103_101010") + file.suffix, file.bytes);
    PageSession s;
    QVERIFY(s.open(path));
    // the file is of a model of the row's family, so that its own window
    // is the one tested
    QCOMPARE(s.page->objectCount(), 1);
    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(s.page->objectRecord(0)->devType);
    QVERIFY(model && model->family);
    QCOMPARE(QString::fromLatin1(model->family), family);
    GraphicsView *view = s.view();
    TV_TRY_VERIFY(!view->getBgImg().isNull());
    // the thermal picture once rendering has settled
    QTest::qWait(400);
    const QImage thermal = view->getBgImg();

    auto *modeButton = s.analysis->findChild<QAbstractButton *>(entry);
    QVERIFY(modeButton);
    QTest::mouseClick(modeButton, Qt::LeftButton, {}, modeButton->rect().center());
    TV_TRY_VERIFY(view->getBgImg() != thermal);

    s.click("recoverM");
    TV_TRY_VERIFY2(view->getBgImg() == thermal, "the picture of the mode left stays after Restore");
    auto *thermalEntry =
        s.analysis->findChild<QAbstractButton *>(QStringLiteral("imageHot"));
    QVERIFY(thermalEntry);
    QVERIFY(!thermalEntry->isCheckable() || thermalEntry->isChecked());
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::superResolutionOneClickOnePreview_data()
{
    addSuperResolutionFamilies();
}

void TestFamilyWindowParts::superResolutionOneClickOnePreview()
{
    QFETCH(QString, family);
    const FamilyFile file = familyFile(family);
    const QString path = albumFile(QStringLiteral("IMG_20240104_101010") + file.suffix, file.bytes);
    PageSession s;
    QVERIFY(s.open(path));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    auto *flow = s.analysis->findChild<SuperResolutionFlow *>();
    QVERIFY(flow);
    int runs = 0;
    const auto enlarge = [&runs](QImage picture) {
        ++runs;
        return picture.scaled(picture.size() * 4);
    };
    flow->setServices(enlarge, enlarge);
    QSignalSpy previews(s.analysis, SIGNAL(sendShowSuperImg(QImage,QString)));
    QVERIFY(previews.isValid());

    s.click("superBtn");
    TV_TRY_COMPARE(previews.count(), 1);
    QTest::qWait(100);
    QCOMPARE(previews.count(), 1);
    QCOMPARE(runs, 1);
    QCOMPARE(previews.at(0).at(1).toString(), path);
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::superResolutionWithoutGpuAsksNothing_data()
{
    addSuperResolutionFamilies();
}

void TestFamilyWindowParts::superResolutionWithoutGpuAsksNothing()
{
    QFETCH(QString, family);
    const FamilyFile file = familyFile(family);
    const QString path = albumFile(QStringLiteral("IMG_20240105_101010") + file.suffix, file.bytes);
    PageSession s;
    QVERIFY(s.open(path));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    auto *flow = s.analysis->findChild<SuperResolutionFlow *>();
    QVERIFY(flow);

    // the services of this build: imagealgo has no graphics-card back-end
    s.click("superBtn");
    QVERIFY(!flow->usesGpu());
    for (const ScriptedDialogProvider::Question &question : s.dialogs.questions())
        QVERIFY2(!question.text.contains(QStringLiteral("GPU")), qPrintable(question.text));
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::pairsOnlyOfPresentTools_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QVector<Tool>>("tools");
    QTest::addColumn<QStringList>("rows");
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        const PairedTools paired = facts ? facts->pairedTools() : PairedTools();
        if (!paired.tools.isEmpty())
            QTest::newRow(qPrintable(family)) << family << paired.tools << paired.rows;
    }
}

void TestFamilyWindowParts::pairsOnlyOfPresentTools()
{
    QFETCH(QString, family);
    QFETCH(QVector<Tool>, tools);
    QFETCH(QStringList, rows);
    const FamilyFile file = familyFile(family, tools);
    const QString path = albumFile(QStringLiteral("IMG_20240106_101010") + file.suffix, file.bytes);
    PageSession s;
    QVERIFY(s.open(path));
    auto *toolList = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(toolList->count(), 2);
    QCOMPARE(rowNames(s.diffList()), rows);

    // saved as shown, and shown so again
    s.click("saveM");
    QVERIFY(s.reload(path));
    auto *reloaded = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(reloaded->count(), 2);
    QCOMPARE(rowNames(s.diffList()), rows);
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::saveWithoutEditKeepsToolGeometry_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QVector<Tool>>("tools");
    // partly off the picture on the left, and a line inside it
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        const QVector<Tool> tools = facts ? facts->toolsToKeep() : QVector<Tool>();
        if (!tools.isEmpty())
            QTest::newRow(qPrintable(family)) << family << tools;
    }
}

void TestFamilyWindowParts::saveWithoutEditKeepsToolGeometry()
{
    QFETCH(QString, family);
    QFETCH(QVector<Tool>, tools);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString path = albumFile(QStringLiteral("IMG_20240107_101010") + facts->suffix(), facts->file(tools));
    PageSession s;
    QVERIFY(s.open(path));
    auto *toolList = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(toolList->count(), tools.size());

    s.click("saveM");
    const auto stored = facts->storedTools(path);
    QCOMPARE(stored.size(), tools.size());
    for (const Tool &tool : tools) {
        const QString name = QString::fromLatin1(tool.name);
        QVERIFY2(stored.contains(name), qPrintable(name));
        QCOMPARE(stored.value(name), tool.rect);
    }
}

// A line drawn by hand ends between pixels; saved, both its ends go to the
// nearest pixel, and saved again without an edit it stays there.
void TestFamilyWindowParts::obranoDrawnLineIsSavedWhereDrawn()
{
    const FamilyTestFacts *obrano = familyTestFacts(QStringLiteral("Obrano"));
    QVERIFY(obrano);
    const QString path = albumFile(QStringLiteral("IMG_20240108_101010") + obrano->suffix(), obrano->file());
    PageSession s;
    QVERIFY(s.open(path));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    s.analysis->toolPanel()->toolMenuClicked(ToolPanelController::LineKind);
    QWidget *overlay = nullptr;
    for (QWidget *w : s.view()->findChildren<QWidget *>())
        if (w->inherits("DrawWidget"))
            overlay = w;
    QVERIFY(overlay);
    const QPoint from = s.view()->mapFromScene(QPointF(150.3, 320.7));
    const QPoint to = s.view()->mapFromScene(QPointF(520.6, 130.2));
    const auto send = [overlay](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, overlay->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    auto *toolList = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(toolList->count(), 1);
    QList<SendTempToolInfo> drawn;
    s.view()->saveAllTempToolInfo(drawn);
    QCOMPARE(drawn.size(), 1);
    const QPointF a = drawn.at(0).polygon.value(0), b = drawn.at(0).polygon.value(1);
    const std::array<qint32, 4> expected{qRound(a.x()), qRound(a.y()), qRound(b.x()) - qRound(a.x()),
                                         qRound(b.y()) - qRound(a.y())};

    s.click("saveM");
    QCOMPARE(obrano->storedTools(path).value(QStringLiteral("L1")), expected);
    QVERIFY(s.reload(path));
    auto *reloaded = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(reloaded->count(), 1);
    s.click("saveM");
    QCOMPARE(obrano->storedTools(path).value(QStringLiteral("L1")), expected);
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::videoReadoutsAreNotBlank_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        const SampleVideo video = facts ? facts->video() : SampleVideo();
        if (!video.bytes.isEmpty())
            QTest::newRow(qPrintable(family)) << video.fileName << video.bytes;
    }
}

// A video has no temperatures: the centre, hot and cold spot readouts say
// "--" rather than nothing, and their tool tip says where figures are found.
void TestFamilyWindowParts::videoReadoutsAreNotBlank()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = albumFile(name, bytes);
    ShotLanguage language;
    PageSession s;
    QVERIFY(s.open(path));
    QCOMPARE(s.analysis->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    shoot(&s.window, QStringLiteral("video-") + QLatin1String(QTest::currentDataTag()));
    for (const char *readout : {"messC", "messMax", "messMin"}) {
        auto *label = s.analysis->findChild<QLabel *>(QLatin1String(readout));
        QVERIFY2(label, readout);
        QCOMPARE(label->text(), QStringLiteral("--"));
        QVERIFY2(!label->toolTip().isEmpty(), readout);
    }
    // a video has no visible picture: no empty place for one, nor its title
    for (const char *part : {"vimgLabel", "vimgBtn", "vimgIcon"}) {
        auto *widget = s.analysis->findChild<QWidget *>(QLatin1String(part));
        QVERIFY2(widget && !widget->isVisible(), part);
    }
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::labelsOfNearbyToolsDoNotCover_data()
{
    addFamilies();
}

// Two points on top of each other inside a circle inside a rectangle: every
// name and temperature label the window shows keeps its text clear of every
// other label's text, of the frame's marker values and of every mark,
// inside the picture.
void TestFamilyWindowParts::labelsOfNearbyToolsDoNotCover()
{
    QFETCH(QString, family);
    const QVector<Tool> tools = {{"P1", {60, 100, 26, 26}, ""},
                                 {"P2", {66, 108, 26, 26}, ""},
                                 {"R3", {50, 90, 60, 60}, ""},
                                 {"C4", {55, 95, 50, 50}, ""}};
    const FamilyFile file = familyFile(family, tools);
    const QString path = albumFile(QStringLiteral("IMG_20240109_101010") + file.suffix, file.bytes);
    ShotLanguage language;
    PageSession s;
    QVERIFY(s.open(path));
    auto *toolList = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(toolList->count(), tools.size());

    struct Text
    {
        QString what;
        QRectF rect;
    };
    QVector<Text> markerTexts;
    const auto shownTexts = [&s, &markerTexts]() {
        QVector<Text> texts;
        markerTexts.clear();
        for (QGraphicsItem *item : s.view()->scene()->items()) {
            auto *object = item->toGraphicsObject();
            if (!object || !object->isVisible())
                continue;
            if (auto *label = qobject_cast<GraphicsTempLabelItem *>(object)) {
                if (!label->textRect().isEmpty())
                    texts.append({label->text(), label->mapRectToScene(label->textRect())});
            } else if (auto *name = qobject_cast<GraphicsToolNameItem *>(object)) {
                if (!name->text().isEmpty())
                    texts.append({name->text(), name->mapRectToScene(name->rect())});
            } else if (auto *value = qobject_cast<GraphicsMarkTextItem *>(object)) {
                if (!value->text().isEmpty())
                    markerTexts.append({value->text(), value->mapRectToScene(value->rect())});
            }
        }
        return texts;
    };
    // four names, and a reading beside each point and at each area's
    // maximum and minimum
    TV_TRY_COMPARE(shownTexts().size(), 4 + 2 + 2 + 2);
    shoot(&s.window, QStringLiteral("labels-") + QLatin1String(QTest::currentDataTag()));

    const QVector<Text> texts = shownTexts();
    QVector<Text> marks;
    for (QGraphicsItem *item : s.view()->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto *mark = dynamic_cast<GraphicsMarkItem *>(item))
            marks.append({QStringLiteral("mark %1").arg(mark->kind()), mark->mapRectToScene(mark->rect())});
        else if (auto *point = dynamic_cast<GraphicsPointItem *>(item))
            marks.append({QStringLiteral("point mark"), point->mapRectToScene(point->rect())});
    }
    QVERIFY(marks.size() >= 2 + 4);
    for (const Text &text : qAsConst(texts))
        for (const Text &mark : qAsConst(marks))
            QVERIFY2(!text.rect.intersects(mark.rect),
                     qPrintable(QStringLiteral("\"%1\" lies over a %2").arg(text.what, mark.what)));
    const QRectF picture = s.view()->getSceneRect();
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(picture.contains(texts.at(i).rect), qPrintable(texts.at(i).what));
        for (const Text &value : qAsConst(markerTexts))
            QVERIFY2(!texts.at(i).rect.intersects(value.rect),
                     qPrintable(QStringLiteral("\"%1\" covers \"%2\"").arg(texts.at(i).what, value.what)));
        for (int j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts.at(i).rect.intersects(texts.at(j).rect),
                     qPrintable(QStringLiteral("\"%1\" covers \"%2\"").arg(texts.at(i).what, texts.at(j).what)));
    }
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::valuesAreClearOfOtherTools_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QSize>("scene");
    // a family whose window several models share: one row per model
    for (const QString &family : analysisWindowFamilyNames())
        if (const FamilyTestFacts *facts = familyTestFacts(family))
            for (const SceneSize &size : facts->sceneSizes())
                QTest::newRow(qPrintable(size.name)) << family << size.model << size.scene;
}

// A crowded picture: a rectangle round the centre marker with a line
// starting beside its hottest spot, a second rectangle whose edge runs
// beside it, a rectangle in the coldest corner, one on the hottest spot and a
// point left of the centre marker. Every value the window shows lies inside
// the picture, near the spot it marks, clear of every mark and marker value,
// of the other values, and of the other tools' names and outlines; no
// outline crosses a marker's value; and the report shows them all where the
// window does.
void TestFamilyWindowParts::valuesAreClearOfOtherTools()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, model);
    QFETCH(QSize, scene);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const double W = scene.width();
    const double H = scene.height();
    const auto at = [W, H](double x, double y, double w, double h) {
        return std::array<qint32, 4>{qint32(x * W), qint32(y * H), qint32(w * W), qint32(h * H)};
    };
    const QVector<Tool> tools = {
        {"R1", at(0.30, 0.30, 0.40, 0.40), ""},
        {"L1", {qint32(0.70 * W + 25), qint32(0.70 * H + 12), qint32(0.95 * W), qint32(0.92 * H)}, ""},
        {"R2", {qint32(0.70 * W + 14), qint32(0.50 * H), qint32(0.18 * W), qint32(0.35 * H)}, ""},
        {"R3", {2, 2, qint32(0.25 * W), qint32(0.20 * H)}, ""},
        {"R4", {qint32(0.75 * W), qint32(0.80 * H), qint32(0.25 * W) - 2, qint32(0.20 * H) - 2}, ""},
        {"P1", {qint32(0.50 * W) - 58, qint32(0.50 * H) - 13, 26, 26}, ""}};
    const QString path =
        albumFile(QStringLiteral("IMG_20240111_101010") + facts->suffix(), facts->file(tools, 0, model));
    ShotLanguage language;
    PageSession s;
    QVERIFY(s.open(path));
    QCOMPARE(s.view()->getSceneRect().size(), QSizeF(scene));
    auto *toolList = s.analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(toolList->count(), tools.size());

    // a value beside the point and at each other tool's hottest and coldest
    // spot, with their marks; the frame's markers as the family shows them;
    // taken once the window has laid itself out (the side panel's chart
    // comes a turn after the first profile and narrows the view), so that
    // two looks a poll apart agree
    valuecover::SceneTexts shown;
    valuecover::SceneTexts before;
    TV_TRY_VERIFY2((before = shown, shown = valuecover::collect(s.view()->scene()),
                  shown.values.size() == 1 + 2 * 5 && shown.names.size() == 6 && shown.marks.size() >= 1 + 2 * 5
                      && valuecover::samePlaces(before, shown)),
                 qPrintable(QStringLiteral("%1 values, %2 names, %3 marks")
                                .arg(shown.values.size())
                                .arg(shown.names.size())
                                .arg(shown.marks.size())));
    shoot(&s.window, QStringLiteral("values-")
                         + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QStringList faults = valuecover::faults(shown, s.view()->getSceneRect());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The report's picture is the scene as the window shows it: making the
    // report moves no value, name or marker value.
    const QString report = m_album + QStringLiteral("/values.pdf");
    s.dialogs.answerText(report);
    s.click("exportM");
    TV_TRY_VERIFY(QFileInfo::exists(report));
    QVERIFY(!PdfReadback::pictures(report).isEmpty());
    const valuecover::SceneTexts reported = valuecover::collect(s.view()->scene());
    for (const auto &list : {qMakePair(&shown.values, &reported.values), qMakePair(&shown.names, &reported.names),
                             qMakePair(&shown.markerValues, &reported.markerValues)}) {
        QCOMPARE(list.second->size(), list.first->size());
        for (int i = 0; i < list.first->size(); ++i)
            QVERIFY2(list.second->at(i).rect == list.first->at(i).rect,
                     qPrintable(list.first->at(i).what + QStringLiteral(" moved for the report")));
    }
}

// ---------------------------------------------------------------------------

void TestFamilyWindowParts::slotsAreConnectedOnceWhenBuilt_data()
{
    addFamilies();
}

// The shared frame's forms are set up on the family window before the
// family's own form: they connect no slot by name, so that Qt reports no
// slot whose button is not made yet and the family's form connects every
// slot once, when the whole window is built.
void TestFamilyWindowParts::slotsAreConnectedOnceWhenBuilt()
{
    QFETCH(QString, family);
    const FamilyFile file = familyFile(family);
    const QString path = albumFile(QStringLiteral("IMG_20240105_101010") + file.suffix, file.bytes);
    MessageCatcher messages;
    PageSession s;
    QVERIFY(s.open(path));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    const QStringList unmatched = messages.containing(QStringLiteral("connectSlotsByName"));
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join(QLatin1Char('\n'))));
}

void TestFamilyWindowParts::missingVisiblePictureIsSaid_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        const QByteArray bytes = facts ? facts->photoWithoutVisible() : QByteArray();
        if (!bytes.isEmpty())
            QTest::newRow(qPrintable(family)) << facts->suffix() << bytes;
    }
}

// A photo without a visible picture says so where the side panel would
// show it, in the user's language.
void TestFamilyWindowParts::missingVisiblePictureIsSaid()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    const QString path = albumFile(QStringLiteral("IMG_20240106_101010") + suffix, bytes);
    ShotLanguage language;
    PageSession s;
    QVERIFY(s.open(path));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    auto *place = s.analysis->findChild<ClickLabel *>(QStringLiteral("vimgLabel"));
    QVERIFY(place);
    QLabel *words = nullptr;
    for (QLabel *label : place->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            words = label;
    QVERIFY2(words, "the visible picture's place is blank");
    QCOMPARE(words->text(), QCoreApplication::translate("AnalysisWindowBase",
                                                        "此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。"));
    shoot(&s.window, QStringLiteral("novisible-") + QLatin1String(QTest::currentDataTag()));
}

void TestFamilyWindowParts::visibleModeWithoutPictureIsSaid_data()
{
    missingVisiblePictureIsSaid_data();
}

// The visible image mode of a photo without a visible picture shows black:
// a note over the view says why, and goes with the thermal mode.
void TestFamilyWindowParts::visibleModeWithoutPictureIsSaid()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    const QString path = albumFile(QStringLiteral("IMG_20240107_101010") + suffix, bytes);
    ShotLanguage language;
    PageSession s;
    QVERIFY(s.open(path));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    auto *visibleEntry = s.analysis->findChild<QAbstractButton *>(QStringLiteral("imageWhite"));
    QVERIFY(visibleEntry);
    if (!visibleEntry->isEnabled())
        QSKIP("this window offers no visible mode for such a file");
    const auto note = [&s] { return s.view()->findChild<QLabel *>(QStringLiteral("noVisibleNote")); };
    QVERIFY(!note() || !note()->isVisible());
    QTest::mouseClick(visibleEntry, Qt::LeftButton, {}, visibleEntry->rect().center());
    TV_TRY_VERIFY(note() && note()->isVisible());
    QCOMPARE(note()->text(), QCoreApplication::translate("AnalysisWindowBase", "此文件不含可见光图像"));
    QVERIFY(s.view()->rect().contains(note()->geometry()));
    // no mark is drawn over its words
    const QPoint viewport = s.view()->viewport()->pos();
    const QStringList marksOver =
        valuecover::marksOver(valuecover::collect(s.view()->scene()), note()->geometry(),
                              s.view()->viewportTransform() * QTransform::fromTranslate(viewport.x(), viewport.y()));
    QVERIFY2(marksOver.isEmpty(), qPrintable(marksOver.join(QLatin1Char('\n'))));
    shoot(&s.window, QStringLiteral("novisiblemode-") + QLatin1String(QTest::currentDataTag()));
    auto *thermalEntry = s.analysis->findChild<QAbstractButton *>(QStringLiteral("imageHot"));
    QVERIFY(thermalEntry);
    QTest::mouseClick(thermalEntry, Qt::LeftButton, {}, thermalEntry->rect().center());
    TV_TRY_VERIFY(!note()->isVisible());
}

QTEST_MAIN(TestFamilyWindowParts)
#include "tst_familywindowparts.moc"
