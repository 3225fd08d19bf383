#pragma once

#include <QPolygonF>
#include <QString>

class ImageInfoRecord;

// What the undo stack puts back through the window's tool panel: the
// handlers that record nothing (the focus calls, tool creation without the
// drawing flag, tool closing without the delete flag) and the record they
// work on. ToolPanelController is the one implementation; the stack knows
// only this interface. GUI thread only.
class UndoTarget
{
public:
    virtual ~UndoTarget() = default;

    // The window's current state; may be null.
    virtual ImageInfoRecord *record() const = 0;
    virtual void colorMenuSetFocous(int colorIndex) = 0;
    virtual void scaleMenuSetFocous(int scaleIndex) = 0;
    virtual void markMenuSetFocus(int markType, bool isShow) = 0;
    virtual void setDrawingTool(bool on) = 0;
    virtual void setUserDeletingTool(bool on) = 0;
    virtual int toolRowCount() const = 0;
    virtual void mainAddTempTool(const QPolygonF &polygon, const QString &name, bool keepPlace = false) = 0;
    virtual void tempToolClose(const QString &name) = 0;
};
