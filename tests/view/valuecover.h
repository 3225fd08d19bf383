#pragma once

// What lies over the texts in a thermal view's scene: every value label is
// checked against the picture's edge, every mark and marker value, the other
// values, every name (its own tool's too) and the other tools' outlines, and
// for how far it lies from the spot it marks; its pointer against the other tools'
// values and every name; every name against the marks and the other names;
// every marker value against the tools' outlines. (A tool's own two values
// may lie over each other's pointer: where its hottest and coldest spots are
// close, as on a short line, there is often no other room.) A value on its
// own tool's outline or beyond nearReachOf() is a fault where a place better
// by the rules' order was open (yieldedWithoutNeed()). marksOver() checks the
// marks against a message shown over the view.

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
    QLineF pointer = {};  // a value's: from its box to that spot; a name's
                          // leader to its tool, where it has one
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
                shown.names.append({tool, name->text(), name->mapRectToScene(name->rect()), QPointF(),
                                    QLineF(name->mapToScene(name->leader().p1()), name->mapToScene(name->leader().p2()))});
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

// Whether two collections show every value, name and marker value in the
// same place: a window still laying itself out moves them.
inline bool samePlaces(const SceneTexts &a, const SceneTexts &b)
{
    const auto same = [](const QVector<Shown> &x, const QVector<Shown> &y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                          [](const Shown &p, const Shown &q) { return p.what == q.what && p.rect == q.rect; });
    };
    return same(a.values, b.values) && same(a.names, b.names) && same(a.markerValues, b.markerValues);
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

// How far from the spot it marks a value plainly belongs to it: one and a
// half times its text's length, but in a small picture no more than a
// quarter of the picture's shorter side or the text's length where that is
// more. A value goes further, up to reachOf(), only where no nearer place
// is open (openPlace()).
inline double nearReachOf(const QRectF &text, const QRectF &picture)
{
    const double length = std::max(text.width(), text.height());
    return std::min(1.5 * length, std::max(length, std::min(picture.width(), picture.height()) / 4));
}

// Whether a tool's outline as drawn comes within `margin` of a box.
inline bool outlineNear(const QPainterPath &edge, const QRectF &box, double margin)
{
    const QRectF wide = box.adjusted(-margin, -margin, margin, margin);
    return edge.boundingRect().intersects(wide) && edge.intersects(wide);
}

// Whether value i could lie at `box` instead, its pointer's base moved with
// the box: inside the picture, and with a margin clear of every mark, name
// and other value, of the other tools' outlines and of the other values'
// pointers and the names' leaders, its pointer passing under no other value
// or name. The margins
// make an open place open to the view's own, slightly different tests too
// (its band round an ellipse is a little wider than the drawn outline's).
inline bool openPlace(const SceneTexts &shown, int i, const QRectF &box, const QRectF &picture)
{
    const Shown &value = shown.values.at(i);
    if (!picture.contains(box))
        return false;
    const QPointF by = box.topLeft() - value.rect.topLeft();
    const QLineF pointer(value.pointer.p1() + by, value.pointer.p2());
    const QRectF near = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    const auto crowded = [&](const QRectF &r) {
        return near.intersects(r) || passesOver(pointer, r.adjusted(-3, -3, 3, 3));
    };
    for (const Shown &mark : shown.marks)
        if (near.intersects(mark.rect))
            return false;
    // A name moves off the values last, a step of half its length or more:
    // the places a step round a name may have been its own when the value
    // was placed.
    // A far name's leader passes under no text (nameFaults()): a place it
    // crosses is not open either.
    for (const Shown &name : shown.names) {
        const double step = std::max(name.rect.width(), name.rect.height()) / 2 + 1;
        if (crowded(name.rect.adjusted(-step, -step, step, step))
            || (!name.pointer.isNull() && passesOver(name.pointer, box.adjusted(-3, -3, 3, 3))))
            return false;
    }
    for (int j = 0; j < shown.values.size(); ++j) {
        if (j == i)
            continue;
        const Shown &other = shown.values.at(j);
        if (crowded(other.rect) || passesOver(other.pointer, box.adjusted(-3, -3, 3, 3)))
            return false;
    }
    for (const auto &edge : shown.edges)
        if (edge.first != value.tool && outlineNear(edge.second, box, 3.0))
            return false;
    return true;
}

// Whether a value's own tool's outline crosses a box (with a margin).
inline bool onOwnOutline(const SceneTexts &shown, const Shown &value, const QRectF &box, double margin = 0.0)
{
    for (const auto &edge : shown.edges)
        if (edge.first == value.tool && outlineNear(edge.second, box, margin))
            return true;
    return false;
}

