/*
 * Runs the analysis window ImgAnalySisTavelo through its photo and video paths with camera files
 * built on the spot. A typical test writes such a file, loads it into a window, drives menus,
 * slots or mouse clicks, and reads the outcome from child widgets found by object name, from
 * signal spies and from the window's getters. Photos bring a worker and a render timer into play,
 * so their results arrive through the event loop and are waited for; videos use neither. The tests
 * share a temporary home holding the alignment files, the stored temperature unit and a scripted
 * dialog provider renewed for each run. Windows must be gone before cleanup(), which expects the
 * alignment folder to be empty.
 */
#include "alignconfigfile.h"
#include "alignsettingfile.h"
#include "camerafilebuilder.h"
#include "camerafileerror.h"
#include "clicklabel.h"
#include "cf.h"
#include "cu.h"
#include "graphicsview.h"
#include "imagealgo.h"
#include "imagealgohandle.h"
#include "imagecomposer.h"
#include "imganalysistavelo.h"
#include "kitclock.h"
#include "tavelomenus.h"
#include "playercontrol.h"
#include "scripteddialogprovider.h"
#include "showwidget.h"
#include "tmixadjustwidget.h"
#include "toolpanelcontroller.h"
#include "transparencyslider.h"
#include "trywait.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using Recipe = CameraFileBuilder::FileRecipe;

namespace {

// The list rows carry their texts as item data under these roles. The numbers have to match those
// the window writes: a shifted role reads another field or an empty string.
constexpr int NameRole = Qt::UserRole;
constexpr int MinRole = Qt::UserRole + 1;
constexpr int MaxRole = Qt::UserRole + 2;
constexpr int AvgRole = Qt::UserRole + 3;

// A Tavelo photo of the given model, from the format tables: the sample
// trailer (image mode 3 with the frame (100, 90, 208, 168) and transparency
// 0.25, palette RainBowHC, scale mode 4, centre marker and value texts on,
// tools P1, L2, R3, C4 paired as P1&R3 and L2&C4, fusion offsets -7 and 12)
// with an ordinary camera version and no rotation.
Recipe photoRecipe(int type)
{
    // The picture size comes from the same table that the window is tested against, so
    // temperatures, raw values and the irSize text agree, for example 256 x 192 and "256*192" for
    // type 4. Tests for damaged files start from this consistent recipe and break one part of it.
    const QSize s = CU::getKivIRSize(type);
    Recipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(s.width(), s.height(), type));
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3));
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(s.width(), s.height());
    recipe.raw = CameraFileBuilder::sampleRaw(s.width(), s.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, type == 8);
    recipe.trailer.irSize = QByteArray::number(s.width()) + '*' + QByteArray::number(s.height());
    // Sets the image mode to 3, picture-in-picture. The menu test expects imagePip because of this
    // value, and the fusion controls start enabled because of it.
    recipe.trailer.params[1] = 3;
    recipe.trailer.version = "V1.3";
    recipe.trailer.transform = {};
    return recipe;
}

// Builds a stand-alone video: a short RIFF/AVI head, 2048 filler bytes and a trailer at the end.
// There are no playable frames, which is enough for loading, since the tests read only the
// trailer's texts and the layout.
QByteArray videoBytes(int type)
{
    CameraFileBuilder::TrailerRecipe t;
    t.notes = "video notes";
    t.qr = "qr";
    t.model = CU::getKivdevName(type).toUtf8();
    t.emissivity = "0.95";
    t.irSize = "256*192";
    // The length 16 is given explicitly because the head contains four zero bytes; without it the
    // array would end after "RIFF". It counts 4 letters, 4 zeros and the 8 characters of "AVI
    // LIST".
    return QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(2048, '\x5a') + CameraFileBuilder::trailer(t);
}

// Creates missing parent folders first, so a test can name a file such as
// "emissivity/IMG_0875.jpg" directly. Returns true only when the file opened and the whole array
// was accepted; an existing file is replaced.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Gives an empty array when the file cannot be opened. The missing-file case relies on this: its
// hash is empty before and after loading, so the comparison also shows that no file was created.
QByteArray sha(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// Lists the alignment files present at this moment. Open photo windows own one each, so the count
// tells how many windows still hold one, and an empty list means that they were all released.
QStringList alignFiles()
{
    return QDir(AlignSettingFile::configFolder()).entryList({"AlignConfig*.yaml"}, QDir::Files);
}

// Searches the whole tree below the widget, not just its direct children, and gives nullptr unless
// both the type and the object name match. Renaming an object in a form therefore shows up here at
// run time and not when compiling.
template <typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

// Makes a picture whose red and green channels shift with the seed, so two seeds give pictures
// that compare as different. With seed 9 the pixel (0, 0) is (9, 9, 0), with seed 1 it is (1, 1,
// 0). The values wrap at 256, which puts edges into the picture for the compositions to move.
QImage pattern(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 5 + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x + 2 * y) & 0xFF));
    return image;
}

// Translator without a translation file: it puts "EN:" before the source text, so a test can tell
// a retranslated widget from one that kept its old text.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded reports itself as empty, and Qt sends no LanguageChange
    // event when an empty translator is installed. Without this override the windows would not
    // retranslate.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The source text is UTF-8. Converting it to Latin-1 gives back the same bytes for plain
        // ASCII such as "Ctrl+S", but not for Chinese characters, and that is how the test below
        // tells the two apart. The null string returned for the others means "no translation", so
        // Qt goes on to use the source text.
        const QString source = QString::fromUtf8(sourceText);
        // only the Chinese texts of the window's forms (its own and the
        // shared frame); key names such as "Ctrl+S" stay
        if ((qstrcmp(context, "ImgAnalySisTavelo") != 0 && qstrcmp(context, "AnalysisFrame") != 0)
            || source.toLatin1() == sourceText)
            return QString();
        return QStringLiteral("EN:") + source;
    }
};

} // namespace

// Holds the test cases and what they share. The temporary folders live as long as this object,
// across all tests, while the dialog provider is replaced for each run. Windows are kept in locals
// of the tests, never in members, so that they are destroyed when a test returns and before
// cleanup() looks at the folder.
class TstImgAnalysisTavelo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QTest runs the private slots in the order they are declared and calls a slot ending in _data
    // first to get the rows for its namesake. init() and cleanup() run around every row, so no row
    // sees the dialogs of the one before it.
    void photoShowsPictureToolsAndReadings_data();
    void photoShowsPictureToolsAndReadings();
    void menusFollowLoadedState();
    void fileEmissivityNotRounded();
    void suffixRules_data();
    void suffixRules();
    void damagedFileReportedAndUntouched_data();
    void damagedFileReportedAndUntouched();
    void renderTimerSwitchedByName();
    void renderTimerSleepsWhileNothingChanges();
    void videoRoad();
    void videoAreaGeometry_data();
    void videoAreaGeometry();
    void clickTogglesPlayerBarOnVideoOnly();
    void contractSlotsKeyedByName_data();
    void contractSlotsKeyedByName();
    void teardownStopsWorkerAndRemovesFile();
    void alignmentFilePerModel_data();
    void alignmentFilePerModel();
    void alignmentOffsetsStoredAndReadBack();
    void closedAlignmentIsComposed_data();
    void closedAlignmentIsComposed();
    void imageModesCompose_data();
    void imageModesCompose();
    void modeSwitchingControls();
    void toolRowTexts();
    void settingsRefreshRewritesReadouts();
    void languageChangeRetranslates();
    void readoutsSurviveLanguageChange();
    void editsAreUnsavedUntilSaved();
    void savesWithoutEditsMoveNothing();
    void formDefaultsStartNoHandler();
    void fixedSizesHold();
    void resizeNudgeKeepsSize();
    void threeDAndVisibleRequests();
    void saveVideo_data();
    void saveVideo();
    void screenshot();

private:
    // Returns an empty pointer when loading fails, so callers check it before use. The default
    // name means that a second call writes the same path again; tests that need two different
    // files at once pass names of their own.
    std::unique_ptr<ImgAnalySisTavelo> loadPhoto(int type, const QString &name = QStringLiteral("IMG_0001.jpg"));
    QString writePhoto(int type, const QString &name);

    // Serves as HOME for the whole run, so settings and alignment files land here.
    QTemporaryDir m_home;
    // Receives the generated photos and videos. Files stay until the run ends, so tests that must
    // find a path unused choose a distinct name.
    QTemporaryDir m_files;
    // Records the message boxes a window asks for and supplies the answers queued by a test. No
    // test hands it to a window; creating it in init() is all the wiring done here.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

// Redirects every storage place before the first window exists. A failed check here makes QTest
// skip the test functions, which matters because one of them deletes the alignment folder with its
// contents.
void TstImgAnalysisTavelo::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The 3-D request's frame pointer stays on the GUI thread; only the
    // test's signal spy needs its type by name.
    qRegisterMetaType<float *>("float*");
    QVERIFY(m_home.isValid());
    QVERIFY(m_files.isValid());
    // the documents folder (alignment files) lives in the test's own home
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Set together with HOME, because on Linux a value inherited from the user's session would
    // take precedence over the folder below HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    // The unit is a stored setting that outlives a test. The readout checks compare with Celsius
    // texts, so a test that switches the unit has to switch it back.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    // Proves that the redirection worked before anything is written or deleted: the alignment
    // folder must lie below the temporary home, not in the user's documents.
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

