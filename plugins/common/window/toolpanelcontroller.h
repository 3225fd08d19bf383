#pragma once

#include "displaymenuhandlers.h"
#include "plugincommon_global.h"
#include "tempunits.h"
#include "toollistrecord.h"
#include "toollistrows.h"
#include "temptoolrecords.h"
#include "toolreading.h"
#include "toolresults.h"
#include "undostack.h"
#include "undotarget.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <array>
#include <functional>

class FunScale;
class QAbstractButton;
class GraphicsView;
class ImageInfoRecord;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QWidget;
class TemperatureCurve;

// The measurement side of an analysis window: the tool list and the
// difference list beside the thermal view, the last reading of every tool,
// the tool menu with its limits, the selection that runs both ways between
// list and view, difference pairs, the mark, palette and scale handlers, the
// quarter turn and the mirror, and the frame's readouts. Each window builds
// one over its own form; the window's slots of the same names hand over to
// it. What differs between the families is in Policy, whose values each
// family passes.
//
// Rows: see ToolListRows (names and texts in TempBoxDelegate's roles, found
// by whole name). Those texts are only what the list paints: the figures
// live in results() (ToolResults), which the rows, the readouts and the
// reports all format from.
//
// Undo: every user edit is recorded in the UndoStack given in Parts as the
// state before the change; the handlers that undo and restore use (the
// *SetFocus/*SetFocous methods, tool closing without the delete flag, tool
// creation without the drawing flag) record nothing.
//
// Temperatures arrive and are kept in Celsius; they are converted only
// where they are shown. Collaborators are borrowed, never owned, and must
// outlive the controller. GUI thread only.
class PLUGINCOMMON_EXPORT ToolPanelController : public QObject, public UndoTarget
{
    Q_OBJECT

public:
    // Tool kinds as the tool menu numbers them.
    enum ToolKind { PointKind = 0, LineKind = 1, CircleKind = 2, RectKind = 3 };

    struct Policy
    {
        int maxTools = 6;                                // tool rows in all
        std::array<int, 4> maxPerKind{{5, 1, 3, 3}};     // points, lines, circles, rectangles
        int maxDiffs = 6;                                // difference rows
        int diffErrorDelayMs = 200;                      // "too many pairs" comes this much later
        // After closing the current row, row 0 becomes current.
        bool resetCurrentRowOnClose = true;
        // A moved colour-bar beacon also closes the fusion adjustment.
        bool seekChangeLeavesFusion = false;
        // Every frame's extremes and the unit also go to the colour bar.
        bool extremesToScaleBar = false;
        // The palette and scale focus calls store their index in the record.
        bool focusStoresInRecord = true;
        // Object names of the palette menu's entries 0 to 6 and of the scale
        // menu's entries for the modes 0 to 5; an index outside gets the
        // fallback name, and an empty fallback means no focus signal.
        std::array<QString, 7> paletteNames{{QStringLiteral("whitehot"), QStringLiteral("redhot"),
                                             QStringLiteral("iron"), QStringLiteral("blackhot"),
                                             QStringLiteral("rain_bowhc"), QStringLiteral("lava"),
                                             QStringLiteral("rain_bow")}};
        QString paletteFallback;
        std::array<QString, 6> scaleNames{{QStringLiteral("scaleAGC"), QStringLiteral("scaleAuto"),
                                           QStringLiteral("scaleDown"), QStringLiteral("scaleUp"),
                                           QStringLiteral("scaleUpDown"), QStringLiteral("scaleLock")}};
        QString scaleFallback;
    };

    // The window's widgets and state the controller works on; none owned.
    struct Parts
    {
        GraphicsView *view = nullptr;
        FunScale *scaleBar = nullptr;
        QListWidget *toolList = nullptr;
        QListWidget *diffList = nullptr;
        TemperatureCurve *lineChart = nullptr;     // optional: the line tool's profile
        QLabel *statusLabel = nullptr;             // the hint under the view
        QLabel *centreLabel = nullptr;             // readouts of the frame
        QLabel *maxLabel = nullptr;
        QLabel *minLabel = nullptr;
        ImageInfoRecord *record = nullptr;         // the window's current state
        UndoStack *undo = nullptr;
        QWidget *dialogParent = nullptr;           // parent of the message boxes
        // Closes the fusion adjustment and unchecks its button; empty for a
        // window without one (leaving drawing state is then two steps).
        std::function<void()> leaveFusion;
    };

