#pragma once

// What lies over the texts in a thermal view's scene: every value label is
// checked against the picture's edge, every mark and marker value, the other
// values, every name (its own tool's too) and the other tools' outlines, and
// for how far it lies from the spot it marks; its pointer against the other tools'
// values and every name; every name against the marks and the other names;
// every marker value against the tools' outlines. (A tool's own two values
// may lie over each other's pointer: where its hottest and coldest spots are
// close, as on a short line, there is often no other room.) marksOver()
// checks the marks against a message shown over the view.

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"

#include <QGraphicsScene>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace valuecover {

struct Shown
{
    QString tool; // the tool it belongs to; empty for the frame's markers
    QString what;
    QRectF rect;  // scene units
    QPointF tip = {};     // a value's: the spot its pointer marks
    QLineF pointer = {};  // a value's: from its box to that spot
};

struct SceneTexts
{
    QVector<Shown> values;
    QVector<Shown> names;
    QVector<Shown> marks; // marks, points and the markers' values
    QVector<Shown> markerValues;
    QVector<QPair<QString, QPainterPath>> edges; // each tool's outline as drawn
};

// The visible texts, marks and outlines. A tool's name, labels and marks
// are made right after its figure, so in the scene's order of making what
// follows a tool's figure and comes before the next one is its own.
inline SceneTexts collect(QGraphicsScene *scene)
{
    SceneTexts shown;
    QString tool;
    QPainterPathStroker pen;
    pen.setWidth(3);
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        auto *object = item->toGraphicsObject();
        if (!object || !object->isVisible())
            continue;
        const QString owner = object->data(GraphicsShapeItem::ToolNameKey).toString();
        if (!owner.isEmpty())
            tool = owner;
        QPainterPath outline;
        if (auto *line = qobject_cast<GraphicsLineItem *>(object)) {
            outline.moveTo(line->line().p1());
            outline.lineTo(line->line().p2());
        } else if (auto *circle = qobject_cast<GraphicsCircleItem *>(object)) {
            outline.addEllipse(circle->rect());
        } else if (auto *rect = qobject_cast<GraphicsRectItem *>(object)) {
            outline.addRect(rect->rect());
        } else if (auto *point = qobject_cast<GraphicsPointItem *>(object)) {
            shown.marks.append({tool, QStringLiteral("%1's mark").arg(tool), point->mapRectToScene(point->rect())});
        } else if (auto *label = qobject_cast<GraphicsTempLabelItem *>(object)) {
            if (!label->textRect().isEmpty())
                shown.values.append({tool, label->text(), label->mapRectToScene(label->textRect()),
                                     label->mapToScene(label->pointerTip()),
                                     QLineF(label->mapToScene(label->pointerLine().p1()),
                                            label->mapToScene(label->pointerLine().p2()))});
        } else if (auto *name = qobject_cast<GraphicsToolNameItem *>(object)) {
            if (!name->text().isEmpty())
                shown.names.append({tool, name->text(), name->mapRectToScene(name->rect())});
        } else if (auto *value = qobject_cast<GraphicsMarkTextItem *>(object)) {
            if (!value->text().isEmpty()) {
                shown.marks.append({QString(), QStringLiteral("marker value %1").arg(value->text()),
                                    value->mapRectToScene(value->rect())});
                shown.markerValues.append(shown.marks.constLast());
            }
        } else if (auto *mark = dynamic_cast<GraphicsMarkItem *>(object)) {
            shown.marks.append({QString(), QStringLiteral("mark of kind %1").arg(mark->kind()),
                                mark->mapRectToScene(mark->rect())});
        }
        if (!outline.isEmpty())
            shown.edges.append({owner, object->sceneTransform().map(pen.createStroke(outline))});
    }
    return shown;
}

