#pragma once

#include "sharedui_global.h"

#include <QRectF>
#include <QString>

class GraphicsBgWidget;
class QGraphicsScene;

// The live page's two alarm marks (high and low) in the middle of the
// thermal view, and the thresholds that make them blink. Thresholds are
// Celsius; the marks exist only after create(). The items belong to the
// scene. GUI thread only.
class SHAREDUI_EXPORT LiveAlarmMarks
{
public:
    explicit LiveAlarmMarks(QGraphicsScene &scene);

    // Makes both marks, hidden, centred in sceneRect.
    void create(const QRectF &sceneRect);
    // The scene deleted the marks.
    void forget();
    void scale(double sx, double sy);

    // A cleared flag hides its mark at once.
    void setLowFlag(bool flag);
    void setHighFlag(bool flag);
    void setLowValue(double value) { m_lowValue = value; }
    void setHighValue(double value) { m_highValue = value; }
    // One blink step: a single alarm condition toggles its mark, both
    // alternate the two marks, none hides both.
    void update(double min, double max);

private:
    GraphicsBgWidget *makeMark(const QString &path, const QRectF &sceneRect);

    QGraphicsScene &m_scene;
    bool m_lowFlag = false;
    bool m_highFlag = false;
    double m_lowValue = 25.0;
    double m_highValue = 25.0;
    GraphicsBgWidget *m_highItem = nullptr;
    GraphicsBgWidget *m_lowItem = nullptr;
};
