/*
 * Turns edits into text entries and later replays the newest one as the state to put back. The
 * record functions format values and pass through one gate that checks suspension, trims the list,
 * updates the button and announces the change. Undoing removes the last entry and dispatches on
 * its kind to the panel, the view, the colour bar or a signal. The order of values written on
 * recording is the order read back by position, so both sides must change together.
 */
#include "undostack.h"

#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imagecomposer.h"
#include "imageinforecord.h"
#include "pictureinpicture.h"
#include "tooleditor.h"
#include "undotarget.h"

#include <QAbstractButton>

UndoStack::UndoStack(const Policy &policy, QObject *parent)
    : QObject(parent)
    , m_policy(policy)
{
}

UndoStack::~UndoStack() = default;

void UndoStack::setReturnButton(QAbstractButton *button)
{
    m_button = button;
    updateButton();
}

void UndoStack::setSuspendedWhen(std::function<bool()> suspended)
{
    m_suspended = std::move(suspended);
}

// With no function set the result is false, so recording is on by default.
bool UndoStack::isSuspended() const
{
    return m_suspended && m_suspended();
}

void UndoStack::setTargets(UndoTarget *panel, GraphicsView *view, FunScale *scaleBar)
{
    m_panel = panel;
    // UndoTarget is not itself a QObject, so the cast finds the object whose lifetime a QPointer
    // can follow. If the cast gives null, apply() treats the panel as absent.
    m_panelObject = dynamic_cast<QObject *>(panel);
    m_view = view;
    m_scaleBar = scaleBar;
}

void UndoStack::updateButton()
{
    if (m_button)
        m_button->setEnabled(!m_entries.isEmpty());
}

QStringList UndoStack::pointTexts(const QPolygonF &polygon)
{
    QStringList values;
    values.reserve(polygon.size() * 2);
    // Six significant digits are kept, not six decimals: 1234.567 is stored as "1234.57".
    for (const QPointF &p : polygon)
        values << QString::number(p.x(), 'g', 6) << QString::number(p.y(), 'g', 6);
    return values;
}

// Reading from first lets callers skip a leading name: {"L1", "10", "20", "30"} with first = 1
// gives the single point (10, 20). Text that is not a number reads as 0.
QPolygonF UndoStack::pointsFrom(const QStringList &values, int first)
{
    QPolygonF polygon;
    // an odd value at the end starts no complete pair and is left out
    for (int i = first; i + 1 < values.size(); i += 2)
        polygon << QPointF(values.at(i).toDouble(), values.at(i + 1).toDouble());
    return polygon;
}

void UndoStack::record(int kind, const QStringList &values)
{
    if (isSuspended())
        return;
    m_entries.append(UndoOpt{kind, values});
    // At least one entry survives even if the depth is 0 or negative. With a depth of 5, the sixth
    // append removes the oldest.
    while (m_entries.size() > qMax(1, m_policy.depth))
        m_entries.removeFirst();
    updateButton();
    emit changed();
}

void UndoStack::recordToolMove(const QString &toolName, const QPolygonF &polygon)
{
    // The name takes index 0, which is why apply() reads the points from index 1.
    record(ToolMove, QStringList{toolName} + pointTexts(polygon));
}

void UndoStack::recordScaleSeek(int scaleMode, float upValue, float downValue, float max, float min)
{
    record(ScaleSeek, {QString::number(scaleMode), QString::number(upValue, 'g', 6),
                       QString::number(downValue, 'g', 6), QString::number(max, 'g', 6),
                       QString::number(min, 'g', 6)});
}

void UndoStack::recordPip(const QRectF &frame)
{
    record(Pip, {QString::number(frame.x(), 'g', 6), QString::number(frame.y(), 'g', 6),
                 QString::number(frame.width(), 'g', 6), QString::number(frame.height(), 'g', 6)});
}

// Unlike record() and undo(), this emits no changed().
void UndoStack::clear()
{
    m_entries.clear();
    updateButton();
}

void UndoStack::undo()
{
    const bool undone = !m_entries.isEmpty();
    // The entry leaves the list before it is applied, so it is used up even when apply() returns
    // early. It is taken by value and stays valid whatever happens to the list meanwhile.
    if (undone)
        apply(m_entries.takeLast());
    updateButton();
    if (undone)
        emit changed();
}

