#pragma once

#include "cameraformat_global.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

struct SendTempToolInfo;

// The six measurement tools and six difference pairs a camera file stores.
struct CAMERAFORMAT_EXPORT ToolListRecord
{
    static constexpr int SlotCount = 6;

    std::array<QString, SlotCount> toolNames;
    std::array<QString, SlotCount> pairTexts;   // two tool names joined by "&"
    // As the files store them: a line from its first to its second point,
    // a point as the square around it (the point is its centre), any other
    // tool as its bounding rectangle. Reading and writing a slot never moves
    // a tool; only the view converts a point's square to its centre.
    std::array<QRectF, SlotCount> toolRects;
    std::array<QRectF, SlotCount> labelRects;

    // The first six tools as the view saves them (a line's rectangle runs
    // from its first to its second point, any other tool's is its polygon's
    // bounding rectangle) and the first six difference entries, whose first
    // "△" becomes "&".
    static ToolListRecord fromTools(const QVector<SendTempToolInfo> &tools,
                                    const QStringList &differenceNames);

    // A save writes the rectangles of a tool the user left alone as the
    // file stored them, not as the view would draw them anew: for every
    // tool of this list (as the view saves it now) that is in placed (as
    // the view saved it right after stored was applied) under its name with
    // the same rectangle, the rectangle and the label rectangle become
    // stored's. A name stored twice counts by its first slot, as applying
    // the list takes it. A slot of stored whose name is of no tool kind
    // (no tool the window shows) keeps its slot with its name and
    // rectangles; this list's tools take the other slots in order.
    void keepStoredPlaces(const ToolListRecord &stored, const ToolListRecord &placed);

    // "P", "L", "R" or "C" followed by a number 1 to 10 without sign or
    // leading zero.
    static bool isValidToolName(const QString &name);
    // Two valid tool names joined by "&".
    static bool isValidPairText(const QString &text);
};
