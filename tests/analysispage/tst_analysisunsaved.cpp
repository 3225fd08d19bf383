// No edit of a family window is dropped without a question: for a camera
// file of each registered family, opened on page 2 of the real main
// window, every edit a save writes (a tool drawn on the view, a difference
// pair, the palette, the scale mode, the scale limits dragged on the colour
// bar, the emissivity, the image mode, a mark, a turn, the fusion value,
// the fusion alignment, the fusion distance, the notes, the QR text,
// a new voice note) makes removing the object, loading the file again over
// it and closing the program ask to save, discard or cancel. Cancel keeps the window with its edit, Discard leaves the file
// byte for byte as it was, Save writes the edit (the file opened again
// shows it). A window without an edit goes without a question.

#include "analysispagedriver.h"
#include "analysiswindowfamilies.h"
#include "familytestfacts.h"
#include "modelphoto.h"
#include "testshard.h"
#include "trywait.h"

#include <analysispicturearea.h>
#include <analysiswindowregistry.h>
#include <cu.h>
#include <drawwidget.h>
#include <funscale.h>
#include <graphicsview.h>
#include <imageinforecord.h>
#include <kivcatalogue.h>
#include <menumarkbase.h>
#include <menuselectionbase.h>
#include <menutoolbase.h>
#include <movebtn.h>
#include <plaintextedit.h>
#include <tmixadjustwidget.h>
#include <toolpanelcontroller.h>
#include <transparencyslider.h>
#include <voicenote.h>
#include <voicerecorderwidget.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

enum class Edit {
    None,
    Tool,
    Pair,
    Palette,
    Scale,
    ScaleLimits,
    Emissivity,
    ImageMode,
    Mark,
    Turn,
    Fusion,
    Alignment,
    Distance,
    Notes,
    QrText,
    Voice
};
enum class Action { Remove, LoadAgain, CloseProgram };
enum class Answer { Discard, Save, Cancel };

const char *editName(Edit edit)
{
    switch (edit) {
    case Edit::None: return "no edit";
    case Edit::Tool: return "tool";
    case Edit::Pair: return "difference pair";
    case Edit::Palette: return "palette";
    case Edit::Scale: return "scale mode";
    case Edit::ScaleLimits: return "scale limits";
    case Edit::Emissivity: return "emissivity";
    case Edit::ImageMode: return "image mode";
    case Edit::Mark: return "mark";
    case Edit::Turn: return "turn";
    case Edit::Fusion: return "fusion value";
    case Edit::Alignment: return "fusion alignment";
    case Edit::Distance: return "fusion distance";
    case Edit::Notes: return "notes";
    case Edit::QrText: return "QR text";
    case Edit::Voice: return "voice note";
    }
    return "";
}

const char *actionName(Action action)
{
    switch (action) {
    case Action::Remove: return "remove";
    case Action::LoadAgain: return "load again";
    case Action::CloseProgram: return "close program";
    }
    return "";
}

