#pragma once

#include "alignsettingfile.h"
#include "analysisfileinfo.h"
#include "analysisdisplaystate.h"
#include "analysissaveflow.h"
#include "analysiswindowpolicy.h"
#include "analysistoolwiring.h"
#include "analysiswindowframe.h"
#include "fileidentity.h"
#include "imagealgohandle.h"
#include "newestmailbox.h"
#include "plugincommon_global.h"
#include "renderpacer.h"
#include "sidepanelfit.h"
#include "temptoolrecords.h"
#include "toolpanelcontroller.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QThread>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class AnalysisPictureArea;
class AnalysisWorkerBase;
class ClickLabel;
struct FamilyDescription;
class FunScale;
class GraphicsView;
class ImageModeSwitch;
class MenuMarkBase;
class QAbstractButton;
class QDoubleSpinBox;
class QLabel;
class QScrollArea;
struct ScaleStateRecord;
class QTimer;
struct ReportData;
struct ReportFamily;
class ToolPanelController;
class UndoStack;
class WaitingBox;

// What every analysis window of the five plug-ins shares: the part of the
// image-analysis page's contract that is the same for all (the file texts,
// the resize nudge, the notes and QR slots keyed by object name, the
// signals to the page), the worker thread and the render timer that only
// the window on show runs, the language-change hook and the steps of
// taking a window down.
//
// The page names each window (e.g. "Tavelo1712345678901") and from then on
// addresses it by that name: a slot given another window's name does
// nothing, and the broadcast updateToThreadSleepTime arms the render timer
// of the window it names and disarms every other one.
//
// An armed window's timer runs only while there may be something to render:
// it is started by the worker's renderWanted (a frame or a setting changed),
// by the user's input anywhere in the program (a change on the window's side
// of the composition follows input), by a resize or show of the window and
// by kickRender; after RenderPacer::IdleTicksBeforeStop ticks with none of
// these it stops until the next one. An untouched program so does not wake
// up for it.
//
// Worker: the family's worker object is handed over with adoptWorker at
// construction; the window owns it until startWorker moves it to
// workerThread, whose finished signal then deletes it. A worker that never
// started (a video, a failed load) is deleted by stopWorker.
//
// Teardown: a family's destructor calls stopWorker first thing, which
// silences the view (so no late tool request reaches the worker), stops the
// timer before quitting the thread and waits for the thread without a time
// limit; then it releases its own resources (image-algorithm handle,
// alignment file, form). Everything here runs on the GUI thread.
//
// The window is the one face the page, the menus and the family see; the
// work is done by the parts it holds, each owning one concern: the frame
// and its forms (AnalysisWindowFrame), the side panel's width
// (SidePanelFit), the render timer (RenderPacer), the tool panel's making
// and wiring (AnalysisToolWiring), the display state a file brings
// (AnalysisSaveFlow). The members below pass on to them. Each part is
// handed what it works on when it is made: the save flow runs the window's
// steps through AnalysisSaveSteps, which the window implements (a family
// overrides its own); the display state and the tool wiring take the panel
// and the form's widgets.
class PLUGINCOMMON_EXPORT AnalysisWindowBase : public QWidget, protected AnalysisSaveSteps
{
    Q_OBJECT

public:
    // The window's render and resize rules (see AnalysisWindowPolicy).
    using Policy = AnalysisWindowPolicy;

    // The frame's menus and parts: see AnalysisWindowFrame.
    using FrameMenus = AnalysisWindowFrame::FrameMenus;
    using FrameOwn = AnalysisWindowFrame::FrameOwn;
    using Picture = AnalysisWindowFrame::Picture;

    // A family's window: every setting its parts take comes from family
    // (see FamilyDescription), which the window keeps.
    explicit AnalysisWindowBase(const FamilyDescription &family, QWidget *parent = nullptr);
    ~AnalysisWindowBase() override;

    // Opens the file: the one way every family loads one (the page calls it
    // through the adapter). devType is the type the page found the file to
    // be (-1: not known); a family whose file names its own model may
    // ignore it. The
    // family's loadFile step reads the file once, through its worker, and
    // shows it. A file it cannot show gets one critical message box over
    // waitingCover(), titled "分析", naming the file and the reason: the
    // shared end-of-file verdict's (TrailerProbe) when that finds the file
    // empty, damaged or of no known model, else the step's, or "分析失败"
    // when it gives none; a name the family does not take
    // (NameRefused) gets none. False in both cases: the page then deletes
    // the window, whose file is left as it was.
    bool loadImageAnalysis(const QString &path, int devType = -1);

