#pragma once

#include <QString>

// One row of an analysis window's tool list as the report writers read it
// (item roles 256 name, 258 maximum, 257 minimum, 259 average).
struct ToolItemInfo
{
    QString name;
    QString maxText;
    QString minText;
    QString avgText;
};
