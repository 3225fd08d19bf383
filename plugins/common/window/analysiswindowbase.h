#pragma once

#include "alignsettingfile.h"
#include "analysisfileinfo.h"
#include "imagealgohandle.h"
#include "plugincommon_global.h"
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
class FunScale;
class GraphicsView;
class ImageModeSwitch;
class MenuMarkBase;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
struct ScaleStateRecord;
class QTimer;
class QToolButton;
class QVBoxLayout;
struct ReportData;
struct ReportFamily;
class TemperatureCurve;
class ToolPanelController;
class UndoStack;
class WaitingBox;

namespace Ui {
class AnalysisFrame;
class AnalysisFrameItems;
class AnalysisSidePanel;
}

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
// by kickRender; after IdleTicksBeforeStop ticks with none of these it stops
// until the next one. An untouched program so does not wake up for it.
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
class PLUGINCOMMON_EXPORT AnalysisWindowBase : public QWidget
{
    Q_OBJECT

public:
    struct Policy
    {
        int resizeNudgeMs = 2;          // updateResize's delay (Obrano: 10)
        int renderIntervalMs = 200;
        bool hasRenderTimer = true;     // false: the window renders on demand
        // The mark menu keeps its own value-text entry when the marks are
        // applied (the record's value-text flag goes to the view only).
        bool markMenuKeepsValueText = false;
        // After the stored scale state, the colour bar shows the record's
        // extremes in the panel's unit.
        bool scaleBarShowsRecordExtremes = false;
        // The worker's frame extremes go straight to the colour bar.
        bool workerExtremesToScaleBar = true;
    };

    // The shared frame (see buildFrame): its parts keep the names the
    // family's style sheets and users know; where a family's frame looks
    // different, it says so here.
    struct FrameLook
    {
        QString img, left, head, fileButtons, transform, center, leftTool, toolBox, param;
        bool imgBackground = true;        // the grey behind the whole frame
        bool toolBoxBackground = false;   // white behind the tool lists
        int toolBoxSpacing = 0;           // between the two lists; -1: the style's
        bool listsScrollPerPixel = true;  // the lists' vertical scrolling
        bool listsHeightLimited = true;   // each list at most 120 high
        bool diffListFixedHeight = false; // the difference list keeps its own height
        int centerRightMargin = 0;
        int sideMargin = 2;               // left and right of the side panel
        int sideMinWidth = 220;
        int sideMaxWidth = 262;
        int sideScrollMinWidth = 0;
        bool headingWraps = true;         // the side panel's heading
        // The head row's own items stand after the transform buttons in the
        // keyboard's order, rather than between them and the file buttons.
        bool headItemsAfterTransform = false;
        // The head row's items: the image menu, a divider and the other
        // menu, this wide.
        int otherMenuWidth = 98;
        // The tool column, top down: the mark menu, a divider, the tool
        // menu, a divider and the 3-D button; the menus' heights, the lower
        // divider's top and the button's place.
        int markMenuHeight = 190;
        int toolMenuHeight = 277;
        int lowerDividerTop = 490;
        QPoint button3D = QPoint(9, 499);
        bool menusEnabled = true;         // the four menus and the 3-D button before a file is read
        QString icons;                    // the family's folder of the 3-D button's icon, with its final '/'
    };