    // The steps of the plug-in contract the image-analysis page calls on
    // every window; a family overrides those it has.
    // The alignment file this window wrote (alignFile), which the page
    // deletes when it is destroyed; empty while there is none.
    QString getAlginSettingPath() const { return alignFile.path(); }
    // Whether the window shows a video's first frame for this file name,
    // which the page then hands over.
    virtual bool wantsVideoPreview(const QString &fileName) const
    {
        Q_UNUSED(fileName);
        return false;
    }
    virtual void setVideoPreview(const QImage &image) { Q_UNUSED(image); }
    // Whether the family keeps voice notes (the page's recorder and player;
    // its save writes the note beside the picture).
    virtual bool hasVoiceNotes() const { return false; }
    // The page's voice note for the window it names (a new recording, or
    // empty after the player deleted it). A family with voice notes takes
    // it into fileInfo as an edit its next save writes; one without takes
    // nothing, since its save would not keep it.
    void voicePathChanged(const QString &objName, const QString &voicePath);

    // The thermal picture's view (the picture area's; null before it).
    GraphicsView *thermalView() const { return view; }

    // The window's own record of the loaded file's texts; valid while the
    // window lives, never freed by the caller.
    AnalysisFileInfo *getAnalysisFileInfo() { return &fileInfo; }
    // The file the window opened; empty while none is.
    QString openedFile() const override { return filePath; }
    // That file as the window read it, or as it last wrote it under its own
    // name: a save asks before writing over a file changed since.
    const FileIdentity &openedIdentity() const { return m_openedIdentity; }
    // Takes the opened file's identity as it is now, once the window has
    // written its state into it.
    void rememberOpenedFile() { m_openedIdentity = FileIdentity::of(filePath); }
    // Every window of the program that lives now, oldest first: no window's
    // save-as replaces a file another has open. GUI thread.
    static QList<AnalysisWindowBase *> livingWindows();

    // After the policy's delay, resizes the window one pixel smaller in
    // each direction and back, so that its layout is computed again once it
    // is visible in the page's stack.
    void updateResize();

    // Whether this window renders on its timer (it is the one on show and
    // its worker runs); the timer itself runs only while work may be
    // pending, see the class comment.
    bool isRenderTimerActive() const { return m_pacer->isArmed(); }
    bool isWorkerStarted() const { return m_workerStarted; }
    bool isWorkerRunning() const { return workerThread.isRunning(); }
    // The worker object, for diagnostics (null once it is released); it may
    // live in workerThread, so only its identity may be used from here.
    QObject *workerObject() const { return m_worker; }
    // The worker's picture (its updateIrImage), from any thread. From
    // another thread it reaches setImageDisplay through the event loop,
    // newest first: a picture that arrives while an earlier one still waits
    // replaces it, so a window that falls behind composes the newest picture
    // once and drops the others. On the window's own thread (a worker not
    // yet started) it is shown at once.
    void takeWorkerPicture(const QImage &picture);

    // Whether the window shows edits (tools, palette, scale, notes, QR text,
    // voice note, ...) that its file does not hold yet.
    bool hasUnsavedChanges() const override { return m_unsaved; }
    // The user changed something a save writes into the file. Every entry
    // the undo stack records or undoes, a difference pair, the emissivity
    // box, a fusion value and the notes and QR slots count on their own; a
    // family calls it for the values only it keeps (fusion alignment,
    // distance, ...). Nothing while a file is loaded or its state restored
    // (loading).
    void markEdited();
    // Before the window closes: with unsaved changes, asks (parent over the
    // question) whether to save them into the file, discard them or cancel;
    // fileName names the file in the question. True when the window may
    // close: no unsaved changes, "discard", or "save" and the save
    // succeeded. False for "cancel" and for a failed save (the save has
    // shown why).
    bool confirmClose(QWidget *parent, const QString &fileName) { return m_saveFlow->confirmClose(parent, fileName); }

    // The tool lists' controller and the undo stack (children of the
    // window, made by the family's constructor).
    ToolPanelController *toolPanel() const { return panel; }
    UndoStack *undoHistory() const { return undo; }
    int undoCount() const { return undo->size(); }