// Where a crowded scene leaves no place clear of every rule, the rules give
// way in this order: a value never covers a text, a mark or another tool's
// outline, nor passes its pointer under another value or a name; then it
// stays within nearReachOf() of its mark; then it keeps off its own tool's
// outline (a text beyond that reach may be taken for another mark's, while
// an outline under a text only makes it harder to read). So a value on its
// own outline or beyond nearReachOf() is a fault only where an open place
// (openPlace()) is better by that order. The places looked at are those a
// value's search offers on its side of the mark, every other one: steps of
// half the text's length along it and of its height across, from where it
// lies.
inline QString yieldedWithoutNeed(const SceneTexts &shown, int i, const QRectF &picture)
{
    const Shown &value = shown.values.at(i);
    const double nearReach = nearReachOf(value.rect, picture);
    // 0 near and off the own outline, 1 near on it, 2 far off it, 3 far on it
    const int grade = (gapTo(value.tip, value.rect) > nearReach ? 2 : 0) + (onOwnOutline(shown, value, value.rect) ? 1 : 0);
    if (grade == 0)
        return QString();
    // A place pulled in at the picture's edge is off those steps.
    const QRectF &r = value.rect;
    if (r.left() <= picture.left() || r.top() <= picture.top() || r.right() >= picture.right()
        || r.bottom() >= picture.bottom())
        return QString();
    const bool wide = r.width() >= r.height();
    const double length = wide ? r.width() : r.height();
    const double height = wide ? r.height() : r.width();
    const QPointF along = wide ? QPointF((length + 2) / 2, 0) : QPointF(0, (length + 2) / 2);
    const QPointF across = wide ? QPointF(0, height + 2) : QPointF(height + 2, 0);
    const double reach = reachOf(r);
    const QPointF lies = r.center() - value.tip;
    const double side = (wide ? lies.x() : lies.y()) < 0 ? -1.0 : 1.0;
    for (int a = -4; a <= 4; ++a)
        for (int c = -4; c <= 4; ++c) {
            const QRectF box = r.translated(along * a + across * c);
            const double gap = gapTo(value.tip, box);
            if (gap > reach)
                continue;
            // only where the search goes: wholly on the side of the mark the
            // value lies on, no more than one and a quarter lengths off it,
            // and no more than three and a half heights up or down
            const QPointF off = box.center() - value.tip;
            const double offAlong = side * (wide ? off.x() : off.y()) - length / 2;
            const double offAcross = std::abs(wide ? off.y() : off.x());
            if (offAlong < 0 || offAlong > 1.25 * length || offAcross > 3.5 * (height + 2))
                continue;
            // judged with margins, so that the view's own tests agree
            const int better = (gap > nearReach - 0.5 ? 2 : 0) + (onOwnOutline(shown, value, box, 3.0) ? 1 : 0);
            if (better < grade && openPlace(shown, i, box, picture))
                return QStringLiteral(" lies %1 units from the spot it marks%2, though a place %3 is open at %4, %5")
                    .arg(gapTo(value.tip, value.rect))
                    .arg(grade % 2 ? QStringLiteral(" on its own tool's outline") : QString())
                    .arg(better < 2 && grade >= 2 ? QStringLiteral("nearer") : QStringLiteral("off the outline"))
                    .arg(box.x())
                    .arg(box.y());
        }
    return QString();
}

// One line per value that leaves the picture, lies under something or
// further than twice its text's length from the spot it marks, or whose pointer
// passes under another tool's value or a name, or that lies on its own
// outline or beyond nearReachOf() without need; per name that lies on a mark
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
        const QString yielded = yieldedWithoutNeed(shown, i, picture);
        if (!yielded.isEmpty())
            found << what + yielded;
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

// How far a name may lie from its own tool and still plainly be its name:
// half as far again as the name is long.
inline double nameReachOf(const QRectF &name)
{
    return 1.5 * std::max(name.width(), name.height());
}

// One line per name an outline runs through (its own tool's too: a name on
// its own edge cannot be read either) and per name further than
// nameReachOf() from its own tool's outline or mark without a leader from
// its edge to that outline or mark, and per text a leader passes under.
inline QStringList nameFaults(const SceneTexts &shown)
{
    QStringList found;
    for (const Shown &name : shown.names) {
        bool hasFigure = false;
        bool near = false;
        bool joined = false;
        const double reach = nameReachOf(name.rect);
        const QRectF around = name.rect.adjusted(-reach, -reach, reach, reach);
        const QRectF leaderEnd(name.pointer.p2() - QPointF(3, 3), QSizeF(6, 6));
        const bool leaderFromName =
            !name.pointer.isNull() && name.rect.adjusted(-1, -1, 1, 1).contains(name.pointer.p1());
        for (const auto &edge : shown.edges) {
            if (edge.second.intersects(name.rect))
                found << QStringLiteral("the name ") + name.what + QStringLiteral(" is crossed by the outline of ")
                        + edge.first;
            if (edge.first == name.tool) {
                hasFigure = true;
                near = near || edge.second.intersects(around);
                joined = joined || (leaderFromName && edge.second.intersects(leaderEnd));
            }
        }
        for (const Shown &mark : shown.marks)
            if (mark.tool == name.tool && mark.what == name.tool + QStringLiteral("'s mark")) {
                hasFigure = true;
                near = near || mark.rect.intersects(around);
                joined = joined || (leaderFromName && mark.rect.intersects(leaderEnd));
            }
        if (!name.pointer.isNull()) {
            for (const QVector<Shown> *texts : {&shown.values, &shown.names, &shown.markerValues})
                for (const Shown &text : *texts)
                    if (&text != &name && passesOver(name.pointer, text.rect))
                        found << QStringLiteral("the leader of the name %1 passes under %2").arg(name.what, text.what);
        }
        if (hasFigure && !near && !joined)
            found << QStringLiteral("the name %1 lies further than %2 units from its tool, with no leader to it")
                         .arg(name.what)
                         .arg(reach);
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
