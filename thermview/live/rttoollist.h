#pragma once

#include "temptoolrecords.h"
#include "tempunits.h"

#include <QMap>
#include <QObject>
#include <QPolygonF>
#include <QString>
#include <QVector>

class GraphicsView;
class QListWidget;
class QListWidgetItem;
class QWidget;

// The live page's tool list and difference list: one item per tool the view
// reports, one per difference pair, their figures in the page's unit, and
// the tool menu's requests with the per-kind limits (at most 6 tools: 5
// points, 1 line, 3 circles, 3 rectangles; at most 6 pairs).
//
// Tools are matched by their whole name and pairs by both names
// (TempToolName), so "P1" never stands for "P10". Refusals are critical
// message boxes through DialogProvider. GUI thread only.
class RtToolList : public QObject
{
    Q_OBJECT

public:
    // One tool as the view last reported it (Celsius, infrared pixels).
    struct ToolRecord
    {
        float max = 0.0f;
        float min = 0.0f;
        float avg = 0.0f;
        QPolygonF polygon;
        QVector<STempDataStruct> tempDatas;
    };

    static constexpr int MaxTools = 6;
    static constexpr int MaxPoints = 5;
    static constexpr int MaxLines = 1;
    static constexpr int MaxCircles = 3;
    static constexpr int MaxRects = 3;
    static constexpr int MaxDiffs = 6;
    static constexpr int DiffTipDelayMs = 200;

    // The lists are set up here (icon mode, delegate, selection); none of
    // the pointers is owned. dialogParent is the parent of message boxes.
    RtToolList(QListWidget *toolList, QListWidget *diffList, GraphicsView *view, QWidget *dialogParent,
               QObject *parent = nullptr);

    void setDisplayUnit(sw_temp_units unit) { m_unit = unit; }
    sw_temp_units displayUnit() const { return m_unit; }
    // Per-kind counts back to 0 (a new connection).
    void resetCounts();

    int pointCount() const { return m_points; }
    int lineCount() const { return m_lines; }
    int circleCount() const { return m_circles; }
    int rectCount() const { return m_rects; }
    bool diffPending() const { return m_diffPending; }
    QString selectedTool() const { return m_selected; }
    QString pendingFirstTool() const { return m_diffFirst; }
    const QMap<QString, ToolRecord> &toolMap() const { return m_tools; }

    // Item of the tool list named exactly name; null when none.
    QListWidgetItem *toolItem(const QString &name) const;

public slots:
    void updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                              QVector<STempDataStruct> tempDatas);
    void setToolItemText(QString name, float maxt, float mint, float avgt);
    void setDiffItemText(QString toolName);
    void delCurrentSelectTempTool(QString toolName);
    void delClearToolSignal();
    // Tool menu: 0 point, 1 line, 2 circle, 3 rectangle, 4 difference,
    // 5 delete the selected tool.
    void mainDelToolSignal(uchar type);
    void tempToolClose(QString name);
    void diffToolAppend(QString diffName1, QString diffName2);
    void diffToolClose(QString diffName1, QString diffName2);
    void diffNumErrTip();
    void addToolItem(QString name);

private:
    void onToolItemClicked(QListWidgetItem *item);
    int &countOf(const QString &name);
    void fillDiffItem(QListWidgetItem *item, const ToolRecord &a, const ToolRecord &b) const;
    QString valueText(float celsius) const;
    bool refuse(int itemLimitCount, int kindCount, int kindLimit, const char *title, const char *kindText);

    QListWidget *m_toolList;
    QListWidget *m_diffList;
    GraphicsView *m_view;
    QWidget *m_dialogParent;
    sw_temp_units m_unit = TEMP_UNIT_C;

    QMap<QString, ToolRecord> m_tools;
    int m_points = 0;
    int m_lines = 0;
    int m_circles = 0;
    int m_rects = 0;
    int m_none = 0;
    QString m_selected;
    QString m_diffFirst;
    bool m_diffPending = false;
};
