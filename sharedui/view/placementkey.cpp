// PlacementKey: the exact input of a computed placement.
#include "placementkey.h"

#include <cstdint>
#include <cstring>

void PlacementKey::add(const ToolOutline &outline)
{
    add(double(outline.kind));
    add(outline.reach);
    add(outline.figure);
    add(outline.inside);
    add(outline.segment);
    add(double(outline.band.elementCount()));
    for (int i = 0; i < outline.band.elementCount(); ++i) {
        const QPainterPath::Element e = outline.band.elementAt(i);
        add(double(e.type));
        add(e.x);
        add(e.y);
    }
    add(double(outline.band.fillRule()));
}

std::size_t PlacementKey::digest() const
{
    // FNV-1a over the numbers' bits
    std::uint64_t h = 14695981039346656037ull;
    for (const double number : m_numbers) {
        std::uint64_t bits;
        std::memcpy(&bits, &number, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return std::size_t(h ^ (h >> 29));
}

bool PlacementKey::operator==(const PlacementKey &o) const
{
    return m_numbers.size() == o.m_numbers.size()
        && (m_numbers.empty()
            || std::memcmp(m_numbers.data(), o.m_numbers.data(), m_numbers.size() * sizeof(double)) == 0);
}
