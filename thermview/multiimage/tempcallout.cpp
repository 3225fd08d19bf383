#include "tempcallout.h"

#include "mimgmanager.h"
#include "mimgvocabulary.h"

#include <cf.h>
#include <cu.h>

#include <QPainter>
#include <algorithm>
#include <QtCharts/QChart>

TempCallout::TempCallout(QtCharts::QChart *chart)
    : QGraphicsItem(chart)
    , m_chart(chart)
    , m_showFlags(TargetCount, true)
{
    m_box = QRectF(0, 0, BoxWidth, LineHeight * m_lineCount + 8);
}

TempCallout::~TempCallout() = default;

void TempCallout::setAnchor(int imageIndex, const QPointF &point)
{
    m_imageIndex = imageIndex;
    m_anchor = point;
    updatePosition();
}

void TempCallout::updatePosition()
{
    prepareGeometryChange();
    if (m_imageIndex < gMImgManager.imgCount() - 2)
        setPos(m_anchor + QPointF(10, 10));
    else
        setPos(m_anchor.x() - BoxWidth, m_anchor.y() + 10);
}

void TempCallout::updateLineCount()
{
    prepareGeometryChange();
    const int shown = int(std::count(m_showFlags.cbegin(), m_showFlags.cend(), true));
    // the empty top line and one line per shown target; nothing at all when
    // no target is shown
    m_lineCount = shown > 0 ? shown + 1 : 0;
    m_box.setHeight(m_lineCount > 0 ? LineHeight * m_lineCount + 8 : 0);
    update();
}

void TempCallout::setAllHidden()
{
    m_allHidden = true;
    updatePosition();
    update();
    m_showFlags.fill(false);
    updateLineCount();
}

void TempCallout::setAllShown()
{
    m_showFlags.fill(true);
    m_allHidden = false;
    updateLineCount();
}

void TempCallout::setSerieShown(int index, bool show)
{
    if (index < 0 || index >= TargetCount)
        return;
    m_allHidden = false;
    m_showFlags[index] = show;
    updateLineCount();
}

QRectF TempCallout::boundingRect() const
{
    const QPointF anchor = mapFromParent(m_anchor);
    QRectF rect;
    rect.setLeft(qMin(m_box.left(), anchor.x()));
    rect.setRight(qMax(m_box.right(), anchor.x()));
    rect.setTop(qMin(m_box.top(), anchor.y()));
    rect.setBottom(qMax(m_box.bottom(), anchor.y()));
    return rect.adjusted(-2, -2, 2, 2);
}

QList<QPair<QString, QString>> TempCallout::lineTexts() const
{
    QList<QPair<QString, QString>> lines;
    if (m_imageIndex == -1 || m_allHidden)
        return lines;
    const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(m_sortType);
    if (!records || records->isEmpty())
        return lines;
    const int index = m_imageIndex < 0 || m_imageIndex >= records->size() ? 0 : m_imageIndex;
    const SImgInfo *info = records->at(index);
    const QString unit = *CF::GRTE_UnitTemp();
    for (int s = 0; s < TargetCount; ++s) {
        if (!m_showFlags.at(s))
            continue;
        const float value = info->values[MImgManager::seriesValueIndex(s)];
        const QString text = SImgInfo::isAbsent(value)
            ? mimgNoReading
            : QString::number(CU::TempconverC2Fk(value, unit), 'f', 2);
        lines.append({mimgChartKeyNames.value(s), text});
    }
    return lines;
}

void TempCallout::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_imageIndex == -1 || m_box.height() == 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(146, 146, 146), 2));
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(m_box, 10, 10);
    const QList<QPair<QString, QString>> lines = lineTexts();
    int h = 1;
    int s = 0;
    for (const auto &line : lines) {
        while (s < TargetCount && !m_showFlags.at(s))
            ++s;
        painter->setPen(Qt::NoPen);
        painter->setBrush(mimgChartColors.value(s));
        painter->drawEllipse(QRectF(3, LineHeight * h + 2, 10, 10));
        painter->setPen(Qt::black);
        painter->drawText(QRectF(17, LineHeight * h, 102, LineHeight), Qt::AlignCenter, line.first);
        painter->drawText(QRectF(118, LineHeight * h, 51, LineHeight), Qt::AlignCenter, line.second);
        ++h;
        ++s;
    }
    painter->restore();
}