    // One of the family's four menus: its own class, made by buildFrame in
    // its place under the family's name.
    struct FrameMenu
    {
        QString name;
        std::function<QWidget *(QWidget *parent)> make;
    };
    template <class Menu>
    static FrameMenu frameMenu(const char *name)
    {
        return {QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new Menu(parent); }};
    }
    // The head row's two menus (image, other) and the tool column's two
    // (mark, tool).
    struct FrameMenus
    {
        FrameMenu image, other, mark, tool;
    };

    // How a family's picture area (see buildPicture) differs.
    struct PictureLook
    {
        // height of the tip row above the picture; 0: no tip row
        int tipHeight = 0;
    };

    // The side panel's contents (see fillFrame): one form for every
    // family, under the same names; where a family's panel looks
    // different, it says so here.
    struct SideLook
    {
        QString icons;                  // the family's folder of the heading icons, with its final '/'
        int spacing = 0;                // between the panel's rows; -1: the style's
        int rowSpacing = 0;             // between a caption and its value; -1: the style's
        bool headingToggles = false;    // an empty button closes each heading
        bool togglesPoint = true;       // ... under the pointing hand
        bool fusionRow = true;          // the fusion value
        bool distanceRow = false;       // the distance value
        bool fixedRowHeights = true;    // captions 32 high, the parameters' names 40 high
        bool flatButtons = false;       // the heading icons and the parameters' names are flat
        bool headingTitlesStretch = false; // a heading's title takes the row's room
        bool valuesEnabled = true;      // the parameter boxes before a file is read
        QString valueSheet;             // the parameter boxes' style sheet; empty: the form's
        int pictureMinHeight = 0;       // the visible picture's part, with its heading
        int chartMaxHeight = QWIDGETSIZE_MAX;
        QSize spacerHint = QSize(20, 40); // the room below the last row
        bool spacerStretches = false;   // ... takes the panel's room before any row
    };
    // The side panel's parts a family reaches (set by fillFrame).
    struct Side
    {
        QWidget *content = nullptr;
        QLabel *centerN = nullptr;
        QLabel *maxN = nullptr;
        QLabel *minN = nullptr;
        QLabel *messC = nullptr;
        QLabel *messMax = nullptr;
        QLabel *messMin = nullptr;
        QPushButton *fusionN = nullptr;      // null without the fusion row
        QSpinBox *messFusionV = nullptr;     // null without the fusion row
        QDoubleSpinBox *messDistanceV = nullptr; // null without the distance row
        QDoubleSpinBox *emissivityV = nullptr;
        QPushButton *vimgBtn = nullptr;
        QLabel *vimgIcon = nullptr;
        ClickLabel *vimgLabel = nullptr;
        TemperatureCurve *lineChartWidget = nullptr;
    };

    explicit AnalysisWindowBase(const Policy &policy, QWidget *parent = nullptr);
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
    // The alignment file the page deletes when it is destroyed; empty when
    // the family leaves none to the page.
    virtual QString alignmentFilePath() const { return QString(); }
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
    // The temperature unit changed in the settings.
    virtual void refreshUnits() {}

    // The window's own record of the loaded file's texts; valid while the
    // window lives, never freed by the caller.
    AnalysisFileInfo *getAnalysisFileInfo() { return &fileInfo; }
    // The file the window opened; empty while none is.
    QString openedFile() const { return filePath; }

    // After the policy's delay, resizes the window one pixel smaller in
    // each direction and back, so that its layout is computed again once it
    // is visible in the page's stack.
    void updateResize();

    // Whether this window renders on its timer (it is the one on show and
    // its worker runs); the timer itself runs only while work may be
    // pending, see the class comment.
    bool isRenderTimerActive() const;
    // Ticks in a row with nothing new after which the timer stops.
    static constexpr int IdleTicksBeforeStop = 3;
    bool isWorkerStarted() const { return m_workerStarted; }
    bool isWorkerRunning() const { return workerThread.isRunning(); }
    // The worker object, for diagnostics (null once it is released); it may
    // live in workerThread, so only its identity may be used from here.
    QObject *workerObject() const { return m_worker; }

    // Where the video surface and the player bar go in a video area of the
    // given size: the display size scaled into it with the aspect ratio
    // kept and centred, the bar (48 high) along the surface's lower edge as
    // measured from the top of the area.
    static void videoAreaGeometry(const QSize &area, const QSize &displaySize, QRect *surface, QRect *bar);

    // Whether the window shows edits (tools, palette, scale, notes, QR text,
    // voice note, ...) that its file does not hold yet.
    bool hasUnsavedChanges() const { return m_unsaved; }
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
    bool confirmClose(QWidget *parent, const QString &fileName);

    // The tool lists' controller and the undo stack (children of the
    // window, made by the family's constructor).
    ToolPanelController *toolPanel() const { return panel; }
    UndoStack *undoHistory() const { return undo; }
    int undoCount() const;

    // Runs job with box on the GUI thread and closes the box; a null box
    // runs nothing (the restore and the GUI-thread saves run this way).
    static void waitingBoxLet(WaitingBox *box, const std::function<void(WaitingBox *)> &job);

