/*
 * Converts meter readings between the stored record text and GraphicsMitDataType values. parse and
 * format mirror each other's numbering, so a change to one side's codes or field order needs the
 * same change in the other.
 */
#include "meterlisttext.h"

#include <QStringList>

QList<GraphicsMitDataType> MeterListText::parse(const QString &text)
{
    QList<GraphicsMitDataType> readings;
    const QStringList records = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &record : records) {
        if (record.isEmpty())
            continue;
        const QStringList fields = record.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (fields.size() < 5)
            continue;
        GraphicsMitDataType reading;
        bool ok = false;
        const int kind = fields.at(0).toInt(&ok, 10);
        // The stored kind counts from 1 and meterType from 0: "2" becomes 1, while "0", "4" or
        // text that is no number becomes 3. format writes 3 back as an empty kind.
        reading.meterType = (ok && kind >= 1 && kind <= 3) ? kind - 1 : 3;
        if (fields.at(1) == QLatin1String("Max"))
            reading.extremeType = 0;
        else if (fields.at(1) == QLatin1String("Min"))
            reading.extremeType = 1;
        else
            reading.extremeType = 2;
        // Whatever text stands in the field sets the flag, not just "Auto" or "Hold"; format then
        // writes the standard word.
        reading.isAuto = !fields.at(2).isEmpty();
        reading.isHold = !fields.at(3).isEmpty();
        reading.valueText = fields.at(4);
        readings.append(reading);
    }
    return readings;
}

QString MeterListText::format(const QList<GraphicsMitDataType> &readings)
{
    QString text;
    for (const GraphicsMitDataType &r : readings) {
        QString kind;
        if (r.meterType >= 0 && r.meterType <= 2)
            kind = QString::number(r.meterType + 1);
        QString extreme;
        if (r.extremeType == 0)
            extreme = QStringLiteral("Max");
        else if (r.extremeType == 1)
            extreme = QStringLiteral("Min");
        // A clamp meter maximum on hold comes out as "2,Max,,Hold,12.5;".
        text += kind + QLatin1Char(',') + extreme + QLatin1Char(',')
                + (r.isAuto ? QStringLiteral("Auto") : QString()) + QLatin1Char(',')
                + (r.isHold ? QStringLiteral("Hold") : QString()) + QLatin1Char(',') + r.valueText
                + QLatin1Char(';');
    }
    return text;
}
