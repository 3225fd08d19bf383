// The image-analysis page with fake plug-in windows behind its factory: the
// object list rules, switching, the side panel's routing by object name,
// removal, refresh after a save, the viewers and the video first frame.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjitem.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "analysis/analysiswindowfactory.h"
#include "analysis/vimgview.h"
#include "trywait.h"

#include "camerafilebuilder.h"

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <familydescription.h>
#include <camerafileerror.h>
#include <cf.h>
#include <kitclock.h>
#include <plaintextedit.h>
#include <qrcodeshowwidget.h>
#include <scripteddialogprovider.h>
#include <voiceplayer.h>
#include <voicerecorderwidget.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Goes into the trailer of the files writeCamera() makes. The tooltip check in
// addingMakesTheObjectCurrent expects it as the fixed text 2020/09/13 12:26:40, so the shot time
// must not shift with the machine's time zone, unlike the modification time, which that check
// formats as local time.
constexpr qint64 kShotMs = Q_INT64_C(1600000000000);   // 2020/09/13 12:26:40 UTC
// a model column's value for a file of no bytes at all
const char *const kNoBytes = "(no bytes)";

// What a fake window "reads" from a file.
struct FakeFileTexts
{
    // Looked up by bare file name in m_texts. A file with no entry there gives three null strings,
    // because QMap::value() then returns a default-made FakeFileTexts; tests that don't care about
    // texts simply leave the map alone.
    QString notes;
    QString qrCode;
    QString voicePath;
};

// A window that reads nothing itself: FakeAdapter fills its file information, the base class
// supplies the worker, the render timer and the unsaved flag, and the public fields record what
// reached the window so that a test can compare it afterwards.
class FakeWindow : public AnalysisWindowBase
{
    Q_OBJECT

public:
    explicit FakeWindow(QWidget *parent)
        : AnalysisWindowBase(FamilyDescription(), parent)
    {
    }
    // The worker is stopped here, while the object is still a complete FakeWindow. A window whose
    // load failed also passes through here although loaded() never ran and no worker was started.
    ~FakeWindow() override { stopWorker(nullptr); }

    // Reached on the success path of FakeAdapter::loadImageAnalysis() alone, so a window that
    // failed to load has neither texts nor a worker. The texts go in before the worker starts.
    void loaded(const FakeFileTexts &texts)
    {
        fileInfo.notes = texts.notes;
        fileInfo.qrCode = texts.qrCode;
        fileInfo.voicePath = texts.voicePath;
        // a worker thread and the render timer, as a real window runs them
        adoptWorker(new QObject);
        // Must follow adoptWorker(), which gives the base class the worker to start. The tests on
        // render timers read isRenderTimerActive() on windows that came through here.
        startWorker();
    }
    // Writes the path straight into the file information and leaves the unsaved flag as it is.
    // FakeAdapter::updateVoicePath() calls it once the object name has matched.
    void setVoicePath(const QString &path) { fileInfo.voicePath = path; }
    // Raises the unsaved flag without touching any text, for tests that need the save question but
    // not a real change.
    void edit() { setUnsavedChanges(true); }
    // Set to false by a test to make saveChanges() fail, which leaves the unsaved flag up.
    bool saveWorks = true;
    // Counts attempts, not successes: the row "a failed save keeps it" expects 1 here although
    // nothing was saved.
    int saves = 0;

    // Written before the adapter decides whether the load fails, so path and type are recorded for
    // failed loads too. The type starts at -1, which FakeFactory does not support, so it can't be
    // mistaken for a loaded one.
    QString loadedPath;
    int loadedType = -1;
    // Tells "no preview was handed over" from "an empty preview was handed over". The damaged
    // video in videosGetTheirFirstFrame expects true here together with a null image in preview.
    bool previewGiven = false;
    QImage preview;
    int settingRefreshes = 0;

protected:
    void retranslate() override {}
    // The attempt is counted before its outcome is known. The flag drops on success alone, and the
    // return value tells the caller whether the changes are now stored, so a caller may close the
    // window on true but has to keep it on false.
    bool saveChanges() override
    {
        ++saves;
        if (saveWorks)
            setUnsavedChanges(false);
        return saveWorks;
    }
};

// Connects the page to one FakeWindow. The constructor arguments decide the family's behaviour
// (name prefix, voice notes, which files want a preview), so one class plays both families, and
// what the page sends ends up in the window's recording fields.
class FakeAdapter : public AnalysisWindowAdapter
{
    Q_OBJECT

public:
    // The texts map is kept as a pointer, so entries a test adds after the page was built are
    // still found at the next load. Members and parameters share names; inside the initialisers
    // std::move() acts on the parameter.
    FakeAdapter(FakeWindow *window, QString prefix, bool voice, QString previewSuffix,
                QMap<QString, FakeFileTexts> *texts, QString alignFolder)
        : AnalysisWindowAdapter(window)
        , fake(window)
        , prefix(std::move(prefix))
        , voice(voice)
        , previewSuffix(std::move(previewSuffix))
        , texts(texts)
        , alignFolder(std::move(alignFolder))
    {
    }

    // Starts the object name the page gives a window: addingMakesTheObjectCurrent expects "Tavelo"
    // followed by thirteen digits.
    QString namePrefix() const override { return prefix; }
    // Records the call, then either shows one error and returns false or fills the window and
    // writes an alignment file. The window's object name goes into that file's name, so the page
    // has to name the window before calling this.
    bool loadImageAnalysis(const QString &path, int devType) override
    {
        fake->loadedPath = path;
        fake->loadedType = devType;
        // a window that cannot load its file says so itself, as the
        // family windows do
        if (path.contains(QLatin1String("broken")) || QFile::exists(path + QStringLiteral(".fail"))) {
            // Two triggers lead here. "broken" in the path fails from the first load on, while an
            // extra file ending in ".fail" makes a path that opened earlier fail when it is loaded
            // again. The message goes through DialogProvider, so a test must have an answer ready
            // for it.
            DialogProvider::critical(fake, QStringLiteral("分析"), QStringLiteral("分析失败!"));
            return false;
        }
        // The key is the name without its folder: ".../files/a.jpg" finds the entry "a.jpg".
        fake->loaded(texts->value(QFileInfo(path).fileName()));
        // The object name keeps the paths of different windows apart. A window named
        // Tavelo1600000000000 would write AlignConfigTavelo1600000000000.yaml in the alignment
        // folder.
        alignPath = alignFolder + QStringLiteral("/AlignConfig") + fake->objectName() + QStringLiteral(".yaml");
        QFile file(alignPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("align");
        return true;
    }
    // Empty until a load has succeeded, since a failed one returns before the path is set.
    // failedLoadLeavesNoTrace counts the page's paths and expects one after a good load and two
    // failed ones.
    QString getAlginSettingPath() const override { return alignPath; }
    // A case-sensitive search anywhere in the name. With ".avi" the name REC_1.avi wants a preview
    // and IMG_1.jpg does not; with ".mp4" REC_3.mp4 does.
    bool wantsVideoPreview(const QString &fileName) const override { return fileName.contains(previewSuffix); }
    // The image may be null, as for a video that can't be decoded; the flag is set either way so
    // that a test can see the call happened.
    void setBreviaryImg(const QImage &image) override
    {
        fake->previewGiven = true;
        fake->preview = image;
    }
    // Decides whether the recorder is enabled while this window is current;
    // voicePanelFollowsTheFamily checks both answers.
    bool hasVoiceNotes() const override { return voice; }

    // The name is compared because the window may not be the one meant: with a and b open, a path
    // carrying b's name must leave a's voice note as it was.
    void updateVoicePath(const QString &objName, const QString &voicePath) override
    {
        if (objName == fake->objectName())
            fake->setVoicePath(voicePath);
    }
    void updateSettingToAanalysis() override { ++fake->settingRefreshes; }

private:
    // The same object the base class was given, kept under its own type so that the adapter can
    // reach the recording fields without a cast.
    FakeWindow *fake;
    QString prefix;
    bool voice;
    QString previewSuffix;
    // Points at the test object's m_texts and is not owned. The pages are local to the test
    // functions, so they are gone before the map is.
    QMap<QString, FakeFileTexts> *texts;
    QString alignFolder;
    QString alignPath;
};

// Types 3, 4 and 8 get a voice-note family named "Tavelo" (preview for
// ".avi"), 9 and 10 one without voice notes named "fiskel" (".mp4").
class FakeFactory : public AnalysisWindowFactory
{
public:
    // Both pointers are borrowed from the test object and have to outlive the factory, which the
    // page owns. Through made the test can see windows that never became objects of the page.
    FakeFactory(QMap<QString, FakeFileTexts> *texts, QString alignFolder, QList<QPointer<FakeWindow>> *made)
        : texts(texts)
        , alignFolder(std::move(alignFolder))
        , made(made)
    {
    }

