#pragma once

#include "imageinforecord.h"
#include "paramblock.h"
#include "cameraformat_global.h"

#include <QRect>
#include <QSize>

// How the Tavelo-design families (Tavelo, Ressik) map their per-image record
// to the parameter block of the trailer, both ways, so that every value
// returns to its place:
//   1 mark flags (file bit 3 centre, 2 maximum, 1 minimum, 0 value texts),
//   2 image mode, 3 palette in camera numbering, 4 scale mode, 5 scaleIndex,
//   6-33 the seven scale-bar rectangles, 34-37 seekMax, seekMin, imgMinTemp,
//   imgMaxTemp (float bits), 38 image mode, 39-42 picture-in-picture frame,
//   43 fourth reserved value, 44 fusion transparency (float bits),
//   45-47 first to third reserved values; then the six tool slots.
class CAMERAFORMAT_EXPORT ParamBlockMapping
{
public:
    // The frame that puts the picture-in-picture inset in the middle of a
    // 640 x 480 view.
    static QRect defaultPipFrame() { return QRect(156, 116, 328, 248); }

    // Fills the record's mark flags, image mode, palette, scale mode, scale
    // state, image-model block and tool list. Values a damaged file could
    // carry are made safe here, before any window or worker sees them: an
    // image mode outside 0..3 becomes 0, a scale mode outside 0..5 becomes
    // 0, an unknown palette Iron, non-finite temperatures 0, a transparency
    // outside [0, 1] 0.5, a frame whose inset is empty or leaves the view
    // (viewSize) the default frame; tool slots with a malformed or repeated
    // name, and malformed pair texts, are left out.
    // writeFrom is readInto's exact inverse for every value readInto keeps:
    // a block read and written again gives the same bytes, and tool
    // rectangles keep the form the slots store (ToolListRecord::toolRects).
    static void readInto(const ParamBlock &params, const QSize &viewSize, ImageInfoRecord *record);
    static void writeFrom(const ImageInfoRecord &record, ParamBlock *params);

    static ToolListRecord toolsFromSlots(const ParamBlock &params);
    // How a slot's whole numbers are made from a tool's rectangle: each
    // value truncated toward zero (infrared pixels), or the corners (a
    // line's end points) rounded to the nearest unit, width and height
    // between the rounded corners (scene units, where a tool drawn on the
    // view lies between whole units and must not move on saving).
    enum class Rounding { TowardZero, NearestCorner };
    static void toolsToSlots(const ToolListRecord &tools, ParamBlock *params,
                             Rounding rounding = Rounding::TowardZero);

    // PC palette index -> camera code: 0->2, 1->3, 2->0, 3->4, 4->6, 5->5,
    // 6->1, any other 0.
    static int paletteCodeForPc(int pcIndex);
    static quint32 reverseMarkBits(quint32 flags);
};
