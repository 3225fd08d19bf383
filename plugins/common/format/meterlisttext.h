#pragma once

#include "graphicsmitdatatype.h"
#include "cameraformat_global.h"

#include <QList>
#include <QString>

// The meter readings a camera with meters (its catalogue row) stores in its
// files: records ended by ";", each of five comma-separated fields: kind
// ("1" hygrometer, "2" clamp meter, "3" multimeter), extreme ("Max", "Min"
// or empty), "Auto" or empty, "Hold" or empty, the value text.
class CAMERAFORMAT_EXPORT MeterListText
{
public:
    // Empty records and records of fewer than five fields are skipped;
    // fields after the fifth are ignored.
    static QList<GraphicsMitDataType> parse(const QString &text);
    static QString format(const QList<GraphicsMitDataType> &readings);
};