    // These five types are the whole range create() accepts, and create() asks here first, so a
    // type added to this list also needs its family settled by the comparison with 9 there.
    bool supports(int devType) const override
    {
        return devType == 3 || devType == 4 || devType == 8 || devType == 9 || devType == 10;
    }
    // Makes the window and its adapter together, or returns null for an unsupported type without
    // recording a window.
    AnalysisWindowAdapter *create(int devType, QWidget *parent) const override
    {
        if (!supports(devType))
            return nullptr;
        auto *window = new FakeWindow(parent);
        // Recorded before any load is tried, so a window whose load fails is in the list as well,
        // and failedLoadLeavesNoTrace can check that it was deleted. The list is reached through a
        // pointer, which is why a const method can extend it.
        made->append(window);
        // After the check above, below 9 leaves 3, 4 and 8. Type 4 gives "Tavelo" with voice notes
        // and previews for ".avi"; type 10 gives "fiskel" without voice notes and with previews
        // for ".mp4".
        const bool tavelo = devType < 9;
        return new FakeAdapter(window, tavelo ? QStringLiteral("Tavelo") : QStringLiteral("fiskel"), tavelo,
                               tavelo ? QStringLiteral(".avi") : QStringLiteral(".mp4"), texts, alignFolder);
    }

private:
    QMap<QString, FakeFileTexts> *texts;
    QString alignFolder;
    // QPointer entries turn null when their window is deleted, so the list keeps its length and
    // shows which windows are gone.
    QList<QPointer<FakeWindow>> *made;
};

// Labels replaced by "EN:" + source in the page's context.
class MarkingTranslator : public QTranslator
{
public:
    // Without a loaded translation file QTranslator counts as empty, and Qt then sends no language
    // change when it is installed. Saying false here is what makes the page hear about it.
    bool isEmpty() const override { return false; }
    // A null string means "no translation here", so texts of other contexts keep their source. In
    // the page's context the mark goes in front: a label "X" becomes "EN:X", which lets a test
    // count and strip the marks.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "AnalysisWidget") != 0)
            return QString();
        return QStringLiteral("EN:") + QString::fromUtf8(sourceText);
    }
};

// Searches the whole tree below the page by object name and type, and returns null if either does
// not match. Callers use the result at once, so the names must match the page's own spelling
// exactly, such as "anlaysisToolWidget".
template <typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

// deleteLater() waits for the event loop, which a test function does not return to by itself. This
// delivers the pending deletions of this thread's objects now, and must run before a test checks
// that a removed window is gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QtTest runs initTestCase() once, and init() and cleanup() around each test and each data row. A
// typical test builds a page, writes camera files, queues the dialog answers, acts, and then
// compares the page's records, tiles, stack pages and asked questions.
class TestAnalysisWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmpty();
    void addingMakesTheObjectCurrent();
    void onlyTheCurrentWindowRenders();
    void atMostThreeObjects();
    void sameFileAsksToReload();
    void pathsDifferingInCaseAreTwoObjects();
    void unusableFilesAreRefusedWithAMessage_data();
    void unusableFilesAreRefusedWithAMessage();
    void failedLoadLeavesNoTrace();
    void hostileFilesAreRefusedWithTheReason_data();
    void hostileFilesAreRefusedWithTheReason();
    void hugePictureHeaderIsNotDecodedForTheTile();
    void failedLoadClosesNothingToMakeRoom();
    void reloadingTheOnlyObjectKeepsThePanel();
    void removalKeepsTheNeighboursVoiceNote();
    void removingTheCurrentTilePicksItsNeighbour();
    void removingFromAnEmptyListDoesNothing();
    void unsavedChangesAskBeforeRemoving_data();
    void unsavedChangesAskBeforeRemoving();
    void fullListAsksForTheClosingImagesChanges();
    void closingTheProgramAsksForEveryUnsavedImage();
    void recorderFailureIsShown();
    void sidePanelReachesOnlyTheCurrentWindow();
    void voicePanelFollowsTheFamily();
    void cancelledAddTileKeepsTheCurrentObject();
    void saveRefreshesTheTile();
    void languageChangeRewritesTooltips();
    void settingsAndFoldersAreRelayed();
    void alignmentFilesGoWithThePage();
    void visibleLightWindowIsReusedUntilClosed();
    void threeDViewRunsModally();
    void videosGetTheirFirstFrame();

private:
    std::unique_ptr<AnalysisWidget> makePage();
    QString writeCamera(const QString &name, const QByteArray &model, bool flagByteLayout = false,
                        const QByteArray &body = QByteArray());
    FakeWindow *windowOf(AnalysisWidget &page, int index) const;
    QStringList objectNames(AnalysisWidget &page) const;

    // Holds the settings, the camera files and the alignment files of the whole run. init() does
    // not empty it, so a file left by one test is still there in the next; writeCamera()
    // overwrites a file of the same name.
    QTemporaryDir m_home;
    QString m_files;
    QString m_align;
    QMap<QString, FakeFileTexts> m_texts;
    // Windows in the order the factory made them, failed loads included, so positions here need
    // not match the page's object indices.
    QList<QPointer<FakeWindow>> m_made;
    // Made anew for each test, so the count of questions starts at zero and unused answers are not
    // carried over.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

// The settings file and the folders have to be in place before the first page is built. The test
// mode of QStandardPaths and the settings path below keep the run away from the user's own
// configuration.
void TestAnalysisWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    m_files = m_home.filePath(QStringLiteral("files"));
    m_align = m_home.filePath(QStringLiteral("align"));
    QVERIFY(QDir().mkpath(m_files));
    QVERIFY(QDir().mkpath(m_align));
    // The folder the open dialog should start in; addingMakesTheObjectCurrent compares the
    // dialog's directory with it.
    CF::SRTE_folderPath(m_files);
    KitClock::setTimeScale(0.0);
    // Lets the pointer type travel through queued connections and be stored by signal spies.
    qRegisterMetaType<AnalysisObjItem *>();
}

// Clearing m_texts matters because tests reuse names such as a.jpg: a leftover entry would give
// the next test's window notes or a voice path it does not expect.
void TestAnalysisWidget::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_texts.clear();
    m_made.clear();
}

// The page of the finished test is already destroyed here. Deletions still pending are carried out
// now, so that they do not run in the middle of the next test.
void TestAnalysisWidget::cleanup()
{
    m_dialogs.reset();
    flushDeletes();
}

// The factory is set before the page is handed out, so no file can be added without it. The page
// takes ownership of the factory, which in turn borrows m_texts and m_made from this object.
std::unique_ptr<AnalysisWidget> TestAnalysisWidget::makePage()
{
    auto page = std::make_unique<AnalysisWidget>();
    page->setWindowFactory(std::make_unique<FakeFactory>(&m_texts, m_align, &m_made));
    return page;
}

// Writes a file made of a picture or given bytes followed by a camera trailer, and returns its
// path, or a null string if the file can't be opened for writing. An existing file of that name is
// replaced.
QString TestAnalysisWidget::writeCamera(const QString &name, const QByteArray &model, bool flagByteLayout,
                                        const QByteArray &body)
{
    CameraFileBuilder::TrailerRecipe recipe;
    // Selects one of two trailer layouts. The tests set it for the models KivBelvo and KivBrenmo
    // and leave it off for the others, so a new test should pair the model with its layout in the
    // same way.
    recipe.flagByteLayout = flagByteLayout;
    recipe.model = model;
    recipe.shotMs = kShotMs;
    // Tests for null, not for empty: no body given means a 64 x 48 JPEG, while an empty but
    // non-null body would be written as it is and leave just the trailer.
    const QByteArray head = body.isNull()
        ? CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 1), 80)
        : body;
    const QString path = m_files + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(head + CameraFileBuilder::trailer(recipe));
    return path;
}

// Returns null for an index without a record, a record without a window, or a window that is not a
// FakeWindow. Most tests use the result unchecked and so depend on a valid index.
FakeWindow *TestAnalysisWidget::windowOf(AnalysisWidget &page, int index) const
{
    const AnalysisObjRecord *record = page.objectRecord(index);
    return record && record->window ? qobject_cast<FakeWindow *>(record->window->window()) : nullptr;
}

// File names in the page's order, so one comparison covers the number of objects, which ones they
// are and how they are arranged.
QStringList TestAnalysisWidget::objectNames(AnalysisWidget &page) const
{
    QStringList names;
    for (int i = 0; i < page.objectCount(); ++i)
        names << QFileInfo(page.objectRecord(i)->filePath).fileName();
    return names;
}

