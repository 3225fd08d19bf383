#pragma once

#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QVector>

namespace QtCharts {
class QChart;
}

// The box beside the chart's hover line that lists one image's values of
// every shown target, in the display unit, each with the target's colour
// and name. Reads the records of the multi-image store in the order of its
// sort type. A child item of the chart; the chart fills the view, so view,
// scene and chart coordinates coincide.
class TempCallout : public QGraphicsItem
{
public:
    static constexpr int BoxWidth = 170;
    static constexpr int LineHeight = 15;
    static constexpr int TargetCount = 35;

    explicit TempCallout(QtCharts::QChart *chart);
    ~TempCallout() override;

    // imageIndex: position in the current order; point: the mouse in the view.
    void setAnchor(int imageIndex, const QPointF &point);
    void setSortType(int sortType) { m_sortType = sortType; }
    void setAllHidden();
    void setAllShown();
    void setSerieShown(int index, bool show);
    // Opens to the right of the anchor, or to its left for the last two images.
    void updatePosition();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    int imageIndex() const { return m_imageIndex; }
    QPointF anchor() const { return m_anchor; }
    int lineCount() const { return m_lineCount; }
    qreal boxHeight() const { return m_box.height(); }
    bool allHidden() const { return m_allHidden; }
    // The texts painted, line by line (line 0, the empty top line, left
    // out): target name and value text.
    QList<QPair<QString, QString>> lineTexts() const;

private:
    void updateLineCount();

    QtCharts::QChart *m_chart;
    QRectF m_box;
    int m_lineCount = TargetCount + 1;
    int m_imageIndex = -1;
    QPointF m_anchor;
    int m_sortType = 1;
    QVector<bool> m_showFlags;
    bool m_allHidden = false;
};
