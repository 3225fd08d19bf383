#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QHash>
#include <QPen>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QVector>

// The two axes of the multi-image chart, drawn by one item: the temperature
// axis on the left (line, ticks, grid lines across the plot, labels on
// round steps, the rotated title) and the image axis at the bottom (line,
// ticks, the image numbers 1..n under images 0..n-1 on a range of -1..n).
//
// It also lays the chart out: from the label and title sizes it finds the
// plot area inside the chart's content rectangle, with the spacing of the
// chart library's own axes, so that the chart looks as it would with them.
// Label texts are laid out once per text (a static text each, no text
// document) and kept, so a rebuild that changes the range or the unit
// costs a few numbers.
//
// A child of the chart at the axes' stacking level (above the grid, below
// the series). Coordinates are the chart's.
class TempChartAxes : public QGraphicsItem
{
public:
    // Space between an axis line and its labels (the tick length), and
    // on each side of the temperature title.
    static constexpr qreal LabelPadding = 4.0;
    static constexpr qreal TitlePadding = 2.0;
    static constexpr qreal ZValue = 3.0;

    explicit TempChartAxes(QGraphicsItem *parent = nullptr);
    ~TempChartAxes() override;

    void setStyle(const QFont &labelsFont, const QColor &labelsColor, const QFont &titleFont,
                  const QColor &titleColor, const QPen &linePen, const QPen &gridPen);
    // Temperature range (display unit) with ticks on anchor + k * step,
    // each labelled with format (printf style).
    void setTempScale(double min, double max, double anchor, double step, const QString &format);
    void setTitle(const QString &title);
    // The image axis: labels 1..count, range -1..count.
    void setImageCount(int count);

    // Lays both axes out inside content (the chart's rectangle less its
    // margins) and returns the plot area. Call after any setter.
    QRectF arrange(const QRectF &content);
    QRectF plotArea() const { return m_plot; }

    // What is drawn, for tests: the temperature labels shown (bottom to
    // top), the image labels shown, the title.
    QStringList tempLabelTexts() const;
    QStringList imageLabelTexts() const;
    QString title() const { return m_titleText; }

    // Changes whenever what the axes draw changes (a new layout or style),
    // so that a picture of them can be kept until it does.
    quint64 generation() const { return m_generation; }
    // Draws the axes in the item's coordinates: what paint() draws.
    void paintAxes(QPainter *painter) const;
    // While set, paint() draws nothing: the view has drawn the axes from
    // its kept picture of them in this paint.
    void setPaintSkipped(bool skipped) { m_paintSkipped = skipped; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Text
    {
        QStaticText text;
        QSizeF box;   // the laid-out box, margins included
    };
    struct Label
    {
        double value = 0.0;
        QString string;
        Text text;        // shares the kept layout
        QPointF pos;      // top left of the box
        bool shown = true;
    };
    // What a layout was made from; the same again leaves it as it is.
    struct Arrangement
    {
        QRectF content;
        double min;
        double max;
        double anchor;
        double step;
        QString format;
        QString title;
        int imageCount;
        bool operator==(const Arrangement &o) const
        {
            return content == o.content && min == o.min && max == o.max && anchor == o.anchor && step == o.step
                   && format == o.format && title == o.title && imageCount == o.imageCount;
        }
    };
    static Text layText(const QString &string, const QFont &font);
    const Text &labelText(const QString &string);

    QFont m_labelsFont;
    QColor m_labelsColor;
    QFont m_titleFont;
    QColor m_titleColor;
    QPen m_linePen;
    QPen m_gridPen;

    double m_min = 0.0;
    double m_max = 1.0;
    double m_anchor = 0.0;
    double m_step = 1.0;
    QString m_format = QStringLiteral("%.0f");
    QString m_titleText;
    int m_imageCount = 0;

    // laid out by arrange()
    QRectF m_bounds;
    QRectF m_plot;
    qreal m_tempAxisX = 0.0;     // the temperature axis line
    qreal m_imageAxisY = 0.0;    // the image axis line
    QVector<qreal> m_tempTicks;  // y of each tick inside the plot
    QVector<qreal> m_imageTicks; // x of each tick inside the plot
    QVector<Label> m_tempLabels;
    QVector<Label> m_imageLabels;
    Text m_title;
    QPointF m_titleCentre;
    Arrangement m_arrangement{};
    bool m_arranged = false;
    bool m_titleShown = false;
    quint64 m_generation = 0;
    bool m_paintSkipped = false;

    // Label texts by string, in m_labelsFont: the image numbers and the
    // round temperatures come back at every rebuild.
    static constexpr int MaxKeptTexts = 256;
    QHash<QString, Text> m_texts;
    QHash<QString, Text> m_titles;   // in m_titleFont (one per unit and language)
};
