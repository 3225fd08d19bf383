#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Camera files are located from their end, and most layouts need hundreds
// of kilobytes before the trailer. A short fuzz input is tried twice: as it
// is, and as the end of a file of minimumSize whose front is zero bytes, so
// that small inputs reach the deep parts of a reader.
inline QByteArray fuzzInput(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// The same bytes where the fuzzer holds them, not copied, for code that
// reads by sizes alone (no terminating zero): they stay alive and unchanged
// for the call, and a write would detach a copy.
inline QByteArray fuzzView(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
}

// The padded file lies in one buffer kept from input to input: only the
// bytes the last input wrote are cleared again. Fresh memory of a file's
// size for every input would cost far more than reading its fields (under
// the sanitizers every new page is a fault). The bytes returned stay valid
// until the next call.
inline QByteArray paddedTo(const QByteArray &input, int minimumSize)
{
    if (input.size() >= minimumSize)
        return input;
    static std::vector<char> buffer;
    static size_t written = 0; // bytes at the end the last input wrote
    if (buffer.size() != size_t(minimumSize)) {
        buffer.assign(size_t(minimumSize), '\0');
        written = 0;
    }
    char *end = buffer.data() + buffer.size();
    std::memset(end - written, 0, written);
    written = size_t(input.size());
    if (written > 0)
        std::memcpy(end - written, input.constData(), written);
    return QByteArray::fromRawData(buffer.data(), minimumSize);
}

// Whether an input also goes through the whole reader (the frame and the
// pictures) and the writer's round trip, on top of the fields every input
// goes through. A whole frame costs a thousand times its fields, so the
// fuzzer takes one input in `every`, chosen by a hash of its bytes (an
// input that fails fails again when it is run alone); the replay of the
// committed corpus (FUZZ_REPLAY) takes every input.
inline bool fuzzWholeRun(const QByteArray &input, unsigned every)
{
#ifdef FUZZ_REPLAY
    Q_UNUSED(input)
    Q_UNUSED(every)
    return true;
#else
    quint32 hash = 2166136261u; // FNV-1a
    for (char c : input)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash % every == 0;
#endif
}

// The tool slots of two reads alike (any array of ToolSlot).
template <typename Slots>
bool sameToolSlots(const Slots &a, const Slots &b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].rect != b[i].rect || a[i].labelRect != b[i].labelRect
            || a[i].pairText != b[i].pairText)
            return false;
    }
    return a.size() == b.size();
}

// A check that stays active in release builds.
#define FUZZ_CHECK(condition) \
    do { if (!(condition)) __builtin_trap(); } while (0)