// With no object open the list still holds one tile, the add tile, and the tool panel stays hidden
// with its parts disabled.
void TestAnalysisWidget::startsEmpty()
{
    auto page = makePage();
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->isAddItem, true);
    QCOMPARE(child<QWidget>(page.get(), "anlaysisToolWidget")->isHidden(), true);
    QCOMPARE(child<QWidget>(page.get(), "qrCodeShowWidget")->isEnabled(), false);
    QCOMPARE(child<QWidget>(page.get(), "voiceRecordW")->isEnabled(), false);
    // Index 0 does not prove that an object exists: here it comes with no objects and an empty
    // name. Code that needs an object has to check the count or the record too.
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(page->currentObjectName(), QString());
    QCOMPARE(page->objectName(), QStringLiteral("AnalysisWidget"));
    QCOMPARE(page->size(), QSize(1280, 720));
}

// Follows one file through the add button and compares what arrived in the record, the window, the
// tile, the stack and the side panel, then adds a second one by path without the file dialog.
void TestAnalysisWidget::addingMakesTheObjectCurrent()
{
    auto page = makePage();
    m_texts[QStringLiteral("IMG_1.jpg")] = {QStringLiteral("north wall"), QStringLiteral("qr-1"), QString()};
    const QString path = writeCamera(QStringLiteral("IMG_1.jpg"), "KivVestro");
    // A fixed moment, 2021/01/01 00:00 UTC, so the tooltip can be compared as exact text. It is
    // set after the file was written, and the block closes the file before the page reads it.
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1609459200000));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QSignalSpy active(page.get(), &AnalysisWidget::analysisActiveSleepTime);

    // the file dialog starts in the album folder with the four endings
    m_dialogs->answerText(path);
    // The dialog runs inside the click, so its answer must be queued before, and the object exists
    // by the time click() returns.
    child<QToolButton>(page.get(), "addImgButton")->click();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).directory, m_files);
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("(*.jpg *.bmp *.avi *.mp4)"));

    QCOMPARE(page->objectCount(), 1);
    const AnalysisObjRecord *record = page->objectRecord(0);
    QCOMPARE(record->filePath, path);
    QCOMPARE(record->fileName, QStringLiteral("IMG_1.jpg"));
    QCOMPARE(record->devType, 4);
    QCOMPARE(record->isLoaded, true);
    // This name identifies the object: window, record, activation signal and the side panel's
    // messages all carry it, as the comparisons below show.
    QVERIFY(QRegularExpression(QStringLiteral("^Tavelo\\d{13}$")).match(record->objName).hasMatch());
    FakeWindow *window = windowOf(*page, 0);
    QCOMPARE(window->objectName(), record->objName);
    QCOMPARE(window->loadedPath, path);
    QCOMPARE(window->loadedType, 4);
    // The Tavelo adapter wants previews for names with ".avi", so a photo must not receive one.
    QCOMPARE(window->previewGiven, false);

    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    auto *stack = child<QStackedWidget>(page.get(), "stackedWidget");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->isAddItem, true);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(window));
    QCOMPARE(page->currentObjectName(), record->objName);
    // Exactly one activation for one added object. A second signal would mean that the selection
    // was moved more than once while the tile was being inserted.
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.last().at(0).toString(), record->objName);
    QCOMPARE(child<QWidget>(page.get(), "anlaysisToolWidget")->isHidden(), false);
    QCOMPARE(child<QWidget>(page.get(), "qrCodeShowWidget")->isEnabled(), true);
    QCOMPARE(child<PlainTextEdit>(page.get(), "messMedackV")->toPlainText(), QStringLiteral("north wall"));

    // Whole kilobytes with the remainder dropped: a file of 2500 bytes would show as 2KB.
    const QString size = QString::number(QFileInfo(path).size() / 1024);
    QCOMPARE(list->item(0)->infoText,
             QStringLiteral("文件名称:IMG_1.jpg\n文件大小:%1KB\n红外分辨率:256x192\n拍摄时间:2020/09/13 12:26:40\n"
                            "修改时间:%2")
                 .arg(size, modified.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))));
    // Checked without waiting for the list's worker, so a tile must have some icon from the moment
    // it appears, before its own picture is ready.
    QCOMPARE(list->item(0)->icon.isNull(), false);

    // the model name follows after a short delay
    TV_TRY_COMPARE(child<QLabel>(page.get(), "devName")->text(), QStringLiteral("KivVestro"));

    // the file browser's road: the main window hands the path over
    page->delImgAnalysis(writeCamera(QStringLiteral("IMG_2.jpg"), "KivVorlen"));
    // In spite of its name delImgAnalysis() adds the file as a new object at the end and leaves
    // the first one open.
    QCOMPARE(objectNames(*page), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(page->currentObjectIndex(), 1);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(windowOf(*page, 1)));
    QCOMPARE(m_dialogs->questions().size(), 1);
}

// Adding b makes it current, so a's render timer has to stop; choosing a's tile has to swap both
// timers. Checking both windows each time catches a timer left running in the background.
void TestAnalysisWidget::onlyTheCurrentWindowRenders()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    QCOMPARE(windowOf(*page, 0)->isRenderTimerActive(), false);
    QCOMPARE(windowOf(*page, 1)->isRenderTimerActive(), true);
    child<AnalysisListWidget>(page.get(), "analyObjListWidget")->setCurrentRow(0);
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(windowOf(*page, 0)->isRenderTimerActive(), true);
    QCOMPARE(windowOf(*page, 1)->isRenderTimerActive(), false);
    QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->currentIndex(), 0);
}

void TestAnalysisWidget::atMostThreeObjects()
{
    auto page = makePage();
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        page->addImgItem(writeCamera(QString::fromLatin1(name), "KivVestro"));
    QCOMPARE(m_dialogs->questions().size(), 0);
    // Taken while the window is still at index 0. After the removal that index belongs to b.jpg,
    // and this pointer is the way left to follow the closed window.
    const QPointer<FakeWindow> oldest = windowOf(*page, 0);
    const QString d = writeCamera(QStringLiteral("d.jpg"), "KivTolvik");

    // The first attempt is declined and must leave list and selection alone; the second, with Yes,
    // drops the front object and appends the new one.
    m_dialogs->answerButton(QMessageBox::No);
    page->addImgItem(d);
    QCOMPARE(m_dialogs->questions().size(), 1);
    // the question names the image that would close
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("分析对象已满，是否继续加载?\n将关闭 a.jpg"));
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("分析"));
    QCOMPARE(objectNames(*page), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(page->currentObjectIndex(), 2);

    m_dialogs->answerButton(QMessageBox::Yes);
    page->addImgItem(d);
    QCOMPARE(objectNames(*page), (QStringList{"b.jpg", "c.jpg", "d.jpg"}));
    QCOMPARE(page->currentObjectIndex(), 2);
    QCOMPARE(page->currentObjectName(), page->objectRecord(2)->objName);
    QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->count(), 3);
    // Three objects and the add tile. The stack has no page for that tile, hence 3 there and 4
    // here.
    QCOMPARE(child<AnalysisListWidget>(page.get(), "analyObjListWidget")->count(), 4);
    // A closed window is deleted later, not at once, so the null check below needs the pending
    // deletions carried out first.
    flushDeletes();
    QVERIFY(oldest.isNull());
    // records, tiles and stack pages stay in step
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(child<AnalysisListWidget>(page.get(), "analyObjListWidget")->item(i)->filePath,
                 page->objectRecord(i)->filePath);
        QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->widget(i),
                 static_cast<QWidget *>(windowOf(*page, i)));
    }
}

void TestAnalysisWidget::sameFileAsksToReload()
{
    auto page = makePage();
    const QString a = writeCamera(QStringLiteral("a.jpg"), "KivVestro");
    page->addImgItem(a);
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    // The path is the same before and after a reload, so the object name is what shows whether the
    // record was replaced.
    const QString firstName = page->objectRecord(0)->objName;

    m_dialogs->answerButton(QMessageBox::No);
    page->addImgItem(a);
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("分析对象已存在，是否重新加载?"));
    QCOMPARE(objectNames(*page), (QStringList{"a.jpg", "b.jpg"}));
    QCOMPARE(page->objectRecord(0)->objName, firstName);

    m_dialogs->answerButton(QMessageBox::Yes);
    page->addImgItem(a);
    // The reloaded file goes to the end, not back to its old place: a, b becomes b, a, and the new
    // copy is current at index 1.
    QCOMPARE(objectNames(*page), (QStringList{"b.jpg", "a.jpg"}));
    QVERIFY(page->objectRecord(1)->objName != firstName);
    QCOMPARE(page->currentObjectIndex(), 1);
    QCOMPARE(m_dialogs->questions().size(), 2);
}

// Needs a file system that tells upper and lower case apart; otherwise the second write would
// replace the first file. No question may appear, so the page's check for an already open file has
// to respect case as well.
void TestAnalysisWidget::pathsDifferingInCaseAreTwoObjects()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("case.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("CASE.jpg"), "KivVestro"));
    QCOMPARE(m_dialogs->questions().size(), 0);
    QCOMPARE(objectNames(*page), (QStringList{"case.jpg", "CASE.jpg"}));
    QVERIFY(page->objectRecord(0)->objName != page->objectRecord(1)->objName);
}

