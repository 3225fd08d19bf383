/*
 * Readings sit in a map keyed by tool name, while two separate lists fix the order of the tool
 * rows and of the pairs. A name may stand in a list without a reading, and its row then carries
 * the name alone. toolRows() and diffRows() walk the lists, look each name up and format the
 * Celsius values at that moment, so a change of unit leaves nothing stored to convert.
 */
#include "toolresults.h"

#include "cu.h"
#include "temptoolname.h"

#include <cmath>

// The reference points into m_readings, so it must not be used after removeTool() or clear(). A
// new entry starts with ToolReading's zeros, which would show as real temperatures until the
// caller fills them.
ToolReading &ToolResults::reading(const QString &name)
{
    if (!m_tools.contains(name))
        m_tools.append(name);
    return m_readings[name];
}

void ToolResults::removeTool(const QString &name)
{
    m_readings.remove(name);
    m_tools.removeAll(name);
    removePairsOf(name);
}

void ToolResults::appendRow(const QString &name)
{
    if (!m_tools.contains(name))
        m_tools.append(name);
}

void ToolResults::appendPair(const QString &first, const QString &second)
{
    const QPair<QString, QString> pair(first, second);
    if (!m_pairs.contains(pair))
        m_pairs.append(pair);
}

void ToolResults::removePair(const QString &first, const QString &second)
{
    // A pair counts as the same in either order here, whereas appendPair() keeps A-B and B-A as
    // two entries.
    m_pairs.removeAll(QPair<QString, QString>(first, second));
    m_pairs.removeAll(QPair<QString, QString>(second, first));
}

void ToolResults::removePairsOf(const QString &name)
{
    // Runs from the end so that removeAt() does not shift entries still to be checked.
    for (int i = m_pairs.size() - 1; i >= 0; --i) {
        if (m_pairs.at(i).first == name || m_pairs.at(i).second == name)
            m_pairs.removeAt(i);
    }
}

void ToolResults::clear()
{
    m_readings.clear();
    m_tools.clear();
    m_pairs.clear();
}

QString ToolResults::readoutText(float celsius, sw_temp_units unit)
{
    return std::isfinite(celsius) ? CU::TempconverC2FkToStrUint(celsius, unit) : QStringLiteral("--");
}

QString ToolResults::figureText(float celsius, sw_temp_units unit)
{
    return std::isfinite(celsius) ? CU::TempconverC2FkToStr(celsius, unit) : QStringLiteral("--");
}

// The unit passed last is Celsius so that the number is formatted without a second conversion: 30
// and 20 °C differ by 18 °F, and converting that 18 again would show 64.4.
QString ToolResults::differenceText(float a, float b, sw_temp_units unit)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return QStringLiteral("--");
    // the difference is already in unit: shown as it is
    return CU::TempconverC2FkToStr(CU::diffTempConversionValue(a, b, unit), TEMP_UNIT_C);
}

ToolItemInfo ToolResults::toolRow(const QString &name, sw_temp_units unit) const
{
    ToolItemInfo row;
    row.name = name;
    const auto it = m_readings.constFind(name);
    if (it == m_readings.cend())
        return row;
    if (TempToolName::kindOf(name) == 0) {
        row.maxText = row.minText = row.avgText = figureText(it->maxTemp, unit);
    } else {
        row.maxText = figureText(it->maxTemp, unit);
        row.minText = figureText(it->minTemp, unit);
        row.avgText = figureText(it->avgTemp, unit);
    }
    return row;
}

ToolItemInfo ToolResults::diffRow(const QString &first, const QString &second, sw_temp_units unit) const
{
    ToolItemInfo row;
    row.name = TempToolName::diffName(first, second);
    const auto a = m_readings.constFind(first);
    const auto b = m_readings.constFind(second);
    if (a == m_readings.cend() || b == m_readings.cend())
        return row;
    row.maxText = differenceText(a->maxTemp, b->maxTemp, unit);
    row.minText = differenceText(a->minTemp, b->minTemp, unit);
    row.avgText = differenceText(a->avgTemp, b->avgTemp, unit);
    return row;
}

QVector<ToolItemInfo> ToolResults::toolRows(sw_temp_units unit) const
{
    QVector<ToolItemInfo> rows;
    rows.reserve(m_tools.size());
    for (const QString &name : m_tools)
        rows.append(toolRow(name, unit));
    return rows;
}

QVector<ToolItemInfo> ToolResults::diffRows(sw_temp_units unit) const
{
    QVector<ToolItemInfo> rows;
    rows.reserve(m_pairs.size());
    for (const auto &pair : m_pairs)
        rows.append(diffRow(pair.first, pair.second, unit));
    return rows;
}