public slots:
    // Something may need rendering: runs the timer of an armed window.
    void kickRender();
    // The save button: saveChanges().
    void saveMClicked();
    // Save as: after the editing steps end (leaveEditing), asks through the
    // dialog seam for a new file of the kind shown (title "保存文件", or
    // "另存为" for a video, whose opened file must still exist), with the
    // family's model name as the filter; a suffix added to the typed name
    // needs the replace confirmation. After writeFile succeeds it emits
    // updateToSaveFileDir with the new file's folder; the window stays on
    // the file it opened. Nothing while no file is open or the model has
    // no name.
    void toSaveMClicked();
    // The PDF/Word report and the CSV file of the frame as shown
    // (ReportExporter), once the editing steps end (leaveEditing); nothing
    // while no file is open or the family has no report table. The report
    // holds the file's name and texts, the readouts, the emissivity and
    // both lists as the tool panel shows them, and what fillReport adds.
    void exportMClicked();
    void excelMClicked();
    // The settings' export folder changed: both report dialogs start there.
    void toPdfDirChanged();

    // The tool panel's slots under the names the page and the menus use;
    // each passes straight on to the window's ToolPanelController (or
    // records into its UndoStack).
    void toolMenuClicked(int type);
    void markMenuClicked(int markType, bool isShow);
    void markMenuSetFocus(int markType, bool isShow);
    void colorMenuSetFocous(int colorIndex);
    void scaleMenuClicked(int scaleIndex);
    void scaleMenuSetFocous(int scaleIndex);
    // The scale bar's limits moved (the worker takes the values itself).
    void changeSeekMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown);
    void updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                              QVector<STempDataStruct> tempDatas);
    void delCurrentSelectTempTool(QString toolName);
    void delClearToolSignal();
    void delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp);
    void setToolItemText(QString name, float maxt, float mint, float avgt);
    void setDiffItemText(QString toolName);
    void diffToolInitAppend(QString diffName1, QString diffName2);
    void diffToolAppend(QString diffName1, QString diffName2);
    void diffToolClose(QString toolName);
    void diffToolClose(QString diffName1, QString diffName2);
    void diffNumErrTip();
    void tempToolAppend(QString name);
    void tempToolClose(QString name);
    void tempToolShow(QString name);
    void mainDelToSaveTempToolOpt(QString toolName, QPolygonF rect);
    void mainDelToSaveScaleOpt(qint8 flag, float upValue, float downValue, float max, float min);
    void mainDelToSavePipOpt(QRectF rect);
    // Turn by 90 degrees, mirror, and undo the last edit; each leaves a
    // drawing tool and the fusion alignment first.
    void turnMClicked();
    void levelMClicked();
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
    virtual void colorMenuClicked(int colorIndex);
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
    // there or PictureWaitMs (scaled by KitClock) have passed. Then the
    // tools' readings of that picture are taken in too (bringInReadings),
    // as the saved picture and the report carry their values. True when
    // the view holds a picture, and for a window showing a video.
    bool takeFirstPicture();
    static constexpr int PictureWaitMs = 30000;
    // The view asks the worker for the tools' readings as tools and frames
    // come, and the worker posts its answers (readings, frames, the colour
    // bar's range) to the window's objects; a save clicked in between would
    // draw the tools without their values, and the next save with them.
    // Waits until the worker has answered everything asked of it and hands
    // the answers over. The worker never waits for the GUI thread.
    void bringInReadings();
    // The first step of writing a picture into a camera file: the file's
    // picture exists (takeFirstPicture), or the save is refused with
    // CameraFileError::noPicture() under "保存" (false), writing nothing.
    bool pictureReadyForSave();
    // The first teardown step: view (may be null) blocked, timer stopped,
    // thread quit and waited for, an unstarted worker deleted. Safe to call
    // more than once.
    void stopWorker(QObject *view);

    // Whether the render-timer broadcast is obeyed now (a window showing a
    // video ignores it).
    virtual bool acceptsRenderSwitch() const { return true; }
    // Called on every language change, after the base widget had the event.
    virtual void retranslate() = 0;
    // Writes the window's state into its own file; true when it was
    // written. The editing steps end first (leaveEditing); a file that no
    // longer exists is refused naming it with "文件不存在，保存失败!" under "保存"
    // (nothing is written); after writeFile succeeds the window has no
    // unsaved changes and updateFileImg is emitted.
    virtual bool saveChanges();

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
    virtual void leaveEditing();
    // Whether a video is shown (save-as then offers the video's kind).
    virtual bool showsVideo() const { return false; }
    // Writes the window's state into path: the opened file or a new one.
    // False when nothing was written; the family has said why. A photo's
    // write begins with pictureReadyForSave.
    virtual bool writeFile(const QString &path)
    {
        Q_UNUSED(path);
        return false;
    }
    // The save-as dialog's filter name (the camera model's name); empty:
    // save-as does nothing.
    virtual QString saveAsModelName() const { return QString(); }
    // The suffix, with its dot, of the kind save-as writes.
    virtual QString saveAsSuffix() const { return QStringLiteral(".jpg"); }
    // What every family's writeFile says when path was not written: one
    // critical message over waitingCover(), titled "保存", naming the file
    // and the writer's reason (CameraFileError::saveFailed).
    void tellNotSaved(const QString &path, const QString &reason);
    // A save of the file at path, which is no longer there: the file named
    // with "文件不存在，保存失败!" (the text alone while no file is open).
    static QString missingFileText(const QString &path);

    // The restore's steps (see recoverMClicked), after the box is shown.
    virtual void restoreSteps(WaitingBox *box) { Q_UNUSED(box); }
    // After the restore, the box closed and loading cleared.
    virtual void restoreFinished() {}
    // The pause between two restore steps, or after showing the box (first).
    void restorePause(bool first = false);

    // The report steps a family states.
    // Whether a file is open (reports need one).
    virtual bool isFileOpen() const { return !openedFile().isEmpty(); }
    // The family's report table; null: the window makes no reports.
    virtual const ReportFamily *reportFamily() const { return nullptr; }
    // The device type the report names, and the frame size it states.
    virtual int reportDevType() const { return -1; }
    virtual QSize reportFrameSize() const { return QSize(); }
    // Adds the pictures and the family's own texts to a report the base
    // has filled.
    virtual void fillReport(ReportData *data) { Q_UNUSED(data); }
    void setUnsavedChanges(bool unsaved) { m_unsaved = unsaved; }

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The side panel whose content sits in scroll (a scroll area without a
    // horizontal scroll bar) is kept at least as wide as that content needs,
    // up to maxWidth, so that no caption, value or button of it is cut in a
    // longer language; its own minimum stays the least width.
    void keepSidePanelFitting(QWidget *panel, QScrollArea *scroll, int maxWidth = 360);
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // While held (a paced restore), the timer stays stopped whatever asks
    // for a render; releasing it kicks once.
    void holdRender(bool hold);

    // ---- The frame every family window shows (analysisframe.ui): the head
    // row with the file buttons on its left and the transform buttons on
    // its right, the centre row (tool column, picture, colour bar), the
    // tool lists under it and the side panel, whose heading sits over a
    // scroll area; the head row's menus and the tool column's menus, dividers
    // and 3-D button (analysisframeitems.ui). A family's own form holds
    // what else goes into it.

    // The family's own parts, from its form: items of the head row and of
    // the tool column beyond the frame's (holders whose children keep their
    // places and are moved into the frame after the frame's items; the
    // holders are deleted), the picture between the tool column and the
    // colour bar, and the side panel's content.
    struct FrameOwn
    {
        QWidget *headItems = nullptr;
        QWidget *leftToolItems = nullptr;
        QWidget *picture = nullptr;
    };
    // The frame's widgets (set by buildFrame).
    struct Frame
    {
        QWidget *img = nullptr;
        QWidget *left = nullptr;
        QWidget *head = nullptr;
        QWidget *fileButtons = nullptr;
        QWidget *transform = nullptr;
        QWidget *center = nullptr;
        QWidget *leftTool = nullptr;
        QWidget *toolBox = nullptr;
        QWidget *param = nullptr;
        QToolButton *saveM = nullptr;
        QToolButton *toSaveM = nullptr;
        QToolButton *exportM = nullptr;
        QToolButton *excelM = nullptr;
        QToolButton *turnM = nullptr;
        QToolButton *levelM = nullptr;
        QToolButton *returnM = nullptr;
        QToolButton *recoverM = nullptr;
        FunScale *funscale = nullptr;
        QListWidget *tempToolListWidget = nullptr;
        QListWidget *diffToolListWidget = nullptr;
        QLabel *heading = nullptr;
        QScrollArea *settingScrollArea = nullptr;
        // the family's menus (FrameMenus) and the 3-D button
        QWidget *imageMenu = nullptr;
        QWidget *otherMenu = nullptr;
        QWidget *markMenu = nullptr;
        QWidget *toolMenu = nullptr;
        QToolButton *img3DBtn = nullptr;
    };
    // Builds the frame over the whole window with the family's menus in it,
    // first thing in the family's constructor (before its own form's
    // setupUi, which then names the window and connects its on_ slots once).
    void buildFrame(const FrameLook &look, const SideLook &sideLook, const FrameMenus &menus);
    // The picture area of a window showing one picture, from the shared form,
    // a child of the window not yet in any layout (fillFrame's picture):
    // "widget" with its layout "mainVLayout", empty but for the tip row
    // "tipLabel" where the family's look has one. Made right after the
    // family's setupUi, where its form made it.
    struct Picture
    {
        QWidget *area = nullptr;
        QVBoxLayout *layout = nullptr;
        QLabel *tip = nullptr;
    };
    Picture buildPicture(const PictureLook &look);
    // Moves the family's own parts into the frame, right after its setupUi,
    // and fills the side panel from the shared form as the family's look
    // says (side).
    void fillFrame(const FrameOwn &own);
    Frame frame;
    Side side;

    // Joins the head buttons, found by object name ("turnM", "levelM",
    // "returnM", "recoverM", "exportM", "excelM", "saveM", "toSaveM",
    // "img3DBtn"), to the slots of the same meaning; a missing button is
    // left out.
    void connectHeadButtons();

    // ---- The window's state, shared by loading, undo and the paced restore.
    // Makes the tool panel and its undo stack (panel, undo) over the form:
    // the colour bar "funscale", the lists "tempToolListWidget" and
    // "diffToolListWidget", the line profile "lineChartWidget", the readouts
    // "messC", "messMax" and "messMin" and the undo button "returnM" are
    // found by object name, as are the emissivity box "emissivityV" and the
    // form's mark menu (a MenuMarkBase) the state steps use. Message boxes
    // open over the window; nothing is recorded while loading is set.
    // leaveFusion: see ToolPanelController::Parts.
    void setUpToolPanel(const ToolPanelController::Policy &tools, const UndoStack::Policy &undoPolicy,
                        GraphicsView *view, QLabel *statusLabel, ImageInfoRecord *record,
                        std::function<void()> leaveFusion = {});
    // Both lists as one row of whole cards; the tool list selects one row,
    // the difference list none and hides while it is empty.
    void initListWidget();
    // The view and the colour bar of the tool panel (null before
    // setUpToolPanel).
    GraphicsView *thermalViewOf() const;
    FunScale *scaleBarOf() const;
    // The connections every window makes:
    // the view with the panel, the undo stack and the worker; the colour
    // bar's moved limits to the worker and the panel and its seek edits to
    // the undo stack; the render tick to the worker and, by the policy, the
    // worker's extremes to the bar; the menu focus to the form's palette and
    // scale menu (a MenuPaletteScaleBase); the emissivity box to
    // messEmissivityValueUpdate (the worker's own emissivity slot is the
    // family's to connect).
    // Begins with ViewWiring::connectWindow; the family's connections follow.
    void connectCommon(AnalysisWorkerBase *worker);

    // Back to normal mode with an empty hint; withFusion also closes the
    // fusion alignment (the panel's leaveFusion).
    void exitDrawToolModel(bool withFusion);
    void leaveDrawing() { exitDrawToolModel(true); }
    // Records one undo entry (the state before an edit).
    void saveUndoOpt(int kind, const QStringList &values);

    // The unit of the settings, now used by the view and the panel (rows,
    // differences, profile, readouts); returned for the family's own use.
    sw_temp_units refreshTempUnit();
    // Before a file is read: the view's zoom and tools reset and its frame
    // size set for devType.
    void resetView(int devType);
    // After a file is read: the view's markers at the record's extremes,
    // the worker's frame for the view's readings, normal mode.
    void showLoadedFrame(const ImageInfoRecord &record, AnalysisWorkerBase *worker);

    // The emissivity box shows value; its handler is not run (the box shows
    // two decimals, the worker keeps the file's own value).
    void showEmissivity(double value);
    // The file's emissivity back: the box, the record and the worker.
    void restoreEmissivity(float emissivity);
    // The palette menu's focus and the colour bar's strip.
    void applyPalette(int colorIndex);
    // The scale menu's focus on the record's scale mode and the colour bar
    // in the stored state for devType (palette 0, the bar's own layout);
    // withUnit: the bar takes the panel's unit first. See the policy's
    // scaleBarShowsRecordExtremes.
    void applyScaleState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType, bool withUnit);
    // The stored scale state a record without one stands for: its scale
    // mode, the given seeks and its extremes as the range.
    static ScaleStateRecord scaleOfRecord(const ImageInfoRecord &record, float seekMax = 0.0f, float seekMin = 0.0f);
    // The mark menu's entries and the view's markers from the record (see
    // the policy's markMenuKeepsValueText and valueTextLocked).
    void applyMarks(const ImageInfoRecord &record);
    // Whether the value-text entry is off and disabled for this file.
    virtual bool valueTextLocked() const { return false; }
    // Emissivity, palette, scale and marks, in this order.
    void applyDisplayState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType, bool withUnit);
    // The restore's first step: drawing ended and every tool gone.
    void dropTools();
    // A video's frame readouts: a video holds no temperatures, so each shows
    // "--" and its tool tip says where temperatures are found.
    void showVideoReadouts();
    // Runs the form's retranslation and keeps the readouts, which hold the
    // file's values rather than the form's texts.
    void retranslateKeepingReadouts(const std::function<void()> &retranslateForm);
    // The side panel's visible picture of the file; a file without one says
    // so in its place (and again after a language change).
    void showVisiblePicture(ClickLabel *label, const QImage &visible);
    static QString noVisiblePictureText();