void TestAnalysisWidget::unusableFilesAreRefusedWithAMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("model");   // null: write no file
    QTest::addColumn<QString>("message");
    // The model is one that opens elsewhere with ".jpg", so the refusal here rests on the ending:
    // it is matched by case.
    QTest::newRow("upper-case .JPG") << "UPPER.JPG" << QByteArray("KivVestro") << CameraFileError::unknownModel();
    QTest::newRow("unknown model") << "unknown.jpg" << QByteArray("QX-1") << CameraFileError::unknownModel();
    QTest::newRow("model without a plug-in") << "pellam.jpg" << QByteArray("KivPellam")
                                             << CameraFileError::unknownModel();
    QTest::newRow("other ending") << "notes.txt" << QByteArray("KivVestro") << CameraFileError::unknownModel();
    // An empty array that is not null. The test treats it differently from the null one in the
    // "missing" row: here a file of four bytes is written, there none at all.
    QTest::newRow("too short") << "short.jpg" << QByteArray("") << CameraFileError::unknownModel();
    QTest::newRow("empty") << "empty.jpg" << QByteArray(kNoBytes) << CameraFileError::empty();
    QTest::newRow("missing") << "missing.jpg" << QByteArray() << CameraFileError::cannotOpen();
}

// The list is filled first. A page that made room before checking the file would ask about closing
// a.jpg, and the expected single warning and unchanged list would fail.
void TestAnalysisWidget::unusableFilesAreRefusedWithAMessage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, model);
    QFETCH(QString, message);
    auto page = makePage();
    for (const char *open : {"a.jpg", "b.jpg", "c.jpg"})
        page->addImgItem(writeCamera(QString::fromLatin1(open), "KivVestro"));
    const QString path = m_files + QLatin1Char('/') + name;
    if (model == kNoBytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (!model.isNull()) {
        if (model.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Four bytes and no trailer, so the file exists and is not empty but carries no model.
            file.write("\xff\xd8\xff\xd9");
        } else {
            writeCamera(name, model);
        }
    }
    QSignalSpy folders(page.get(), &AnalysisWidget::addModifyFileDir);

    m_dialogs->answerButton(QMessageBox::Ok);
    page->addImgItem(path);
    // no question about the full list: nothing is closed for a file that cannot be analysed
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).icon, QMessageBox::Warning);
    QCOMPARE(m_dialogs->questions().at(0).text, CameraFileError::aboutFile(path, message));
    QCOMPARE(objectNames(*page), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    // Still the three windows from the setup: the file has to be refused before the factory makes
    // a window for it.
    QCOMPARE(m_made.size(), 3);
    QCOMPARE(page->currentObjectIndex(), 2);
    QCOMPARE(folders.count(), 0);
}

void TestAnalysisWidget::hostileFilesAreRefusedWithTheReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QString>("message");
    QTest::newRow("FIFO named like a photo") << "IMG_9.jpg" << true << QByteArray()
                                             << CameraFileError::notRegularFile();
    QTest::newRow("FIFO named like a picture") << "IR_9.bmp" << true << QByteArray()
                                               << CameraFileError::notRegularFile();
    QTest::newRow("FIFO named like a video") << "REC_9.avi" << true << QByteArray()
                                             << CameraFileError::notRegularFile();
    QTest::newRow(".bmp naming another model") << "IR_1.bmp" << false << QByteArray("KivVestro")
                                               << CameraFileError::damaged();
    // model "->x": a link to x (a FIFO elsewhere, or a device)
    QTest::newRow("link to a FIFO named like a photo") << "IMG_7.jpg" << false << QByteArray("->fifo")
                                                       << CameraFileError::notRegularFile();
    QTest::newRow("link to a FIFO named like a video") << "REC_7.mp4" << false << QByteArray("->fifo")
                                                       << CameraFileError::notRegularFile();
    QTest::newRow("link to a device named like a photo") << "IMG_8.jpg" << false << QByteArray("->/dev/zero")
                                                         << CameraFileError::notRegularFile();
    QTest::newRow("link to nothing named like a photo") << "IMG_6.jpg" << false << QByteArray("->gone.jpg")
                                                        << CameraFileError::linkTargetMissing();
    QTest::newRow("link to nothing named like a video") << "REC_6.avi" << false << QByteArray("->gone.avi")
                                                        << CameraFileError::linkTargetMissing();
}

void TestAnalysisWidget::hostileFilesAreRefusedWithTheReason()
{
    QFETCH(QString, name);
    QFETCH(bool, fifo);
    QFETCH(QByteArray, model);
    QFETCH(QString, message);
    auto page = makePage();
    const QString path = m_files + QLatin1Char('/') + name;
    // A folder apart from the camera files, so that a link in m_files leads out of it. It removes
    // itself and the pipe when the row ends.
    QTemporaryDir elsewhere;
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (model == "->fifo") {
        const QString pipe = elsewhere.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, path));
    } else if (model.startsWith("->")) {
        // mid(2) drops the arrow: "->/dev/zero" links to /dev/zero. A relative target such as
        // gone.jpg is resolved from the link's own folder, where no such file exists.
        QVERIFY(QFile::link(QString::fromLatin1(model.mid(2)), path));
    } else {
        writeCamera(name, model);
    }
    // opening a FIFO blocks until a writer comes: a page that tries it
    // never returns, and the alarm ends the test
    ::alarm(60);
    m_dialogs->answerButton(QMessageBox::Ok);
    page->addImgItem(path);
    ::alarm(0);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).icon, QMessageBox::Warning);
    QCOMPARE(m_dialogs->questions().at(0).text, CameraFileError::aboutFile(path, message));
    QCOMPARE(page->objectCount(), 0);
    QCOMPARE(m_made.size(), 0);
    // mkfifo() and link() fail if the name is taken, and m_files is shared by the tests, so a
    // special file must not stay behind.
    QFile::remove(path);
}

// A display picture whose header claims 30000 x 30000 pixels would take
// gigabytes to decode: the tile never decodes more than it shows.
void TestAnalysisWidget::hugePictureHeaderIsNotDecodedForTheTile()
{
    auto page = makePage();
    QByteArray picture = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 1), 80);
    // Finds the JPEG start-of-frame marker, whose segment holds the picture size. From the marker
    // on come two marker bytes, two length bytes and one precision byte, so the height starts at
    // offset 5 and the width at offset 7.
    const int sof = picture.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    for (const int at : {sof + 5, sof + 7}) {
        // Both sizes are stored high byte first: 30000 is 0x7530, so 0x75 goes in here and 0x30
        // into the byte after it. The image data stays that of 64 x 48 pixels.
        picture[at] = char(30000 >> 8);
        picture[at + 1] = char(30000 & 0xFF);
    }
    const QString huge = writeCamera(QStringLiteral("IMG_H.jpg"), "KivVestro", false, picture);
    const QString plain = writeCamera(QStringLiteral("IMG_P.jpg"), "KivVestro");
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    // the tiles' pictures are made on the list's worker and placed as they come
    int made = 0;
    // The queued connection runs the counter from the event loop, so it rises while the test waits
    // in TV_TRY_COMPARE and not during addImgItem().
    connect(list, &AnalysisListWidget::tilePictureMade, this, [&made] { ++made; }, Qt::QueuedConnection);
    page->addImgItem(huge);
    page->addImgItem(plain);
    QCOMPARE(page->objectCount(), 2);
    TV_TRY_COMPARE(made, 2);
    for (int row = 0; row < 2; ++row) {
        const QIcon icon = list->item(row)->icon;
        QVERIFY(!icon.isNull());
        // Looks at the sizes the icon really holds, not at the one it would draw, so a picture
        // kept larger than 320 x 280 is caught.
        for (const QSize &size : icon.availableSizes())
            QVERIFY2(size.width() <= 320 && size.height() <= 280,
                     qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
    // the ordinary picture is shown as it is
    QCOMPARE(list->item(1)->icon.pixmap(QSize(154, 134)).size(), QSize(64, 48));
}

// Fails a load twice, first on an empty page and then next to an open object, since the page has
// to return to a different state in each case.
void TestAnalysisWidget::failedLoadLeavesNoTrace()
{
    auto page = makePage();
    m_dialogs->answerButton(QMessageBox::Ok);
    page->addImgItem(writeCamera(QStringLiteral("broken_first.jpg"), "KivVestro"));
    // One message in total: the window reports the failure itself, so the page must not add its
    // own.
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("分析"));
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("分析失败!"));
    QCOMPARE(page->objectCount(), 0);
    QCOMPARE(child<AnalysisListWidget>(page.get(), "analyObjListWidget")->count(), 1);
    QCOMPARE(child<QWidget>(page.get(), "anlaysisToolWidget")->isHidden(), true);
    flushDeletes();
    // The entry exists, so the window was made, and it is null, so the page disposed of it after
    // the failure.
    QVERIFY(m_made.at(0).isNull());

    page->addImgItem(writeCamera(QStringLiteral("good.jpg"), "KivVestro"));
    m_dialogs->answerButton(QMessageBox::Ok);
    page->addImgItem(writeCamera(QStringLiteral("broken_second.jpg"), "KivVestro"));
    QCOMPARE(objectNames(*page), QStringList{"good.jpg"});
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->count(), 1);
    QCOMPARE(page->alignmentPaths().size(), 1);
}

