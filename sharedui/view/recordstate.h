#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

// What the owner of a CustomBox keeps with a row: the tool's name and two
// rectangles the box stores and hands back unchanged.
struct RecordState
{
    QString name;
    QRect rect1{};
    QRect rect2{};
};
Q_DECLARE_METATYPE(RecordState)