QMessageBox::StandardButton buttonOf(Answer answer)
{
    switch (answer) {
    case Answer::Discard: return QMessageBox::Discard;
    case Answer::Save: return QMessageBox::Save;
    case Answer::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Cancel;
}

struct Family
{
    QByteArray name;
    QString fileName;
    std::function<QByteArray()> bytes;
    // A photo of the family's models may carry a voice note (catalogue).
    bool voiceNotes = false;
    WindowEdits edits;
};

// Every registered family, in the registry's order: the photo its facts
// give to edit where they give one, else a photo of its first model built
// for the reader the model's catalogue row names.
QVector<Family> registeredFamilies()
{
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    QVector<Family> families;
    for (const QString &name : analysisWindowFamilyNames()) {
        Family family;
        family.name = name.toLatin1();
        const QList<int> types = registry.devTypes(name);
        for (int type : types) {
            const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
            family.voiceNotes = family.voiceNotes || (info && info->recordings.voiceNotes);
        }
        if (const FamilyTestFacts *facts = familyTestFacts(name)) {
            const WindowPhoto own = facts->photoToEdit();
            if (!own.bytes.isEmpty()) {
                family.fileName = own.fileName;
                family.bytes = [own] { return own.bytes; };
            }
            family.edits = facts->windowEdits();
        }
        if (!family.bytes && !types.isEmpty()) {
            const ModelPhoto photo = modelPhoto(types.first());
            family.fileName = QStringLiteral("IMG_20240101_1010%1").arg(families.size(), 2, 10, QLatin1Char('0'))
                              + photo.suffix;
            family.bytes = [photo] { return photo.bytes; };
        }
        families.append(family);
    }
    return families;
}

const QVector<Family> &families()
{
    static const QVector<Family> all = registeredFamilies();
    return all;
}

// ---- The edits, made the way the user makes them, and what of each the
// window shows.

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

GraphicsView *viewOf(AnalysisWindowBase *window)
{
    return window->toolPanel()->parts().view;
}

QListWidget *listOf(AnalysisWindowBase *window, const char *name)
{
    return window->findChild<QListWidget *>(QLatin1String(name));
}

QAbstractButton *toolEntry(AnalysisWindowBase *window, const char *name)
{
    auto *menu = window->findChild<MenuToolBase *>();
    return menu ? menu->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
}

// The tool menu's rectangle, then a drag on the view between two points
// given from the scene's centre.
bool drawRectangle(AnalysisWindowBase *window, QPointF fromCentre, QPointF toCentre)
{
    QAbstractButton *rect = toolEntry(window, "rect");
    if (!rect)
        return false;
    rect->click();
    GraphicsView *view = viewOf(window);
    auto *overlay = view->findChild<DrawWidget *>();
    if (!overlay || !overlay->isVisible())
        return false;
    const QPointF centre = view->sceneRect().center();
    const QPoint from = view->mapFromScene(centre + fromCentre);
    const QPoint to = view->mapFromScene(centre + toCentre);
    sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return true;
}

void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The window's selection menu whose class name holds kind ("Palette",
// "Scale", "Image").
MenuSelectionBase *selectionMenu(AnalysisWindowBase *window, const char *kind)
{
    for (MenuSelectionBase *menu : window->findChildren<MenuSelectionBase *>()) {
        if (QByteArray(menu->metaObject()->className()).contains(kind))
            return menu;
    }
    return nullptr;
}

// Clicks the first enabled entry of the menu that is not the one the
// window shows; false when there is none.
bool chooseAnother(MenuSelectionBase *menu, int current)
{
    if (!menu)
        return false;
    for (QAbstractButton *button : menu->buttonGroup()->buttons()) {
        const int id = menu->buttonGroup()->id(button);
        if (id != current && id != menu->buttonGroup()->checkedId() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

// The entry of the window's image-mode menu with that object name.
bool chooseImageMode(AnalysisWindowBase *window, const char *entry)
{
    MenuSelectionBase *menu = selectionMenu(window, "Image");
    auto *button = menu ? menu->findChild<QAbstractButton *>(QLatin1String(entry)) : nullptr;
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// The scale menu's entry of the mode with both beacons on the colour bar.
bool chooseBothBeacons(AnalysisWindowBase *window)
{
    MenuSelectionBase *menu = selectionMenu(window, "Scale");
    QAbstractButton *button = menu ? menu->buttonGroup()->button(4) : nullptr;
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

FunScale *colourBarOf(AnalysisWindowBase *window)
{
    return window->findChild<FunScale *>(QStringLiteral("funscale"));
}

// The upper beacon of the colour bar grabbed and dragged down by dy pixels.
bool dragUpperBeacon(AnalysisWindowBase *window, int dy)
{
    FunScale *bar = colourBarOf(window);
    auto *beacon = bar ? bar->findChild<QWidget *>(QStringLiteral("scaleUp")) : nullptr;
    if (!beacon || beacon->isHidden())
        return false;
    const QPoint from = beacon->geometry().center();
    const QPoint to = from + QPoint(0, dy);
    sendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return true;
}

// The control the user sets the fusion value with: the side panel's box
// where the family has one, else the slider over the picture.
QWidget *fusionControl(AnalysisWindowBase *window)
{
    if (auto *box = window->findChild<QSpinBox *>(QStringLiteral("messFusionV")))
        return box;
    auto *slider = window->findChild<TransparencySlider *>();
    return slider ? slider->findChild<QSlider *>(QStringLiteral("horizontalSlider")) : nullptr;
}

int fusionShown(AnalysisWindowBase *window)
{
    QWidget *control = fusionControl(window);
    if (auto *box = qobject_cast<QSpinBox *>(control))
        return box->value();
    if (auto *slider = qobject_cast<QSlider *>(control))
        return slider->value();
    return -1;
}

QPushButton *alignmentButton(AnalysisWindowBase *window)
{
    auto *area = window->findChild<AnalysisPictureArea *>();
    return area ? area->fuseButton() : nullptr;
}

// The alignment button, one step right on the panel's direction pad, and
// the button again, which commits the alignment and closes the panel.
bool alignOneStepRight(AnalysisWindowBase *window)
{
    QPushButton *button = alignmentButton(window);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    auto *panel = window->findChild<TMixAdjustWidget *>();
    auto *pad = panel ? panel->findChild<MoveBtn *>() : nullptr;
    if (!pad)
        return false;
    QCoreApplication::processEvents();
    QPoint right(-1, -1);
    for (int x = pad->width() - 1; x > pad->width() / 2 && right.x() < 0; --x) {
        const QPoint at(x, pad->height() / 2);
        if (pad->buttonAt(at) == MoveBtn::Right && x < pad->width() - 15)
            right = at;
    }
    if (right.x() < 0)
        return false;
    QTest::mouseClick(pad, Qt::LeftButton, {}, right);
    button->click();
    return window->findChild<TMixAdjustWidget *>() == nullptr || !window->findChild<TMixAdjustWidget *>()->isVisible();
}

// The shown picture as a number (the fused picture follows the alignment).
QString pictureDigest(AnalysisWindowBase *window)
{
    const QImage image = viewOf(window)->getBgImg();
    if (image.isNull())
        return QString();
    return QString::number(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
}

// A finished recording of the page's voice recorder, as its recordFinish
// reports one: a short WAV file in folder.
bool recordVoiceNote(AnalysisWidget *page, const QString &folder)
{
    const QString recording = folder + QStringLiteral("/20240101120000.wav");
    QByteArray wav("RIFF");
    wav += QByteArray("\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x08\0\0\0", 40);
    wav += QByteArray("\1\2\3\4\5\6\7\x08", 8);
    QFile file(recording);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return false;
    file.close();
    auto *recorder = page->findChild<VoiceRecorderWidget *>(QStringLiteral("voiceRecordW"));
    if (!recorder || !recorder->isEnabled())
        return false;
    emit recorder->recordFinish(recording);
    return true;
}

bool makeEdit(Edit edit, AnalysisWindowBase *window, AnalysisWidget *page, ScriptedDialogProvider *dialogs,
              const QString &folder)
{
    ImageInfoRecord *record = window->toolPanel()->record();
    switch (edit) {
    case Edit::None:
        return true;
    case Edit::Tool:
        return drawRectangle(window, QPointF(-40, -40), QPointF(40, 40));
    case Edit::Pair: {
        // the first rectangle chosen in the list, the menu's difference
        // entry, then the second rectangle
        QListWidget *tools = listOf(window, "tempToolListWidget");
        QAbstractButton *diff = toolEntry(window, "diff");
        if (tools->count() < 2 || !diff)
            return false;
        clickRow(tools, 0);
        diff->click();
        clickRow(tools, 1);
        return true;
    }
    case Edit::Palette:
        return chooseAnother(selectionMenu(window, "Palette"), record->getColorIndex());
    case Edit::Scale:
        return chooseAnother(selectionMenu(window, "Scale"), record->getScaleMode());
    case Edit::ScaleLimits:
        return dragUpperBeacon(window, 30);
    case Edit::Fusion: {
        QWidget *control = fusionControl(window);
        if (!control || !control->isEnabled())
            return false;
        const int now = fusionShown(window);
        const int next = now > 50 ? now - 20 : now + 20;
        if (auto *box = qobject_cast<QSpinBox *>(control))
            box->setValue(next);
        else
            static_cast<QSlider *>(control)->setValue(next);
        return true;
    }
    case Edit::Alignment:
        return alignOneStepRight(window);
    case Edit::Distance: {
        auto *box = window->findChild<QDoubleSpinBox *>(QStringLiteral("messDistanceV"));
        if (!box || !box->isEnabled())
            return false;
        box->setValue(box->value() + 10 * box->singleStep() <= box->maximum() ? box->value() + 10 * box->singleStep()
                                                                                : box->minimum());
        return true;
    }
    case Edit::Voice:
        return recordVoiceNote(page, folder);
    case Edit::ImageMode:
        return chooseAnother(selectionMenu(window, "Image"), record->getImageMode());
    case Edit::Emissivity: {
        auto *box = window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
        if (!box || !box->isEnabled())
            return false;
        box->setValue(qAbs(box->value() - 0.5) < 0.01 ? 0.6 : 0.5);
        return true;
    }
    case Edit::Mark: {
        auto *menu = window->findChild<MenuMarkBase *>();
        auto *maxMark = menu ? menu->findChild<QAbstractButton *>(QStringLiteral("maxTem")) : nullptr;
        if (!maxMark)
            return false;
        maxMark->click();
        return true;
    }
    case Edit::Turn: {
        auto *turn = window->findChild<QAbstractButton *>(QStringLiteral("turnM"));
        if (!turn || !turn->isEnabled())
            return false;
        turn->click();
        return true;
    }
    case Edit::Notes: {
        // typed into the page's notes editor, which keeps the focus
        auto *notes = page->findChild<PlainTextEdit *>(QStringLiteral("messMedackV"));
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral(", left door"));
        return true;
    }
    case Edit::QrText:
        // the QR panel's edit button and its input dialog
        dialogs->answerText(QStringLiteral("QR-7731"));
        page->findChild<QAbstractButton *>(QStringLiteral("editQrBtn"))->click();
        return true;
    }
    return false;
}

// What the page shows of the edit's kind for the window, as text.
QString shownState(Edit edit, AnalysisWindowBase *window, AnalysisWidget *page)
{
    const ImageInfoRecord *record = window->toolPanel()->record();
    switch (edit) {
    case Edit::None:
        return QString();
    case Edit::Tool:
        return QString::number(listOf(window, "tempToolListWidget")->count());
    case Edit::Pair:
        return QString::number(listOf(window, "diffToolListWidget")->count());
    case Edit::Palette:
        return QString::number(record->getColorIndex());
    case Edit::Scale:
        return QString::number(record->getScaleMode());
    case Edit::ScaleLimits: {
        const FunScaleState *state = colourBarOf(window)->getmFunScaleState();
        return QStringLiteral("%1 %2").arg(state->seekMax, 0, 'f', 1).arg(state->seekMin, 0, 'f', 1);
    }
    case Edit::Fusion:
        return QString::number(fusionShown(window));
    case Edit::Alignment:
        return pictureDigest(window);
    case Edit::Distance:
        return window->findChild<QDoubleSpinBox *>(QStringLiteral("messDistanceV"))->text();
    case Edit::Voice: {
        // what the page's player offers for the window: the recording, and
        // after a save the note beside the picture with the same sound
        QFile note(window->getAnalysisFileInfo()->voicePath);
        return note.open(QIODevice::ReadOnly) ? QString::fromLatin1(note.readAll().toHex()) : QString();
    }
    case Edit::ImageMode:
        return QString::number(record->getImageMode());
    case Edit::Emissivity:
        return QString::number(window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->value(), 'f', 2);
    case Edit::Mark:
        return QString::number(int(record->isShowMax()));
    case Edit::Turn: {
        const QTransform t = viewOf(window)->getTransform();
        return QStringLiteral("%1 %2 %3 %4").arg(t.m11()).arg(t.m12()).arg(t.m21()).arg(t.m22());
    }
    case Edit::Notes:
        // the editor beside the window's picture; the window takes its text
        // when the editor hands it over
        return page->findChild<PlainTextEdit *>(QStringLiteral("messMedackV"))->toPlainText();
    case Edit::QrText:
        return window->getAnalysisFileInfo()->qrCode;
    }
    return QString();
}

// Whether the family's window offers the edit: those some windows lack as
// the family's facts say; only families whose models' photos carry voice
// notes keep them (the page's recorder is off for the others, whose saves
// keep no new note).
bool offers(const Family &family, Edit edit)
{
    switch (edit) {
    case Edit::Pair:
        return family.edits.differencePairs;
    case Edit::Scale:
    case Edit::ScaleLimits:
        return family.edits.scaleModes;
    case Edit::Alignment:
        return family.edits.fusionAlignment;
    case Edit::Distance:
        return family.edits.fusionDistance;
    case Edit::Voice:
        return family.voiceNotes;
    default:
        return true;
    }
}

// What an edit needs before it can be made, set up and saved with the
// window's save button, so that the edit is the only one: a second tool
// for a pair, the scale mode with beacons for their limits, the
// picture-in-picture mode for the fusion value and the fusion mode for
// the alignment.
bool prepare(Edit edit, AnalysisWindowBase *window)
{
    switch (edit) {
    case Edit::Pair: {
        // two rectangles, measured
        if (!drawRectangle(window, QPointF(-70, -70), QPointF(-20, -20))
            || !drawRectangle(window, QPointF(20, 20), QPointF(70, 70)))
            return false;
        QListWidget *tools = listOf(window, "tempToolListWidget");
        return QTest::qWaitFor([tools] {
            return tools->count() == 2 && !tools->item(1)->data(Qt::UserRole + 2).toString().isEmpty();
        }, TestLimit::ms());
    }
    case Edit::ScaleLimits:
        return chooseBothBeacons(window);
    case Edit::Fusion:
        return chooseImageMode(window, "imagePip");
    case Edit::Alignment: {
        // the fusion mode, and the view's picture once the window has
        // composed one in it (sendDisplayImg): the alignment that follows
        // changes that picture
        QSignalSpy shown(window, &AnalysisWindowBase::sendDisplayImg);
        return chooseImageMode(window, "imageFuse") && QTest::qWaitFor([&shown] { return shown.count() > 0; }, TestLimit::ms());
    }
    default:
        return true;
    }
}

const QString SaveQuestionSuffix = QStringLiteral(" 有未保存的修改，是否保存?");

int saveQuestions(const ScriptedDialogProvider &dialogs, int from)
{
    int n = 0;
    for (int i = from; i < dialogs.questions().size(); ++i)
        n += dialogs.questions().at(i).text.endsWith(SaveQuestionSuffix) ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Answer)

class TestAnalysisUnsaved : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // Rows of every registered family, each named after its family first:
    // every edit kind x every action x (cancel, then discard or save);
    // without an edit, one row per action.
    void editAsksBeforeItIsDropped_data();
    void editAsksBeforeItIsDropped();
    // A voice note can be recorded only for a window whose save keeps it.
    void voiceNoteOnlyWhereASaveKeepsIt_data();
    void voiceNoteOnlyWhereASaveKeepsIt();
    void saveQuestionSpeaksTheUsersLanguage_data();
    void saveQuestionSpeaksTheUsersLanguage();

private:
    // Runs the action with answer queued for the save question; the number
    // of questions asked before it.
    int act(Action action, Answer answer, const QString &path);

    QTemporaryDir m_home;
    // One program for every row, as a user keeps it open: each row leaves
    // the page empty (cleanup) and shows the main window again (init).
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<KivDudavez> m_main;
    std::unique_ptr<AnalysisPageDriver> m_driver;
};

void TestAnalysisUnsaved::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("album"))));
    // closing the main window is one of the actions; the test goes on
    QApplication::setQuitOnLastWindowClosed(false);
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_main = std::make_unique<KivDudavez>();
    m_driver = std::make_unique<AnalysisPageDriver>(m_main.get(), m_dialogs.get());
    QVERIFY(m_driver->page());
}

void TestAnalysisUnsaved::init()
{
    m_dialogs->clear();
    m_driver->showPage();
    QCOMPARE(m_driver->page()->objectCount(), 0);
}

void TestAnalysisUnsaved::cleanup()
{
    // whatever a row left on the page goes, its edits dropped
    AnalysisWidget *page = m_driver->page();
    for (int n = page->objectCount(); n > 0; --n) {
        m_dialogs->clear();
        m_dialogs->answerButton(QMessageBox::Discard);
        m_driver->clickRemove();
    }
    m_dialogs->clear();
    QCoreApplication::processEvents();
}

void TestAnalysisUnsaved::cleanupTestCase()
{
    m_driver.reset();
    m_main.reset();
    m_dialogs.reset();
}

void TestAnalysisUnsaved::editAsksBeforeItIsDropped_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Answer>("answer");
    const Edit edits[] = {Edit::None,     Edit::Tool,        Edit::Pair,       Edit::Palette,   Edit::Scale,
                          Edit::ScaleLimits, Edit::Emissivity, Edit::ImageMode, Edit::Mark,   Edit::Turn,
                          Edit::Fusion,   Edit::Alignment,   Edit::Distance,   Edit::Notes,     Edit::QrText,
                          Edit::Voice};
    const Action actions[] = {Action::Remove, Action::LoadAgain, Action::CloseProgram};
    TestShard rows;
    for (int f = 0; f < families().size(); ++f) {
        for (Edit edit : edits) {
            if (!offers(families().at(f), edit))
                continue;
            for (Action action : actions) {
                const QByteArray row =
                    families().at(f).name + ": " + editName(edit) + ", " + actionName(action);
                // without an edit nothing is asked: one row per action
                if (edit == Edit::None) {
                    if (rows.takesNext())
                        QTest::newRow(row.constData()) << f << edit << action << Answer::Discard;
                    continue;
                }
                // every row cancels first; then the answer that lets the window go
                if (rows.takesNext())
                    QTest::newRow((row + ", cancel, discard").constData()) << f << edit << action << Answer::Discard;
                if (rows.takesNext())
                    QTest::newRow((row + ", cancel, save").constData()) << f << edit << action << Answer::Save;
            }
        }
    }
    TESTSHARD_SKIP_IF_EMPTY(rows);
}