// A full list closes its oldest object only for a file that opened; a
// failed load shows the window's one message and leaves every object open.
void TestAnalysisWidget::failedLoadClosesNothingToMakeRoom()
{
    auto page = makePage();
    for (const char *name : {"x1.jpg", "x2.jpg", "x3.jpg"})
        page->addImgItem(writeCamera(QString::fromLatin1(name), "KivVestro"));
    const QPointer<FakeWindow> oldest = windowOf(*page, 0);
    // The answers are used in the order they were queued: Yes to closing the oldest for a full
    // list, then Ok to the window's error.
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->answerButton(QMessageBox::Ok);
    page->addImgItem(writeCamera(QStringLiteral("broken.jpg"), "KivVestro"));
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Critical);
    QCOMPARE(objectNames(*page), (QStringList{"x1.jpg", "x2.jpg", "x3.jpg"}));
    QCOMPARE(page->currentObjectIndex(), 2);
    QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->count(), 3);
    flushDeletes();
    // Checked after the pending deletions ran, so the oldest window was not even marked for
    // deletion.
    QVERIFY(!oldest.isNull());

    // and the same file loaded again is replaced only by a copy that opened
    const QString a = page->objectRecord(0)->filePath;
    const QString firstName = page->objectRecord(0)->objName;
    // The path opened a moment ago, so a name with "broken" would not do here. This extra file
    // makes the same path fail at its next load.
    QFile failing(a + QStringLiteral(".fail"));
    QVERIFY(failing.open(QIODevice::WriteOnly));
    failing.close();
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->answerButton(QMessageBox::Ok);
    page->addImgItem(a);
    // Two questions from the first half, then the reload question and the window's error.
    QCOMPARE(m_dialogs->questions().size(), 4);
    QCOMPARE(objectNames(*page), (QStringList{"x1.jpg", "x2.jpg", "x3.jpg"}));
    QCOMPARE(page->objectRecord(0)->objName, firstName);
    // The ".fail" file would make a later load of x1.jpg in this folder fail too.
    QVERIFY(QFile::remove(a + QStringLiteral(".fail")));
}

// The only object loaded again: the old window goes once the new one has
// opened, and the page's side panel stays with the new one.
void TestAnalysisWidget::reloadingTheOnlyObjectKeepsThePanel()
{
    auto page = makePage();
    m_texts[QStringLiteral("only.jpg")] = {QStringLiteral("notes only"), QStringLiteral("qr only"), QString()};
    const QString only = writeCamera(QStringLiteral("only.jpg"), "KivVestro");
    page->addImgItem(only);
    // The reloaded object also ends up at index 0, so the old window has to be remembered before
    // the reload.
    const QPointer<FakeWindow> first = windowOf(*page, 0);
    m_dialogs->answerButton(QMessageBox::Yes);
    page->addImgItem(only);
    QCOMPARE(objectNames(*page), QStringList{"only.jpg"});
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(page->currentObjectName(), page->objectRecord(0)->objName);
    // For a moment both copies exist, because the new one opens before the old one goes. One page
    // here shows that the old one left the stack, even though its deletion is still pending.
    QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->count(), 1);
    QCOMPARE(child<AnalysisListWidget>(page.get(), "analyObjListWidget")->count(), 2);
    QCOMPARE(child<QWidget>(page.get(), "anlaysisToolWidget")->isHidden(), false);
    QVERIFY(child<QrCodeShowWidget>(page.get(), "qrCodeShowWidget")->isEnabled());
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(windowOf(*page, 0) != nullptr);
}

void TestAnalysisWidget::removalKeepsTheNeighboursVoiceNote()
{
    auto page = makePage();
    // Just the paths matter; no sound file is written. The checks compare the path held by the
    // window with the one shown in the player.
    m_texts[QStringLiteral("a.jpg")] = {QStringLiteral("notes a"), QStringLiteral("qr a"), m_files + "/amic.wav"};
    m_texts[QStringLiteral("b.jpg")] = {QStringLiteral("notes b"), QStringLiteral("qr b"), m_files + "/bmic.wav"};
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("c.jpg"), "KivBelvo", true));
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    auto *player = child<VoicePlayer>(page.get(), "voiceMedackWidget");
    // During a removal the page empties the player and loads it again. If that were passed on as a
    // user's change, the neighbour's window would lose its voice note or take over the removed
    // one's, so this spy has to stay at zero.
    QSignalSpy voice(page.get(), &AnalysisWidget::analysisUpdateVoicePath);

    // b is current; the toolbar removes it, and a (above) becomes current
    list->setCurrentRow(1);
    QCOMPARE(player->voiceFile(), m_files + "/bmic.wav");
    child<QToolButton>(page.get(), "rmImgButton")->click();
    QCOMPARE(objectNames(*page), (QStringList{"a.jpg", "c.jpg"}));
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(windowOf(*page, 0)->getAnalysisFileInfo()->voicePath, m_files + "/amic.wav");
    QCOMPARE(player->voiceFile(), m_files + "/amic.wav");
    QCOMPARE(player->isEnabled(), true);
    QCOMPARE(child<PlainTextEdit>(page.get(), "messMedackV")->toPlainText(), QStringLiteral("notes a"));
    QCOMPARE(list->selectedItems(), QList<AnalysisObjItem *>{list->item(0)});

    // removing an object that is not current leaves the current one alone
    page->remAnalyObjWItem(1);
    QCOMPARE(objectNames(*page), QStringList{"a.jpg"});
    // c.jpg stood behind the current object, so the index stays 0 and the player keeps a's note.
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(windowOf(*page, 0)->getAnalysisFileInfo()->voicePath, m_files + "/amic.wav");
    QCOMPARE(player->voiceFile(), m_files + "/amic.wav");
    QCOMPARE(player->isEnabled(), true);
    // the page's own loads of the player reached no window
    QCOMPARE(voice.count(), 0);

    // the last object goes: the panel empties
    page->remAnalyObjWItem(0);
    QCOMPARE(page->objectCount(), 0);
    QCOMPARE(player->voiceFile(), QString());
    QCOMPARE(player->isEnabled(), false);
    QCOMPARE(child<QWidget>(page.get(), "voiceRecordW")->isEnabled(), false);
    QCOMPARE(child<QWidget>(page.get(), "qrCodeShowWidget")->isEnabled(), false);
    QCOMPARE(child<QWidget>(page.get(), "anlaysisToolWidget")->isHidden(), true);
    QCOMPARE(child<PlainTextEdit>(page.get(), "messMedackV")->toPlainText(), QString());
    QCOMPARE(page->currentObjectName(), QString());
    QCOMPARE(voice.count(), 0);
    flushDeletes();
    for (const QPointer<FakeWindow> &window : qAsConst(m_made))
        QVERIFY(window.isNull());
}

void TestAnalysisWidget::removingTheCurrentTilePicksItsNeighbour()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("c.jpg"), "KivVestro"));
    child<AnalysisListWidget>(page.get(), "analyObjListWidget")->setCurrentRow(0);
    // Removes the current object, whereas remAnalyObjWItem() takes an index. The index stays 0
    // afterwards but now means b.jpg, so the name is compared as well.
    page->remAnalyObjItem();
    QCOMPARE(objectNames(*page), (QStringList{"b.jpg", "c.jpg"}));
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(page->currentObjectName(), page->objectRecord(0)->objName);
    QCOMPARE(windowOf(*page, 0)->isRenderTimerActive(), true);
    QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidget")->currentWidget(),
             static_cast<QWidget *>(windowOf(*page, 0)));

    // the last object's neighbour is the one above, not the add tile below it
    page->addImgItem(writeCamera(QStringLiteral("d.jpg"), "KivVestro"));
    QCOMPARE(page->currentObjectIndex(), 2);
    page->remAnalyObjWItem(2);
    QCOMPARE(objectNames(*page), (QStringList{"b.jpg", "c.jpg"}));
    // d.jpg was removed at index 2. The row that follows is the add tile, so the selection moves
    // up to c.jpg at index 1.
    QCOMPARE(page->currentObjectIndex(), 1);
    QCOMPARE(page->currentObjectName(), page->objectRecord(1)->objName);
    QCOMPARE(windowOf(*page, 1)->isRenderTimerActive(), true);

    // removing an object in front of the current one keeps the current one
    page->remAnalyObjWItem(0);
    QCOMPARE(objectNames(*page), QStringList{"c.jpg"});
    // The current object is still c.jpg; its index fell from 1 to 0 because b.jpg in front of it
    // went.
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(page->currentObjectName(), page->objectRecord(0)->objName);
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    QCOMPARE(list->selectedItems(), QList<AnalysisObjItem *>{list->item(0)});
}

