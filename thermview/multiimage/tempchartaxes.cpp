#include "tempchartaxes.h"

#include <QPainter>
#include <QRect>

#include <cmath>

namespace {

// A label's box is its text with this much room on every side, as the
// chart library lays its labels out (half a pixel of document margin and
// half a pixel of rounding); the text is drawn that far inside the box.
constexpr qreal TextInset = 1.0;

} // namespace

TempChartAxes::TempChartAxes(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setZValue(ZValue);
    setAcceptedMouseButtons(Qt::NoButton);
}

TempChartAxes::~TempChartAxes() = default;

void TempChartAxes::setStyle(const QFont &labelsFont, const QColor &labelsColor, const QFont &titleFont,
                             const QColor &titleColor, const QPen &linePen, const QPen &gridPen)
{
    if (labelsFont != m_labelsFont) {
        m_texts.clear();
        m_imageLabels.clear();
    }
    if (titleFont != m_titleFont)
        m_titles.clear();
    m_arranged = false;
    m_labelsFont = labelsFont;
    m_labelsColor = labelsColor;
    m_titleFont = titleFont;
    m_titleColor = titleColor;
    m_linePen = linePen;
    m_gridPen = gridPen;
    ++m_generation;
    update();
}

void TempChartAxes::setTempScale(double min, double max, double anchor, double step, const QString &format)
{
    m_min = min;
    m_max = max;
    m_anchor = anchor;
    m_step = step > 0.0 ? step : 1.0;
    m_format = format;
}

void TempChartAxes::setTitle(const QString &title)
{
    m_titleText = title;
}

void TempChartAxes::setImageCount(int count)
{
    m_imageCount = qMax(0, count);
}

TempChartAxes::Text TempChartAxes::layText(const QString &string, const QFont &font)
{
    Text text;
    text.text = QStaticText(string);
    text.text.setTextFormat(Qt::PlainText);
    text.text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.text.prepare(QTransform(), font);
    text.box = text.text.size() + QSizeF(2.0 * TextInset, 2.0 * TextInset);
    return text;
}

const TempChartAxes::Text &TempChartAxes::labelText(const QString &string)
{
    auto found = m_texts.find(string);
    if (found == m_texts.end()) {
        if (m_texts.size() >= MaxKeptTexts)
            m_texts.clear();
        found = m_texts.insert(string, layText(string, m_labelsFont));
    }
    return *found;
}

