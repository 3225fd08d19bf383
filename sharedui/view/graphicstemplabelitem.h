#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QLineF>
#include <QPolygonF>

// Temperature label beside a tool's mark: a small translucent box with a
// pointer towards the mark. The rectangle is the room the view grants the
// label (100 x 20, or 20 x 100 when the view is quarter-turned, both times
// the text scale); the box is
// as wide as the text needs. setPlacement chooses the pointer's side: in a
// horizontal room the pointer is on the left when placement and flipped are
// both zero or both non-zero, on the right otherwise; in a vertical room it
// points up for placement 3, down otherwise. A room too small for the text
// draws nothing.
class SHAREDUI_EXPORT GraphicsTempLabelItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit GraphicsTempLabelItem(QGraphicsItem *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // How wide the text is written, in scene units: all of the label's
    // geometry that depends on its text. Measured once per text and
    // application font. GUI thread only.
    int textWidth() const;
    // The scene units one unit of the label's own sizes takes (its text
    // 14 high, its box 20): ViewFrame::textScale(). The room must be as
    // much larger for the text to show.
    void setTextScale(double scale);
    double textScale() const { return m_textScale; }
    void setPlacement(int placement, bool flipped);
    int placement() const { return m_placement; }
    bool isFlipped() const { return m_flipped; }
    // Places the label's room anew, the pointer's tip with it.
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }
    // Moves the room by `by` while the pointer's tip stays where it was: a
    // label slid off other text still points at its mark.
    void moveBox(const QPointF &by);
    // All that places the label: its room, how far its box slid from the
    // pointer's tip, the pointer's side and the text scale. setPlace() puts
    // a place taken from place() back exactly.
    struct Place
    {
        QRectF rect;
        QPointF tipShift;
        int placement = 0;
        bool flipped = false;
        double textScale = 1.0;
    };
    Place place() const { return {m_rect, m_tipShift, m_placement, m_flipped, m_textScale}; }
    void setPlace(const Place &place);
    // Where the pointer ends (item coordinates); a null point when the room
    // is too small and nothing is drawn.
    QPointF pointerTip() const;
    // The pointer's middle line, from the middle of its base on the box to
    // its tip (item coordinates); null when nothing is drawn.
    QLineF pointerLine() const;
    // The box the text is written in (item coordinates); empty when the
    // room is too small and nothing is drawn.
    QRectF textRect() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    // The text's box and the pointer's triangle (tip first) in the item's
    // units; pointer may be null where only the box is wanted.
    bool layoutBox(QRectF *box, QPolygonF *pointer) const;

    QRectF m_rect;
    // from the pointer's tip as the room places it to where the tip is
    QPointF m_tipShift;
    QString m_text;
    // textWidth() of m_text in m_widthFont; -1 when not measured
    mutable int m_width = -1;
    mutable QFont m_widthFont;
    QColor m_boxColor = QColor(0, 0, 0, 60);
    int m_placement = 0;
    bool m_flipped = false;
    int m_gap = 4;
    int m_minFreeRoom = 4;
    int m_pointerLength = 6;
    int m_boxHeight = 20;
    double m_textScale = 1.0;
};