void TestAnalysisWidget::unsavedChangesAskBeforeRemoving_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("saves");
    // NoButton stands for "no question expected", and the test then queues no answer.
    QTest::newRow("nothing changed: no question") << false << int(QMessageBox::NoButton) << true << true << 0;
    QTest::newRow("cancel keeps it") << true << int(QMessageBox::Cancel) << true << false << 0;
    QTest::newRow("discard drops the changes") << true << int(QMessageBox::Discard) << true << true << 0;
    QTest::newRow("save, then close") << true << int(QMessageBox::Save) << true << true << 1;
    QTest::newRow("a failed save keeps it") << true << int(QMessageBox::Save) << false << false << 1;
}

void TestAnalysisWidget::unsavedChangesAskBeforeRemoving()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, saveWorks);
    QFETCH(bool, removed);
    QFETCH(int, saves);
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    QPointer<FakeWindow> window = windowOf(*page, 0);
    if (edited)
        window->updateNotes(page->objectRecord(0)->objName, QStringLiteral("a new note"));
    // updateNotes() with the object's own name has to raise the unsaved flag; the row without a
    // change starts with the flag down.
    QCOMPARE(window->hasUnsavedChanges(), edited);
    window->saveWorks = saveWorks;
    if (answer != QMessageBox::NoButton)
        m_dialogs->answerButton(QMessageBox::StandardButton(answer));

    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    list->setCurrentRow(0);
    child<QToolButton>(page.get(), "rmImgButton")->click();

    QCOMPARE(m_dialogs->questions().size(), edited ? 1 : 0);
    if (edited) {
        const auto question = m_dialogs->questions().at(0);
        QCOMPARE(question.text, QStringLiteral("a.jpg 有未保存的修改，是否保存?"));
        // Sorted because the button order differs between desktops. The expected list is in the
        // order of the characters' codes, not in reading order.
        QStringList buttons = question.buttons;   // in the platform's order
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"不保存", "保存", "取消"}));
    }
    // Read before any deletions are carried out: a removed window still exists until then, so its
    // counter can be reached.
    QCOMPARE(window->saves, saves);
    QCOMPARE(objectNames(*page), removed ? QStringList{"b.jpg"} : (QStringList{"a.jpg", "b.jpg"}));
}

void TestAnalysisWidget::fullListAsksForTheClosingImagesChanges()
{
    auto page = makePage();
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        page->addImgItem(writeCamera(QString::fromLatin1(name), "KivVestro"));
    // Index 0 is the object a full list would close, so adding a fourth file leads to two
    // questions, one about the full list and one about these changes.
    windowOf(*page, 0)->edit();
    const QString d = writeCamera(QStringLiteral("d.jpg"), "KivVestro");

    // yes to loading, then cancel at the oldest image's unsaved changes
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->answerButton(QMessageBox::Cancel);
    page->addImgItem(d);
    // Agreeing to the first question does not bind the second: after the cancel all three objects
    // stay and d.jpg is not opened.
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("a.jpg 有未保存的修改，是否保存?"));
    QCOMPARE(objectNames(*page), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));

    // discard: the oldest makes room
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->answerButton(QMessageBox::Discard);
    page->addImgItem(d);
    QCOMPARE(objectNames(*page), (QStringList{"b.jpg", "c.jpg", "d.jpg"}));

    // the same file again: reloading drops its changes only when agreed
    windowOf(*page, 2)->edit();
    m_dialogs->answerButton(QMessageBox::Yes);
    m_dialogs->answerButton(QMessageBox::Cancel);
    page->addImgItem(d);
    QCOMPARE(m_dialogs->questions().last().text, QStringLiteral("d.jpg 有未保存的修改，是否保存?"));
    QCOMPARE(objectNames(*page), (QStringList{"b.jpg", "c.jpg", "d.jpg"}));
    // Cancelling the reload keeps the old window together with its changes, not just an object of
    // the same name.
    QVERIFY(windowOf(*page, 2)->hasUnsavedChanges());
}

void TestAnalysisWidget::closingTheProgramAsksForEveryUnsavedImage()
{
    auto page = makePage();
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        page->addImgItem(writeCamera(QString::fromLatin1(name), "KivVestro"));
    // With nothing changed the answer is true at once and no question appears.
    QVERIFY(page->confirmCloseAll());
    QCOMPARE(m_dialogs->questions().size(), 0);

    // The first and the third are changed; b.jpg between them is not and must be passed over
    // without a question.
    windowOf(*page, 0)->edit();
    windowOf(*page, 2)->edit();
    // the first is saved; cancel at the second keeps the program open
    m_dialogs->answerButton(QMessageBox::Save);
    m_dialogs->answerButton(QMessageBox::Cancel);
    QCOMPARE(page->confirmCloseAll(), false);
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("a.jpg 有未保存的修改，是否保存?"));
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("c.jpg 有未保存的修改，是否保存?"));
    // The save of the first image stands even though the close was cancelled at the second.
    QCOMPARE(windowOf(*page, 0)->saves, 1);
    // the question about c came with c on show
    QCOMPARE(page->currentObjectIndex(), 2);

    // One answer is enough this time: saving cleared a's flag, so c.jpg is the one image left to
    // ask about, which brings the total from 2 to 3.
    m_dialogs->answerButton(QMessageBox::Discard);
    QCOMPARE(page->confirmCloseAll(), true);
    QCOMPARE(m_dialogs->questions().size(), 3);
    // The method asks and reports but closes nothing; the objects are still there for the caller.
    QCOMPARE(objectNames(*page), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
}

void TestAnalysisWidget::recorderFailureIsShown()
{
    auto page = makePage();
    m_dialogs->answerButton(QMessageBox::Ok);
    // Sent by hand in the recorder's name, so the test needs no sound device. The number selects
    // the message text.
    emit child<VoiceRecorderWidget>(page.get(), "voiceRecordW")->vRecordErr(4);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("备注音频录制"));
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("无录音设备"));
    // a number the recorder never sends shows nothing
    emit child<VoiceRecorderWidget>(page.get(), "voiceRecordW")->vRecordErr(9);
    QCOMPARE(m_dialogs->questions().size(), 1);
}

void TestAnalysisWidget::removingFromAnEmptyListDoesNothing()
{
    auto page = makePage();
    QSignalSpy active(page.get(), &AnalysisWidget::analysisActiveSleepTime);
    // With no objects both 0 and -1 are out of range. Row 0 exists in the list but is the add
    // tile, which must not be removed.
    page->remAnalyObjWItem(0);
    page->remAnalyObjWItem(-1);
    page->remAnalyObjItem();
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    list->setCurrentRow(0);   // the add tile selected
    child<QToolButton>(page.get(), "rmImgButton")->click();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->isAddItem, true);
    QCOMPARE(page->objectCount(), 0);
    QCOMPARE(active.count(), 0);

    page->addImgItem(writeCamera(QStringLiteral("only.jpg"), "KivVestro"));
    // With one object open, index 1 is the add tile and 7 lies beyond the list; neither may touch
    // only.jpg.
    page->remAnalyObjWItem(1);
    page->remAnalyObjWItem(7);
    QCOMPARE(objectNames(*page), QStringList{"only.jpg"});
    list->setCurrentRow(1);   // the add tile again
    page->remAnalyObjItem();
    QCOMPARE(objectNames(*page), QStringList{"only.jpg"});
    QCOMPARE(m_dialogs->questions().size(), 0);
}

