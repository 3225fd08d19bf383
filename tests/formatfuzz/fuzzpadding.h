#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <algorithm>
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

// A file laid around a fixed middle: the input's first part, the middle,
// the input's last part. Where a layout puts a frame of fixed size between
// blocks the fuzzer should write (a Lorvan file's JSON text and parameter
// block in front of the frame, its tail after it), the middle is that frame.
// The file lies in one buffer kept from input to input, the middle written
// once and for all and the input's parts copied around it: no input clears,
// copies or maps the middle afresh. The bytes returned stay valid until the
// next call.
class FuzzSplicer
{
public:
    FuzzSplicer(const QByteArray &middleHead, int middleSize, char fill)
        : m_head(middleHead), m_middleSize(middleSize), m_fill(fill)
    {
        grow(4096, 4096);
    }

    // input[0, split) + middle + input[split, end)
    QByteArray splice(const QByteArray &input, int split)
    {
        const size_t front = size_t(split), back = size_t(input.size() - split);
        if (front > m_frontRoom || back > m_backRoom)
            grow(std::max(front, m_frontRoom), std::max(back, m_backRoom));
        char *middle = m_buffer.data() + m_frontRoom;
        if (front > 0)
            std::memcpy(middle - front, input.constData(), front);
        if (back > 0)
            std::memcpy(middle + m_middleSize, input.constData() + split, back);
        return QByteArray::fromRawData(middle - front, int(front + size_t(m_middleSize) + back));
    }

private:
    void grow(size_t frontRoom, size_t backRoom)
    {
        m_frontRoom = frontRoom;
        m_backRoom = backRoom;
        m_buffer.assign(m_frontRoom + size_t(m_middleSize) + m_backRoom, m_fill);
        std::memcpy(m_buffer.data() + m_frontRoom, m_head.constData(), size_t(m_head.size()));
    }

    QByteArray m_head;   // the middle's first bytes (a length field)
    int m_middleSize;
    char m_fill;         // the rest of the middle
    size_t m_frontRoom = 0;
    size_t m_backRoom = 0;
    std::vector<char> m_buffer;
};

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
