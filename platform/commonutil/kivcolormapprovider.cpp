#include "kivcolormapprovider.h"

#include "rawproc.h"

#include <cstring>

namespace {

constexpr int kBarCount = 7;
constexpr int kIronIndex = 2;

QImage buildBar(const uint16_t *table)
{
    QImage bar(KivcolormapProvider::kBarWidth, KivcolormapProvider::kBarHeight, QImage::Format_RGB888);
    for (int v = 0; v < KivcolormapProvider::kBarHeight; ++v) {
        const uint16_t c = table[v];
        const uchar rgb[3] = {uchar((c >> 8) & 0xF8), uchar((c >> 3) & 0xFC), uchar((c << 3) & 0xFF)};
        uchar *line = bar.scanLine(v);
        for (int x = 0; x < KivcolormapProvider::kBarWidth; ++x)
            std::memcpy(line + 3 * x, rgb, 3);
    }
    return bar;
}

} // namespace

KivcolormapProvider &KivcolormapProvider::getInstance()
{
    static KivcolormapProvider provider;
    return provider;
}

KivcolormapProvider::KivcolormapProvider()
{
    m_bars.reserve(kBarCount);
    for (int index = 0; index < kBarCount; ++index)
        m_bars.append(buildBar(getColormapByPcIndex(index)));
}

QImage KivcolormapProvider::getColorMap(int pcIndex) const
{
    if (pcIndex < 0 || pcIndex >= m_bars.size())
        pcIndex = kIronIndex;
    return m_bars.at(pcIndex);
}