public:
    // The note over the view that the file holds no visible picture, shown
    // while the visible image mode would show only black in its place.
    void showNoVisibleNote(bool shown);
    static QString noVisibleModeText();

protected:
    void tellVideoReadouts();

    // The window a waiting box or a load failure's message covers: the
    // program's main window, else this window's own top-level window.
    QWidget *waitingCover();

    bool isMyName(const QString &objName) const { return objName == objectName(); }

    // True while a file is loaded or its state restored: the undo stack
    // records nothing then (the family's suspendedWhen).
    bool loading = true;
    // Set by the family's constructor (setUpToolPanel).
    ToolPanelController *panel = nullptr;
    UndoStack *undo = nullptr;
    QDoubleSpinBox *emissivityBox = nullptr;   // the form's, if it has one
    MenuMarkBase *stateMarkMenu = nullptr;     // the form's mark menu

    // The opened file's name as the report shows it; where the report and
    // CSV dialogs start (empty until used).
    QString openedFileName;
    QString reportDir;
    QString csvDir;

    QTimer *renderTimer;     // parent: the window; fires the worker's render tick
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
    void retranslateFrame();
    void fitSidePanel();

    QPointer<QWidget> m_sidePanel;
    QPointer<QScrollArea> m_sideScroll;
    int m_sideLeastWidth = 0;
    int m_sideMostWidth = 0;
    int m_sideMaxWidth = 0;
    void renderTicked();

    void buildSidePanel();

    std::unique_ptr<Ui::AnalysisFrame> m_frameForm;
    std::unique_ptr<Ui::AnalysisFrameItems> m_itemsForm;
    std::unique_ptr<Ui::AnalysisSidePanel> m_sideForm;
    std::unique_ptr<QWidget> m_sideSpare; // the side rows the family has not
    SideLook m_sideLook;
    bool m_headItemsAfterTransform = false;
    Policy m_policy;
    QObject *m_worker = nullptr;   // owned until the thread runs
    bool m_workerStarted = false;
    bool m_unsaved = false;
    bool m_renderArmed = false;   // this window renders on its timer
    bool m_videoReadouts = false; // a video is shown: the readouts have no figures
    ClickLabel *m_visibleLabel = nullptr;   // see showVisiblePicture
    bool m_noVisiblePicture = false;
    QLabel *m_noVisibleNote = nullptr;      // see showNoVisibleNote
    bool m_renderHeld = false;
    int m_idleTicks = 0;
};
