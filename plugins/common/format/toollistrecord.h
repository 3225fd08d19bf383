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

    // "P", "L", "R" or "C" followed by a number 1 to 10 without sign or
    // leading zero.
    static bool isValidToolName(const QString &name);
    // Two valid tool names joined by "&".
    static bool isValidPairText(const QString &text);
};