// A new provider for each run starts with no recorded questions, so the tests can compare the
// number of questions with 0 or 1 directly.
void TstImgAnalysisTavelo::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

// Runs after the test's locals are destroyed, so an alignment file found here belongs to a window
// whose destructor failed to remove it. That makes the file's removal part of every test without a
// line in the test itself.
void TstImgAnalysisTavelo::cleanup()
{
    m_dialogs.reset();
    QCOMPARE(alignFiles(), QStringList());
}

QString TstImgAnalysisTavelo::writePhoto(int type, const QString &name)
{
    const QString path = m_files.filePath(name);
    writeFile(path, CameraFileBuilder::file(photoRecipe(type)));
    return path;
}

// The object name is set before loading because the window's slots compare it with the name they
// are given. Tests address the window by this name or set another one afterwards.
std::unique_ptr<ImgAnalySisTavelo> TstImgAnalysisTavelo::loadPhoto(int type, const QString &name)
{
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo1700000000001"));
    if (!window->loadImageAnalysis(writePhoto(type, name)))
        return nullptr;
    return window;
}

void TstImgAnalysisTavelo::photoShowsPictureToolsAndReadings_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("type 3, 320 x 240") << 3;
    QTest::newRow("type 4, 256 x 192") << 4;
    QTest::newRow("type 8, 256 x 192 with meters") << 8;
}

