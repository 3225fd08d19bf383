#pragma once

#include "placementkey.h"
#include "tooloutline.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

// The places a tool's name may take, and the test of each. A name is read
// as its tool's only next to it: every place lies within
// LabelGeometry::nameReach() of the tool's figure (a point's mark, a
// shape's outline), inside the picture (or, as a far name's last resort
// but one, in the margin the view shows beside it), and is tried nearest
// first: along
// the tool's edge or further up the screen, then every way round the usual
// place, then hugging the tool's figure on each side, inside it too. A
// place is free when it covers none of the texts given, no pointer comes
// near it (LabelGeometry::pointerMeets) and no outline runs through it, its
// own tool's included. Holds references to what it is given for one run.
// GUI thread only.
class NamePlaces
{
public:
    // The places a name's search walks near its tool and further off, kept
    // from run to run with all they follow from (the text's box, the
    // tool's outline or mark, the picture and the screen's directions):
    // a frame whose values change searches again without making them anew.
    // Each entry also keeps the outcomes of its name's last few searches
    // with all each read (the texts, pointers and outlines near its
    // places): a name whose surroundings are exactly as then finds what it
    // found then without walking its places again. They hold for the
    // outlines they were searched among, and go when those change.
    class StepMemo
    {
        friend class NamePlaces;
        // A search's outcome: the first free step and the first only
        // outlines are in the way of, -1 for none.
        struct Outcome
        {
            PlacementKey key;
            std::size_t digest = 0;
            std::pair<int, int> at;
        };
        struct Entry
        {
            PlacementKey key;
            std::size_t digest = 0;
            QVector<QPointF> near;
            QRectF nearReach; // what the places near the tool cover
            QVector<QPointF> beside; // near the tool, off the picture in the view's margin
            QRectF besideReach;
            bool farKnown = false;
            QVector<QPointF> far;
            QRectF farReach;
            std::vector<Outcome> nearSearches; // the most recent first
            std::vector<Outcome> besideSearches;
            std::vector<Outcome> farSearches;
        };
        std::deque<Entry> m_entries; // the most recently made last
        PlacementKey m_outlines;     // the outlines and marks the outcomes were found among
    };

    // right, down: the screen's directions in scene units. outlines and
    // pointMarks: per tool, its outline (none for a point) and a point's
    // mark (empty for a shape).
    // shownRect: what the view shows round the picture, the picture itself
    // where it shows no more (a report's picture).
    NamePlaces(const QRectF &sceneRect, const QRectF &shownRect, const QPointF &right, const QPointF &down,
               const QVector<ToolOutline> &outlines, const QVector<QRectF> &pointMarks, StepMemo *memo = nullptr);

    // Whether an outline runs through the text, its own tool's included;
    // another tool's.
    bool crossed(const QRectF &text) const;
    bool crossedByOthers(int tool, const QRectF &text) const;
    // Whether a text lies within LabelGeometry::nameReach() of its tool.
    bool near(int tool, const QRectF &text) const;

    // How many reaches from its tool a name joined to it by a leader may lie.
    static constexpr double kFarReaches = 4;
    // How many places further off a name tries, nearest the tool first.
    static constexpr std::size_t kFarPlaces = 192;
    // How many places hugging its tool's figure a name tries.
    static constexpr int kHuggingPlaces = 64;

    // How a name's place is searched. Before the values are placed, a
    // name tries its grid steps (gridSteps()) wherever they lead, and its
    // own outline counts for nothing: the room near the marks is the
    // values' first. After, it tries the places near its tool, and where
    // none is free, farOff: the free place nearest the tool within
    // kFarReaches reaches (leader() joins it to its tool) whose leader
    // passes under no text (a point's own mark, where its leader ends,
    // aside); else a free place near the tool off the picture, in the
    // margin the view shows (shownRect); else the free far place nearest
    // the tool; then crossed: a place near it only outlines are in the way
    // of.
    struct Search
    {
        bool beforeValues = false;
        bool farOff = false;
        bool crossed = false;
    };
    // The step from a name's text to its first free place as the search
    // says; false where there is none.
    bool firstFree(int tool, const QRectF &text, const QVector<QRectF> &taken, const QVector<QLineF> &pointers,
                   Search search, QPointF *step);

    // How far a text lies from its tool's figure; 0 on it.
    double gapToTool(int tool, const QRectF &text) const;

    // The line joining a name further from its tool than
    // LabelGeometry::nameReach() to the tool: from the text's edge to the
    // nearest point of the tool's figure; null for a name near its tool.
    QLineF leader(int tool, const QRectF &text) const;

private:
    // Steps of half the text's length along the screen and its height
    // across, round its usual place, in the order tried; shared by texts
    // of one size.
    const QVector<QPointF> &gridSteps(const QRectF &text);
    // How far apart two rectangles lie.
    static double boxGap(const QRectF &a, const QRectF &b);
    // The corners of the polygon a tool's outline is measured along: a
    // segment's two ends, a box's four, 32 round an ellipse.
    const QVector<QPointF> &rimOf(int tool) const;
    // gridSteps() whose places lie inside the picture.
    QVector<QPointF> gridStepsInside(const QRectF &text);
    // The rectangle a tool's figure lies in (a point's mark).
    QRectF figureOf(int tool) const;
    // The kHuggingPlaces places round the tool's figure nearest the text,
    // just off it on each side and just inside it, nearest first.
    QVector<QPointF> huggingSteps(int tool, const QRectF &text) const;
    // The kFarPlaces places in the picture beyond the reach of the box the
    // tool's figure lies in nearest the tool, within kFarReaches reaches of
    // it, nearest first.
    QVector<QPointF> stepsFarOff(int tool, const QRectF &text) const;
    // gridSteps() and huggingSteps(), those inside the picture (beside:
    // those off it, inside what the view shows) and within reach of the
    // tool.
    QVector<QPointF> stepsNear(int tool, const QRectF &text, bool beside = false);

    const QRectF &m_sceneRect;
    const QRectF m_shownRect;
    const QPointF m_right;
    const QPointF m_down;
    const QVector<ToolOutline> &m_outlines;
    const QVector<QRectF> &m_pointMarks;
    std::deque<std::pair<QSizeF, QVector<QPointF>>> m_gridBySize;
    mutable QVector<QVector<QPointF>> m_rims;
    StepMemo *m_memo;
    bool m_outlinesKnown = false; // the memo's outcomes checked against the outlines
    StepMemo::Entry m_scratch; // the entry where there is no memo
    // The memo's entry for a name's text, made where there is none.
    StepMemo::Entry &entryFor(int tool, const QRectF &text);
};
