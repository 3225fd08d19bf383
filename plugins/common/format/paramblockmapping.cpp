/*
 * Carries display settings and tools between a trailer's parameter block and a window's record, in
 * both directions. On reading, modes, palette, limits and the inset frame are checked, and an
 * unusable value is replaced by a default before it reaches the record; on writing, the record's
 * values go back under the same field numbers. Tool slots are converted separately, since a slot's
 * four numbers mean different things for lines and for other tools. Nothing is kept between calls.
 */
#include "paramblockmapping.h"

#include "storedtoolcorners.h"

#include "cu.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Truncates toward zero into the int32 range; NaN gives 0.
qint32 toInt32(double v)
{
    // Infinities give 0 as well, not the nearest limit; only finite values are clamped below.
    if (!std::isfinite(v))
        return 0;
    // The limits are tested before the cast because converting a double outside the int32 range is
    // undefined in C++.
    if (v >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(v);
}

float finiteOrZero(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

// A rectangle from four stored values; one whose far edge lies outside the
// int range (only a damaged file holds such values) becomes the null rect.
QRect rectAt(const ParamBlock &p, int first)
{
    // In 64 bits the sums below cannot overflow. With x = 2147483647 a width of 1 still fits, as
    // the right edge is x + 1 - 1, while a width of 2 gives the null rect.
    const qint64 x = p.field(first), y = p.field(first + 1);
    const qint64 w = p.field(first + 2), h = p.field(first + 3);
    constexpr qint64 lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // QRect keeps its right and bottom edges, so width() and height() are
    // computed back from them; the most negative size cannot be.
    if (x + w - 1 < lo || x + w - 1 > hi || y + h - 1 < lo || y + h - 1 > hi || w == lo || h == lo)
        return QRect();
    // from its corners: QRect(x, y, w, h) would add x + w in int first,
    // which overflows for a right edge at the largest int
    return QRect(QPoint(int(x), int(y)), QPoint(int(x + w - 1), int(y + h - 1)));
}

void setRectAt(ParamBlock *p, int first, const QRect &r)
{
    p->setField(first, r.x());
    p->setField(first + 1, r.y());
    p->setField(first + 2, r.width());
    p->setField(first + 3, r.height());
}

// The stored frame is the inset grown by 4 on every side, so it is shrunk again before the test. A
// frame at (-4, -4) of 108 x 88 is an inset at (0, 0) of 100 x 80 and just fits a 100 x 80 view.
// The null rect shrinks to a width of -8 and fails, so a rectangle refused by rectAt ends up as
// the default frame too.
bool pipFrameFits(const QRect &frame, const QSize &viewSize)
{
    // widths and heights are from the file: compute in 64 bits
    const qint64 x = qint64(frame.x()) + 4, y = qint64(frame.y()) + 4;
    const qint64 w = qint64(frame.width()) - 8, h = qint64(frame.height()) - 8;
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= viewSize.width()
           && y + h <= viewSize.height();
}

} // namespace

// Swaps bit 0 with bit 3 and bit 1 with bit 2, and drops higher bits: 0x3 becomes 0xC, and 0xC
// becomes 0x3 again. Being its own inverse, it serves both reading and writing.
quint32 ParamBlockMapping::reverseMarkBits(quint32 flags)
{
    return ((flags & 0x1) << 3) | ((flags & 0x2) << 1) | ((flags & 0x4) >> 1) | ((flags & 0x8) >> 3);
}

// The seven palettes map one to one onto the codes 0 to 6. An unknown index gets code 0, that of
// PC palette 2, which is also the fallback in readInto.
int ParamBlockMapping::paletteCodeForPc(int pcIndex)
{
    switch (pcIndex) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 0;
    case 3: return 4;
    case 4: return 6;
    case 5: return 5;
    case 6: return 1;
    default: return 0;
    }
}

void ParamBlockMapping::readInto(const ParamBlock &params, const QSize &viewSize, ImageInfoRecord *record)
{
    record->setMarkFlags(reverseMarkBits(params.fields[0] & 0xF));

    int imageMode = params.field(38);
    if (imageMode < 0 || imageMode > 3)
        imageMode = 0;
    record->setImageMode(imageMode);

    int palette = CU::MardoSeriesColorIndexToPC(params.field(3));
    if (palette < 0 || palette > 6)
        palette = 2;
    record->setColorIndex(palette);

    int scaleMode = params.field(4);
    if (scaleMode < 0 || scaleMode > 5)
        scaleMode = 0;
    record->setScaleMode(scaleMode);

    ScaleStateRecord scale;
    scale.scaleIndex = params.field(5);
    if (scale.scaleIndex < 0 || scale.scaleIndex > 5)
        scale.scaleIndex = 0;
    // Seven rectangles of four fields each fill fields 6 to 33; the last starts at 6 + 4 * 6 = 30.
    for (int i = 0; i < 7; ++i)
        scale.widgetRects[i] = rectAt(params, 6 + 4 * i);
    // The two pairs are stored in opposite order: maximum then minimum in 34 and 35, minimum then
    // maximum in 36 and 37. writeFrom must keep the same order.
    scale.seekMax = finiteOrZero(params.floatField(34));
    scale.seekMin = finiteOrZero(params.floatField(35));
    scale.imgMinTemp = finiteOrZero(params.floatField(36));
    scale.imgMaxTemp = finiteOrZero(params.floatField(37));
    record->setScaleState(scale);

    ImageModelInfo model;
    model.imageMode = imageMode;
    model.pipRect = rectAt(params, 39);
    if (!pipFrameFits(model.pipRect, viewSize))
        model.pipRect = defaultPipFrame();
    // Fields 43 and 45 to 47 are carried as raw bits, so that writeFrom can put them back
    // unchanged. Field 43 goes to the last reserved element, not the first.
    model.reserved[3] = params.fields[43 - 1];
    const float transparency = params.floatField(44);
    model.fusionTransparency = (std::isfinite(transparency) && transparency >= 0.0f
                                && transparency <= 1.0f) ? transparency : 0.5f;
    model.reserved[0] = params.fields[45 - 1];
    model.reserved[1] = params.fields[46 - 1];
    model.reserved[2] = params.fields[47 - 1];
    record->setImageModelInfo(model);

    record->setToolList(toolsFromSlots(params));
}

