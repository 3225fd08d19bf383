#pragma once

#include "toolslot.h"
#include "trailerlayout.h"

#include <QtGlobal>

#include <array>
#include <cstring>

// The parameter block of the trailer: 47 BE 32-bit fields, then six tool
// slots. Fields are numbered 1 to 47 as the format tables number them; what
// they mean is the business of each family's mapping.
struct ParamBlock
{
    std::array<quint32, TrailerLayout::ParamFieldCount> fields{};
    std::array<ToolSlot, TrailerLayout::ToolSlotCount> tools;

    qint32 field(int number) const
    {
        return inRange(number) ? static_cast<qint32>(fields[number - 1]) : 0;
    }
    void setField(int number, qint32 value)
    {
        if (inRange(number))
            fields[number - 1] = static_cast<quint32>(value);
    }
    // A float stored as its bit pattern.
    float floatField(int number) const
    {
        float value = 0.0f;
        if (inRange(number))
            std::memcpy(&value, &fields[number - 1], sizeof value);
        return value;
    }
    void setFloatField(int number, float value)
    {
        if (inRange(number))
            std::memcpy(&fields[number - 1], &value, sizeof value);
    }

private:
    static bool inRange(int number) { return number >= 1 && number <= TrailerLayout::ParamFieldCount; }
};
