/*
 * Builds the colour block in two passes: the whole table is copied from the renderer's colormap,
 * then seven entries are overwritten, so the copy has to come first.
 */
#include "lorvanpalettetable.h"

#include <rawproc.h>

#include <cstring>

std::array<quint16, 256> lorvanPaletteTable(int colorIndex)
{
    static const quint16 anchors[7][7] = {
        {0x0000, 0x0000, 0x39E7, 0x7BEF, 0xBDF7, 0xF7DE, 0xF7DE}, // WhiteHot
        {0x41E7, 0x41E7, 0xB577, 0xFFFF, 0xEFA3, 0xF820, 0xF800}, // RedHot
        {0x00A3, 0x0084, 0x9014, 0xF2A7, 0xFE00, 0xF7FE, 0xF7FE}, // Iron
        {0xF7DE, 0xF7DE, 0xB5D6, 0x7BEF, 0x39E7, 0x0000, 0x0000}, // BlackHot
        {0x0000, 0x0000, 0x9819, 0x0409, 0x7820, 0xFF9E, 0xFFBE}, // RainBowHC
        {0x0000, 0x0000, 0x03D2, 0xA10A, 0xFB00, 0xFFFE, 0xFFFF}, // Lava
        {0x0044, 0x0025, 0x035A, 0xEE83, 0xE96A, 0xF71B, 0xF75C}, // RainBow
    };
    static const int positions[7] = {0, 1, 64, 128, 192, 254, 255};
    // An index outside 0 to 6 becomes 2 before either lookup, so both tables agree: 9 gives Iron,
    // with 0x9014 at entry 64.
    const int index = (colorIndex >= 0 && colorIndex <= 6) ? colorIndex : 2;
    const uint16_t *source = getColormapByPcIndex(index);
    std::array<quint16, 256> table;
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = source[i];
    for (int k = 0; k < 7; ++k)
        table[size_t(positions[k])] = anchors[index][k];
    return table;
}
