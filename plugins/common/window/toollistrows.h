#pragma once

#include "plugincommon_global.h"
#include "tempunits.h"

#include <QString>

class QListWidget;
class QListWidgetItem;
class ToolResults;

// The rows of an analysis window's two lists: the tool list (one row per
// tool, under its name) and the difference list (one row per pair, under
// first + "△" + second). Each row carries its texts in TempBoxDelegate's
// item-data roles (256 the name, 257 lowest, 258 highest, 259 mean), one
// decimal in the unit given. A row is always found by its whole name: "P1"
// never matches "P10", and a pair row involves exactly its two tools
// (TempToolName). Rows come and go together with their entries in the
// results (ToolResults), whose figures the texts are written from. Lists
// and results are borrowed. GUI thread only.
class PLUGINCOMMON_EXPORT ToolListRows
{
public:
    ToolListRows(QListWidget *toolList, QListWidget *diffList, ToolResults &results);

    // The row of exactly this tool name, or of exactly this pair (either
    // order); null when there is none.
    QListWidgetItem *toolRow(const QString &name) const;
    QListWidgetItem *diffRow(const QString &first, const QString &second) const;
    // The name a row carries (a tool name or a pair text).
    static QString nameOf(const QListWidgetItem *item);

    // A row for a tool (its name) or for a pair (its pair text).
    void appendTool(const QString &name);
    void appendPair(const QString &pairText);
    // Takes the row out of its list and its entry out of the results.
    void removeTool(QListWidgetItem *item);
    void removePair(QListWidgetItem *item);
    // Every pair row involving the tool.
    void removePairsOf(const QString &toolName);
    // Both lists emptied (the results are the caller's).
    void clear();

    // The tool's row texts from its reading in the results.
    void writeToolRow(const QString &name, sw_temp_units unit);
    // The tool's row texts from values already in the shown unit; a point
    // has one temperature, shown in all three.
    void writeToolTexts(const QString &name, float maxt, float mint, float avgt);
    // The texts of every pair row involving the tool whose two tools both
    // have readings.
    void writePairRows(const QString &toolName, sw_temp_units unit);

private:
    void append(QListWidget *list, const QString &name);
    void dropRow(QListWidget *list, QListWidgetItem *item);

    QListWidget *m_toolList;
    QListWidget *m_diffList;
    ToolResults &m_results;
};