// How far a point lies from a rectangle; 0 inside it.
inline double gapTo(const QPointF &p, const QRectF &r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Whether a pointer passes under a value's or name's box as drawn, with
// rounded corners.
inline bool passesOver(const QLineF &pointer, const QRectF &box)
{
    QPainterPath line;
    line.moveTo(pointer.p1());
    line.lineTo(pointer.p2());
    QPainterPathStroker pen;
    pen.setWidth(0.5);
    QPainterPath drawn;
    drawn.addRoundedRect(box, 4, 4);
    return pen.createStroke(line).intersects(drawn);
}

// How far a value may lie from the spot it marks: twice its text's length.
inline double reachOf(const QRectF &text)
{
    return 2.0 * std::max(text.width(), text.height());
}

// One line per value that leaves the picture, lies under something or
// further than twice its text's length from the spot it marks, or whose pointer
// passes under another tool's value or a name; per name that lies on a mark
// or another name; and per marker value an outline crosses.
inline QStringList faults(const SceneTexts &shown, const QRectF &picture)
{
    QStringList found;
    for (int i = 0; i < shown.names.size(); ++i) {
        const Shown &name = shown.names.at(i);
        for (const Shown &mark : shown.marks)
            if (name.rect.intersects(mark.rect))
                found << QStringLiteral("the name ") + name.what + QStringLiteral(" lies on ") + mark.what;
        for (int j = i + 1; j < shown.names.size(); ++j)
            if (name.rect.intersects(shown.names.at(j).rect))
                found << QStringLiteral("the name ") + name.what + QStringLiteral(" covers the name ")
                        + shown.names.at(j).what;
    }
    for (const Shown &value : shown.markerValues)
        for (const auto &edge : shown.edges)
            if (edge.second.intersects(value.rect))
                found << value.what + QStringLiteral(" is crossed by the outline of ") + edge.first;
    for (int i = 0; i < shown.values.size(); ++i) {
        const Shown &value = shown.values.at(i);
        const QString what = QStringLiteral("%1's value %2").arg(value.tool, value.what);
        if (!picture.contains(value.rect))
            found << what + QStringLiteral(" leaves the picture");
        const double gap = gapTo(value.tip, value.rect);
        if (gap > reachOf(value.rect))
            found << what + QStringLiteral(" lies %1 units from the spot it marks").arg(gap);
        for (const Shown &mark : shown.marks)
            if (value.rect.intersects(mark.rect))
                found << what + QStringLiteral(" lies on ") + mark.what;
        for (const Shown &name : shown.names)
            if (value.rect.intersects(name.rect))
                found << what + QStringLiteral(" lies under the name ") + name.what;
        for (const auto &edge : shown.edges)
            if (edge.first != value.tool && edge.second.intersects(value.rect))
                found << what + QStringLiteral(" is crossed by the outline of ") + edge.first;
        for (int j = 0; j < shown.values.size(); ++j)
            if (shown.values.at(j).tool != value.tool && passesOver(value.pointer, shown.values.at(j).rect))
                found << what + QStringLiteral("'s pointer passes under ") + shown.values.at(j).tool
                        + QStringLiteral("'s value ") + shown.values.at(j).what;
        for (const Shown &name : shown.names)
            if (passesOver(value.pointer, name.rect))
                found << what + QStringLiteral("'s pointer passes under the name ") + name.what;
        for (int j = i + 1; j < shown.values.size(); ++j)
            if (value.rect.intersects(shown.values.at(j).rect))
                found << what + QStringLiteral(" covers ") + shown.values.at(j).tool + QStringLiteral("'s value ")
                        + shown.values.at(j).what;
    }
    return found;
}

// One line per mark that lies on a message shown over the view (its
// rectangle in the view's coordinates).
inline QStringList marksOver(const SceneTexts &shown, const QRectF &message, const QTransform &sceneToView)
{
    QStringList found;
    for (const Shown &mark : shown.marks)
        if (sceneToView.mapRect(mark.rect).intersects(message))
            found << mark.what + QStringLiteral(" lies on the message");
    return found;
}

} // namespace valuecover
