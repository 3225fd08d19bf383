#pragma once

#include "plugincommon_global.h"
#include "tempunits.h"
#include "tooliteminfo.h"
#include "toolreading.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>

// What an analysis window has measured, as numbers: the frame's three
// readouts and the last reading of every tool, with the tool rows and the
// difference rows in the order the window lists them. The measuring code
// fills it; the window's rows and readouts, its reports and the difference
// rows all read it and turn a value into text only where it is shown (the
// *Text functions here, through commonutil's unit functions).
//
// Temperatures are Celsius. A value that does not exist (a video without
// temperatures, a frame or tool that covers no number) is NaN, never a
// number: it shows as "--" in every unit.
class PLUGINCOMMON_EXPORT ToolResults
{
public:
    static constexpr float NoValue = std::numeric_limits<float>::quiet_NaN();

    struct Readouts
    {
        float centre = NoValue;
        float max = NoValue;
        float min = NoValue;
    };

    const Readouts &readouts() const { return m_readouts; }
    void setReadouts(const Readouts &readouts) { m_readouts = readouts; }
    // The readouts of a picture without temperatures: none.
    void clearReadouts() { m_readouts = Readouts(); }

    const QMap<QString, ToolReading> &readings() const { return m_readings; }
    bool contains(const QString &name) const { return m_readings.contains(name); }
    // The tool's reading; the row is appended when the tool is new.
    ToolReading &reading(const QString &name);
    void removeTool(const QString &name);

    // Row order (names only; a row may precede its first reading).
    void appendRow(const QString &name);
    void appendPair(const QString &first, const QString &second);
    void removePair(const QString &first, const QString &second);
    // Every pair that involves the tool.
    void removePairsOf(const QString &name);
    void clear();

    const QStringList &toolOrder() const { return m_tools; }
    const QList<QPair<QString, QString>> &pairs() const { return m_pairs; }

    // The rows of the tool list and of the difference list as the reports
    // print them, in unit: one decimal, "--" without a value; a point's
    // three figures are its one temperature. A pair is named first + "△" +
    // second and shows first minus second.
    QVector<ToolItemInfo> toolRows(sw_temp_units unit) const;
    QVector<ToolItemInfo> diffRows(sw_temp_units unit) const;
    ToolItemInfo toolRow(const QString &name, sw_temp_units unit) const;
    ToolItemInfo diffRow(const QString &first, const QString &second, sw_temp_units unit) const;

    // A temperature in unit with one decimal, with (readout) or without
    // (row) the unit symbol; "--" for a value that does not exist.
    static QString readoutText(float celsius, sw_temp_units unit);
    static QString figureText(float celsius, sw_temp_units unit);
    // a - b in unit, one decimal; "--" when either does not exist
    static QString differenceText(float a, float b, sw_temp_units unit);

private:
    Readouts m_readouts;
    QMap<QString, ToolReading> m_readings;
    QStringList m_tools;
    QList<QPair<QString, QString>> m_pairs;
};
