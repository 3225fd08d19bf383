#pragma once

#include "plugincommon_global.h"
#include "undoopt.h"

#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <functional>

class FunScale;
class GraphicsView;
class QAbstractButton;
class UndoTarget;

// The undo of an analysis window: the last few recorded edits (oldest
// first), the window's undo button, and what undoing each kind of entry
// puts back. Entries hold the state before an edit as text (UndoOpt); they
// name tools and never point to them.
//
// Recording is off while the window says so (setSuspendedWhen: while a file
// is loaded and while its state is restored), so that the handlers those
// call record nothing. The button is enabled by the first entry recorded
// and disabled whenever the stack is left empty.
//
// Undoing an entry calls only handlers that record nothing, so an undo
// never adds an entry. What a family's window does itself (its image-mode
// handlers, its picture-in-picture inset, its worker) is asked for through
// the signals; everything else goes to the tool panel (an UndoTarget), the view and the
// colour bar given by setTargets. GUI thread only.
class PLUGINCOMMON_EXPORT UndoStack : public QObject
{
    Q_OBJECT

public:
    // The kinds of entry; the families' own enumerations (such as
    // MenuOperateTypeTavelo) have the same values.
    enum Kind {
        ImageModel = 0,  // [previous image mode]
        Color = 1,       // [previous palette index]
        Scale = 2,       // [previous scale mode]
        Mark = 3,        // [mark type, previous flag "0" or "1"]
        Level = 4,       // []
        Turn = 5,        // []
        ToolDelete = 6,  // [kind letter, x1, y1, x2, y2, ...]
        ToolAdd = 7,     // [tool name]
        ToolMove = 8,    // [tool name, x1, y1, x2, y2, ...]
        ScaleSeek = 9,   // [scale mode, upper seek, lower seek, range maximum, range minimum]
        Pip = 10         // [x, y, width, height]
    };

    struct Policy
    {
        int depth = 5;                          // entries kept; older ones drop
        bool colorUndoTellsWorker = true;       // colorIndexRestored on a palette undo
        bool imageModeUndoRequestsRender = false; // renderRequested after an image-mode undo
        bool markTypeUnsigned = false;          // the mark type is read as unsigned
        // The undo itself stores the palette index and scale mode it puts
        // back (for families whose focus calls leave the record alone).
        bool undoWritesRecord = false;
        // Pacing of the family's restore job: the pause after showing the
        // waiting box, and the pause between its steps.
        int restoreFirstPauseMs = 400;
        int restorePauseMs = 200;
    };

    explicit UndoStack(const Policy &policy, QObject *parent = nullptr);
    ~UndoStack() override;

    const Policy &policy() const { return m_policy; }

    // The undo button (may be null); it is disabled here at once.
    void setReturnButton(QAbstractButton *button);
    // While suspended() returns true nothing is recorded.
    void setSuspendedWhen(std::function<bool()> suspended);
    bool isSuspended() const;
    // panel: the window's tool panel (a QObject; the stack stops using it
    // once it is destroyed).
    void setTargets(UndoTarget *panel, GraphicsView *view, FunScale *scaleBar);

    // Appends one entry unless suspended, dropping the oldest beyond the
    // policy's depth, and enables the button.
    void record(int kind, const QStringList &values);
    // The entries handed over by the view and the colour bar, formatted.
    void recordToolMove(const QString &toolName, const QPolygonF &polygon);
    void recordScaleSeek(int scaleMode, float upValue, float downValue, float max, float min);
    void recordPip(const QRectF &frame);

    // Takes the newest entry off and puts back what it recorded. An entry
    // without the values its kind needs is dropped without effect. A drawn
    // tool whose list has been emptied meanwhile is dropped as well. The
    // button is disabled when nothing is left. The caller leaves drawing
    // state first.
    void undo();
    // Drops every entry and disables the button.
    void clear();

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QVector<UndoOpt> &entries() const { return m_entries; }

    // x1, y1, x2, y2, ... as QString::number(value, 'g', 6).
    static QStringList pointTexts(const QPolygonF &polygon);
    // The points of the complete (x, y) pairs from values[first] on.
    static QPolygonF pointsFrom(const QStringList &values, int first);

signals:
    // The window shows this image mode again (menu focus and
    // picture-in-picture state).
    void imageModeRestored(int mode);
    // The window's worker renders with this palette again.
    void colorIndexRestored(int colorIndex);
    // The view's orientation after an undone turn or mirror, for the worker.
    void transformRestored(const QTransform &transform);
    // The picture-in-picture frame was put back; the inset is the frame
    // shrunk by 4 on every side.
    void pipInsetRestored(const QRect &inset);
    // The family renders on demand and the picture changed.
    void renderRequested();
    // An entry was recorded or undone: what the window shows changed.
    void changed();

private:
    void apply(const UndoOpt &entry);
    void updateButton();

    Policy m_policy;
    QVector<UndoOpt> m_entries;
    QPointer<QAbstractButton> m_button;
    std::function<bool()> m_suspended;
    UndoTarget *m_panel = nullptr;
    QPointer<QObject> m_panelObject;   // m_panel while it lives
    QPointer<GraphicsView> m_view;
    QPointer<FunScale> m_scaleBar;
};