    // Runs job with box on the GUI thread and closes the box; a null box
    // runs nothing (the restore and the GUI-thread saves run this way).
    static void waitingBoxLet(WaitingBox *box, const std::function<void(WaitingBox *)> &job);

public slots:
    // The temperature unit changed in the settings: the family shows its
    // readouts in the new one.
    virtual void updateSettingToAanalysis() {}
    // The worker's rendered picture (its updateIrImage), for the family to
    // compose and show.
    virtual void setImageDisplay(QImage irImg) { Q_UNUSED(irImg); }
    // Opens (true) or closes the fusion alignment over the picture; a family
    // without one has nothing to do.
    virtual void fuseAdjustClicked(bool on) { Q_UNUSED(on); }
    // Something may need rendering: runs the timer of an armed window.
    void kickRender() { m_pacer->kick(); }
    // The save button: saveChanges().
    void saveMClicked() { saveChanges(); }
    // Save as: after the editing steps end (leaveEditing), asks through the
    // dialog seam for a new file of the kind shown (title "保存文件", or
    // "另存为" for a video, whose opened file must still exist), with the
    // family's model name as the filter; a suffix added to the typed name
    // needs the replace confirmation. After writeFile succeeds it emits
    // updateToSaveFileDir with the new file's folder; the window stays on
    // the file it opened. Saved as the file it opened (by any name), it then
    // has no unsaved changes and emits updateFileImg, as a save does. A file
    // another window has open is not replaced: a warning names that window's
    // file. Nothing while no file is open or the model has no name.
    void toSaveMClicked() { m_saveFlow->saveAs(); }
    // The PDF/Word report and the CSV file of the frame as shown
    // (ReportExporter), once the editing steps end (leaveEditing); nothing
    // while no file is open or the family has no report table. The report
    // holds the file's name and texts, the readouts, the emissivity and
    // both lists as the tool panel shows them, and what fillReport adds.
    void exportMClicked() { m_saveFlow->exportReport(); }
    void excelMClicked() { m_saveFlow->exportCsv(); }
    // The settings' export folder changed: both report dialogs start there.
    void toPdfDirChanged() { m_saveFlow->exportDirChanged(); }

    // The tool panel's slots under the names the page and the menus use;
    // each passes straight on to the window's ToolPanelController (or
    // records into its UndoStack).
    void toolMenuClicked(int type) { panel->toolMenuClicked(type); }
    void markMenuClicked(int markType, bool isShow) { panel->markMenuClicked(markType, isShow); }
    void markMenuSetFocus(int markType, bool isShow) { panel->markMenuSetFocus(markType, isShow); }
    void colorMenuSetFocous(int colorIndex) { panel->colorMenuSetFocous(colorIndex); }
    void scaleMenuClicked(int scaleIndex) { panel->scaleMenuClicked(scaleIndex); }
    void scaleMenuSetFocous(int scaleIndex) { panel->scaleMenuSetFocous(scaleIndex); }
    // The scale bar's limits moved (the worker takes the values itself).
    void changeSeekMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown);
    void updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                              QVector<STempDataStruct> tempDatas);
    void delCurrentSelectTempTool(QString toolName) { panel->delCurrentSelectTempTool(toolName); }
    void delClearToolSignal() { panel->delClearToolSignal(); }
    void delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp);
    void setToolItemText(QString name, float maxt, float mint, float avgt);
    void setDiffItemText(QString toolName) { panel->setDiffItemText(toolName); }
    void diffToolInitAppend(QString diffName1, QString diffName2);
    void diffToolAppend(QString diffName1, QString diffName2);
    void diffToolClose(QString toolName) { panel->diffToolClose(toolName); }
    void diffToolClose(QString diffName1, QString diffName2);
    void diffNumErrTip() { panel->diffNumErrTip(); }
    void tempToolAppend(QString name) { panel->tempToolAppend(name); }
    void tempToolClose(QString name) { panel->tempToolClose(name); }
    void tempToolShow(QString name) { panel->tempToolShow(name); }
    void mainDelToSaveTempToolOpt(QString toolName, QPolygonF rect);
    void mainDelToSaveScaleOpt(qint8 flag, float upValue, float downValue, float max, float min);
    void mainDelToSavePipOpt(QRectF rect) { undo->recordPip(rect); }
    // Turn by 90 degrees, mirror, and undo the last edit; each leaves a
    // drawing tool and the fusion alignment first.
    void turnMClicked() { panel->turnClicked(); }
    void levelMClicked() { panel->levelClicked(); }
    virtual void returnMClicked();
    // Back to the file as it was loaded: once the editing steps end
    // (leaveEditing) and with a file open, a waiting box over the window
    // (waitingCover) is shown and the family's restoreSteps run with it,
    // paced by the undo stack's restore pauses, while loading is set; then
    // the box closes, loading is cleared and restoreFinished runs.
    virtual void recoverMClicked();
    // The 3-D view of the frame (sendShow3DImg); the family's.
    virtual void img3dClicked() {}
    // The emissivity box's value: drawing ended, the worker and the record
    // take it.
    virtual void messEmissivityValueUpdate(double value);
    // The palette menu's choice (the tool panel's handler).
    virtual void colorMenuClicked(int colorIndex) { panel->colorMenuClicked(colorIndex); }
    // Image modes, picture-in-picture and fusion: passed on to the window's
    // ImageModeSwitch (made by the family's constructor).
    void imgMenuClicked(int mode);
    void imageMenuSetFocous(int mode);
    void changePipState(int mode);
    void initPipState(int mode, const QRectF &frame);
    void pipGeoUpdate(QRectF frame);
    void messFusionValueUpdate(double value);
    void updateNotes(const QString &objName, const QString &noteString);
    void updateQrCode(const QString &objName, const QString &qrCodeValue);

