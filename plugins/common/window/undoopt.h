#pragma once

#include <QStringList>

// One recorded edit of an analysis window: its kind (the family's operation
// enumeration, e.g. MenuOperateTypeTavelo) and the state before the change
// as text. Integers are decimal; coordinates and temperatures are
// QString::number(value, 'g', 6). Entries hold names and values only, never
// references to tools or widgets.
struct UndoOpt
{
    int kind = 0;
    QStringList values;
};