    ToolPanelController(const Policy &policy, const Parts &parts, QObject *parent = nullptr);
    ~ToolPanelController() override;

    // A family's undo stack and tool-panel controller, made for each other
    // (parts.undo is the new stack; its targets are parts.view and
    // parts.scaleBar). Nothing is recorded while suspendedWhen() is true.
    // Both are children of parent; the stack is returned through undo.
    static ToolPanelController *createWithUndo(const Policy &policy, const UndoStack::Policy &undoPolicy, Parts parts,
                                               QAbstractButton *returnButton,
                                               std::function<bool()> suspendedWhen, QObject *parent,
                                               UndoStack **undo);

    const Policy &policy() const { return m_policy; }
    // The widgets and state given at construction.
    const Parts &parts() const { return m_parts; }
    ImageInfoRecord *record() const override { return m_parts.record; }

    // The unit of every text shown from now on; rewrites the rows, the
    // difference rows, the line profile and the readouts in it.
    void setTempUnit(sw_temp_units unit);
    sw_temp_units tempUnit() const { return m_unit; }

    // State, for the window, undo and reports.
    QString currentToolName() const { return m_currentToolName; }
    bool isDiffPending() const { return m_diffPending; }
    QString diffFirstName() const { return m_diffFirstName; }
    bool isDrawingTool() const { return m_drawingTool; }
    void setDrawingTool(bool on) override { m_drawingTool = on; }
    bool isUserDeletingTool() const { return m_userDeletingTool; }
    void setUserDeletingTool(bool on) override { m_userDeletingTool = on; }
    int kindCount(int kind) const;
    int toolRowCount() const override;
    int diffRowCount() const;
    const QMap<QString, ToolReading> &readings() const { return m_results.readings(); }
    // Everything measured, as numbers: what the rows, the readouts and the
    // reports show.
    const ToolResults &results() const { return m_results; }
    // The readouts of a picture without temperatures (a video): "--" in
    // every unit until a frame's figures arrive.
    void clearReadouts();
    // Writes the readouts' texts again from the results (after a form's
    // retranslation has put its placeholders back).
    void writeReadouts();
    // The row of exactly this tool name, or of exactly this pair (either
    // order); null when there is none.
    QListWidgetItem *toolRow(const QString &name) const;
    QListWidgetItem *diffRow(const QString &first, const QString &second) const;

    // Leaving drawing state: the view back to normal mode and the hint
    // emptied; withFusion also closes the fusion adjustment.
    void leaveDrawing(bool withFusion);