// Checks one loaded photo from end to end: picture, tool rows, differences, side panel, file texts
// and the controls that depend on the model. The window has to be shown, since isVisible() at the
// end is false for any child of a hidden window.
void TstImgAnalysisTavelo::photoShowsPictureToolsAndReadings()
{
    QFETCH(int, type);
    auto window = loadPhoto(type);
    QVERIFY(window);
    // Connected before the window is shown and the event loop runs, so the first composed picture
    // is not missed.
    QSignalSpy shown(window.get(), &ImgAnalySisTavelo::sendDisplayImg);
    window->resize(1062, 767);
    window->show();

    // Page 0 is the photo page and page 1 the video page; the video test expects 1 here.
    QCOMPARE(child<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 0);
    QCOMPARE(window->isRenderTimerActive(), true);
    QCOMPARE(window->isWorkerRunning(), true);
    QCOMPARE(m_dialogs->questions().size(), 0);

    // the render tick delivers the composed picture to the view
    TV_TRY_VERIFY(shown.count() > 0);
    const QImage picture = shown.last().at(0).value<QImage>();
    // Both models' frames, 320 x 240 and 256 x 192, come out at the view's fixed 640 x 480.
    QCOMPARE(picture.size(), QSize(640, 480));
    TV_TRY_COMPARE(window->thermalView()->getBgImg().size(), QSize(640, 480));

    // the six tool slots of the file: four tools, two differences
    auto *tools = child<QListWidget>(window.get(), "tempToolListWidget");
    auto *diffs = child<QListWidget>(window.get(), "diffToolListWidget");
    TV_TRY_COMPARE(tools->count(), 4);
    QStringList names;
    for (int i = 0; i < tools->count(); ++i)
        names << tools->item(i)->data(NameRole).toString();
    // The rows' order is not part of the check, so the names are sorted before comparing. The
    // differences below are compared by position, because they must follow the order of the pairs
    // in the file.
    names.sort();
    QCOMPARE(names, QStringList({"C4", "L2", "P1", "R3"}));
    QCOMPARE(diffs->count(), 2);
    // The file stores the pair as "P1&R3", while the row shows it with a triangle between the
    // names.
    QCOMPARE(diffs->item(0)->data(NameRole).toString(), QStringLiteral("P1△R3"));
    QCOMPARE(diffs->item(1)->data(NameRole).toString(), QStringLiteral("L2△C4"));
    for (int i = 0; i < tools->count(); ++i)
        TV_TRY_VERIFY(!tools->item(i)->data(MaxRole).toString().isEmpty());
    TV_TRY_VERIFY(!diffs->item(0)->data(MaxRole).toString().isEmpty());
    // a point shows its one temperature in all three places
    for (int i = 0; i < tools->count(); ++i) {
        QListWidgetItem *row = tools->item(i);
        if (row->data(NameRole).toString() == QLatin1String("P1")) {
            QCOMPARE(row->data(MinRole).toString(), row->data(MaxRole).toString());
            QCOMPARE(row->data(AvgRole).toString(), row->data(MaxRole).toString());
        }
    }

    // the frame's extremes in the side panel (Celsius, one decimal)
    TV_TRY_COMPARE(child<QLabel>(window.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
    QCOMPARE(child<QLabel>(window.get(), "messMin")->text(), CU::TempconverC2FkToStrUint(11.25f, TEMP_UNIT_C));
    QCOMPARE(child<QLabel>(window.get(), "messC")->text(), CU::TempconverC2FkToStrUint(27.5f, TEMP_UNIT_C));

    // what the page reads
    const AnalysisFileInfo *info = window->getAnalysisFileInfo();
    QCOMPARE(info->notes, QString::fromUtf8("炉膛 inspection, north wall"));
    QCOMPARE(info->qrCode, QStringLiteral("https://example.invalid/asset/4711"));
    QCOMPARE(info->voicePath, QString());
    QCOMPARE(info->humidity, QStringLiteral("45%RH"));
    QCOMPARE(child<QDoubleSpinBox>(window.get(), "emissivityV")->value(), 0.87);
    QCOMPARE(window->visiblePicture().size(), QSize(640, 480));
    QCOMPARE(child<QAbstractButton>(window.get(), "returnM")->isEnabled(), false);
    QCOMPARE(window->undoCount(), 0);

    // On type 8 the fusion percentage and its caption are hidden, not merely disabled as in the
    // thermal mode of the other models.
    const bool meters = type == 8;
    QCOMPARE(child<QSpinBox>(window.get(), "messFusionV")->isVisible(), !meters);
    QCOMPARE(child<QPushButton>(window.get(), "fusionN")->isVisible(), !meters);
}

// The menus must show what the file says after loading, and then follow changes made through the
// window's SetFocous slots. Those slots move the checked entry and write the record, but add no
// undo step, which the count at the end of each round confirms; the Clicked slots are the ones
// that count as edits.
void TstImgAnalysisTavelo::menusFollowLoadedState()
{
    for (int type : {4, 8}) {
        auto window = loadPhoto(type);
        QVERIFY(window);
        auto *image = child<ImageBarMenu>(window.get(), "imgModeltaveloMenu");
        auto *host = child<PaletteScaleBarMenu>(window.get(), "othertaveloMenu");
        auto *marks = child<MarkStripMenu>(window.get(), "marktaveloMenu");
        QCOMPARE(image->checkedName(), QStringLiteral("imagePip"));
        QCOMPARE(host->paletteMenu()->checkedName(), QStringLiteral("rain_bowhc"));
        QCOMPARE(host->scaleMenu()->checkedName(), QStringLiteral("scaleUpDown"));
        QCOMPARE(child<QAbstractButton>(marks, "centreTem")->isChecked(), true);
        QCOMPARE(child<QAbstractButton>(marks, "maxTem")->isChecked(), false);
        QCOMPARE(child<QAbstractButton>(marks, "minTem")->isChecked(), false);
        // type 8 files fix the value texts: shown, but the entry is off and disabled
        QCOMPARE(child<QAbstractButton>(marks, "textTem")->isChecked(), type != 8);
        QCOMPARE(child<QAbstractButton>(marks, "textTem")->isEnabled(), type != 8);
        // The record keeps the value texts on for type 8 as well, although the menu entry above is
        // unchecked there. The entry's state must therefore not be written back into the record.
        QCOMPARE(window->currentRecord().isShowValue(), true);

        // a state change from outside the menu moves the checked entry
        window->colorMenuSetFocous(9);
        QCOMPARE(host->paletteMenu()->checkedName(), QStringLiteral("whitehot"));
        QCOMPARE(window->currentRecord().getColorIndex(), 9);
        window->scaleMenuSetFocous(5);
        QCOMPARE(host->scaleMenu()->checkedName(), QStringLiteral("scaleLock"));
        window->imageMenuSetFocous(1);
        QCOMPARE(image->checkedName(), QStringLiteral("imageWhite"));
        QCOMPARE(window->currentRecord().getImageMode(), 1);
        window->markMenuSetFocus(1, true);
        QCOMPARE(child<QAbstractButton>(marks, "maxTem")->isChecked(), true);
        QCOMPARE(window->currentRecord().isShowMax(), true);
        QCOMPARE(window->undoCount(), 0);
    }
}

// The spin box has two decimals and shows 0.875 as 0.88. If that rounded value came back from the
// box as though a user had typed it, the record would change and the temperatures would be
// recalculated on every load.
void TstImgAnalysisTavelo::fileEmissivityNotRounded()
{
    Recipe recipe = photoRecipe(4);
    recipe.trailer.emissivity = "0.875";
    const QString path = m_files.filePath(QStringLiteral("emissivity/IMG_0875.jpg"));
    QVERIFY(writeFile(path, CameraFileBuilder::file(recipe)));
    ImgAnalySisTavelo window(nullptr);
    QVERIFY(window.loadImageAnalysis(path));
    QCOMPARE(child<QDoubleSpinBox>(&window, "emissivityV")->value(), 0.88);
    QCOMPARE(window.currentRecord().getEmissivity(), 0.875f);
    // the temperatures are the file's: no rescale to the rounded value
    TV_TRY_COMPARE(child<QLabel>(&window, "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
    // A rescale would come from the worker a moment after the label first shows the right text.
    // The short wait gives it time to arrive, so that the second comparison would catch it.
    QTest::qWait(100);
    QCOMPARE(child<QLabel>(&window, "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));

    // a value the user sets reaches record and worker
    QSignalSpy rescaled(window.thermalView(), &GraphicsView::globalTempValueChanged);
    child<QDoubleSpinBox>(&window, "emissivityV")->setValue(0.5);
    QCOMPARE(window.currentRecord().getEmissivity(), 0.5f);
    TV_TRY_VERIFY(rescaled.count() > 0);
    // The same radiation read with a lower emissivity means a hotter surface, so going from 0.875
    // to 0.5 has to raise the maximum above the file's 80.5.
    QVERIFY(rescaled.last().at(0).toFloat() > 80.5f);
}

// The two flags follow different rules. Loading looks at the real, case-sensitive suffix, whereas
// the alignment file appears as soon as ".jpg" occurs anywhere in the path. For
// "c/pics.jpg/IMG_1.bmp" the folder name matches, so an alignment file is made although loading
// fails.
void TstImgAnalysisTavelo::suffixRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("alignFile");
    QTest::newRow("lower-case .jpg loads") << "a/IMG_1.jpg" << true << true;
    QTest::newRow("upper-case .JPG fails") << "b/IMG_1.JPG" << false << false;
    QTest::newRow("folder named .jpg, file .bmp fails") << "c/pics.jpg/IMG_1.bmp" << false << true;
    QTest::newRow("no suffix fails") << "d/IMG_1" << false << false;
    QTest::newRow(".jpg inside the name, other suffix fails") << "e/IMG_1.jpg.bak" << false << true;
    QTest::newRow(".jpeg fails") << "f/IMG_1.jpeg" << false << false;
}

void TstImgAnalysisTavelo::suffixRules()
{
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QFETCH(bool, alignFile);
    const QString path = writePhoto(4, name);
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo2"));
    QCOMPARE(window->loadImageAnalysis(path), loads);
    QCOMPARE(window->isRenderTimerActive(), loads);
    QCOMPARE(window->isWorkerRunning(), loads);
    QCOMPARE(window->getAlginSettingPath().isEmpty(), !alignFile);
    // Counts files in the shared folder, which works because cleanup() left it empty after the
    // previous row.
    QCOMPARE(alignFiles().size(), alignFile ? 1 : 0);
    if (alignFile)
        QVERIFY(QFile::exists(window->getAlginSettingPath()));
    // the suffix is no read failure: nothing is shown, the page reports it
    QCOMPARE(m_dialogs->questions().size(), 0);
    // The window must remove its alignment file even when the photo was not loaded, so the folder
    // is checked again once the window is gone.
    window.reset();
    QCOMPARE(alignFiles(), QStringList());
}

void TstImgAnalysisTavelo::damagedFileReportedAndUntouched_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray good = CameraFileBuilder::file(photoRecipe(4));
    // The trailer is 4062 bytes long, so the last 1000 bytes of a good file cannot hold one. The
    // next row keeps the whole trailer but only 5000 bytes of the pixel records before it, where a
    // 256 x 192 frame needs 256 * 192 * 8 = 393216.
    QTest::newRow("shorter than a trailer") << good.right(1000) << CameraFileError::damaged();
    QTest::newRow("pixel records cut off") << good.right(4062 + 5000) << CameraFileError::damaged();
    Recipe foreign = photoRecipe(4);
    foreign.trailer.model = "QX-1";
    QTest::newRow("unknown model") << CameraFileBuilder::file(foreign) << CameraFileError::unknownModel();
    Recipe wrongSize = photoRecipe(4);
    // The trailer still names the type 4 model and 256*192, so only the amount of frame data
    // contradicts it.
    wrongSize.temperatures.resize(100);
    wrongSize.raw.resize(100);
    QTest::newRow("frame of another model") << CameraFileBuilder::file(wrongSize) << CameraFileError::damaged();
    // The null array tells the test not to write a file. An empty but existing file would be a
    // different case.
    QTest::newRow("missing file") << QByteArray() << CameraFileError::cannotOpen();
}

void TstImgAnalysisTavelo::damagedFileReportedAndUntouched()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // The row's tag becomes the file name. Each row thus has its own path, and the missing-file
    // row cannot find a file left by another row.
    const QString path = m_files.filePath(QStringLiteral("damaged/%1.jpg").arg(QTest::currentDataTag()));
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    const QByteArray before = sha(path);

    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo3"));
    // The answer is queued before loading, because the window reports the failure from inside
    // loadImageAnalysis(): the question is already recorded when the call returns.
    m_dialogs->answerButton(QMessageBox::Ok);
    QCOMPARE(window->loadImageAnalysis(path), false);
    QCOMPARE(window->isWorkerRunning(), false);
    QCOMPARE(window->isRenderTimerActive(), false);
    QCOMPARE(m_dialogs->questions().size(), 1);
    const ScriptedDialogProvider::Question q = m_dialogs->questions().first();
    QCOMPARE(q.kind, ScriptedDialogProvider::Kind::MessageBox);
    QCOMPARE(q.icon, QMessageBox::Critical);
    QCOMPARE(q.title, QStringLiteral("分析"));
    QCOMPARE(q.text, CameraFileError::aboutFile(path, message));
    QCOMPARE(q.answered, true);
    QCOMPARE(sha(path), before);
    QCOMPARE(window->thermalView()->getBgImg().isNull(), true);
    // Hashes the file once more after the window is destroyed, since the destructor must not write
    // to it either.
    window.reset();
    QCOMPARE(sha(path), before);
}

// An armed window's timer runs only while something may be rendered: it
// stops a few ticks after the last change and starts again with the next.
void TstImgAnalysisTavelo::renderTimerSleepsWhileNothingChanges()
{
    auto window = loadPhoto(4, QStringLiteral("s1.jpg"));
    QVERIFY(window);
    window->resize(1062, 767);
    window->show();
    // The window offers no access to the timer itself, so it is picked from the direct children by
    // its interval of 200 ms. A changed interval makes the check below fail, as does moving the
    // timer to another parent.
    QTimer *timer = nullptr;
    for (QTimer *t : window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        if (t->interval() == 200)
            timer = t;
    QVERIFY(timer);
    QSignalSpy shown(window.get(), &ImgAnalySisTavelo::sendDisplayImg);
    TV_TRY_VERIFY(shown.count() > 0);
    TV_TRY_VERIFY(!timer->isActive());
    // isRenderTimerActive() tells whether the window is switched on for rendering, not whether the
    // QTimer is ticking at this moment. It stays true while the timer sleeps, and the two must not
    // be exchanged in a test.
    QCOMPARE(window->isRenderTimerActive(), true);

    // left alone, it stays asleep
    const int pictures = shown.count();
    // More than three intervals of 200 ms pass here, so a timer that restarted without a reason
    // would be seen either running or by an extra picture.
    QTest::qWait(700);
    QVERIFY(!timer->isActive());
    QCOMPARE(shown.count(), pictures);

    // a new palette wakes it and is rendered
    emit window->mainUpdateColorIndex(1);
    TV_TRY_VERIFY(shown.count() > pictures);
    TV_TRY_VERIFY(!timer->isActive());
}

// The page names one window, and each window compares that name with its own object name: a match
// switches rendering on, anything else switches it off. A name that no window has, such as
// "Tavelo9" here, switches both off.
void TstImgAnalysisTavelo::renderTimerSwitchedByName()
{
    auto first = loadPhoto(4, QStringLiteral("t1.jpg"));
    auto second = loadPhoto(3, QStringLiteral("t2.jpg"));
    QVERIFY(first && second);
    first->setObjectName(QStringLiteral("Tavelo1"));
    second->setObjectName(QStringLiteral("Tavelo2"));
    QCOMPARE(first->isRenderTimerActive(), true);
    QCOMPARE(second->isRenderTimerActive(), true);

    // the page's broadcast reaches every window
    auto broadcast = [&](const QString &name) {
        emit first->updateToThreadSleepTime(name);
        emit second->updateToThreadSleepTime(name);
    };
    broadcast(QStringLiteral("Tavelo2"));
    QCOMPARE(first->isRenderTimerActive(), false);
    QCOMPARE(second->isRenderTimerActive(), true);
    broadcast(QStringLiteral("Tavelo1"));
    QCOMPARE(first->isRenderTimerActive(), true);
    QCOMPARE(second->isRenderTimerActive(), false);
    broadcast(QStringLiteral("Tavelo9"));
    QCOMPARE(first->isRenderTimerActive(), false);
    QCOMPARE(second->isRenderTimerActive(), false);

    // a stopped window renders nothing. A render its timer asked for before
    // the stop (the second window's read runs the event loop meanwhile) may
    // still be on the worker: let it finish and arrive first.
    for (const auto *window : {first.get(), second.get()})
        QMetaObject::invokeMethod(window->workerObject(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents();
    QSignalSpy shown(first.get(), &ImgAnalySisTavelo::sendDisplayImg);
    // a change made meanwhile waits for the window to be switched on again
    emit first->mainUpdateColorIndex(1);
    // Lasts longer than two timer intervals, enough for a timer that was still running to deliver
    // a picture.
    QTest::qWait(450);
    QCOMPARE(shown.count(), 0);
    broadcast(QStringLiteral("Tavelo1"));
    TV_TRY_VERIFY(shown.count() > 0);

    // a window that never loaded starts nothing
    ImgAnalySisTavelo idle(nullptr);
    idle.setObjectName(QStringLiteral("Tavelo5"));
    // The name matches, yet the window stays off because no photo was loaded; a matching name
    // alone does not start the timer.
    emit idle.updateToThreadSleepTime(QStringLiteral("Tavelo5"));
    QCOMPARE(idle.isRenderTimerActive(), false);
}

// A video gets the second page and its trailer texts but no worker, no render timer and no
// alignment file, and the controls that work on a thermal frame are disabled. The broadcast with
// its own name must not start rendering either.
void TstImgAnalysisTavelo::videoRoad()
{
    const QString path = m_files.filePath(QStringLiteral("video/REC_0001.avi"));
    QVERIFY(writeFile(path, videoBytes(4)));
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo7"));
    QVERIFY(window->loadImageAnalysis(path));
    QCOMPARE(child<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 1);
    QCOMPARE(window->isWorkerRunning(), false);
    QCOMPARE(window->isRenderTimerActive(), false);
    QCOMPARE(window->getAlginSettingPath(), QString());
    QCOMPARE(window->getAnalysisFileInfo()->notes, QStringLiteral("video notes"));
    QCOMPARE(child<QAbstractButton>(window.get(), "turnM")->isEnabled(), false);
    QCOMPARE(child<QWidget>(window.get(), "othertaveloMenu")->isEnabled(), false);
    QCOMPARE(child<QSpinBox>(window.get(), "messFusionV")->isEnabled(), false);

    emit window->updateToThreadSleepTime(QStringLiteral("Tavelo7"));
    QCOMPARE(window->isRenderTimerActive(), false);

    const QImage thumbnail = pattern(64, 48, 9);
    window->setBreviaryImg(thumbnail);
    auto *surface = child<ShowWidget>(window.get(), "displayWidget");
    QCOMPARE(surface->image(), thumbnail);
    // Puts a different picture on the surface, as playing would, so that the return to the
    // thumbnail at the end of play can be seen.
    surface->showImg(pattern(64, 48, 1));
    emit child<PlayerControl>(window.get(), "videoControl")->endPlaySignal();
    QCOMPARE(surface->image(), thumbnail);

    // a video window returns from its destructor without waiting
    window.reset();
    QVERIFY(QFile::exists(path));
}

void TstImgAnalysisTavelo::videoAreaGeometry_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("surface");
    QTest::addColumn<QRect>("bar");
    // The surface is the largest 4:3 rectangle centred in the area. At 800 x 700 the width limits
    // it: 800 * 3 / 4 = 600 high, with (700 - 600) / 2 = 50 above. At 1000 x 500 the height does:
    // 500 * 4 / 3 is cut to 666, with (1000 - 666) / 2 = 167 at the left. The bar's top is the
    // surface height less its own 48: 552 and 452.
    QTest::newRow("800 x 700") << QSize(800, 700) << QRect(0, 50, 800, 600) << QRect(0, 552, 800, 48);
    QTest::newRow("1000 x 500") << QSize(1000, 500) << QRect(167, 0, 666, 500) << QRect(167, 452, 666, 48);
}

void TstImgAnalysisTavelo::videoAreaGeometry()
{
    QFETCH(QSize, area);
    QFETCH(QRect, surface);
    QFETCH(QRect, bar);
    QRect s, b;
    VideoPane::areaGeometry(area, QSize(640, 480), &s, &b);
    QCOMPARE(s, surface);
    QCOMPARE(b, bar);

    // the window places its video surface by the same rule on every resize
    const QString path = m_files.filePath(QStringLiteral("video/REC_0002.avi"));
    QVERIFY(writeFile(path, videoBytes(3)));
    ImgAnalySisTavelo window(nullptr);
    QVERIFY(window.loadImageAnalysis(path));
    // The window is made larger than the area by a margin for the head and the side panels. The
    // exact size of the video area is left to the layout, so the expected rectangles are computed
    // below from what it really got.
    window.resize(area + QSize(400, 300));
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    auto *videoArea = child<QWidget>(&window, "videoWidget");
    QRect expected, expectedBar;
    TV_TRY_VERIFY(videoArea->width() > 100);
    VideoPane::areaGeometry(videoArea->size(), QSize(640, 480), &expected, &expectedBar);
    TV_TRY_COMPARE(child<QWidget>(&window, "displayWidget")->geometry(), expected);
    QCOMPARE(child<QWidget>(&window, "videoControl")->geometry(), expectedBar);
    // the transform buttons keep to the right edge of the head
    auto *head = child<QWidget>(&window, "headTavelo");
    auto *transform = child<QWidget>(&window, "transformtaveloWidget");
    // QRect::right() is the last column inside the rectangle, one less than left plus width, hence
    // the width minus 1 for a widget that touches the edge.
    QCOMPARE(transform->geometry().right(), head->width() - 1);
}

void TstImgAnalysisTavelo::clickTogglesPlayerBarOnVideoOnly()
{
    const QString path = m_files.filePath(QStringLiteral("video/REC_0003.avi"));
    QVERIFY(writeFile(path, videoBytes(4)));
    ImgAnalySisTavelo video(nullptr);
    QVERIFY(video.loadImageAnalysis(path));
    video.resize(1062, 767);
    video.show();
    QVERIFY(TestLimit::windowExposed(&video));
    auto *bar = child<QWidget>(&video, "videoControl");
    auto *area = child<QWidget>(&video, "videoWidget");
    // The clicks go to the window itself and not to the child below the point, so the centre of
    // the video area is converted to window coordinates.
    const QPoint inside = area->mapTo(&video, area->rect().center());
    QCOMPARE(bar->isVisible(), true);
    QTest::mouseClick(&video, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(bar->isVisible(), false);
    QTest::mouseClick(&video, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(bar->isVisible(), true);
    // outside the video area: nothing
    QTest::mouseClick(&video, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(bar->isVisible(), true);

    auto photo = loadPhoto(4);
    QVERIFY(photo);
    photo->resize(1062, 767);
    photo->show();
    auto *photoBar = child<QWidget>(photo.get(), "videoControl");
    // Compares the bar with its own state before the click, because for a photo the only rule is
    // that a click changes nothing.
    const bool before = photoBar->isVisibleTo(photo.get());
    QTest::mouseClick(photo.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(photoBar->isVisibleTo(photo.get()), before);
}

void TstImgAnalysisTavelo::contractSlotsKeyedByName_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("notes") << "notes";
    QTest::newRow("QR text") << "qr";
    QTest::newRow("voice note") << "voice";
}

// The page sends notes, QR text and voice path to all windows together with a name. A window takes
// the value only when the name is its own, and this works without a loaded file. One body serves
// the three fields, with the lambdas choosing the slot and the matching field.
void TstImgAnalysisTavelo::contractSlotsKeyedByName()
{
    QFETCH(QString, field);
    ImgAnalySisTavelo window(nullptr);
    window.setObjectName(QStringLiteral("Tavelo42"));
    auto call = [&](const QString &name, const QString &value) {
        if (field == QLatin1String("notes"))
            window.updateNotes(name, value);
        else if (field == QLatin1String("qr"))
            window.updateQrCode(name, value);
        else
            window.updateVoicePath(name, value);
    };
    auto value = [&]() {
        const AnalysisFileInfo *info = window.getAnalysisFileInfo();
        return field == QLatin1String("notes") ? info->notes
                                               : field == QLatin1String("qr") ? info->qrCode : info->voicePath;
    };
    call(QStringLiteral("Tavelo43"), QStringLiteral("other window"));
    QCOMPARE(value(), QString());
    call(QStringLiteral("Tavelo42"), QStringLiteral("mine"));
    QCOMPARE(value(), QStringLiteral("mine"));
    // the page keeps the pointer for the window's life
    QCOMPARE(window.getAnalysisFileInfo(), window.getAnalysisFileInfo());
}

void TstImgAnalysisTavelo::teardownStopsWorkerAndRemovesFile()
{
    auto window = loadPhoto(3);
    QVERIFY(window);
    // A QPointer becomes null when its object is destroyed. Checking it directly after the reset,
    // without running the event loop, demands that the worker is already gone when the window's
    // destructor returns and not merely marked for deletion.
    QPointer<QObject> worker(window->workerObject());
    QVERIFY(worker);
    QVERIFY(window->isWorkerRunning());
    const QString alignPath = window->getAlginSettingPath();
    QVERIFY(QFile::exists(alignPath));
    // a tool request in flight when the window goes
    emit window->thermalView()->sendTemperature(3, 1, QPolygonF(QVector<QPointF>{QPointF(1, 1), QPointF(20, 20)}));
    window.reset();
    QVERIFY(worker.isNull());
    QVERIFY(!QFile::exists(alignPath));

    // a window that never loaded releases its worker with itself
    auto idle = std::make_unique<ImgAnalySisTavelo>(nullptr);
    QPointer<QObject> idleWorker(idle->workerObject());
    QVERIFY(idleWorker);
    // No file was loaded, so this covers the other way a worker ends: one that existed with its
    // window but did no work.
    idle.reset();
    QVERIFY(idleWorker.isNull());
}

void TstImgAnalysisTavelo::alignmentFilePerModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("type 3") << 3 << QByteArray("%YAML:1.0\nImgAlignRect:[117,78,434,326]\n");
    QTest::newRow("type 4") << 4 << QByteArray("%YAML:1.0\nImgAlignRect:[99,46,444,336]\n");
    QTest::newRow("type 8") << 8 << QByteArray("%YAML:1.0\nImgAlignRect:[62,52,483,360]\n");
}

void TstImgAnalysisTavelo::alignmentFilePerModel()
{
    QFETCH(int, type);
    QFETCH(QByteArray, header);
    // the folder is made when it is missing
    QDir(AlignSettingFile::configFolder()).removeRecursively();
    auto window = loadPhoto(type);
    QVERIFY(window);
    const QString path = window->getAlginSettingPath();
    QVERIFY(QRegularExpression("/KivDudavez/SystemCON/config/AlignConfig\\d+\\.yaml$").match(path).hasMatch());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the complete text, so the order of the lines and the final line break count too.
    // The rectangle depends on the model, while -7 and 12 are the fusion offsets from the photo's
    // trailer.
    QCOMPARE(file.readAll(), header + "ImgLeftOffset:-7\nImgTopOffset:12\n");

    // a second window of the same file gets a file of its own
    auto second = loadPhoto(type);
    QVERIFY(second);
    // The path must differ although both windows opened the same photo. With a shared file,
    // closing one window would delete the alignment of the other.
    QVERIFY(second->getAlginSettingPath() != path);
    QCOMPARE(alignFiles().size(), 2);
}

// Follows the offsets through a whole round: taken from the photo, changed by steps in the adjust
// widget, stored when the button is released, written to an alignment file and read back by the
// library.
void TstImgAnalysisTavelo::alignmentOffsetsStoredAndReadBack()
{
    auto window = loadPhoto(4);
    QVERIFY(window);
    window->resize(1062, 767);
    window->show();
    QCOMPARE(window->fuseOffsets(), QPoint(-7, 12));
    QSignalSpy shown(window.get(), &ImgAnalySisTavelo::sendDisplayImg);
    TV_TRY_VERIFY(shown.count() > 0);   // the alignment works on a rendered picture

    auto *button = child<QPushButton>(window.get(), "fuseAdjustButton");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->isChecked(), true);
    auto *adjust = window->findChild<TMixAdjustWidget *>();
    QVERIFY(adjust);
    auto *imageArea = child<QWidget>(window.get(), "imgWidget");
    QCOMPARE(adjust->parentWidget(), imageArea);
    QCOMPARE(adjust->isVisible(), true);
    QCOMPARE(adjust->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(adjust->width(), imageArea->width());

    adjust->optFun(TMixAdjustWidget::TMixRight);
    adjust->optFun(TMixAdjustWidget::TMixRight);
    adjust->optFun(TMixAdjustWidget::TMixUp);
    QTest::mouseClick(button, Qt::LeftButton);   // leaving stores the offsets
    QCOMPARE(button->isChecked(), false);
    // Two steps right add to x and one step up subtracts from y, counted from the photo's offsets
    // (-7, 12). Right and down are the positive directions.
    QCOMPARE(window->fuseOffsets(), QPoint(-7 + 2 * IA_ALIGN_STEP, 12 - IA_ALIGN_STEP));
    // The widget may outlive the click that ended the alignment by a turn of the event loop, so
    // its disappearance is waited for, while the button and the offsets are already right on
    // return.
    TV_TRY_VERIFY(!window->findChild<TMixAdjustWidget *>());

    // the next opening writes them into its alignment file, and the library
    // reads the same alignment back
    QTemporaryDir dir;
    const QString next = dir.filePath("next.yaml");
    QVERIFY(AlignConfigFile::write(next, AlignConfigFile::defaultHeader(QStringLiteral("Tavelo"), 4),
                                   window->fuseOffsets().x(), window->fuseOffsets().y()));
    ImageAlgoHandle handle;
    QVERIFY(handle.create(next));
    int left = 0, top = 0;
    QVERIFY(ia_getAlignResult(handle.get(), &left, &top));
    QCOMPARE(QPoint(left, top), window->fuseOffsets());

    // another command leaves the alignment
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(window->findChild<TMixAdjustWidget *>());
    window->imgMenuClicked(2);
    QCOMPARE(button->isChecked(), false);
    TV_TRY_VERIFY(!window->findChild<TMixAdjustWidget *>());
}

void TstImgAnalysisTavelo::closedAlignmentIsComposed_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("visible") << 1;
    QTest::newRow("picture-in-picture") << 3;
}

void TstImgAnalysisTavelo::closedAlignmentIsComposed()
{
    // The window keeps the aligned visible picture between worker pictures:
    // after the alignment moved the visible picture, the next picture shows
    // it moved, as a composition made anew from the library does.
    QFETCH(int, mode);
    auto window = loadPhoto(4);
    QVERIFY(window);
    window->resize(1062, 767);
    window->show();
    QSignalSpy shown(window.get(), &ImgAnalySisTavelo::sendDisplayImg);
    TV_TRY_VERIFY(shown.count() > 0);   // the alignment works on a rendered picture
    // Any name other than the window's own switches its timer off. The pictures counted below then
    // come from the test's setImageDisplay() calls alone.
    emit window->updateToThreadSleepTime(QStringLiteral("another window"));   // no ticks meanwhile
    window->imgMenuClicked(mode);
    const QImage ir = pattern(256, 192, 31);
    ImageAlgoHandle handle;
    QVERIFY(handle.create(window->getAlginSettingPath()));
    // Composes the expected picture from the handle's current state. Called before and after the
    // handle is moved, it gives the two pictures between which the window has to change.
    auto anew = [&] {
        const QImage library = ImageComposer::fitToView(
            ImageComposer::alignedVisible(handle.get(), ir, window->visiblePicture()));
        return mode == 1 ? library
                         : ImageComposer::blendInset(ImageComposer::fitToView(ir), library, window->pipInset(),
                                                     window->transparency());
    };
    shown.clear();
    window->setImageDisplay(ir);
    // setImageDisplay() composes and emits within the call, so exactly one picture is there
    // without waiting.
    QCOMPARE(shown.count(), 1);
    const QImage before = anew();
    QCOMPARE(shown.last().at(0).value<QImage>(), before);

    auto *button = child<QPushButton>(window.get(), "fuseAdjustButton");
    QTest::mouseClick(button, Qt::LeftButton);
    auto *adjust = window->findChild<TMixAdjustWidget *>();
    QVERIFY(adjust);
    adjust->optFun(TMixAdjustWidget::TMixRight);
    adjust->optFun(TMixAdjustWidget::TMixDown);
    QTest::mouseClick(button, Qt::LeftButton);   // leaving stores the offsets
    QCOMPARE(window->fuseOffsets(), QPoint(-7 + IA_ALIGN_STEP, 12 + IA_ALIGN_STEP));
    // the same steps on a handle of the window's alignment file
    const QImage t = ir.convertToFormat(QImage::Format_RGB888);
    const QImage v = window->visiblePicture().convertToFormat(QImage::Format_RGB888);
    IaImage ti{uint16_t(t.width()), uint16_t(t.height()), 3, uint16_t(t.bytesPerLine()),
               const_cast<uint8_t *>(t.constBits())};
    IaImage vi{uint16_t(v.width()), uint16_t(v.height()), 3, uint16_t(v.bytesPerLine()),
               const_cast<uint8_t *>(v.constBits())};
    IaImage out;
    QVERIFY(ia_imageAlign(handle.get(), &ti, &vi, &out, true, IA_ALIGN_RIGHT));
    QVERIFY(ia_imageAlign(handle.get(), &ti, &vi, &out, true, IA_ALIGN_DOWN));
    const QImage moved = anew();
    // Makes sure the two steps had a visible effect. Otherwise a window still showing its old kept
    // picture would pass the last comparison.
    QVERIFY(moved != before);

    shown.clear();
    window->setImageDisplay(ir);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.last().at(0).value<QImage>(), moved);
}

void TstImgAnalysisTavelo::imageModesCompose_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fusion");
    QTest::newRow("thermal") << 0 << 50;
    QTest::newRow("visible") << 1 << 50;
    QTest::newRow("fusion") << 2 << 50;
    // The fusion value is the share of the thermal picture inside the inset: 100 shows only the
    // thermal picture there, 0 only the visible one, 50 an equal mix.
    QTest::newRow("picture-in-picture, half") << 3 << 50;
    QTest::newRow("picture-in-picture, library only") << 3 << 0;
    QTest::newRow("picture-in-picture, thermal only") << 3 << 100;
}

void TstImgAnalysisTavelo::imageModesCompose()
{
    QFETCH(int, mode);
    QFETCH(int, fusion);
    auto window = loadPhoto(4);
    QVERIFY(window);
    emit window->updateToThreadSleepTime(QStringLiteral("another window"));   // no ticks meanwhile
    window->imgMenuClicked(mode);
    child<QSpinBox>(window.get(), "messFusionV")->setValue(fusion);
    QCOMPARE(window->transparency(), fusion / 100.0f);
    // the saved frame (100, 90, 208, 168) gives the inset
    QCOMPARE(window->pipInset(), QRect(104, 94, 200, 160));

    ImageAlgoHandle handle;
    QVERIFY(handle.create(window->getAlginSettingPath()));
    const QImage ir = pattern(256, 192, 31);
    QSignalSpy shown(window.get(), &ImgAnalySisTavelo::sendDisplayImg);
    window->setImageDisplay(ir);
    QCOMPARE(shown.count(), 1);
    const QImage picture = shown.at(0).at(0).value<QImage>();
    QCOMPARE(picture.size(), QSize(640, 480));

    const QImage thermalView = ImageComposer::fitToView(ir);
    // For the modes other than fusion the library supplies the aligned visible picture. Mode 0
    // does not use it, but the picture-in-picture case needs it both as background and as one part
    // of the mix.
    const QImage library = ImageComposer::fitToView(
        mode == 2 ? ImageComposer::fused(handle.get(), ir, window->visiblePicture())
                  : ImageComposer::alignedVisible(handle.get(), ir, window->visiblePicture()));
    switch (mode) {
    case 0:
        QCOMPARE(picture, thermalView);
        break;
    case 1:
    case 2:
        QCOMPARE(picture, library);
        QVERIFY(picture != thermalView);
        break;
    default: {
        const QRect inset = window->pipInset();
        const float t = fusion / 100.0f;
        // The mixed area reaches one pixel beyond the rectangle at the right and bottom. The
        // inset's last pixel is (303, 253), so (304, 254) is still mixed, while (305, 255) and, on
        // the left, (103, 94) in the loop below show the plain library picture. Each channel is
        // cut to an integer after adding: 101 and 50 at one half give 75.5, stored as 75.
        for (const QPoint p : {inset.topLeft(), inset.center(), inset.bottomRight() + QPoint(1, 1)}) {
            const QColor a = thermalView.pixelColor(p), b = library.pixelColor(p);
            QCOMPARE(picture.pixelColor(p), QColor(int(a.red() * t + b.red() * (1 - t)),
                                                   int(a.green() * t + b.green() * (1 - t)),
                                                   int(a.blue() * t + b.blue() * (1 - t))));
        }
        for (const QPoint p : {QPoint(5, 5), inset.bottomRight() + QPoint(2, 2), inset.topLeft() - QPoint(1, 0)})
            QCOMPARE(picture.pixel(p), library.pixel(p));
    }
    }
}

void TstImgAnalysisTavelo::modeSwitchingControls()
{
    auto window = loadPhoto(4);
    QVERIFY(window);
    window->resize(1062, 767);
    window->show();
    auto *fusion = child<QSpinBox>(window.get(), "messFusionV");
    auto *slider = window->findChild<TransparencySlider *>();
    auto *undo = child<QAbstractButton>(window.get(), "returnM");
    // The file's transparency 0.25 appears as 25 percent in the spin box.
    QCOMPARE(fusion->value(), 25);
    QCOMPARE(window->transparency(), 0.25f);
    QCOMPARE(fusion->isEnabled(), true);
    QCOMPARE(slider->isVisible(), true);

    window->imgMenuClicked(0);
    QCOMPARE(window->currentRecord().getImageMode(), 0);
    QCOMPARE(fusion->isEnabled(), false);
    QCOMPARE(slider->isVisible(), false);
    QCOMPARE(undo->isEnabled(), true);
    // Choosing a mode in the menu is an edit, so it adds an undo step and enables the button,
    // unlike the SetFocous slots.
    QCOMPARE(window->undoCount(), 1);

    window->imgMenuClicked(3);
    QCOMPARE(fusion->isEnabled(), true);
    QCOMPARE(slider->isVisible(), true);
    // the slider and the spin box mirror each other
    fusion->setValue(70);
    QCOMPARE(slider->findChild<QSlider *>()->value(), 70);

    // a photo saved in another mode opens with the default frame
    window->initPipState(1, QRectF(10, 10, 100, 100));
    // The frame passed in is ignored outside mode 3. The default is half the 640 x 480 view,
    // centred: (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120.
    QCOMPARE(window->pipInset(), QRect(160, 120, 320, 240));
    QCOMPARE(fusion->isEnabled(), false);
    window->initPipState(3, QRectF(20, 30, 108, 88));
    // The same margin of 4 pixels as for the loaded photo: (20, 30, 108, 88) becomes (24, 34, 100,
    // 80).
    QCOMPARE(window->pipInset(), QRect(24, 34, 100, 80));
    QCOMPARE(fusion->isEnabled(), true);

    // the undo stack keeps the last five edits
    for (int i = 0; i < 6; ++i)
        window->imgMenuClicked(i % 4);
    QCOMPARE(window->undoCount(), 5);
}

void TstImgAnalysisTavelo::toolRowTexts()
{
    ImgAnalySisTavelo window(nullptr);
    auto *tools = child<QListWidget>(&window, "tempToolListWidget");
    window.updateToolInfoWidget(QStringLiteral("P1"), 1, 1, 1, QPolygonF(), {});
    window.updateToolInfoWidget(QStringLiteral("R1"), 1, 1, 1, QPolygonF(), {});
    QCOMPARE(tools->count(), 2);
    // The three numbers are maximum, minimum and average in that order. The point row takes the
    // first for all its fields, the rectangle row shows each of them.
    window.setToolItemText(QStringLiteral("P1"), 30.0f, 20.0f, 25.0f);
    window.setToolItemText(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f);
    window.setToolItemText(QStringLiteral("C9"), 1.0f, 1.0f, 1.0f);   // no row: nothing
    QListWidgetItem *point = tools->item(0);
    QListWidgetItem *rect = tools->item(1);
    QCOMPARE(point->data(MinRole).toString(), QStringLiteral("30.0"));
    QCOMPARE(point->data(MaxRole).toString(), QStringLiteral("30.0"));
    QCOMPARE(point->data(AvgRole).toString(), QStringLiteral("30.0"));
    QCOMPARE(rect->data(MinRole).toString(), QStringLiteral("20.0"));
    QCOMPARE(rect->data(MaxRole).toString(), QStringLiteral("30.0"));
    QCOMPARE(rect->data(AvgRole).toString(), QStringLiteral("25.0"));
    QCOMPARE(rect->sizeHint(), QSize(130, 120));

    // the difference row of two known tools shows their differences
    window.diffToolInitAppend(QStringLiteral("P1"), QStringLiteral("R1"));
    window.updateToolInfoWidget(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f, QPolygonF(), {});
    auto *diffs = child<QListWidget>(&window, "diffToolListWidget");
    // Differences come from the readings given to updateToolInfoWidget(), not from the row texts.
    // P1 still has the reading 1 although its row says 30.0, so the maximum is 1 - 30 = -29 and
    // the minimum 1 - 20 = -19.
    QCOMPARE(diffs->item(0)->data(MaxRole).toString(), QStringLiteral("-29.0"));
    QCOMPARE(diffs->item(0)->data(MinRole).toString(), QStringLiteral("-19.0"));

    emit window.thermalView()->clearToolSignal();
    QCOMPARE(tools->count(), 0);
    QCOMPARE(diffs->count(), 0);
}

// The readouts are rewritten from the values in Celsius that the window keeps. Going to Fahrenheit
// and back must give the first text again, which a conversion of the shown text could miss through
// rounding.
void TstImgAnalysisTavelo::settingsRefreshRewritesReadouts()
{
    auto window = loadPhoto(4);
    QVERIFY(window);
    TV_TRY_COMPARE(child<QLabel>(window.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    window->updateSettingToAanalysis();
    QCOMPARE(child<QLabel>(window.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_F));
    QCOMPARE(child<QLabel>(window.get(), "messMin")->text(), CU::TempconverC2FkToStrUint(11.25f, TEMP_UNIT_F));
    // Puts the shared setting back as well, since the following tests expect Celsius.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    window->updateSettingToAanalysis();
    QCOMPARE(child<QLabel>(window.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
}

void TstImgAnalysisTavelo::languageChangeRetranslates()
{
    ImgAnalySisTavelo window(nullptr);
    auto *button = child<QPushButton>(&window, "fuseAdjustButton");
    QCOMPARE(button->toolTip(), QStringLiteral("融合调节"));
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    TV_TRY_COMPARE(button->toolTip(), QStringLiteral("EN:融合调节"));
    // The label is looked up inside paramTavelo and not from the window, because a name like
    // label_2 need not be unique across the nested forms.
    QCOMPARE(child<QLabel>(child<QWidget>(&window, "paramTavelo"), "label_2")->text(), QStringLiteral("EN:测温参数"));
    QCOMPARE(child<QAbstractButton>(&window, "saveM")->shortcut(), QKeySequence("Ctrl+S"));
    QCoreApplication::removeTranslator(&translator);
    TV_TRY_COMPARE(button->toolTip(), QStringLiteral("融合调节"));
}

void TstImgAnalysisTavelo::readoutsSurviveLanguageChange()
{
    auto window = loadPhoto(4);
    QVERIFY(window);
    auto *maxLabel = child<QLabel>(window.get(), "messMax");
    TV_TRY_COMPARE(maxLabel->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
    const QString centre = child<QLabel>(window.get(), "messC")->text();
    const QString min = child<QLabel>(window.get(), "messMin")->text();
    QVERIFY(!centre.isEmpty());
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto *heading = child<QLabel>(child<QWidget>(window.get(), "paramTavelo"), "label_2");
    // Waiting for the heading proves that the retranslation has run. Only then does it mean
    // something that the readouts kept their numbers and did not fall back to the form's texts.
    TV_TRY_COMPARE(heading->text(), QStringLiteral("EN:测温参数"));
    QCOMPARE(maxLabel->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
    QCOMPARE(child<QLabel>(window.get(), "messC")->text(), centre);
    QCOMPARE(child<QLabel>(window.get(), "messMin")->text(), min);
    QCoreApplication::removeTranslator(&translator);
    TV_TRY_COMPARE(heading->text(), QStringLiteral("测温参数"));
    QCOMPARE(maxLabel->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
}

// Two saves without an edit and a new window: every tool, pair and reading
// is where it was; the tool slots and the frame keep their bytes (tools
// stored as the view stores them: a point's 26 x 26 square, label boxes
// beside the tools) and the second save writes the frame and trailer of the
// first.
void TstImgAnalysisTavelo::savesWithoutEditsMoveNothing()
{
    Recipe recipe = photoRecipe(4);
    CameraFileBuilder::TrailerRecipe &t = recipe.trailer;
    // Clears the sample slots and fills four of them. The label boxes are 22 high and end where
    // the tool begins, for P1 at 180 + 22 = 202. The partner is named only in the first tool of a
    // pair, so R3 and C4 carry an empty text.
    t.tools = {};
    t.tools[0] = {"P1", {297, 202, 26, 26}, {297, 180, 30, 22}, "P1&R3"};
    t.tools[1] = {"L2", {100, 100, 400, 300}, {89, 78, 30, 22}, "L2&C4"};
    t.tools[2] = {"R3", {50, 60, 200, 150}, {50, 38, 30, 22}, ""};
    t.tools[3] = {"C4", {400, 300, 80, 80}, {400, 278, 30, 22}, ""};
    const QByteArray original = CameraFileBuilder::file(recipe);
    const QString path = m_files.filePath(QStringLiteral("twice.jpg"));
    QVERIFY(writeFile(path, original));

    // Adds the names of the difference rows to the given list and returns the readings by tool
    // name. It appends, so each comparison passes in an empty list.
    auto state = [](ImgAnalySisTavelo &window, QStringList *pairs) {
        auto *list = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        for (int i = 0; i < list->count(); ++i)
            *pairs << list->item(i)->data(Qt::UserRole).toString();
        return window.toolPanel()->readings();
    };
    QStringList pairsBefore;
    QMap<QString, ToolReading> before;
    QByteArray saved[2];
    // Each round opens the same path in a new window and saves over it, so the second round loads
    // what the first one wrote. The readings are captured only in the first round, from the
    // original file.
    for (QByteArray &bytes : saved) {
        ImgAnalySisTavelo window(nullptr);
        QVERIFY(window.loadImageAnalysis(path));
        window.setObjectName(QStringLiteral("Tavelo1700000000009"));
        window.resize(1062, 767);
        window.show();
        TV_TRY_VERIFY(!window.thermalView()->getShowImg().isNull());
        // The tools must be measured before saving, so that the save writes a completely restored
        // window and not one still loading.
        TV_TRY_COMPARE(window.toolPanel()->readings().size(), 4);
        if (before.isEmpty())
            before = state(window, &pairsBefore);
        QVERIFY(window.saveImgFile(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    QCOMPARE(pairsBefore.size(), 2);
    // The frame and the trailer: the second save changes none of it but
    // the colour-scale bar's seven widget rectangles (fields 6-33, E-2566
    // to E-2454), which the window refreshes from the bar's layout; the
    // display picture in front is rendered anew each time.
    const int tail = 256 * 192 * 8 + 4062;
    // Returns the distance from the end of the file of the first differing byte, or -1 when there
    // is none, so a failure prints where the files differ. Distances 2566 down to 2455 are
    // skipped: 7 rectangles of 4 numbers with 4 bytes each, 112 bytes.
    auto differsAt = [tail](const QByteArray &a, const QByteArray &b) {
        const QByteArray x = a.right(tail), y = b.right(tail);
        for (int i = 0; i < tail; ++i) {
            const int fromEnd = tail - i;
            if (x.at(i) != y.at(i) && !(fromEnd <= 2566 && fromEnd > 2454))
                return fromEnd;
        }
        return -1;
    };
    QCOMPARE(differsAt(saved[1], saved[0]), -1);
    // The tool slots are the 336 bytes that begin 2398 before the end. The first save is compared
    // with the original here, because two saves could agree with each other and both have moved
    // the tools.
    QCOMPARE(saved[0].right(2398).left(336).toHex(), original.right(2398).left(336).toHex());
    QVERIFY(saved[0].right(tail).left(256 * 192 * 8) == original.right(tail).left(256 * 192 * 8));

    ImgAnalySisTavelo again(nullptr);
    QVERIFY(again.loadImageAnalysis(path));
    TV_TRY_COMPARE(again.toolPanel()->readings().size(), 4);
    QStringList pairsAfter;
    const QMap<QString, ToolReading> after = state(again, &pairsAfter);
    QCOMPARE(pairsAfter, pairsBefore);
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys()) {
        QCOMPARE(after.value(name).polygon, before.value(name).polygon);
        QCOMPARE(after.value(name).maxTemp, before.value(name).maxTemp);
        QCOMPARE(after.value(name).avgTemp, before.value(name).avgTemp);
    }
}

void TstImgAnalysisTavelo::editsAreUnsavedUntilSaved()
{
    auto window = loadPhoto(4);
    QVERIFY(window);
    const QString name = window->objectName();
    // on show, measured and painted, as a user saves it
    window->resize(1062, 767);
    window->show();
    TV_TRY_VERIFY(!window->thermalView()->getShowImg().isNull());
    // loading and restoring the file's state is no edit
    QCOMPARE(window->hasUnsavedChanges(), false);
    // the same texts again change nothing
    window->updateNotes(name, window->getAnalysisFileInfo()->notes);
    window->updateVoicePath(name, window->getAnalysisFileInfo()->voicePath);
    window->updateQrCode(QStringLiteral("another window"), QStringLiteral("not mine"));
    QCOMPARE(window->hasUnsavedChanges(), false);

    // The remainder always gives an index other than the current one, so the click is a real
    // change whatever palette the file has.
    window->colorMenuClicked((window->currentRecord().getColorIndex() + 1) % 7);
    QCOMPARE(window->hasUnsavedChanges(), true);
    window->saveMClicked();
    QCOMPARE(m_dialogs->questions().size(), 0);
    // The flag is waited for and not read at once, because it may drop only after saveMClicked()
    // has returned.
    TV_TRY_COMPARE(window->hasUnsavedChanges(), false);
    // undoing is a change of its own; so is a new voice note
    window->returnMClicked();
    QCOMPARE(window->hasUnsavedChanges(), true);
    window->saveMClicked();
    TV_TRY_COMPARE(window->hasUnsavedChanges(), false);
    window->updateVoicePath(name, QStringLiteral("/nowhere/new.wav"));
    QCOMPARE(window->hasUnsavedChanges(), true);
}

// Setting up the form changes values in spin boxes and menus, and handlers already connected would
// turn that into edits. A new window must therefore have no undo step, no started worker and a
// record that agrees with the controls: 50 % beside 0.5 and 0.95 in both places.
void TstImgAnalysisTavelo::formDefaultsStartNoHandler()
{
    ImgAnalySisTavelo window(nullptr);
    QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>(&window, "messFusionV")->text(), QStringLiteral("50 %"));
    QCOMPARE(child<QDoubleSpinBox>(&window, "emissivityV")->value(), 0.95);
    QCOMPARE(window.transparency(), 0.5f);
    QCOMPARE(window.undoCount(), 0);
    QCOMPARE(window.currentRecord().getEmissivity(), 0.95f);
    QCOMPARE(window.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(window.getAlginSettingPath(), QString());
    QCOMPARE(window.isWorkerStarted(), false);
    // the only shortcut of the form is Ctrl+S on the save button
    QCOMPARE(child<QAbstractButton>(&window, "saveM")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    for (const char *name : {"toSaveM", "exportM", "excelM", "turnM", "levelM", "returnM", "recoverM", "img3DBtn"})
        QCOMPARE(child<QAbstractButton>(&window, name)->shortcut(), QKeySequence());
}

void TstImgAnalysisTavelo::fixedSizesHold()
{
    ImgAnalySisTavelo window(nullptr);
    // Two window sizes are used because a height that merely happened to fit the first would
    // change with the second.
    for (const QSize size : {QSize(1062, 767), QSize(1600, 1000)}) {
        window.resize(size);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        TV_TRY_COMPARE(window.size(), size);
        QCOMPARE(child<QWidget>(&window, "headTavelo")->height(), 59);
        QCOMPARE(child<QWidget>(&window, "toolBoxTavelo")->height(), 120);
        QCOMPARE(child<QLabel>(child<QWidget>(&window, "paramTavelo"), "label_2")->height(), 59);
        QCOMPARE(child<QWidget>(&window, "leftTooltavelo")->width(), 59);
        QCOMPARE(child<QWidget>(&window, "funscale")->width(), 124);
    }
}

// updateResize() makes the window one pixel smaller in both directions and then restores it, which
// forces a new layout. The filter counts the two resize events and keeps the smallest size seen,
// since the intermediate 899 x 699 is gone by the time the test can look.
void TstImgAnalysisTavelo::resizeNudgeKeepsSize()
{
    ImgAnalySisTavelo window(nullptr);
    window.resize(900, 700);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    int resizes = 0;
    QSize smallest = window.size();
    // Only overrides a virtual function and needs no Q_OBJECT, which a class inside a function
    // could not have. It returns false so that the window still handles its events.
    struct Counter : QObject
    {
        int *count;
        QSize *smallest;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Resize) {
                ++*count;
                *smallest = smallest->boundedTo(static_cast<QWidget *>(o)->size());
            }
            return false;
        }
    } counter;
    counter.count = &resizes;
    counter.smallest = &smallest;
    window.installEventFilter(&counter);
    window.updateResize();
    QCOMPARE(resizes, 0);   // later, on the timer
    TV_TRY_COMPARE(resizes, 2);
    QCOMPARE(smallest, QSize(899, 699));
    QCOMPARE(window.size(), QSize(900, 700));
}

void TstImgAnalysisTavelo::threeDAndVisibleRequests()
{
    auto window = loadPhoto(3);
    QVERIFY(window);
    QSignalSpy threeD(window.get(), &ImgAnalySisTavelo::sendShow3DImg);
    QTest::mouseClick(child<QAbstractButton>(window.get(), "img3DBtn"), Qt::LeftButton);
    QCOMPARE(threeD.count(), 1);
    const QList<QVariant> args = threeD.first();
    QCOMPARE(args.at(0).toString(), window->objectName());
    // float* is registered by name only (above), so it is read from the variant's storage
    QCOMPARE(args.at(1).userType(), QMetaType::type("float*"));
    // The variant stores the pointer itself, so its storage is read as a pointer to float*. The
    // frame is looked at while the window is still alive.
    const float *frame = *static_cast<float *const *>(args.at(1).constData());
    QVERIFY(frame);
    QCOMPARE(args.at(2).toInt(), 320);
    QCOMPARE(args.at(3).toInt(), 240);
    QCOMPARE(args.at(4).toInt(), 4);
    // The sample frame's hottest value lies a third of the way along both axes: row 80, column
    // 106, which is index 80 * 320 + 106 = 25706.
    QCOMPARE(frame[(240 / 3) * 320 + 320 / 3], 80.5f);

    QSignalSpy visible(window.get(), &ImgAnalySisTavelo::showVimg);
    emit child<ClickLabel>(window.get(), "vimgLabel")->doubleClicked();
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.first().at(0).value<QImage>(), window->visiblePicture());

    // a window without a frame asks for nothing
    ImgAnalySisTavelo idle(nullptr);
    QSignalSpy none(&idle, &ImgAnalySisTavelo::sendShow3DImg);
    idle.img3dClicked();
    QCOMPARE(none.count(), 0);
}

// Saving does not create folders. The "copy" row works because the test makes its folder first,
// whereas the "missing" row leaves it out to provoke the failure.
void TstImgAnalysisTavelo::saveVideo_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ok");
    QTest::newRow("in place") << "" << true;
    QTest::newRow("under a new name") << "copy/REC_9.avi" << true;
    QTest::newRow("into a folder that does not exist") << "missing/dir/REC_9.avi" << false;
}

void TstImgAnalysisTavelo::saveVideo()
{
    QFETCH(QString, target);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath("REC_0001.avi");
    QVERIFY(writeFile(path, videoBytes(4)));
    const QString to = target.isEmpty() ? path : dir.filePath(target);
    if (target.startsWith("copy"))
        QVERIFY(QDir().mkpath(QFileInfo(to).absolutePath()));
    const QByteArray before = sha(path);

    ImgAnalySisTavelo window(nullptr);
    window.setObjectName(QStringLiteral("Tavelo8"));
    QVERIFY(window.loadImageAnalysis(path));
    window.updateNotes(QStringLiteral("Tavelo8"), QStringLiteral("new notes"));
    window.updateQrCode(QStringLiteral("Tavelo8"), QStringLiteral("new qr"));
    if (!ok)
        m_dialogs->answerButton(QMessageBox::Ok);
    // On failure the window must ask one question, leave no partial target behind and keep the
    // opened file's bytes. On success a new window has to read the edited texts back from the
    // target.
    QCOMPARE(window.saveVideoFile(to), ok);
    if (!ok) {
        QCOMPARE(m_dialogs->questions().size(), 1);
        QCOMPARE(m_dialogs->questions().first().title, QStringLiteral("保存"));
        QCOMPARE(m_dialogs->questions().first().text, CameraFileError::saveFailed(to, CameraFileError::cannotWrite()));
        QVERIFY(!QFile::exists(to));
        QCOMPARE(sha(path), before);
        return;
    }
    QCOMPARE(m_dialogs->questions().size(), 0);
    ImgAnalySisTavelo reread(nullptr);
    QVERIFY(reread.loadImageAnalysis(to));
    QCOMPARE(reread.getAnalysisFileInfo()->notes, QStringLiteral("new notes"));
    QCOMPARE(reread.getAnalysisFileInfo()->qrCode, QStringLiteral("new qr"));
    if (to != path)
        QCOMPARE(sha(path), before);   // a save under a new name leaves the opened file
}

// Does nothing in an ordinary run and passes; it works only when the environment names a target
// file.
void TstImgAnalysisTavelo::screenshot()
{
    // TAVELO_SCREENSHOT=<file.png> keeps a picture of a loaded window,
    // TAVELO_SCREENSHOT_MODE=<0..3> in another image mode than the file's
    const QString target = qEnvironmentVariable("TAVELO_SCREENSHOT");
    if (target.isEmpty())
        return;
    auto window = loadPhoto(3);
    QVERIFY(window);
    bool modeGiven = false;
    // The flag stays false when the variable is unset or not a number, and the photo then keeps
    // its own mode 3. It is needed because 0 is also a valid mode.
    const int mode = qEnvironmentVariableIntValue("TAVELO_SCREENSHOT_MODE", &modeGiven);
    if (modeGiven) {
        window->imgMenuClicked(mode);
        window->imageMenuSetFocous(mode);
    }
    window->resize(1062, 767);
    window->show();
    QVERIFY(TestLimit::windowExposed(window.get()));
    auto *tools = child<QListWidget>(window.get(), "tempToolListWidget");
    TV_TRY_COMPARE(tools->count(), 4);
    // Leaves time for further render ticks, so that the picture shows the readings and not only
    // the rows.
    QTest::qWait(800);
    QVERIFY(window->grab().save(target));
}

// Creates the application object, runs the slots and supplies main(). The moc include below is
// needed because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstImgAnalysisTavelo)
#include "tst_imganalysistavelo.moc"