void UndoStack::apply(const UndoOpt &entry)
{
    const QStringList &v = entry.values;
    // The raw panel pointer may dangle once the panel is destroyed; the guarded object pointer is
    // then null and decides whether it may be used.
    UndoTarget *panel = m_panelObject ? m_panel : nullptr;
    GraphicsView *view = m_view.data();
    FunScale *scaleBar = m_scaleBar.data();
    ImageInfoRecord *record = panel ? panel->record() : nullptr;

    switch (entry.kind) {
    case ImageModel:
        if (v.isEmpty())
            return;
        emit imageModeRestored(v.at(0).toInt());
        if (m_policy.imageModeUndoRequestsRender)
            emit renderRequested();
        return;

    case Color: {
        if (v.isEmpty())
            return;
        const int index = v.at(0).toInt();
        if (scaleBar)
            scaleBar->displayColorScale(index);
        if (m_policy.colorUndoTellsWorker)
            emit colorIndexRestored(index);
        if (panel)
            panel->colorMenuSetFocous(index);
        if (m_policy.undoWritesRecord && record)
            record->setColorIndex(index);
        return;
    }

    case Scale: {
        if (v.isEmpty())
            return;
        const int mode = v.at(0).toInt();
        if (scaleBar)
            scaleBar->ScaleMenuSignal(mode);
        if (panel)
            panel->scaleMenuSetFocous(mode);
        if (m_policy.undoWritesRecord && record)
            record->setScaleMode(mode);
        return;
    }

    case Mark: {
        if (v.size() < 2 || !panel)
            return;
        // The reading matters for large values: "4294967295" becomes -1 through toUInt() and the
        // cast, while toInt() would fail and give 0.
        const int type = m_policy.markTypeUnsigned ? int(v.at(0).toUInt()) : v.at(0).toInt();
        panel->markMenuSetFocus(type, v.at(1).toInt() != 0);
        return;
    }

    case Level:
        if (!view)
            return;
        // The entry holds no values, so the view's current orientation is changed, and its
        // transform must be read only afterwards.
        view->levelNeg180();
        emit transformRestored(view->getTransform());
        return;

    case Turn:
        if (!view)
            return;
        view->trunNeg90();
        emit transformRestored(view->getTransform());
        return;

    case ToolDelete: {
        if (v.size() < 2 || !panel)
            return;
        // For {"P", "10", "10", "20", "20"} this gives the corners (10, 10) and (20, 20), which
        // the next step reduces to (15, 15).
        QPolygonF polygon = pointsFrom(v, 1);
        // A point is kept as the corners of its marker, but the view places
        // a new point at the first point it is given: hand it the centre so
        // that the point comes back where it was.
        if (v.at(0).startsWith(QLatin1Char('P')) && polygon.size() >= 2)
            polygon = QPolygonF() << polygon.boundingRect().center();
        // Must come before the tool is created: with the drawing flag set, the creation would be
        // recorded as a new edit.
        panel->setDrawingTool(false);
        // the bare kind letter gives the tool the lowest free number
        panel->mainAddTempTool(polygon, v.at(0));
        return;
    }

    case ToolAdd:
        if (!panel || panel->toolRowCount() == 0)
            return; // every tool was removed meanwhile: nothing to take back
        // Cleared before the close for the same reason: a close under the delete flag counts as a
        // user edit.
        panel->setUserDeletingTool(false);
        if (!v.isEmpty() && !v.at(0).isEmpty()) {
            panel->tempToolClose(v.at(0));
            if (view)
                view->delSelectTempTool(v.at(0));
        }
        return;

    case ToolMove: {
        if (v.size() < 2 || !view)
            return;
        QPolygonF polygon = pointsFrom(v, 1);
        view->editor().restoreGeometry(v.at(0), polygon);
        return;
    }

    case ScaleSeek: {
        if (v.size() != 5)
            return;
        const int mode = v.at(0).toInt();
        FunScaleState state;
        state.colorIndex = 0;
        state.scaleIndex = mode;
        state.seekMax = v.at(1).toFloat();
        state.seekMin = v.at(2).toFloat();
        state.imgMaxTemp = v.at(3).toFloat();
        state.imgMinTemp = v.at(4).toFloat();
        // The device type comes from the record, which is reached through the panel, so without a
        // panel the colour bar is left as it is.
        if (scaleBar && record)
            scaleBar->RecordColorScale(KivDevType(record->getDevType()), &state);
        if (panel)
            panel->scaleMenuSetFocous(mode);
        if (m_policy.undoWritesRecord && record)
            record->setScaleMode(mode);
        return;
    }

    case Pip: {
        if (v.size() != 4)
            return;
        const QRectF frame(v.at(0).toDouble(), v.at(1).toDouble(), v.at(2).toDouble(), v.at(3).toDouble());
        if (view)
            view->pip().setRect(frame);
        // Sent even when the view is gone, because the inset is worked out from the entry alone.
        emit pipInsetRestored(ImageComposer::insetFromFrame(frame));
        return;
    }

    default:
        return;
    }
}