    // The saved differences, then the saved tools of a record, as loading
    // and restoring apply them: pairs "A&B" of two of its tools become rows
    // with their names only (restorePairs), tools are created in the view under their saved numbers and
    // fill their rows with their first results. Nothing is recorded.
    void restoreToolList(const ToolListRecord &tools);
    // The same, for a list whose rectangles are in another form than the
    // file's (a point as its centre): stored holds them as the file did.
    void restoreToolList(const ToolListRecord &tools, const ToolListRecord &stored);
    // The tools of saved that still lie where the last restoreToolList put
    // them get the rectangles that list stored (ToolListRecord::
    // keepStoredPlaces): a save writes back what the file held for every
    // tool the user did not move, wherever the view draws its label.
    void keepStoredPlaces(ToolListRecord *saved) const;
    // The saved pairs (first, second) whose two tools are among toolNames,
    // each once, as rows with their names only.
    void restorePairs(const QList<QPair<QString, QString>> &pairs, const QStringList &toolNames);

public slots:
    // 0 point, 1 line, 2 circle, 3 rectangle: start drawing, within the
    // limits (else a critical message box and nothing else); 4 start a
    // difference with the selected tool; 5 delete the selected tool.
    void toolMenuClicked(int type);
    // A tool's new result from the view (rect in scene units).
    void updateToolInfoWidget(const QString &toolName, float max, float min, float avg, const QPolygonF &rect,
                              const QVector<STempDataStruct> &tempDatas);
    // The view's selection (empty: none); finishes a pending difference.
    void delCurrentSelectTempTool(const QString &toolName);
    // The view removed every tool: readings, counts and both lists go.
    void delClearToolSignal();
    void delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp);
    // The window's side of the colour bar's new limits.
    void changeSeekMaxMin();

    // The display menus and the turn buttons (DisplayMenuHandlers).
    void markMenuClicked(int markType, bool isShow) { m_menus.markMenuClicked(markType, isShow); }
    void markMenuSetFocus(int markType, bool isShow) override { m_menus.markMenuSetFocus(markType, isShow); }
    void colorMenuClicked(int colorIndex) { m_menus.colorMenuClicked(colorIndex); }
    void colorMenuSetFocous(int colorIndex) override { m_menus.colorMenuSetFocous(colorIndex); }
    void scaleMenuClicked(int scaleIndex) { m_menus.scaleMenuClicked(scaleIndex); }
    void scaleMenuSetFocous(int scaleIndex) override { m_menus.scaleMenuSetFocous(scaleIndex); }
    // A quarter turn clockwise; a left-right mirror.
    void turnClicked() { m_menus.turnClicked(); }
    void levelClicked() { m_menus.levelClicked(); }

    void tempToolAppend(const QString &name);
    void tempToolClose(const QString &name) override;
    void tempToolShow(const QString &name);
    void diffToolInitAppend(const QString &diffName1, const QString &diffName2);
    void diffToolAppend(const QString &diffName1, const QString &diffName2);
    void diffToolClose(const QString &toolName);
    void diffToolClose(const QString &diffName1, const QString &diffName2);
    void setDiffItemText(const QString &toolName);
    // Values already in the current unit.
    void setToolItemText(const QString &name, float maxt, float mint, float avgt);
    void diffNumErrTip();
    // Creates a tool in the view from its name's kind letter and number (a
    // bare letter takes the lowest free number); other letters do nothing.
    // keepPlace: the tool comes from a file and keeps its stored place (the
    // view's edge margin is for tools placed by hand).
    void mainAddTempTool(const QPolygonF &polygon, const QString &name, bool keepPlace = false) override;
    void mainDeleteTempTool(const QString &name);

signals:
    // The user made a difference pair or took one away (the undo stack
    // keeps no entry for it).
    void pairsEdited();
    // To the menus: the entry to show checked.
    void colorFocusRequested(const QString &name);
    void scaleFocusRequested(const QString &name);
    void markFocusRequested(int markType, bool isShow);
    // To the worker: the view's orientation after a turn or mirror.
    void rotateModeChanged(const QTransform &transform);

private:
    void onToolRowClicked(QListWidgetItem *item);
    // A row for a tool (its name) or a difference (its pair text).
    void addToolToListWidget(const QString &name) { m_rows.appendTool(name); }
    void addDiffToListWidget(const QString &pair) { m_rows.appendPair(pair); }
    void showLine(const QString &name, const ToolReading &reading);
    int *countOf(int kind);
    void critical(const QString &title, const QString &text);

    Policy m_policy;
    Parts m_parts;
    sw_temp_units m_unit = TEMP_UNIT_C;

    ToolResults m_results;
    ToolListRows m_rows;   // the two lists' rows, kept with m_results
    DisplayMenuHandlers m_menus{*this};
    // The list the last restoreToolList applied, and the view's tools as it
    // saved them right after (keepStoredPlaces).
    ToolListRecord m_storedTools;
    ToolListRecord m_placedTools;
    std::array<int, 4> m_counts{{0, 0, 0, 0}};
    QString m_currentToolName;
    QString m_diffFirstName;
    bool m_diffPending = false;
    bool m_drawingTool = false;
    bool m_userDeletingTool = false;
};