signals:
    // After a save into the file.
    void updateFileImg(const QString &objName, const QString &filePath);
    // The user asked for the visible-light picture.
    void showVimg(QImage img);
    // After a save under a new name: the folder whose files changed.
    void updateToSaveFileDir(QString dirPath);
    // The 3-D view of the temperature frame (w x h Celsius, row-major),
    // which stays owned by the window's worker.
    void sendShow3DImg(QString objName, float *temp, int w, int h, int colorIndex);
    // The page's broadcast of the active window's name; see class comment.
    void updateToThreadSleepTime(const QString &objName);

    // The composed picture, for the view's background.
    void sendDisplayImg(QImage displayImg);
    // To the menus: the entry to show checked (its object name).
    void mainMenuColorSetFocus(QString name);
    void mainMenuImageSetFocus(QString name);
    void mainMenuScaleSetFocus(QString name);
    // To the worker: palette, emissivity and the view's orientation.
    void mainUpdateColorIndex(int colorIndex);
    void mainUpdateEmissivity(float emissivity);
    void mainUpdateRotateMode(QTransform transform);
    // To the mark menu: the entry to show checked (the tool panel's
    // markFocusRequested).
    void mainMenuMarkSetFocus(int markType, bool isShow);

protected:
    // Takes ownership of the worker (no parent, still on the GUI thread).
    void adoptWorker(QObject *worker);
    // Moves the worker to workerThread, deletes it with the thread's end,
    // starts the thread with the inherited priority and the render timer.
    void startWorker();
    // The view shows no picture until the worker's first one has come
    // through the event loop; a save or a report at once after the load
    // writes that picture all the same. When the view has none yet, the
    // worker renders one now on its thread (the caller waiting) and the
    // window takes it the usual way (its setImageDisplay) before returning;
    // a worker that has none to give yet (still busy with the frame) is
    // asked again, the events going on meanwhile, until the picture is
    // there or AnalysisSaveFlow::PictureWaitMs (a wait for an answer, never scaled) have
    // passed. Then the tools' readings of that picture are taken in too, as
    // the saved picture and the report carry their values. True when the
    // view holds a picture, and for a window showing a video.
    bool takeFirstPicture() { return m_saveFlow->takeFirstPicture(); }
    // The first step of writing a picture into a camera file: the file's
    // picture exists (takeFirstPicture), or the save is refused with
    // CameraFileError::noPicture() under "保存" (false), writing nothing.
    bool pictureReadyForSave() { return m_saveFlow->pictureReadyForSave(); }
    // The first teardown step: view (may be null) blocked, timer stopped,
    // thread quit and waited for, an unstarted worker deleted. Safe to call
    // more than once.
    void stopWorker(QObject *view);
    // A family destructor's first steps: stopWorker with the window's view,
    // then the image-algorithm handle released and the alignment file this
    // window wrote removed (a family without fusion alignment has neither).
    void stopWorkerAndAlignment();

    // Whether the render-timer broadcast is obeyed now (a window showing a
    // video ignores it).
    virtual bool acceptsRenderSwitch() const { return true; }
    // Called on every language change, after the base widget had the event.
    virtual void retranslate() = 0;
    // Writes the window's state into its own file; true when it was
    // written. The editing steps end first (leaveEditing); a file that no
    // longer exists is refused naming it with "文件不存在，保存失败!" under "保存"
    // (nothing is written); a file changed on disk since the window read or
    // last wrote it (openedIdentity) is asked about first, over the window,
    // titled "保存": overwrite it (what it held goes to the trash), save as
    // (saveAs, its result returned), or cancel (false, nothing written);
    // after writeFile succeeds the window has no unsaved changes and
    // updateFileImg is emitted.
    bool saveChanges() override { return m_saveFlow->saveChanges(); }

    // What the family's load step made of a file.
    enum class LoadOutcome {
        Shown,        // the picture or the video player is shown
        Failed,       // not shown; the message says why (empty: "分析失败")
        NameRefused,  // the family takes no file of this name; nothing to say
    };
    // The family's load step (see loadImageAnalysis): reads path through
    // the worker, once, and applies what it read to the window. It never
    // writes the file; errorMessage, for the user, is set only with Failed.
    virtual LoadOutcome loadFile(const QString &path, int devType, QString *errorMessage)
    {
        Q_UNUSED(path);
        Q_UNUSED(devType);
        Q_UNUSED(errorMessage);
        return LoadOutcome::Failed;
    }

    // The steps of both saves a family states.
    // Ends what the user was doing in the view (a drawing tool, the fusion
    // alignment) before a save or an export.
    // By default the drawing steps (leaveDrawing).
    void leaveEditing() override;
    // Whether a video is shown (save-as then offers the video's kind).
    bool showsVideo() const override { return false; }
    // Writes the window's state into path: the opened file or a new one.
    // False when nothing was written; the family has said why. A photo's
    // write begins with pictureReadyForSave.
    bool writeFile(const QString &path) override
    {
        Q_UNUSED(path);
        return false;
    }
    // The save-as dialog's filter name (the camera model's name); empty:
    // save-as does nothing.
    QString saveAsModelName() const override { return QString(); }
    // The suffix, with its dot, of the kind save-as writes.
    QString saveAsSuffix() const override { return QStringLiteral(".jpg"); }
    // What every family's writeFile says when path was not written: one
    // critical message over waitingCover(), titled "保存", naming the file
    // and the writer's reason (CameraFileError::saveFailed).
    void tellNotSaved(const QString &path, const QString &reason) { m_saveFlow->tellNotSaved(path, reason); }

    // The restore's steps (see recoverMClicked), after the box is shown.
    virtual void restoreSteps(WaitingBox *box) { Q_UNUSED(box); }
    // After the restore, the box closed and loading cleared.
    virtual void restoreFinished() {}
    // The pause between two restore steps, or after showing the box (first).
    void restorePause(bool first = false);

    // The report steps a family states.
    // Whether a file is open (reports need one).
    bool isFileOpen() const override { return !openedFile().isEmpty(); }
    // The family's report table; null: the window makes no reports.
    const ReportFamily *reportFamily() const override { return nullptr; }
    // The device type the report names, and the frame size it states.
    int reportDevType() const override { return -1; }
    QSize reportFrameSize() const override { return QSize(); }
    // Adds the pictures and the family's own texts to a report the base
    // has filled.
    void fillReport(ReportData *data) override { Q_UNUSED(data); }
    void setUnsavedChanges(bool unsaved) override { m_unsaved = unsaved; }
    // The voice note a save-as takes along to the new picture: the page's
    // note for a family with voice notes, else none (a family whose writer
    // copies the opened file's own note states it).
    QString carriedNote() const override { return hasVoiceNotes() ? fileInfo.voicePath : QString(); }

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The side panel whose content sits in scroll (a scroll area without a
    // horizontal scroll bar) is kept at least as wide as that content needs,
    // up to maxWidth, so that no caption, value or button of it is cut in a
    // longer language; its own minimum stays the least width.
    void keepSidePanelFitting(QWidget *panel, QScrollArea *scroll, int maxWidth = 360)
    {
        m_sideFit.keep(panel, scroll, maxWidth);
    }
    bool event(QEvent *event) override;
    // While held (a paced restore), the timer stays stopped whatever asks
    // for a render; releasing it kicks once.
    void holdRender(bool hold) { m_pacer->hold(hold); }

    // The family's description the window was made with.
    const FamilyDescription &description() const { return *m_family; }

    // ---- The frame every family window shows (see AnalysisWindowFrame).
    // Builds the frame over the whole window, in the description's frame
    // and side looks, with the family's menus in it, first thing in the
    // family's constructor (before its own form's setupUi, which then names
    // the window and connects its on_ slots once).
    void buildFrame(const FrameMenus &menus);
    // The picture area of a window showing one picture (see
    // AnalysisWindowFrame::Picture, the description's pictureLook), made
    // right after the family's setupUi, where its form made it.
    Picture buildPicture();
    // Moves the family's own parts into the frame, right after its setupUi,
    // and fills the side panel from the shared form as the family's look
    // says (side).
    void fillFrame(const FrameOwn &own);

private:
    // declared before frame and side, which are its parts
    std::unique_ptr<AnalysisWindowFrame> m_frameParts;

protected:
    AnalysisWindowFrame::Frame &frame;
    AnalysisWindowFrame::Side &side;

    // The buttons of the window's head, as the family's form or the shared
    // frame made them; a family without one leaves it null.
    struct HeadButtons
    {
        QAbstractButton *turn = nullptr;     // a quarter turn
        QAbstractButton *level = nullptr;    // mirror
        QAbstractButton *undo = nullptr;
        QAbstractButton *redo = nullptr;
        QAbstractButton *report = nullptr;   // export the report
        QAbstractButton *csv = nullptr;      // export the temperatures
        QAbstractButton *save = nullptr;
        QAbstractButton *saveAs = nullptr;
        QAbstractButton *view3d = nullptr;
    };
    // The shared frame's head buttons (after buildFrame).
    HeadButtons frameHeadButtons() const;
    // Joins the head buttons handed over to the slots of the same meaning
    // (turnMClicked, levelMClicked, returnMClicked, recoverMClicked,
    // exportMClicked, excelMClicked, saveMClicked, toSaveMClicked,
    // img3dClicked); a null button is left out.
    void connectHeadButtons(const HeadButtons &buttons);

    // ---- The window's state, shared by loading, undo and the paced restore.
    // Makes the tool panel and its undo stack (panel, undo) over the form's
    // widgets (the colour bar, the lists, the line profile, the readouts and
    // the undo button; the shared frame's are AnalysisWindowFrame::toolForm),
    // and keeps its emissivity box and mark menu for the state steps. Message
    // boxes open over the window; nothing is recorded while loading is set.
    // leaveFusion: see ToolPanelController::Parts.
    void setUpToolPanel(const AnalysisToolWiring::Form &form, const ToolPanelController::Policy &tools,
                        const UndoStack::Policy &undoPolicy, GraphicsView *view, QLabel *statusLabel,
                        ImageInfoRecord *record, std::function<void()> leaveFusion = {});
    // Both lists as one row of whole cards; the tool list selects one row,
    // the difference list none and hides while it is empty.
    void initListWidget() { AnalysisToolWiring::arrangeLists(panel); }
    // The view and the colour bar of the tool panel (null before
    // setUpToolPanel).
    GraphicsView *thermalViewOf() const override;
    FunScale *scaleBarOf() const;
    // The connections every window makes:
    // the view with the panel, the undo stack and the worker; the view's
    // picture-in-picture frame to pipGeoUpdate, the worker's pictures to
    // setImageDisplay and the panel's mark focus to mainMenuMarkSetFocus; the colour
    // bar's moved limits to the worker and the panel and its seek edits to
    // the undo stack; the render tick to the worker and, by the policy, the
    // worker's extremes to the bar; the emissivity box to
    // messEmissivityValueUpdate (the worker's own emissivity slot is the
    // family's to connect).
    // Begins with ViewWiring::connectWindow; the family's connections follow.
    void connectCommon(AnalysisWorkerBase *worker)
    {
        AnalysisToolWiring::connectCommon({this, panel, undo, emissivityBox, renderTimer, &m_policy}, worker);
    }

    // Back to normal mode with an empty hint; withFusion also closes the
    // fusion alignment (the panel's leaveFusion).
    void exitDrawToolModel(bool withFusion);
    void leaveDrawing() { exitDrawToolModel(true); }
    // Records one undo entry (the state before an edit).
    void saveUndoOpt(int kind, const QStringList &values) { undo->record(kind, values); }

    // What a loaded file shows: AnalysisDisplayState states each step.
    sw_temp_units refreshTempUnit() { return m_display->refreshTempUnit(); }
    void resetView(int devType) { m_display->resetView(devType); }
    void showLoadedFrame(const ImageInfoRecord &record, AnalysisWorkerBase *worker)
    {
        m_display->showLoadedFrame(record, worker);
    }
    void showEmissivity(double value) { m_display->showEmissivity(value); }
    void restoreEmissivity(float emissivity) { m_display->restoreEmissivity(emissivity); }
    void applyPalette(int colorIndex) { m_display->applyPalette(colorIndex); }
    void applyScaleState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType, bool withUnit)
    {
        m_display->applyScaleState(record, scale, devType, withUnit);
    }
    static ScaleStateRecord scaleOfRecord(const ImageInfoRecord &record, float seekMax = 0.0f, float seekMin = 0.0f);
    void applyMarks(const ImageInfoRecord &record) { m_display->applyMarks(record); }
    // Whether the value-text entry is off and disabled for this file.
    virtual bool valueTextLocked() const { return false; }
    void applyDisplayState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType, bool withUnit)
    {
        m_display->applyDisplayState(record, scale, devType, withUnit);
    }
    // The restore's first step: drawing ended and every tool gone.
    void dropTools();
    void showVideoReadouts() { m_display->showVideoReadouts(); }
    void retranslateKeepingReadouts(const std::function<void()> &retranslateForm)
    {
        m_display->retranslateKeepingReadouts(retranslateForm);
    }
    void showVisiblePicture(ClickLabel *label, const QImage &visible) { m_display->showVisiblePicture(label, visible); }
    static QString noVisiblePictureText() { return AnalysisDisplayState::noVisiblePictureText(); }