void TestAnalysisWidget::sidePanelReachesOnlyTheCurrentWindow()
{
    auto page = makePage();
    m_texts[QStringLiteral("a.jpg")] = {QStringLiteral("notes a"), QStringLiteral("qr a"), QString()};
    m_texts[QStringLiteral("b.jpg")] = {QStringLiteral("notes b"), QStringLiteral("qr b"), QString()};
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    FakeWindow *a = windowOf(*page, 0);
    FakeWindow *b = windowOf(*page, 1);
    QCOMPARE(page->currentObjectName(), b->objectName());

    auto *notes = child<PlainTextEdit>(page.get(), "messMedackV");
    // Setting the text alone is not the end of an edit; the signal sent next is what passes the
    // notes on to the current window.
    notes->setPlainText(QStringLiteral("new notes"));
    emit notes->editingFinished();
    QCOMPARE(b->getAnalysisFileInfo()->notes, QStringLiteral("new notes"));
    QCOMPARE(a->getAnalysisFileInfo()->notes, QStringLiteral("notes a"));

    emit child<QrCodeShowWidget>(page.get(), "qrCodeShowWidget")->updateQrCodeValue(QStringLiteral("new qr"));
    QCOMPARE(b->getAnalysisFileInfo()->qrCode, QStringLiteral("new qr"));
    QCOMPARE(a->getAnalysisFileInfo()->qrCode, QStringLiteral("qr a"));

    // a finished recording goes to the player, which hands it to the current window
    auto *player = child<VoicePlayer>(page.get(), "voiceMedackWidget");
    const QString recording = m_home.filePath(QStringLiteral("20240101120000.wav"));
    emit child<VoiceRecorderWidget>(page.get(), "voiceRecordW")->recordFinish(recording);
    QCOMPARE(player->voiceFile(), recording);
    QCOMPARE(player->isEnabled(), true);
    // The path arrives by way of the player: the finished recording is loaded there, and the
    // change it reports goes to the window whose name is current.
    QCOMPARE(b->getAnalysisFileInfo()->voicePath, recording);
    QCOMPARE(a->getAnalysisFileInfo()->voicePath, QString());
    // the player's delete button reports an empty path
    emit player->playVoicePathChange(QString());
    QCOMPARE(b->getAnalysisFileInfo()->voicePath, QString());

    // switching shows the other window's own texts
    child<AnalysisListWidget>(page.get(), "analyObjListWidget")->setCurrentRow(0);
    QCOMPARE(notes->toPlainText(), QStringLiteral("notes a"));
    // b keeps its edited notes while a's are on show, so switching loads the panel without writing
    // back into either window.
    QCOMPARE(b->getAnalysisFileInfo()->notes, QStringLiteral("new notes"));
}

// Three cases side by side: voice notes with a recording, voice notes without one, and a family
// that has none. The recorder follows the family; the player also needs a recording to play.
void TestAnalysisWidget::voicePanelFollowsTheFamily()
{
    auto page = makePage();
    m_texts[QStringLiteral("voice.jpg")] = {QString(), QString(), m_files + "/voicemic.wav"};
    page->addImgItem(writeCamera(QStringLiteral("voice.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("silent.jpg"), "KivTolvik"));
    page->addImgItem(writeCamera(QStringLiteral("portrait.jpg"), "KivBrenmo", true));
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    auto *player = child<VoicePlayer>(page.get(), "voiceMedackWidget");
    auto *recorder = child<QWidget>(page.get(), "voiceRecordW");

    // Both prefixes have six letters, so the first six characters of the object name tell which
    // family was made.
    QCOMPARE(page->objectRecord(2)->objName.left(6), QStringLiteral("fiskel"));
    QCOMPARE(recorder->isEnabled(), false);
    QCOMPARE(player->isEnabled(), false);
    QCOMPARE(player->voiceFile(), QString());

    list->setCurrentRow(0);
    QCOMPARE(recorder->isEnabled(), true);
    QCOMPARE(player->isEnabled(), true);
    QCOMPARE(player->voiceFile(), m_files + "/voicemic.wav");

    list->setCurrentRow(1);
    // A window without a recording can still get one, so the recorder is enabled while the player
    // is not.
    QCOMPARE(recorder->isEnabled(), true);
    QCOMPARE(player->isEnabled(), false);

    list->setCurrentRow(2);
    QCOMPARE(recorder->isEnabled(), false);
    QCOMPARE(player->isEnabled(), false);
    QCOMPARE(player->voiceFile(), QString());
    // showing and emptying the player changed no window's note
    QCOMPARE(windowOf(*page, 0)->getAnalysisFileInfo()->voicePath, m_files + "/voicemic.wav");
}

void TestAnalysisWidget::cancelledAddTileKeepsTheCurrentObject()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    list->setCurrentRow(0);
    page->resize(1280, 720);
    // The page has to be on screen: the test clicks a real position in the list, and the tile
    // needs a laid-out place for that.
    page->show();
    QVERIFY(TestLimit::windowExposed(page.get()));
    QSignalSpy active(page.get(), &AnalysisWidget::analysisActiveSleepTime);

    m_dialogs->answerCancel();
    // Row 2 is the add tile behind two objects. Scrolling to it first makes sure that the point
    // taken next lies inside the visible area.
    list->scrollTo(list->objModel()->index(2, 0));
    const QPoint addTile = list->visualRect(list->objModel()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, addTile);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).kind, ScriptedDialogProvider::Kind::OpenFileName);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("选择分析图片"));
    QCOMPARE(page->objectCount(), 2);
    // The click landed on the add tile, yet neither the selection nor the current object may move
    // to it, and no activation may be reported when the dialog is cancelled.
    QCOMPARE(page->currentObjectIndex(), 0);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(list->selectedItems(), QList<AnalysisObjItem *>{list->item(0)});
    QCOMPARE(active.count(), 0);
}

void TestAnalysisWidget::saveRefreshesTheTile()
{
    auto page = makePage();
    const QString photo = writeCamera(QStringLiteral("photo.jpg"), "KivVestro");
    // 5000 equal bytes are no playable video, but the trailer makes the file open; its tile then
    // keeps the thumbnail it got on opening.
    const QString video = writeCamera(QStringLiteral("clip.avi"), "KivVorlen", false, QByteArray(5000, 'v'));
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    // the photo's tile picture is made on the list's worker and placed as it comes
    int made = 0;
    connect(list, &AnalysisListWidget::tilePictureMade, this, [&made] { ++made; }, Qt::QueuedConnection);
    page->addImgItem(photo);
    page->addImgItem(video);
    // The count covers the photo; the video's frame does not add to it, which is why the test
    // waits separately for the pending pictures.
    TV_TRY_COMPARE(made, 1);
    // the video's first frame is taken on the list's worker too
    TV_TRY_COMPARE(list->tilePicturesPending(), 0);
    QSignalSpy folders(page.get(), &AnalysisWidget::addModifyFileDir);
    // The key changes when the icon is replaced. It is read after the waits, because a picture
    // arriving late would otherwise look like a refresh.
    const qint64 photoIcon = list->item(0)->icon.cacheKey();
    const qint64 videoIcon = list->item(1)->icon.cacheKey();
    const QDateTime shot = page->objectRecord(0)->shotTime;

    // the window saved the photo in place: a bigger file, a new time
    const QDateTime saved = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1700000000000));
    {
        QFile file(photo);
        QVERIFY(file.open(QIODevice::Append));
        // 4096 bytes are exactly 4 KB, so the size line has to change by 4. The trailer is no
        // longer at the end of the file, yet the shot time is expected to stay as first read.
        file.write(QByteArray(4096, 'x'));
        file.close();
        // Opened again after closing, because writing out the data would set the modification time
        // to now and undo the fixed one.
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    emit windowOf(*page, 0)->updateFileImg(page->objectRecord(0)->objName, photo);
    QCOMPARE(page->objectRecord(0)->fileSize, QFileInfo(photo).size());
    QCOMPARE(page->objectRecord(0)->modifyTime, saved);
    QCOMPARE(page->objectRecord(0)->shotTime, shot);
    const QStringList lines = list->item(0)->infoText.split(QLatin1Char('\n'));
    QCOMPARE(lines.at(1), QStringLiteral("文件大小:%1KB").arg(QFileInfo(photo).size() / 1024));
    QCOMPARE(lines.at(4), QStringLiteral("修改时间:") + saved.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    // The new picture is made on the worker too; comparing the key before it has arrived could
    // still find the old icon.
    TV_TRY_COMPARE(made, 2);
    QVERIFY(list->item(0)->icon.cacheKey() != photoIcon);
    QCOMPARE(folders.count(), 1);
    QCOMPARE(folders.last().at(0).toString(), m_files + QLatin1Char('/'));

    // a video tile keeps its first-frame thumbnail
    emit windowOf(*page, 1)->updateFileImg(page->objectRecord(1)->objName, video);
    QCOMPARE(list->item(1)->icon.cacheKey(), videoIcon);
    QCOMPARE(folders.count(), 2);

    // a name the page does not know changes nothing
    emit windowOf(*page, 1)->updateFileImg(QStringLiteral("Tavelo1"), video);
    QCOMPARE(folders.count(), 2);
}

void TestAnalysisWidget::languageChangeRewritesTooltips()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("lang.jpg"), "KivVestro"));
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    const QString before = list->item(0)->infoText;
    MarkingTranslator translator;
    // Qt posts the language change to the top-level windows, so the page has not rewritten its
    // texts until the posted events are sent. The same holds after the translator is removed.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    const QString after = list->item(0)->infoText;
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(after.split(QLatin1Char('\n')).at(0), QStringLiteral("EN:文件名称:lang.jpg"));
    // One mark for each of the five labels; file name, size and times are values and must not go
    // through the translator.
    QCOMPARE(after.count(QStringLiteral("EN:")), 5);
    QCOMPARE(QString(after).remove(QStringLiteral("EN:")), before);
    QCOMPARE(child<QToolButton>(page.get(), "addImgButton")->toolTip(), QStringLiteral("新增图片"));
    QCOMPARE(list->item(0)->infoText, before);
}

