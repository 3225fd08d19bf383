#pragma once

// How the catalogue's library gathers the rows of every family into one
// table at compile time, and what it checks of them there: each family's
// rows name that family, no two rows share a type or a file name, and the
// live page's recordings and photos of a model fit the model's file layout.

#include "kivcatalogue.h"

#include <array>
#include <cstddef>

namespace KivCatalogue::Assembly {

// The rows one folder supplies; family is null for the models no window opens.
struct Part
{
    const DeviceInfo *rows;
    std::size_t count;
    const char *family;
};

template <std::size_t N>
constexpr Part part(const DeviceInfo (&rows)[N], const char *family)
{
    return {rows, N, family};
}

constexpr bool sameText(const char *a, const char *b)
{
    if (!a || !b)
        return a == b;
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// ASCII letters compared without case, as typeForName() reads names.
constexpr char folded(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

constexpr bool sameName(const char *a, const char *b)
{
    while (*a && folded(*a) == folded(*b)) {
        ++a;
        ++b;
    }
    return folded(*a) == folded(*b);
}

template <std::size_t P>
constexpr bool eachNamesItsFamily(const Part (&parts)[P])
{
    for (const Part &part : parts) {
        for (std::size_t i = 0; i < part.count; ++i) {
            if (!sameText(part.rows[i].family, part.family))
                return false;
        }
    }
    return true;
}

// Every part's rows in one table, ordered by type.
template <std::size_t N, std::size_t P>
constexpr std::array<DeviceInfo, N> gather(const Part (&parts)[P])
{
    std::array<DeviceInfo, N> rows{};
    std::size_t n = 0;
    for (const Part &part : parts) {
        for (std::size_t i = 0; i < part.count; ++i) {
            std::size_t at = n++;
            while (at > 0 && rows[at - 1].type > part.rows[i].type) {
                rows[at] = rows[at - 1];
                --at;
            }
            rows[at] = part.rows[i];
        }
    }
    return rows;
}

template <std::size_t N>
constexpr bool typesAndNamesUnique(const std::array<DeviceInfo, N> &rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].type < 0 || !rows[i].fileName)
            return false;
        for (std::size_t j = i + 1; j < N; ++j) {
            if (rows[i].type == rows[j].type || sameName(rows[i].fileName, rows[j].fileName))
                return false;
        }
    }
    return true;
}

// A model the live page measures records in the container its layout's
// trailer is probed in (LiveVideo), and keeps the camera's alarm list only
// where its files' notes block holds the meter list.
template <std::size_t N>
constexpr bool liveFilesFitLayouts(const std::array<DeviceInfo, N> &rows)
{
    for (const DeviceInfo &row : rows) {
        if (!row.usbLiveAnalysis)
            continue;
        const bool flagByte = row.layout == FileLayout::FlagByteTrailer;
        if (row.layout != FileLayout::Trailer && !flagByte)
            return false;
        if ((row.live.video == LiveVideo::Mp4) != flagByte)
            return false;
        if (row.live.alarmListInPhotos && !row.analysis.meterList)
            return false;
    }
    return true;
}

} // namespace KivCatalogue::Assembly
