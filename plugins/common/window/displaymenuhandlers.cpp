/*
 * Carries a display choice to the view or the colour bar and to the record, reading the panel's
 * parts anew at each call. An edit first leaves drawing, and the old value must reach the undo
 * stack before the record takes the new one. The focus methods skip both steps and ask the menus
 * to follow through the panel's signals. The undo stack and the colour bar may be null; the view
 * and the record are used unchecked.
 */
#include "displaymenuhandlers.h"

#include "funscale.h"
#include "graphicsview.h"
#include "imageinforecord.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

DisplayMenuHandlers::DisplayMenuHandlers(ToolPanelController &panel)
    : m_panel(panel)
{
}

namespace {

// Any number outside 0 to 3 leaves the record as it is.
void setMarkFlag(ImageInfoRecord *record, int markType, bool isShow)
{
    switch (markType) {
    case 0:
        record->setShowCenter(isShow);
        break;
    case 1:
        record->setShowMax(isShow);
        break;
    case 2:
        record->setShowMin(isShow);
        break;
    case 3:
        record->setShowValue(isShow);
        break;
    default:
        break;
    }
}

} // namespace

void DisplayMenuHandlers::markMenuClicked(int markType, bool isShow)
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    m_panel.leaveDrawing(true);
    parts.view->setShowMarkFlag(markType, isShow);
    // The view has been given the flag already; an unknown type stops here, since the selection
    // below would take it for the value mark.
    if (markType < 0 || markType > 3)
        return;
    const ImageInfoRecord *record = parts.record;
    const bool before = markType == 0   ? record->isShowCenter()
                        : markType == 1 ? record->isShowMax()
                        : markType == 2 ? record->isShowMin()
                                        : record->isShowValue();
    // Holds the mark and its state before the click: hiding a shown maximum mark records {"1",
    // "1"}.
    if (parts.undo)
        parts.undo->record(UndoStack::Mark,
                           {QString::number(markType), before ? QStringLiteral("1") : QStringLiteral("0")});
    setMarkFlag(parts.record, markType, isShow);
}

void DisplayMenuHandlers::markMenuSetFocus(int markType, bool isShow)
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    parts.view->setShowMarkFlag(markType, isShow);
    emit m_panel.markFocusRequested(markType, isShow);
    setMarkFlag(parts.record, markType, isShow);
}

void DisplayMenuHandlers::colorMenuClicked(int colorIndex)
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    m_panel.leaveDrawing(true);
    if (parts.undo)
        parts.undo->record(UndoStack::Color, {QString::number(parts.record->getColorIndex())});
    if (parts.scaleBar)
        parts.scaleBar->displayColorScale(colorIndex);
    parts.record->setColorIndex(colorIndex);
}

void DisplayMenuHandlers::colorMenuSetFocous(int colorIndex)
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    const ToolPanelController::Policy &policy = m_panel.policy();
    // The index is checked before it is used: with three names, -1 and 3 both take the fallback.
    // An empty name sends no focus request.
    const QString name = colorIndex >= 0 && colorIndex < int(policy.paletteNames.size())
        ? policy.paletteNames[size_t(colorIndex)]
        : policy.paletteFallback;
    if (!name.isEmpty())
        emit m_panel.colorFocusRequested(name);
    // Under this policy the index is stored even when it had no name of its own.
    if (policy.focusStoresInRecord)
        parts.record->setColorIndex(colorIndex);
}

void DisplayMenuHandlers::scaleMenuClicked(int scaleIndex)
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    m_panel.leaveDrawing(true);
    const int before = parts.record->getScaleMode();
    float up = 0.0f;
    float down = 0.0f;
    float max = 0.0f;
    float min = 0.0f;
    // The range has to be read before ScaleMenuSignal below switches the bar to the new mode.
    if (parts.undo) {
        // with a moved beacon the bar's range goes back with the mode
        if (parts.scaleBar && parts.scaleBar->manualGetOpt(up, down, max, min))
            parts.undo->recordScaleSeek(before, up, down, max, min);
        else
            parts.undo->record(UndoStack::Scale, {QString::number(before)});
    }
    if (parts.scaleBar)
        parts.scaleBar->ScaleMenuSignal(scaleIndex);
    parts.record->setScaleMode(scaleIndex);
}

void DisplayMenuHandlers::scaleMenuSetFocous(int scaleIndex)
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    const ToolPanelController::Policy &policy = m_panel.policy();
    // Chosen as in colorMenuSetFocous: a name by index, else the fallback, and no request for an
    // empty one.
    const QString name = scaleIndex >= 0 && scaleIndex < int(policy.scaleNames.size())
        ? policy.scaleNames[size_t(scaleIndex)]
        : policy.scaleFallback;
    if (!name.isEmpty())
        emit m_panel.scaleFocusRequested(name);
    if (policy.focusStoresInRecord)
        parts.record->setScaleMode(scaleIndex);
}

void DisplayMenuHandlers::turnClicked()
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    m_panel.leaveDrawing(true);
    parts.view->trun90();
    // Sent after the turn, so the transform it carries is the new one.
    emit m_panel.rotateModeChanged(parts.view->getTransform());
    // The entry needs no value, as a turn is the same step each time; the mirror's entry below is
    // empty too.
    if (parts.undo)
        parts.undo->record(UndoStack::Turn, {});
}

void DisplayMenuHandlers::levelClicked()
{
    const ToolPanelController::Parts &parts = m_panel.parts();
    m_panel.leaveDrawing(true);
    parts.view->level180();
    emit m_panel.rotateModeChanged(parts.view->getTransform());
    if (parts.undo)
        parts.undo->record(UndoStack::Level, {});
}
