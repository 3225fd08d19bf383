#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Camera files are located from their end, and most layouts need hundreds
// of kilobytes before the trailer. A short fuzz input is tried twice: as it
// is, and as the end of a file of minimumSize whose front is zero bytes, so
// that small inputs reach the deep parts of a reader.
inline QByteArray fuzzInput(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

inline QByteArray paddedTo(const QByteArray &input, int minimumSize)
{
    if (input.size() >= minimumSize)
        return input;
    return QByteArray(minimumSize - input.size(), '\0') + input;
}

// A check that stays active in release builds.
#define FUZZ_CHECK(condition) \
    do { if (!(condition)) __builtin_trap(); } while (0)
