#pragma once

#include <QString>

#include <array>

// One of the six tool slots of the parameter block (56 bytes, BE values).
struct ToolSlot
{
    QString name;                   // "P", "L", "R" or "C" and the number; empty = free
    std::array<qint32, 4> rect{};   // x, y, width, height; a line's x1, y1, x2, y2
    std::array<qint32, 4> labelRect{}; // name box x, y, width, height
    QString pairText;               // two tool names joined by "&", or empty

    bool isEmpty() const { return name.isEmpty(); }
};