void TestAnalysisUnsaved::voiceNoteOnlyWhereASaveKeepsIt_data()
{
    QTest::addColumn<int>("family");
    TestShard rows;
    for (int f = 0; f < families().size(); ++f) {
        if (rows.takesNext())
            QTest::newRow(families().at(f).name.constData()) << f;
    }
    TESTSHARD_SKIP_IF_EMPTY(rows);
}

void TestAnalysisUnsaved::voiceNoteOnlyWhereASaveKeepsIt()
{
    QFETCH(int, family);
    const Family &f = families().at(family);
    QTemporaryDir folder(m_home.filePath(QStringLiteral("album/XXXXXX")));
    QVERIFY(folder.isValid());
    const QString path = AnalysisPageDriver::writeFile(folder.path(), f.fileName, f.bytes());
    QVERIFY(!path.isEmpty());
    AnalysisWindowAdapter *adapter = m_driver->addFile(path);
    QVERIFY(adapter);
    const bool keeps = offers(f, Edit::Voice);
    QCOMPARE(adapter->hasVoiceNotes(), keeps);
    // the recorder is off for a window that would drop the note, so no
    // recording can be lost with it
    QCOMPARE(m_driver->page()->findChild<QWidget *>(QStringLiteral("voiceRecordW"))->isEnabled(), keeps);
    QCOMPARE(adapter->window()->hasUnsavedChanges(), false);
}