void TestAnalysisWidget::settingsAndFoldersAreRelayed()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivBelvo", true));
    emit page->updateSettingParm();
    // Both windows count one refresh, though b alone is current: settings go to each open window,
    // unlike the side panel's changes.
    QCOMPARE(windowOf(*page, 0)->settingRefreshes, 1);
    QCOMPARE(windowOf(*page, 1)->settingRefreshes, 1);

    QSignalSpy folders(page.get(), &AnalysisWidget::addModifyFileDir);
    emit windowOf(*page, 1)->updateToSaveFileDir(QStringLiteral("/elsewhere/"));
    QCOMPARE(folders.count(), 1);
    QCOMPARE(folders.last().at(0).toString(), QStringLiteral("/elsewhere/"));

    // a removed window hears nothing more from the page
    QPointer<FakeWindow> removed = windowOf(*page, 0);
    page->remAnalyObjWItem(0);
    emit page->updateSettingParm();
    // The removed window still exists because its deletion is pending, so an unchanged counter
    // proves that it was disconnected and not merely deleted.
    QVERIFY(removed);
    QCOMPARE(removed->settingRefreshes, 1);
    // b.jpg moved to index 0 and has now counted both signals.
    QCOMPARE(windowOf(*page, 0)->settingRefreshes, 2);
}

void TestAnalysisWidget::alignmentFilesGoWithThePage()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    page->addImgItem(writeCamera(QStringLiteral("b.jpg"), "KivVestro"));
    // A copy, since the page is destroyed further down and the paths are still needed to look for
    // the files.
    const QStringList paths = page->alignmentPaths();
    QCOMPARE(paths.size(), 2);
    for (const QString &path : paths)
        QVERIFY(QFile::exists(path));
    page->remAnalyObjWItem(0);
    // Removing an object neither deletes its alignment file nor drops its path from the list; both
    // last until the page is destroyed.
    QCOMPARE(page->alignmentPaths(), paths);
    QVERIFY(QFile::exists(paths.at(0)));
    page.reset();
    for (const QString &path : paths)
        QVERIFY(!QFile::exists(path));
}

void TestAnalysisWidget::visibleLightWindowIsReusedUntilClosed()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    // The two pictures differ in size and colour, so the view can't pass by still showing the
    // earlier one.
    QImage first(64, 48, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(32, 24, QImage::Format_RGB32);
    second.fill(Qt::green);

    emit windowOf(*page, 0)->showVimg(first);
    QPointer<VimgView> view = page->visibleLightView();
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("VimgView"));
    QCOMPARE(view->isVisible(), true);
    // A window of its own without a parent, so Qt does not delete it along with the page; the page
    // has to do that itself, which the last lines check.
    QVERIFY(!view->parent());
    // Otherwise a picture window left open would keep the program running after the main window
    // was closed.
    QCOMPARE(view->testAttribute(Qt::WA_QuitOnClose), false);
    QCOMPARE(view->vimg(), first);
    emit windowOf(*page, 0)->showVimg(second);
    QCOMPARE(page->visibleLightView(), view.data());
    QCOMPARE(view->vimg(), second);

    view->close();
    // The page must forget the view as soon as it is closed, before the deletion runs, or the next
    // picture would go to a window about to vanish.
    QVERIFY(!page->visibleLightView());
    flushDeletes();
    QVERIFY(view.isNull());
    emit windowOf(*page, 0)->showVimg(first);
    QVERIFY(page->visibleLightView());
    QCOMPARE(page->visibleLightView()->vimg(), first);

    // the page takes an open picture window with it
    QPointer<VimgView> open = page->visibleLightView();
    page.reset();
    // Checked without flushDeletes(), so the page has to delete the view directly in its
    // destructor.
    QVERIFY(open.isNull());
}

void TestAnalysisWidget::threeDViewRunsModally()
{
    auto page = makePage();
    page->addImgItem(writeCamera(QStringLiteral("a.jpg"), "KivVestro"));
    // 256 x 192 is 49152 values. The signal carries a bare pointer into this vector, which has to
    // stay alive while the dialog runs inside the emit.
    QVector<float> frame(256 * 192, 25.0f);
    // The dialog is modal; without an answer in place beforehand the emit would have nothing to
    // end it.
    m_dialogs->answerDialog(QDialog::Rejected);
    emit windowOf(*page, 0)->sendShow3DImg(page->objectRecord(0)->objName, frame.data(), 256, 192, 2);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).kind, ScriptedDialogProvider::Kind::Dialog);
    QCOMPARE(m_dialogs->questions().at(0).className, QStringLiteral("Img3DView"));
    QVERIFY(!page->findChild<QDialog *>());
}

void TestAnalysisWidget::videosGetTheirFirstFrame()
{
    // a real AVI with a camera trailer after it
    const QString plain = m_home.filePath(QStringLiteral("plain.avi"));
    {
        // The writer lives in its own block because an AVI is completed when the writer closes,
        // and the file is read back right after.
        cv::VideoWriter writer(QFile::encodeName(plain).toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'),
                               10.0, cv::Size(64, 48));
        if (!writer.isOpened())
            QSKIP("OpenCV cannot write an MJPG AVI here");
        // cv::Mat takes rows before columns, cv::Size takes width before height, so both describe
        // 64 x 48.
        const cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(200, 40, 20));   // BGR: blue
        for (int i = 0; i < 3; ++i)
            writer.write(frame);
    }
    QFile plainFile(plain);
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    const QString video = writeCamera(QStringLiteral("REC_1.avi"), "KivVorlen", false, plainFile.readAll());
    const QString damaged = writeCamera(QStringLiteral("REC_2.avi"), "KivVorlen", false, QByteArray(5000, 'v'));
    const QString portrait = writeCamera(QStringLiteral("REC_3.mp4"), "KivBrenmo", true, QByteArray(5000, 'v'));

    auto page = makePage();
    auto *list = child<AnalysisListWidget>(page.get(), "analyObjListWidget");
    page->addImgItem(video);
    const AnalysisObjRecord *record = page->objectRecord(0);
    // taken on the list's worker, and handed to the record and the window as it comes
    TV_TRY_COMPARE(list->tilePicturesPending(), 0);
    QCOMPARE(record->videoFrame.size(), QSize(64, 48));
    // The bounds are wide because MJPG loses some colour accuracy. With red and blue swapped, blue
    // would come out near 20 and red near 200, and the check would fail.
    const QColor centre = record->videoFrame.pixelColor(32, 24);
    QVERIFY2(centre.blue() > 150 && centre.red() < 80, qPrintable(centre.name()));
    QCOMPARE(windowOf(*page, 0)->previewGiven, true);
    QCOMPARE(windowOf(*page, 0)->preview, record->videoFrame);
    QCOMPARE(child<AnalysisListWidget>(page.get(), "analyObjListWidget")->item(0)->icon.isNull(), false);

    // an unreadable video still opens, with the error thumbnail and no frame
    page->addImgItem(damaged);
    QCOMPARE(page->objectCount(), 2);
    TV_TRY_COMPARE(list->tilePicturesPending(), 0);
    QVERIFY(page->objectRecord(1)->videoFrame.isNull());
    // The window is told even though no frame could be read, so it need not go on waiting for one.
    QCOMPARE(windowOf(*page, 1)->previewGiven, true);
    QVERIFY(windowOf(*page, 1)->preview.isNull());
    const QIcon icon = child<AnalysisListWidget>(page.get(), "analyObjListWidget")->item(1)->icon;
    // Both sides are converted because QImage also compares the format, and the same pixels in two
    // formats would count as different.
    QCOMPARE(icon.pixmap(160, 120).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png")).convertToFormat(QImage::Format_ARGB32));

    // the portrait family previews ".mp4", and ".mp4" takes the file's time
    page->addImgItem(portrait);
    QCOMPARE(page->objectRecord(2)->devType, 10);
    QCOMPARE(windowOf(*page, 2)->previewGiven, true);
    // The trailer holds kShotMs here as well, so equality with the file's modification time shows
    // that the trailer's time was not used for this file.
    QCOMPARE(page->objectRecord(2)->shotTime, QFileInfo(portrait).lastModified());
}

// Builds the application object the widgets need and runs the test slots. The moc file is included
// after it because the classes with Q_OBJECT are defined in this source and not in a header.
QTEST_MAIN(TestAnalysisWidget)
#include "tst_analysiswidget.moc"