QRectF TempChartAxes::arrange(const QRectF &content)
{
    const Arrangement wanted{content, m_min, m_max, m_anchor, m_step, m_format, m_titleText, m_imageCount};
    if (m_arranged && wanted == m_arrangement)
        return m_plot;   // a sort: nothing on the axes moves
    m_arrangement = wanted;
    m_arranged = true;
    ++m_generation;
    prepareGeometryChange();
    m_tempTicks.clear();
    m_imageTicks.clear();

    // temperature labels, bottom to top, on anchor + k * step inside the range
    m_tempLabels.clear();
    if (m_max > m_min) {
        const double first = m_anchor - std::floor((m_anchor - m_min) / m_step) * m_step;
        const QByteArray format = m_format.toLatin1();
        for (double v = first; v <= m_max; v += m_step) {
            Label label;
            label.value = v;
            label.string = QString::asprintf(format.constData(), v);
            label.text = labelText(label.string);
            m_tempLabels.append(label);
        }
    }
    qreal labelWidth = 0.0;
    qreal topInset = 0.0;
    for (const Label &label : qAsConst(m_tempLabels)) {
        labelWidth = qMax(labelWidth, label.text.box.width());
        topInset = qMax(topInset, label.text.box.height() / 2.0);
    }

    auto title = m_titles.find(m_titleText);
    if (title == m_titles.end()) {
        if (m_titles.size() >= MaxKeptTexts)
            m_titles.clear();
        title = m_titles.insert(m_titleText, layText(m_titleText, m_titleFont));
    }
    m_title = *title;
    const qreal titleSpace = m_titleText.isEmpty() ? 0.0 : m_title.box.height() + 2.0 * TitlePadding;
    const qreal tempAxisWidth = labelWidth + LabelPadding + titleSpace + 2.0;

    // image labels 1..n, made again only when n changes
    if (m_imageLabels.size() != m_imageCount) {
        m_imageLabels.clear();
        for (int i = 0; i < m_imageCount; ++i) {
            Label label;
            label.value = i;
            label.string = QString::number(i + 1);
            label.text = labelText(label.string);
            m_imageLabels.append(label);
        }
    }
    qreal imageLabelHeight = 0.0;
    for (const Label &label : qAsConst(m_imageLabels))
        imageLabelHeight = qMax(imageLabelHeight, label.text.box.height());
    const qreal imageAxisHeight = imageLabelHeight + LabelPadding + 1.0;

    m_plot = content.adjusted(tempAxisWidth, topInset, -0.5, -imageAxisHeight);
    if (m_plot.width() < 0)
        m_plot.setWidth(0);
    if (m_plot.height() < 0)
        m_plot.setHeight(0);

    // The axes' own rectangles are whole pixels, as the chart library's are.
    const QRectF tempAxisRect(QRect(int(m_plot.left() - tempAxisWidth), int(content.top()), int(tempAxisWidth),
                                    int(content.bottom())));
    const QRectF imageAxisRect(QRect(int(content.left()), int(m_plot.bottom()), int(content.width()),
                                     int(imageAxisHeight)));
    m_tempAxisX = tempAxisRect.right();
    m_imageAxisY = imageAxisRect.top();
    m_bounds = content;

    // temperature ticks and labels; a label that would overlap the one below
    // it or leave the axis is left out
    const double deltaY = m_max > m_min ? m_plot.height() / (m_max - m_min) : 0.0;
    qreal lowestFree = tempAxisRect.bottom();
    for (Label &label : m_tempLabels) {
        const qreal y = m_plot.bottom() - (label.value - m_min) * deltaY;
        if (y >= m_plot.top() && y <= m_plot.bottom())
            m_tempTicks.append(y);
        const QSizeF box = label.text.box;
        label.pos = QPointF(m_tempAxisX - box.width() - LabelPadding, y - box.height() / 2.0).toPoint();
        label.shown = !(label.pos.y() + box.height() > lowestFree || label.pos.y() - 1.0 > tempAxisRect.bottom()
                        || label.pos.y() < tempAxisRect.top() - 1.0);
        if (label.shown) {
            lowestFree = label.pos.y();
            m_bounds |= QRectF(label.pos, box);
        }
    }

    // image ticks at -1 .. n - 1, each label under its image; a label wider
    // than its share of the axis is left out
    const double deltaX = m_plot.width() / (m_imageCount + 1.0);
    const qreal share = imageAxisRect.width() / (m_imageCount + 1) - 2.0 * LabelPadding;
    for (int i = 0; i <= m_imageCount; ++i) {
        const qreal x = m_plot.left() + i * deltaX;
        if (x >= m_plot.left() && x <= m_plot.right())
            m_imageTicks.append(x);
        if (i == 0)
            continue;
        Label &label = m_imageLabels[i - 1];
        const QSizeF box = label.text.box;
        label.pos = QPointF(x - box.width() / 2.0, m_imageAxisY + LabelPadding).toPoint();
        label.shown = !(box.width() > share || label.pos.x() < imageAxisRect.left() - 1.0
                        || label.pos.x() - 1.0 > imageAxisRect.right());
        if (label.shown)
            m_bounds |= QRectF(label.pos, box);
    }

    // the title turned a quarter left, centred on the plot's height
    m_titleCentre = QPointF(tempAxisRect.left() + m_title.box.height() / 2.0 + TitlePadding, m_plot.center().y());
    m_titleShown = !m_titleText.isEmpty();
    if (m_titleShown) {
        const QSizeF turned(m_title.box.height(), m_title.box.width());
        m_bounds |= QRectF(m_titleCentre - QPointF(turned.width(), turned.height()) / 2.0, turned);
    }
    m_bounds.adjust(-1, -1, 1, 1);
    if (parentItem())
        m_bounds &= parentItem()->boundingRect();   // never past the chart
    update();
    return m_plot;
}

QStringList TempChartAxes::tempLabelTexts() const
{
    QStringList texts;
    for (const Label &label : m_tempLabels)
        if (label.shown)
            texts.append(label.string);
    return texts;
}

QStringList TempChartAxes::imageLabelTexts() const
{
    QStringList texts;
    for (const Label &label : m_imageLabels)
        if (label.shown)
            texts.append(label.string);
    return texts;
}

QRectF TempChartAxes::boundingRect() const
{
    return m_bounds;
}

void TempChartAxes::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_paintSkipped)
        paintAxes(painter);
}

void TempChartAxes::paintAxes(QPainter *painter) const
{
    if (m_plot.isEmpty())
        return;
    painter->setPen(m_gridPen);
    for (qreal y : qAsConst(m_tempTicks))
        painter->drawLine(QLineF(m_plot.left(), y, m_plot.right(), y));

    painter->setPen(m_linePen);
    painter->drawLine(QLineF(m_tempAxisX, m_plot.top(), m_tempAxisX, m_plot.bottom()));
    for (qreal y : qAsConst(m_tempTicks))
        painter->drawLine(QLineF(m_tempAxisX - LabelPadding, y, m_tempAxisX, y));
    painter->drawLine(QLineF(m_plot.left(), m_imageAxisY, m_plot.right(), m_imageAxisY));
    for (qreal x : qAsConst(m_imageTicks))
        painter->drawLine(QLineF(x, m_imageAxisY, x, m_imageAxisY + LabelPadding));

    painter->setFont(m_labelsFont);
    painter->setPen(m_labelsColor);
    const QPointF inset(TextInset, TextInset);
    for (const QVector<Label> *labels : {&m_tempLabels, &m_imageLabels})
        for (const Label &label : *labels)
            if (label.shown)
                painter->drawStaticText(label.pos + inset, label.text.text);

    if (m_titleShown) {
        painter->save();
        painter->setFont(m_titleFont);
        painter->setPen(m_titleColor);
        painter->translate(m_titleCentre);
        painter->rotate(270);
        painter->drawStaticText(QPointF(-m_title.box.width() / 2.0, -m_title.box.height() / 2.0) + inset,
                                m_title.text);
        painter->restore();
    }
}