public:
    void showNoVisibleNote(bool shown) { m_display->showNoVisibleNote(shown); }
    static QString noVisibleModeText() { return AnalysisDisplayState::noVisibleModeText(); }

protected:
    // The window a waiting box or a load failure's message covers: the
    // program's main window, else this window's own top-level window.
    QWidget *waitingCover() override;

    bool isMyName(const QString &objName) const { return objName == objectName(); }

    // True while a file is loaded or its state restored: the undo stack
    // records nothing then (the family's suspendedWhen).
    bool loading = true;
    // Set by the family's constructor (setUpToolPanel; the menu focus goes
    // to the form's palette and scale menu from then on).
    ToolPanelController *panel = nullptr;
    UndoStack *undo = nullptr;
    QDoubleSpinBox *emissivityBox = nullptr;   // the form's, if it has one
    MenuMarkBase *stateMarkMenu = nullptr;     // the form's mark menu

    // The opened file's name as the report shows it.
    QString openedFileName;

    QTimer *renderTimer;     // the RenderPacer's; fires the worker's render tick
    QThread workerThread;
    AnalysisFileInfo fileInfo;

    // ---- What every family's frame and file share, set by its constructor
    // and its loading.
    AnalysisPictureArea *pictureArea = nullptr;   // child of the window
    GraphicsView *view = nullptr;                  // the picture area's view
    ImageModeSwitch *modes = nullptr;              // child of the window
    sw_temp_units tempUnit = TEMP_UNIT_C;          // the unit the view and panel show
    QString filePath;                              // the file opened, empty while none is
    QImage visibleImage;                           // the file's visible-light picture
    // The fusion's alignment file and the image-algorithm handle made from
    // it; the family's destructor releases both after stopWorker.
    AlignSettingFile alignFile;
    ImageAlgoHandle iaHandle;

private:
    void switchRenderTimer(const QString &objName);

    std::unique_ptr<const FamilyDescription> m_family;
    Policy m_policy;   // the description's window policy
    RenderPacer *m_pacer;   // child of the window
    SidePanelFit m_sideFit;
    std::unique_ptr<AnalysisDisplayState> m_display;
    std::unique_ptr<AnalysisSaveFlow> m_saveFlow;
    QObject *m_worker = nullptr;   // owned until the thread runs
    NewestMailbox<QImage> m_pictures;   // the worker's, not yet shown
    bool m_workerStarted = false;
    bool m_unsaved = false;
    FileIdentity m_openedIdentity;
};
