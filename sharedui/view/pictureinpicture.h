#pragma once

#include "sharedui_global.h"

#include <QObject>
#include <QPolygonF>
#include <QRectF>

class GraphicsPipItem;
class QGraphicsScene;

// The thermal view's picture-in-picture frame: a movable rectangle over the
// picture, hidden until the user asks for it (while shown it takes presses
// over most of the picture). The item belongs to the scene. GUI thread only.
class SHAREDUI_EXPORT PictureInPicture : public QObject
{
    Q_OBJECT
public:
    explicit PictureInPicture(QGraphicsScene &scene, QObject *parent = nullptr);

    // A new hidden frame at rect in a scene of sceneW x sceneH.
    void create(const QRectF &rect, int sceneW, int sceneH);
    // The scene deleted the frame.
    void forget() { m_item = nullptr; }

    void show();
    void hide();
    // The frame's rectangle in scene units.
    void setRect(const QRectF &rect);

    // The frame's answers to the user's moves.
    void movePressed();
    void rectChanged(const QPolygonF &polygon);

signals:
    void rectPosChanged(QRectF rect);
    void toSaveOpt(QRectF rect);

private:
    QGraphicsScene &m_scene;
    GraphicsPipItem *m_item = nullptr;
};
