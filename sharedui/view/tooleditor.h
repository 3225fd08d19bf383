#pragma once

#include "sharedui_global.h"

#include <QObject>
#include <QPolygonF>
#include <QString>

class QGraphicsScene;
class ToolLabelPlacer;
class ToolReadings;
class ToolStore;

// What the user does to the thermal view's tools after they are made:
// selecting, moving, resizing, stacking and removing them, and putting one
// back to a saved geometry (undo). It follows the scene's selection and the
// tool items' moves. GUI thread only.
class SHAREDUI_EXPORT ToolEditor : public QObject
{
    Q_OBJECT
public:
    ToolEditor(QGraphicsScene &scene, ToolStore &tools, ToolReadings &results, const ToolLabelPlacer &placer,
               QObject *parent = nullptr);

    // A tool was pressed to move: its texts hide and its geometry before
    // the move goes out for saving.
    void movePressed(const QString &toolName);
    // A tool was let go at polygon (scene units): it is measured again.
    void moveReleased(const QString &toolName, const QPolygonF &polygon);
    void selectionChanged();

    void select(const QString &toolName);
    void removeSelected();
    // Removes the selected rectangle tool; other selections do nothing.
    void deleteSelectedRect();
    void bringToFront();
    void sendToBack();
    // Puts an existing tool back to [p1, p2] in scene units.
    void restoreGeometry(const QString &toolName, const QPolygonF &polygon);

signals:
    void sendTemperature(int toolType, int toolIndex, QPolygonF polygon);
    void currentSelectTempTool(QString toolName);
    // Direct connections only: the polygon is passed by reference.
    void toSaveTempToolOpt(QString toolName, QPolygonF &polygon);

private:
    QGraphicsScene &m_scene;
    ToolStore &m_tools;
    ToolReadings &m_results;
    const ToolLabelPlacer &m_placer;
    QString m_curSelectTool;
};