void ParamBlockMapping::writeFrom(const ImageInfoRecord &record, ParamBlock *params)
{
    params->setField(1, static_cast<qint32>(reverseMarkBits(record.getMarkFlags())));
    // The image mode is written to fields 2 and 38, but readInto takes it from 38 alone.
    params->setField(2, record.getImageMode());
    params->setField(3, paletteCodeForPc(record.getColorIndex()));
    params->setField(4, record.getScaleMode());
    const ScaleStateRecord &scale = record.getScaleState();
    params->setField(5, scale.scaleIndex);
    for (int i = 0; i < 7; ++i)
        setRectAt(params, 6 + 4 * i, scale.widgetRects[i]);
    params->setFloatField(34, scale.seekMax);
    params->setFloatField(35, scale.seekMin);
    params->setFloatField(36, scale.imgMinTemp);
    params->setFloatField(37, scale.imgMaxTemp);
    const ImageModelInfo &model = record.getImageModelInfo();
    params->setField(38, record.getImageMode());
    setRectAt(params, 39, model.pipRect);
    params->fields[43 - 1] = model.reserved[3];
    params->setFloatField(44, model.fusionTransparency);
    params->fields[45 - 1] = model.reserved[0];
    params->fields[46 - 1] = model.reserved[1];
    params->fields[47 - 1] = model.reserved[2];
    toolsToSlots(record.getToolList(), params);
}

// Works in two passes, because a pair may name a tool from a later slot: all names are gathered
// first, then the pairs are checked against them. Tools and pairs keep their slot's index, and a
// refused one leaves its place in the list at the default.
ToolListRecord ParamBlockMapping::toolsFromSlots(const ParamBlock &params)
{
    ToolListRecord list;
    // the names taken so far (six at most, so a plain list)
    std::array<const QString *, ToolListRecord::SlotCount> seen{};
    int seenCount = 0;
    auto isSeen = [&](const QStringRef &name) {
        for (int k = 0; k < seenCount; ++k) {
            if (name == *seen[size_t(k)])
                return true;
        }
        return false;
    };
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const ToolSlot &slot = params.tools[i];
        // Of two slots with the same name the first wins; the later one's rectangles are dropped
        // with it.
        if (ToolListRecord::isValidToolName(slot.name) && !isSeen(QStringRef(&slot.name))) {
            seen[size_t(seenCount++)] = &slot.name;
            const auto &r = slot.rect;
            // A point keeps its stored square: the view takes the square's
            // centre as the point (ToolPanelController::restoreToolList),
            // and the writer stores the square again as it is.
            QRectF rect(r[0], r[1], r[2], r[3]);
            if (slot.name.startsWith(QLatin1Char('L')))
                rect = QRectF(QPointF(r[0], r[1]), QPointF(r[2], r[3]));
            list.toolNames[i] = slot.name;
            list.toolRects[i] = rect;
            const auto &l = slot.labelRect;
            list.labelRects[i] = QRectF(l[0], l[1], l[2], l[3]);
        }
    }
    // A difference needs two different tools that the file holds, and each
    // pair is shown once.
    std::array<const QString *, ToolListRecord::SlotCount> pairs{};
    int pairCount = 0;
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const QString &text = params.tools[i].pairText;
        if (!ToolListRecord::isValidPairText(text))
            continue;
        bool shown = false;
        // Pairs are compared as whole texts, so "A&B" and "B&A" count as two different pairs.
        for (int k = 0; k < pairCount && !shown; ++k)
            shown = text == *pairs[size_t(k)];
        if (shown)
            continue;
        const int amp = text.indexOf(QLatin1Char('&'));
        const QStringRef first = text.leftRef(amp), second = text.midRef(amp + 1);
        if (first == second || !isSeen(first) || !isSeen(second))
            continue;
        pairs[size_t(pairCount++)] = &text;
        list.pairTexts[i] = text;
    }
    return list;
}

void ParamBlockMapping::toolsToSlots(const ToolListRecord &tools, ParamBlock *params, Rounding rounding)
{
    const bool nearest = rounding == Rounding::NearestCorner;
    // With NearestCorner 2.5 becomes 3 and -2.5 becomes -3; otherwise toInt32 cuts them to 2 and
    // -2. Clamping applies either way.
    auto corner = [nearest](double v) { return toInt32(nearest ? std::round(v) : v); };
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        ToolSlot &slot = params->tools[i];
        // Clearing the slot first keeps old rectangles in a reused block from surviving under an
        // empty name.
        slot = ToolSlot();
        slot.name = tools.toolNames[i];
        const QRectF &r = tools.toolRects[i];
        if (!slot.name.isEmpty()) {
            slot.rect = StoredToolCorners::slot(r, slot.name.startsWith(QLatin1Char('L')),
                                                nearest ? StoredToolCorners::Rounding::NearestCorner
                                                        : StoredToolCorners::Rounding::TowardZero);
            const QRectF &l = tools.labelRects[i];
            slot.labelRect = {corner(l.x()), corner(l.y()), corner(l.width()), corner(l.height())};
        }
        // Written even when the slot has no tool, since a pair's index need not be that of either
        // tool it names.
        slot.pairText = tools.pairTexts[i];
    }
}