int TestAnalysisUnsaved::act(Action action, Answer answer, const QString &path)
{
    const int asked = m_dialogs->questions().size();
    switch (action) {
    case Action::Remove:
        m_dialogs->answerButton(buttonOf(answer));
        m_driver->clickRemove();
        break;
    case Action::LoadAgain:
        m_dialogs->answerText(path);
        m_dialogs->answerButton(QMessageBox::Yes);   // "already there, load again?"
        m_dialogs->answerButton(buttonOf(answer));
        m_driver->clickAddTile();
        break;
    case Action::CloseProgram:
        m_dialogs->answerButton(buttonOf(answer));
        m_main->close();
        break;
    }
    QCoreApplication::processEvents();
    return asked;
}

void TestAnalysisUnsaved::saveQuestionSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    TestShard rows;
    // Swedish: a language Qt's own catalogue is not installed for
    if (rows.takesNext())
        QTest::newRow("sv") << QStringLiteral("sv") << QStringList{"Avbryt", "Spara", "Spara inte"};
    if (rows.takesNext())
        QTest::newRow("de") << QStringLiteral("de") << QStringList{"Abbrechen", "Speichern", "Verwerfen"};
    TESTSHARD_SKIP_IF_EMPTY(rows);
}

// The program's question before an edit is dropped names its buttons in the
// user's language from the program's own texts, whether or not Qt's
// catalogue exists for it.
void TestAnalysisUnsaved::saveQuestionSpeaksTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    const Family &f = families().first();
    QTemporaryDir folder(m_home.filePath(QStringLiteral("album/XXXXXX")));
    QVERIFY(folder.isValid());
    const QString path = AnalysisPageDriver::writeFile(folder.path(), f.fileName, f.bytes());
    QVERIFY(!path.isEmpty());
    AnalysisWindowAdapter *adapter = m_driver->addFile(path);
    QVERIFY(adapter);
    QPointer<AnalysisWindowBase> window = adapter->window();
    TV_TRY_VERIFY(!viewOf(window)->getBgImg().isNull());
    QVERIFY(makeEdit(Edit::Palette, window, m_driver->page(), m_dialogs.get(), folder.path()));
    TV_TRY_VERIFY(window->hasUnsavedChanges());

    // the question's text is translated too: it is the one question asked
    const int asked = act(Action::Remove, Answer::Cancel, path);
    QCOMPARE(m_dialogs->questions().size(), asked + 1);
    QStringList shown = m_dialogs->questions().last().buttons;   // in the platform's order
    shown.sort();
    QCOMPARE(shown, buttons);
}

