#pragma once

#include "sharedui_global.h"

#include <QPointF>

class GraphicsTextItem;
class QGraphicsScene;
class ViewFrame;
class ViewTransformer;

// The readout that follows the mouse over the thermal view with the
// temperature under it. It belongs to a pointer over the picture: it hides
// while the user drags a selected item and when the pointer leaves the view.
// The item belongs to the scene. GUI thread only.
class SHAREDUI_EXPORT HoverReadout
{
public:
    HoverReadout(QGraphicsScene &scene, const ViewFrame &frame, const ViewTransformer &transformer);

    // A new hidden readout item in the scene.
    void create();
    // The scene deleted the item.
    void forget();
    // Off for good (the live page shows no readout).
    void disable() { m_disabled = true; }
    void hide();

    // The view's mouse events; selectionNotEmpty is whether the press
    // selected something, scenePos where the pointer now is.
    void pressed(bool selectionNotEmpty) { m_pressOnSelected = selectionNotEmpty; }
    void released() { m_pressOnSelected = false; }
    void moved(const QPointF &scenePos);

private:
    QGraphicsScene &m_scene;
    const ViewFrame &m_frame;
    const ViewTransformer &m_transformer;
    GraphicsTextItem *m_item = nullptr;
    bool m_disabled = false;
    bool m_pressOnSelected = false;
};