void TestAnalysisUnsaved::editAsksBeforeItIsDropped()
{
    QFETCH(int, family);
    QFETCH(Edit, edit);
    QFETCH(Action, action);
    QFETCH(Answer, answer);
    const Family &f = families().at(family);
    ScriptedDialogProvider &dialogs = *m_dialogs;
    AnalysisWidget *page = m_driver->page();

    QTemporaryDir folder(m_home.filePath(QStringLiteral("album/XXXXXX")));
    QVERIFY(folder.isValid());
    QByteArray original = f.bytes();
    const QString path = AnalysisPageDriver::writeFile(folder.path(), f.fileName, original);
    QVERIFY(!path.isEmpty());

    AnalysisWindowAdapter *adapter = m_driver->addFile(path);
    QVERIFY(adapter);
    QPointer<AnalysisWindowBase> window = adapter->window();
    QCOMPARE(dialogs.questions().size(), 1);
    // the picture is on the view (a save writes it into the file)
    TV_TRY_VERIFY(!viewOf(window)->getBgImg().isNull());
    QCOMPARE(window->hasUnsavedChanges(), false);

    if (edit == Edit::Pair || edit == Edit::ScaleLimits || edit == Edit::Fusion || edit == Edit::Alignment) {
        // what the edit needs, saved with the window's save button: the
        // file holds it and the edit that follows is the only one
        QVERIFY(prepare(edit, window));
        if (edit == Edit::Alignment)
            TV_TRY_VERIFY(!pictureDigest(window).isEmpty());
        window->findChild<QAbstractButton *>(QStringLiteral("saveM"))->click();
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(window->hasUnsavedChanges(), false);
        original = AnalysisPageDriver::bytesOf(path);
    }

    const QString before = shownState(edit, window, page);
    QVERIFY(makeEdit(edit, window, page, &dialogs, folder.path()));
    // a drawn tool reaches the list once the worker has measured it
    if (edit != Edit::None)
        TV_TRY_VERIFY2(shownState(edit, window, page) != before, qPrintable(before));
    // the window shows a committed alignment at once, and nothing else
    // changes its picture: it is read as soon as it changed
    const QString edited = shownState(edit, window, page);
    const bool asks = edit != Edit::None;

    if (edit == Edit::QrText)
        QCOMPARE(dialogs.questions().size(), 2);

    if (asks) {
        // Cancel: the window stays on the page, shown, with its edit
        const int asked = act(action, Answer::Cancel, path);
        QCOMPARE(saveQuestions(dialogs, asked), 1);
        QCOMPARE(dialogs.questions().last().title, QStringLiteral("分析"));
        QCOMPARE(dialogs.questions().last().text, f.fileName + SaveQuestionSuffix);
        QVERIFY(window);
        QCOMPARE(page->objectCount(), 1);
        QCOMPARE(m_driver->currentWindow(), window.data());
        QCOMPARE(m_driver->shownWidget(), static_cast<QWidget *>(window.data()));
        QCOMPARE(shownState(edit, window, page), edited);
        if (edit == Edit::Notes)
            QCOMPARE(window->getAnalysisFileInfo()->notes, edited);
        QVERIFY(window->hasUnsavedChanges());
        QVERIFY(m_main->isVisible());
        QVERIFY(AnalysisPageDriver::bytesOf(path) == original);
    }

    const int asked = act(action, answer, path);
    QCOMPARE(saveQuestions(dialogs, asked), asks ? 1 : 0);
    for (int i = asked; i < dialogs.questions().size(); ++i)
        QVERIFY2(dialogs.questions().at(i).answered, qPrintable(dialogs.questions().at(i).text));

    // the object went the way the action takes it
    switch (action) {
    case Action::Remove:
        QCOMPARE(page->objectCount(), 0);
        TV_TRY_VERIFY(window.isNull());
        break;
    case Action::LoadAgain:
        QCOMPARE(page->objectCount(), 1);
        QVERIFY(m_driver->currentWindow());
        QVERIFY(m_driver->currentWindow() != window.data());
        break;
    case Action::CloseProgram:
        QVERIFY(!m_main->isVisible());
        break;
    }

    if (!asks || answer == Answer::Discard) {
        // the file byte for byte as it was, and no voice note beside it
        QVERIFY(AnalysisPageDriver::bytesOf(path) == original);
        QVERIFY(!QFileInfo::exists(VoiceNote::pathFor(path)));
        return;
    }

    // saved: the file opened anew by the program shows the edit
    QVERIFY(AnalysisPageDriver::bytesOf(path) != original);
    if (edit == Edit::Voice) {
        // the recording beside the picture as its voice note
        QFile note(VoiceNote::pathFor(path));
        QVERIFY(note.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(note.readAll().toHex()), edited);
    }
    if (action != Action::LoadAgain) {
        cleanup();
        dialogs.clear();
        m_driver->showPage();
        QVERIFY(m_driver->addFile(path));
        QCOMPARE(dialogs.questions().size(), 1);
    }
    AnalysisWindowBase *reopened = m_driver->currentWindow();
    QVERIFY(reopened);
    QVERIFY(reopened != window.data());
    TV_TRY_VERIFY(!viewOf(reopened)->getBgImg().isNull());
    TV_TRY_COMPARE(shownState(edit, reopened, page), edited);
    QCOMPARE(reopened->hasUnsavedChanges(), false);
}

// The rows are many: CTest runs them as shards (-shard K/N, see testshard.h).
int main(int argc, char *argv[])
{
    TestShard::takeArgument(argc, argv);
    QTEST_MAIN_IMPL(TestAnalysisUnsaved)
}
#include "tst_analysisunsaved.moc"
