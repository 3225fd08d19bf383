#include "graphicsview.h"

#include "cu.h"
#include "graphicsbgwidget.h"
#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspipitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstextitem.h"
#include "graphicstoolnameitem.h"
#include "materialscrollbar.h"
#include "temptoolname.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kNoReading = std::numeric_limits<float>::quiet_NaN();

QPolygonF twoPoints(const QPointF &a, const QPointF &b)
{
    return QPolygonF() << a << b;
}

// What a save writes for a tool at [p1, p2]: the place it was stored at
// while it has not moved since the view pulled it inside the picture.
QPolygonF savedPolygon(const QPointF &p1, const QPointF &p2, const QPolygonF &stored, const QPolygonF &placed)
{
    const QPolygonF now = twoPoints(p1, p2);
    return !stored.isEmpty() && now == placed ? stored : now;
}

bool validPixel(const QPoint &p)
{
    return p.x() >= 0 && p.y() >= 0;
}

void setShown(QGraphicsItem *item, bool shown)
{
    if (item && item->isVisible() != shown)
        item->setVisible(shown);
}

qreal signOf(qreal v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// The orientation code from the signs of the four linear entries; -1 when
// they match no orientation.
int orientationFromEntries(qreal m11, qreal m12, qreal m21, qreal m22)
{
    if (m12 == 0 && m21 == 0) {
        if (m11 > 0 && m22 > 0)
            return 0;
        if (m11 < 0 && m22 > 0)
            return 1;
        if (m11 < 0 && m22 < 0)
            return 4;
        if (m11 > 0 && m22 < 0)
            return 5;
    } else if (m11 == 0 && m22 == 0) {
        if (m12 > 0 && m21 < 0)
            return 2;
        if (m12 > 0 && m21 > 0)
            return 3;
        if (m12 < 0 && m21 > 0)
            return 6;
        if (m12 < 0 && m21 < 0)
            return 7;
    }
    return -1;
}

// A transform with new linear entries and everything else kept.
QTransform withLinear(const QTransform &t, qreal m11, qreal m12, qreal m21, qreal m22)
{
    return QTransform(m11, m12, t.m13(), m21, m22, t.m23(), t.m31(), t.m32(), t.m33());
}

} // namespace

GraphicsView::GraphicsView(QSize displaySize, QWidget *parent)
    : QGraphicsView(parent)
    , m_showScaleX(std::nan(""))
    , m_showScaleY(std::nan(""))
{
    qRegisterMetaType<STempDataStruct>("STempDataStruct");
    qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
    qRegisterMetaType<SendTempToolInfo>("SendTempToolInfo");
    qRegisterMetaType<SendTempToolResult>("SendTempToolResult");
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");

    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    QFont f = font();
    f.setPixelSize(14);
    setFont(f);

    m_sceneRect = QRectF(0, 0, displaySize.width(), displaySize.height());
    m_innerRect = m_sceneRect.adjusted(4, 4, -4, -4);
    m_isSmallView = displaySize.width() <= 240;
    m_scene = new QGraphicsScene(m_sceneRect, this);
    setScene(m_scene);
    m_toolColor = QColor(255, 255, 255, 255);

    setRenderHint(QPainter::Antialiasing, true);

    m_drawWidget = new DrawWidget(this);
    m_drawWidget->setGeometry(rect());
    m_drawWidget->hide();

    m_pointSlots.fill(false);
    m_circleSlots.fill(false);
    m_rectSlots.fill(false);
    m_lineSlots.fill(false);

    initHoverItem();

    // The frame is hidden until the user asks for it: while shown it takes
    // presses over most of the picture.
    m_pipItem = new GraphicsPipItem(156, 116, 328, 248, int(m_sceneRect.width()), int(m_sceneRect.height()), 4);
    m_pipItem->hide();
    m_scene->addItem(m_pipItem);
    connectPipItem();

    setMouseTracking(true);

    auto *vbar = new MaterialScrollBar(this);
    auto *hbar = new MaterialScrollBar(this);
    hbar->setOrientation(Qt::Horizontal);
    setVerticalScrollBar(vbar);
    setHorizontalScrollBar(hbar);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitDrawWidget(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitDrawWidget(); });

    connect(m_drawWidget, &DrawWidget::sendToolPos, this, &GraphicsView::addTempToolView);
    connect(m_drawWidget, &DrawWidget::scrollStep, this, &GraphicsView::scaleThis);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &GraphicsView::delSceneSelectionChanged);
}

GraphicsView::~GraphicsView()
{
    // The scene outlives this destructor (it is a child object); keep its
    // selection signals away from a half-destroyed view.
    disconnect(m_scene, nullptr, this, nullptr);
    clearAllTempToolNoSignal();
    for (ShapeToolRecord &rec : m_regions)
        removeShapeItems(rec);
    m_regions.clear();
    for (GraphicsMitDataItem *item : m_mitItems) {
        m_scene->removeItem(item);
        delete item;
    }
    m_mitItems.clear();
}

// --- Geometry -----------------------------------------------------------------

void GraphicsView::setIRSize(KivDevType type)
{
    const QSize size = CU::getKivIRSize(type);
    // A frame laid out for another size must not be read with this one.
    if (size != m_irSize) {
        m_tempData = nullptr;
        m_heldFrame.reset();
    }
    m_irSize = size;
    if (m_irSize.width() > 0 && m_irSize.height() > 0) {
        m_ratioX = float(m_sceneRect.width() / m_irSize.width());
        m_ratioY = float(m_sceneRect.height() / m_irSize.height());
    } else {
        m_ratioX = 1.0f;
        m_ratioY = 1.0f;
    }
}

QRectF GraphicsView::getSceneRect() const
{
    return m_sceneRect;
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    applyFitScale();
    fitDrawWidget();
}

void GraphicsView::setFitToView(bool on)
{
    m_fitToView = on;
    applyFitScale();
    fitDrawWidget();
}

void GraphicsView::applyFitScale()
{
    qreal fit = 1.0;
    if (m_fitToView && m_sceneRect.width() > 0 && m_sceneRect.height() > 0) {
        // the room without scroll bars; a quarter-turned picture lies across it
        const QSize room = maximumViewportSize() - QSize(2, 2);
        const bool across = isQuarterTurned();
        const qreal w = across ? m_sceneRect.height() : m_sceneRect.width();
        const qreal h = across ? m_sceneRect.width() : m_sceneRect.height();
        fit = qMin(room.width() / w, room.height() / h);
        if (!(fit > 0.05))
            fit = 0.05;
    }
    if (qFuzzyCompare(fit, m_fitScale))
        return;
    const qreal change = fit / m_fitScale;
    const QTransform t = transform();
    m_fitScale = fit;
    setTransform(withLinear(t, t.m11() * change, t.m12() * change, t.m21() * change, t.m22() * change));
}

void GraphicsView::fitDrawWidget()
{
    if (!m_drawWidget)
        return;
    m_drawWidget->setGeometry(viewport()->geometry());
    m_drawWidget->setDrawRect(mapFromScene(m_innerRect.topLeft()), mapFromScene(m_innerRect.bottomRight()));
}

bool GraphicsView::isQuarterTurned() const
{
    return m_orientation == 2 || m_orientation == 3 || m_orientation == 6 || m_orientation == 7;
}

// --- Pictures -----------------------------------------------------------------

void GraphicsView::setBgImg(QImage img)
{
    if (img.isNull()) {
        m_bgImg = img;
    } else {
        m_bgImg = img.convertToFormat(QImage::Format_RGB32);
        m_showScaleX = std::nan("");
        m_showScaleY = std::nan("");
    }
    setBackgroundBrush(backgroundBrush());
}

QImage GraphicsView::getBgImg() const
{
    if (m_hoverItem)
        m_hoverItem->hide();
    m_scene->clearSelection();
    return m_bgImg;
}

QImage GraphicsView::getShowImg() const
{
    return m_showImg;
}

void GraphicsView::updateBgFlag()
{
    setBackgroundBrush(backgroundBrush());
}

void GraphicsView::saveGraphicsBefore()
{
    m_scene->clearSelection();
    if (m_hoverItem)
        m_hoverItem->hide();
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsView::drawBackground(painter, rect);

    if (!m_bgImg.isNull() && scene()) {
        const QTransform t = transform();
        double fx = 1.0;
        double fy = 1.0;
        if (t.m11() != 0 && t.m22() != 0 && (t.m12() == 0 || t.m21() == 0)) {
            fx = std::abs(t.m11());
            fy = std::abs(t.m22());
        } else if (t.m12() != 0 && t.m21() != 0) {
            fx = std::abs(t.m12());
            fy = std::abs(t.m21());
        }
        // NaN never compares equal, so a new picture always rescales.
        if (!(fx == m_showScaleX) || !(fy == m_showScaleY)) {
            m_showImg = m_bgImg.scaled(int(m_bgImg.width() * fx), int(m_bgImg.height() * fy), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
            m_showScaleX = fx;
            m_showScaleY = fy;
        }
        painter->drawImage(m_sceneRect, m_showImg);
    } else if (m_isRtAnalysis) {
        painter->fillRect(m_sceneRect, Qt::black);
    }
}

// --- Pixel mapping and the hover readout ---------------------------------------

QString GraphicsView::formatTemp(float celsius) const
{
    if (!std::isfinite(celsius))
        return QStringLiteral("--");
    return CU::TempconverC2FkToStrUint(celsius, m_unit);
}

QPointF GraphicsView::sceneToIR(const QPointF &scenePos) const
{
    return QPointF(qRound(scenePos.x() / double(m_ratioX)), qRound(scenePos.y() / double(m_ratioY)));
}

bool GraphicsView::hasFrame() const
{
    return m_tempData && m_irSize.width() > 0 && m_irSize.height() > 0;
}

float GraphicsView::frameValue(int column, int row) const
{
    if (!hasFrame() || column < 0 || row < 0 || column >= m_irSize.width() || row >= m_irSize.height())
        return kNoReading;
    return m_tempData[column + row * m_irSize.width()];
}

void GraphicsView::getSencePos(const QPointF &scenePos, int &x, int &y)
{
    const int w = m_irSize.width();
    const int h = m_irSize.height();
    x = std::max(0, std::min(std::max(w - 1, 0), qRound(scenePos.x() / double(m_ratioX))));
    y = std::max(0, std::min(std::max(h - 1, 0), qRound(scenePos.y() / double(m_ratioY))));
}

float GraphicsView::getSenceTemp(const double &x, const double &y)
{
    int px = 0;
    int py = 0;
    return getSenceTemp(x, y, px, py);
}

float GraphicsView::getSenceTemp(const double &x, const double &y, int &px, int &py)
{
    if (!hasFrame())
        return 0.0f;
    getSencePos(QPointF(x, y), px, py);
    return m_tempData[px + py * m_irSize.width()];
}

float GraphicsView::getSenceTemp(const QPointF &scenePos)
{
    return getSenceTemp(scenePos.x(), scenePos.y());
}

void GraphicsView::initHoverItem()
{
    m_hoverItem = new GraphicsTextItem();
    m_hoverItem->setRect(QRectF(0, 0, 80, 24));
    m_hoverItem->setZValue(1000);
    m_hoverItem->hide();
    m_scene->addItem(m_hoverItem);
}

void GraphicsView::setHoverItemPos(GraphicsTextItem *item)
{
    if (!item)
        return;
    const QTransform t = transform();
    const QPointF topLeft = item->rect().topLeft();
    if (t.m12() == 0 && t.m21() == 0)
        item->setRect(QRectF(topLeft, QSizeF(80, 24)));
    else if (t.m11() == 0 && t.m22() == 0)
        item->setRect(QRectF(topLeft, QSizeF(24, 80)));
}

void GraphicsView::hideHoverItem()
{
    if (m_hoverItem)
        m_hoverItem->hide();
}

void GraphicsView::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    hideHoverItem();
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    m_pressOnSelected = !m_scene->selectedItems().isEmpty();
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_pressOnSelected = false;
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressOnSelected) {
        hideHoverItem();
    } else if (m_hoverItem && hasFrame() && !m_hoverDisabled) {
        const QPointF p = mapToScene(event->pos());
        if (!m_sceneRect.contains(p)) {
            m_hoverItem->hide();
        } else {
            const double px = p.x();
            const double py = p.y();
            QRectF box;
            switch (m_orientation) {
            case 1: box = QRectF(px - 90, py + 10, 80, 24); break;
            case 2: box = QRectF(px + 10, py - 90, 24, 80); break;
            case 3: box = QRectF(px + 10, py + 10, 24, 80); break;
            case 4: box = QRectF(px - 90, py - 34, 80, 24); break;
            case 5: box = QRectF(px + 10, py - 34, 80, 24); break;
            case 6: box = QRectF(px - 34, py + 10, 24, 80); break;
            case 7: box = QRectF(px - 34, py - 90, 24, 80); break;
            default: box = QRectF(px + 10, py + 10, 80, 24); break;
            }
            m_hoverItem->setRect(box);
            m_hoverItem->setText(formatTemp(getSenceTemp(p)));
            m_hoverItem->show();
        }
    }
    QGraphicsView::mouseMoveEvent(event);
}

// --- Label placement ----------------------------------------------------------

void GraphicsView::setPointTempPos(GraphicsTempLabelItem *label, const QRectF &r)
{
    if (!label)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QRectF box;
    int placement = 0;
    bool flipped = false;
    switch (m_orientation) {
    case 1:
        box = QRectF(r.x() - 100, r.y() + r.height() / 2 - 10, 100, 20);
        placement = 0;
        flipped = true;
        if (box.x() < 0) {
            box.moveLeft(r.right());
            placement = 1;
        }
        break;
    case 4:
        box = QRectF(r.x() - 100, r.y() + r.height() / 2 - 10, 100, 20);
        placement = 1;
        if (box.x() < 0) {
            box.moveLeft(r.right());
            placement = 0;
        }
        break;
    case 2:
    case 7:
        box = QRectF(r.x() + r.width() / 2 - 10, r.y() - 100, 20, 100);
        placement = 2;
        if (box.y() < 0) {
            box.moveTop(r.bottom());
            placement = 3;
        }
        break;
    case 3:
    case 6:
        box = QRectF(r.x() + r.width() / 2 - 10, r.y() + 26, 20, 100);
        placement = 3;
        if (box.y() > H - 100) {
            box.moveTop(r.top() - 100);
            placement = 2;
        }
        break;
    default: // 0, 5
        box = QRectF(r.right(), r.y() + r.height() / 2 - 10, 100, 20);
        placement = 0;
        if (box.x() > W - 100) {
            box.moveLeft(r.left() - 100);
            placement = 1;
        }
        break;
    }
    label->setRect(box);
    label->setPlacement(placement, flipped);
}

void GraphicsView::setMarkItemPos(GraphicsMarkTextItem *text, const QRectF &r)
{
    if (!text)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    auto clampTo = [](double v, double extent) { return std::min(std::max(v, 0.0), extent - 70); };
    QRectF box;
    switch (m_orientation) {
    case 2:
    case 3: {
        const double x = r.right() + 22 > W ? r.x() - 22 : r.right();
        box = QRectF(x, clampTo(r.y() - (70 - r.height()) / 2, H), 22, 70);
        break;
    }
    case 4:
    case 5: {
        double y = r.y() - 22;
        if (y < 0)
            y = r.bottom();
        box = QRectF(clampTo(r.x() - (70 - r.width()) / 2, W), y, 70, 22);
        break;
    }
    case 6:
    case 7: {
        double x = r.x() - 22;
        if (x < 0)
            x = r.right();
        box = QRectF(x, clampTo(r.y() - (70 - r.height()) / 2, H), 22, 70);
        break;
    }
    default: { // 0, 1
        const double y = r.bottom() + 22 > H ? r.y() - 22 : r.bottom();
        box = QRectF(clampTo(r.x() - (70 - r.width()) / 2, W), y, 70, 22);
        break;
    }
    }
    text->setRect(box);
}

void GraphicsView::setToolNamePos(GraphicsToolNameItem *item, const QPointF &tl, const QPointF &br)
{
    if (!item)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QRectF box;
    switch (m_orientation) {
    case 1:
        box = QRectF(br.x() - 30, tl.y() - 25, 30, 22);
        if (box.y() < 0)
            box.moveTop(br.y() + 3);
        break;
    case 2:
        box = QRectF(tl.x() - 25, br.y() - 30, 22, 30);
        if (box.x() < 0)
            box.moveLeft(br.x() + 3);
        break;
    case 3:
        box = QRectF(tl.x() - 25, tl.y(), 22, 30);
        if (box.x() < 0)
            box.moveLeft(br.x() + 3);
        break;
    case 4:
        box = QRectF(br.x() - 30, br.y() + 3, 30, 22);
        if (box.y() + 22 > H)
            box.moveTop(tl.y() - 25);
        break;
    case 5:
        box = QRectF(tl.x(), br.y() + 3, 30, 22);
        if (box.y() + 22 > H)
            box.moveTop(tl.y() - 25);
        break;
    case 6:
        box = QRectF(br.x() + 3, tl.y(), 22, 30);
        if (box.x() + 22 > W)
            box.moveLeft(tl.x() - 25);
        break;
    case 7:
        box = QRectF(br.x() + 3, br.y() - 30, 22, 30);
        if (box.x() + 22 > W)
            box.moveLeft(tl.x() - 25);
        break;
    default:
        box = QRectF(tl.x(), tl.y() - 25, 30, 22);
        if (box.y() < 0)
            box.moveTop(br.y() + 3);
        break;
    }
    item->setRect(box);
}

void GraphicsView::setLineNamePos(GraphicsToolNameItem *item, const QPointF &p1, const QPointF &p2)
{
    if (!item)
        return;
    QRectF box;
    if (isQuarterTurned()) {
        const double x = p2.x() >= p1.x() ? p1.x() - 25 : p1.x() + 3;
        box = QRectF(x, p1.y() - 15, 22, 30);
    } else {
        const double y = p2.y() >= p1.y() ? p1.y() - 25 : p1.y() + 3;
        box = QRectF(p1.x() - 15, y, 30, 22);
    }
    box.moveLeft(std::max(0.0, std::min(m_sceneRect.width() - box.width(), box.x())));
    box.moveTop(std::max(0.0, std::min(m_sceneRect.height() - box.height(), box.y())));
    item->setRect(box);
}

void GraphicsView::setToolNameContext(GraphicsToolNameItem *item, const QString &text, float, float, float, bool)
{
    if (!item)
        return;
    item->setText(text);
    item->show();
}

// --- Markers -------------------------------------------------------------------

void GraphicsView::initMaxMinCenter(int maxX, int maxY, int minX, int minY, int centerX, int centerY)
{
    m_markers[MarkerMax].x = maxX;
    m_markers[MarkerMax].y = maxY;
    m_markers[MarkerMin].x = minX;
    m_markers[MarkerMin].y = minY;
    m_markers[MarkerCenter].x = centerX;
    m_markers[MarkerCenter].y = centerY;

    const bool shown[3] = {m_showMax, m_showMin, m_showCenter};
    auto placeText = [&](MarkerRecord &marker, bool markerShown) {
        if (marker.text) {
            setMarkItemPos(marker.text, marker.mark->rect());
            marker.text->setText(QString());
        } else {
            marker.text = new GraphicsMarkTextItem(QString());
            marker.text->setRect(QRectF(0, 0, 70, 22));
            setMarkItemPos(marker.text, marker.mark->rect());
            marker.text->setVisible(markerShown && m_showValues);
            m_scene->addItem(marker.text);
        }
    };
    auto markRect = [&](int x, int y) {
        return m_isSmallView ? QRectF(x - 12, y - 12, 25, 25) : QRectF(x - 14, y - 14, 29, 29);
    };

    for (int i : {int(MarkerMax), int(MarkerMin)}) {
        MarkerRecord &marker = m_markers[i];
        const int x = int(float(marker.x) * m_ratioX);
        const int y = int(float(marker.y) * m_ratioY);
        if (marker.mark) {
            marker.mark->moveCenterTo(x, y);
        } else {
            marker.mark = new GraphicsMarkItem(markRect(x, y), i == MarkerMax ? GraphicsMarkItem::GlobalMax
                                                                              : GraphicsMarkItem::GlobalMin);
            marker.mark->setVisible(shown[i]);
            m_scene->addItem(marker.mark);
        }
        placeText(marker, shown[i]);
    }

    MarkerRecord &center = m_markers[MarkerCenter];
    if (!center.mark) {
        const int cx = int(m_sceneRect.width() / 2);
        const int cy = int(m_sceneRect.height() / 2);
        center.mark = new GraphicsMarkItem(markRect(cx, cy), GraphicsMarkItem::Center);
        center.mark->setVisible(m_showCenter);
        m_scene->addItem(center.mark);
    }
    placeText(center, m_showCenter);

    for (MarkerRecord &marker : m_markers)
        marker.active = true;
}

void GraphicsView::setShowMarkFlag(int type, bool show)
{
    auto apply = [&](MarkerRecord &marker) {
        if (marker.mark)
            marker.mark->setVisible(show);
        if (marker.text && m_showValues)
            marker.text->setVisible(show);
    };
    switch (type) {
    case 1:
        m_showMax = show;
        apply(m_markers[MarkerMax]);
        break;
    case 2:
        m_showMin = show;
        apply(m_markers[MarkerMin]);
        break;
    case 0:
        m_showCenter = show;
        apply(m_markers[MarkerCenter]);
        break;
    case 3: {
        m_showValues = show;
        const bool own[3] = {m_showMax, m_showMin, m_showCenter};
        for (int i = 0; i < 3; ++i) {
            if (m_markers[i].text)
                m_markers[i].text->setVisible(show && own[i]);
        }
        break;
    }
    default:
        break;
    }
}

void GraphicsView::clearSelectionState()
{
    m_scene->clearSelection();
}

void GraphicsView::readMarker(MarkerRecord &marker)
{
    marker.temp = frameValue(marker.x, marker.y);
    if (marker.text)
        marker.text->setText(formatTemp(marker.temp));
}

// --- Frames and results --------------------------------------------------------

void GraphicsView::setTemperatureFrame(TemperatureFrame frame)
{
    if (!frame)
        return;
    m_heldFrame = std::move(frame);
    setTemperature(const_cast<float *>(m_heldFrame.get()));
}

void GraphicsView::setTemperature(float *data)
{
    if (!data)
        return;
    if (data != m_heldFrame.get())
        m_heldFrame.reset();
    m_tempData = data;

    for (MarkerRecord &marker : m_markers) {
        if (marker.active)
            readMarker(marker);
    }

    QVector<SendTempToolInfo> infos;
    infos.reserve(m_circles.size() + m_rects.size() + m_lines.size() + m_points.size() + m_regions.size());
    auto addShapes = [&](const QVector<ShapeToolRecord> &list, int type) {
        for (const ShapeToolRecord &rec : list) {
            SendTempToolInfo info;
            info.toolType = type;
            info.toolIndex = rec.number;
            info.polygon = twoPoints(sceneToIR(rec.p1), sceneToIR(rec.p2));
            infos.append(info);
        }
    };
    addShapes(m_circles, 2);
    addShapes(m_rects, 3);
    addShapes(m_lines, 1);
    for (const PointToolRecord &rec : m_points) {
        SendTempToolInfo info;
        info.toolType = 0;
        info.toolIndex = rec.number;
        info.polygon = QPolygonF() << sceneToIR(rec.item->rect().center());
        infos.append(info);
    }
    addShapes(m_regions, 4);

    emit globalTempValueChanged(m_markers[MarkerMax].temp, m_markers[MarkerMin].temp, m_markers[MarkerCenter].temp);
    emit allTemperatureCalculate(infos);
}

void GraphicsView::delAllTempsReady(QVector<SendTempToolResult> allToolInfoResults)
{
    m_inResultBatch = true;
    for (const SendTempToolResult &r : qAsConst(allToolInfoResults))
        delComputedResult(r.toolType, r.toolIndex, r.minPos, r.maxPos, r.maxTemp, r.minTemp, r.avgTemp, r.tempDatas);
    m_inResultBatch = false;
    placeToolLabels();
}

void GraphicsView::delComputedResult(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min,
                                     float avg, QVector<STempDataStruct> toolTempDatas)
{
    if (toolType == 0) {
        auto it = std::find_if(m_points.begin(), m_points.end(),
                               [&](const PointToolRecord &r) { return r.number == toolIndex; });
        if (it == m_points.end())
            return;
        PointToolRecord &rec = *it;
        // A point needs its pixel: workers may leave the pixel list empty
        // and give the pixel through maxPos only.
        rec.hasReading = validPixel(maxPos) && std::isfinite(max);
        rec.temp = rec.hasReading ? max : 0.0f;
        rec.label->setText(rec.hasReading ? formatTemp(max) : formatTemp(kNoReading));
        rec.nameItem->setText(rec.name);
        rec.label->show();
        rec.nameItem->show();
        rec.tempDatas.clear();
        if (rec.hasReading)
            rec.tempDatas.append(STempDataStruct{maxPos.x(), maxPos.y(), max});
        const float t = rec.hasReading ? rec.temp : kNoReading;
        emit updateComplexTempToolDatas(rec.name, t, t, t, rec.polygon, rec.tempDatas);
        return;
    }

    QVector<ShapeToolRecord> *list = shapeList(toolType);
    if (!list)
        return;
    auto it = std::find_if(list->begin(), list->end(), [&](const ShapeToolRecord &r) { return r.number == toolIndex; });
    if (it == list->end())
        return;
    ShapeToolRecord &rec = *it;
    const bool reading = !toolTempDatas.isEmpty() && validPixel(maxPos) && validPixel(minPos) && std::isfinite(max)
        && std::isfinite(min) && std::isfinite(avg);
    showShapeResult(rec, minPos, maxPos, max, min, avg, toolTempDatas, reading);
    if (!m_inResultBatch)
        placeToolLabels();
    if (toolType == 4)
        return;
    if (rec.hasReading)
        emit updateComplexTempToolDatas(rec.name, rec.maxTemp, rec.minTemp, rec.avgTemp, rec.polygon, rec.tempDatas);
    else
        emit updateComplexTempToolDatas(rec.name, kNoReading, kNoReading, kNoReading, rec.polygon, rec.tempDatas);
}

void GraphicsView::showShapeResult(ShapeToolRecord &rec, QPoint minPos, QPoint maxPos, float max, float min,
                                   float avg, const QVector<STempDataStruct> &pixels, bool reading)
{
    rec.hasReading = reading;
    if (!reading) {
        hideShapeDecorations(rec);
        rec.maxTemp = 0.0f;
        rec.minTemp = 0.0f;
        rec.avgTemp = 0.0f;
        rec.tempDatas.clear();
        rec.nameItem->setText(rec.name);
        rec.nameItem->show();
        return;
    }
    rec.maxMark->moveCenterTo(maxPos.x() * m_ratioX, maxPos.y() * m_ratioY);
    rec.minMark->moveCenterTo(minPos.x() * m_ratioX, minPos.y() * m_ratioY);
    setPointTempPos(rec.maxLabel, rec.maxMark->rect());
    setPointTempPos(rec.minLabel, rec.minMark->rect());
    rec.maxLabel->setText(formatTemp(max));
    rec.minLabel->setText(formatTemp(min));
    setShown(rec.nameItem, true);
    setShown(rec.maxLabel, true);
    setShown(rec.minLabel, true);
    setShown(rec.maxMark, true);
    setShown(rec.minMark, true);
    rec.maxTemp = max;
    rec.minTemp = min;
    rec.avgTemp = avg;
    rec.tempDatas = pixels;
    rec.nameItem->setText(rec.name);
    rec.nameItem->show();
}

void GraphicsView::hideShapeDecorations(ShapeToolRecord &rec)
{
    setShown(rec.maxLabel, false);
    setShown(rec.minLabel, false);
    setShown(rec.maxMark, false);
    setShown(rec.minMark, false);
}

void GraphicsView::relabelShape(ShapeToolRecord &rec)
{
    rec.nameItem->setText(rec.name);
    rec.nameItem->show();
    rec.maxLabel->setText(formatTemp(rec.hasReading ? rec.maxTemp : kNoReading));
    rec.minLabel->setText(formatTemp(rec.hasReading ? rec.minTemp : kNoReading));
}

void GraphicsView::setTempUnitType(sw_temp_units type)
{
    if (type == m_unit)
        return;
    m_unit = type;
    if (!m_tempData)
        return;

    for (MarkerRecord &marker : m_markers) {
        if (marker.text)
            marker.text->setText(formatTemp(marker.temp));
    }

    // Reports go out after every text is rewritten: a receiver may delete
    // tools, which must not happen while these lists are walked.
    struct Report
    {
        QString name;
        float max, min, avg;
        QPolygonF polygon;
        QVector<STempDataStruct> pixels;
    };
    QVector<Report> reports;
    for (PointToolRecord &rec : m_points) {
        const float t = rec.hasReading ? rec.temp : kNoReading;
        rec.label->setText(formatTemp(t));
        rec.nameItem->setText(rec.name);
        rec.nameItem->show();
        reports.append({rec.name, t, t, t, rec.polygon, rec.tempDatas});
    }
    for (QVector<ShapeToolRecord> *list : {&m_circles, &m_rects, &m_lines}) {
        for (ShapeToolRecord &rec : *list) {
            relabelShape(rec);
            if (rec.hasReading)
                reports.append({rec.name, rec.maxTemp, rec.minTemp, rec.avgTemp, rec.polygon, rec.tempDatas});
            else
                reports.append({rec.name, kNoReading, kNoReading, kNoReading, rec.polygon, rec.tempDatas});
        }
    }
    for (ShapeToolRecord &rec : m_regions)
        relabelShape(rec);

    for (const Report &r : qAsConst(reports))
        emit updateComplexTempToolDatas(r.name, r.max, r.min, r.avg, r.polygon, r.pixels);
}

// --- Tools ---------------------------------------------------------------------

std::array<bool, 11> *GraphicsView::numberSlots(int toolType)
{
    switch (toolType) {
    case 0: return &m_pointSlots;
    case 1: return &m_lineSlots;
    case 2: return &m_circleSlots;
    case 3: return &m_rectSlots;
    default: return nullptr;
    }
}

int GraphicsView::takeNumber(std::array<bool, 11> &taken, int requested) const
{
    // Numbers asked for come from files and undo entries; one that another
    // tool of the kind holds would give two tools one name, so it yields
    // to the lowest free number.
    if (requested > 0 && requested < int(taken.size()) && !taken[std::size_t(requested)])
        return requested;
    for (int i = 1; i <= 10; ++i) {
        if (!taken[std::size_t(i)])
            return i;
    }
    return -1;
}

PointToolRecord *GraphicsView::findPoint(const QString &toolName)
{
    for (PointToolRecord &rec : m_points) {
        if (rec.name == toolName)
            return &rec;
    }
    return nullptr;
}

ShapeToolRecord *GraphicsView::findShape(const QString &toolName, int *type)
{
    const int kind = TempToolName::kindOf(toolName);
    if (kind < 1 || kind > 3)
        return nullptr;
    for (ShapeToolRecord &rec : *shapeList(kind)) {
        if (rec.name == toolName) {
            if (type)
                *type = kind;
            return &rec;
        }
    }
    return nullptr;
}

QVector<ShapeToolRecord> *GraphicsView::shapeList(int toolType)
{
    switch (toolType) {
    case 1: return &m_lines;
    case 2: return &m_circles;
    case 3: return &m_rects;
    case 4: return &m_regions;
    default: return nullptr;
    }
}

void GraphicsView::registerToolView(int type, const QPolygonF &polygon, int index, Placement placement)
{
    if (type < 0 || type > 3)
        return;
    if (polygon.size() < (type == 0 ? 1 : 2))
        return;

    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QPolygonF points = polygon;
    const bool stored = placement == StoredPlace;
    // measured inside the picture, saved where it was stored (see
    // ShapeToolRecord::storedPolygon)
    for (QPointF &p : points) {
        if (!(p.x() >= 0)) // NaN too
            p.setX(stored ? 0 : 4);
        else if (p.x() > W)
            p.setX(stored ? W : W - 4);
        if (!(p.y() >= 0))
            p.setY(stored ? 0 : 4);
        else if (p.y() > H)
            p.setY(stored ? H : H - 4);
    }

    if (index >= 11)
        return;
    std::array<bool, 11> &taken = *numberSlots(type);
    const int number = takeNumber(taken, index);
    if (number < 0)
        return;
    taken[number] = true;

    const QString name = TempToolName::toolName(type, number);
    const int sceneW = int(W);
    const int sceneH = int(H);
    const qreal R = m_isSmallView ? 20 : 25;

    if (type == 0) {
        double x = points.first().x();
        double y = points.first().y();
        if (!stored) {
            x = std::max(m_innerRect.left() + 13, std::min(m_innerRect.left() + m_innerRect.width() - 13, x));
            y = std::max(m_innerRect.top() + 13, std::min(m_innerRect.top() + m_innerRect.height() - 13, y));
        }
        PointToolRecord rec;
        rec.number = number;
        rec.name = name;
        rec.item = new GraphicsPointItem(x - 13, y - 13, 26, 26, sceneW, sceneH, 4);
        rec.nameItem = new GraphicsToolNameItem();
        rec.label = new GraphicsTempLabelItem();
        rec.label->setRect(QRectF(x + 13, y - 10, 100, 20));
        setPointTempPos(rec.label, rec.item->rect());
        rec.p1 = rec.item->rect().topLeft();
        rec.p2 = rec.item->rect().bottomRight();
        rec.polygon = twoPoints(rec.p1, rec.p2);
        if (stored && points != polygon) {
            const QPointF c = polygon.first();
            rec.storedPolygon = twoPoints(c - QPointF(13, 13), c + QPointF(13, 13));
            rec.placedPolygon = rec.polygon;
        }
        rec.item->setToolName(name);
        rec.item->setColor(m_toolColor);
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        // Name and label appear with the first reading.
        rec.nameItem->hide();
        rec.label->hide();
        m_scene->addItem(rec.item);
        m_scene->addItem(rec.nameItem);
        m_scene->addItem(rec.label);
        connect(rec.item, &GraphicsShapeItem::tempToolMoveRelease, this, &GraphicsView::delTempToolRectChange);
        connect(rec.item, &GraphicsShapeItem::tempToolMovePress, this, &GraphicsView::deltempToolMovePress);
        const QPointF centre = rec.item->rect().center();
        m_points.append(rec);
        m_toolNames.append(name);
        emit sendTemperature(0, number, QPolygonF() << sceneToIR(centre));
        return;
    }

    ShapeToolRecord rec;
    rec.number = number;
    rec.name = name;
    rec.nameItem = new GraphicsToolNameItem();
    rec.minLabel = new GraphicsTempLabelItem();
    rec.maxLabel = new GraphicsTempLabelItem();
    rec.minLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMax);
    rec.minMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMin);
    hideShapeDecorations(rec);

    if (type == 1) {
        auto *line = new GraphicsLineItem(QLineF(points[0], points[1]), sceneW, sceneH, 4);
        rec.item = line;
        rec.nameItem->setAlignment(Qt::AlignCenter);
        rec.p1 = points[0];
        rec.p2 = points[1];
        setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.nameItem->setText(name);
        rec.nameItem->show();
        line->setToolName(name);
        line->setColor(m_toolColor);
        m_scene->addItem(line);
        m_scene->addItem(rec.nameItem);
        m_scene->addItem(rec.minMark);
        m_scene->addItem(rec.maxMark);
        m_scene->addItem(rec.minLabel);
        m_scene->addItem(rec.maxLabel);
        connect(line, &GraphicsLineItem::tempToolMoveRelease, this, &GraphicsView::delTempToolRectChange);
        connect(line, &GraphicsLineItem::tempToolMovePress, this, &GraphicsView::deltempToolMovePress);
    } else {
        const QRectF r(points[0].x(), points[0].y(), points[1].x() - points[0].x(), points[1].y() - points[0].y());
        GraphicsShapeItem *shape = nullptr;
        if (type == 2)
            shape = new GraphicsCircleItem(r.x(), r.y(), r.width(), r.height(), sceneW, sceneH, 4);
        else
            shape = new GraphicsRectItem(r.x(), r.y(), r.width(), r.height(), sceneW, sceneH, 4);
        rec.item = shape;
        rec.p1 = shape->rect().topLeft();
        rec.p2 = shape->rect().bottomRight();
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.nameItem->setText(name);
        shape->setToolName(name);
        shape->setColor(m_toolColor);
        m_scene->addItem(shape);
        m_scene->addItem(rec.nameItem);
        m_scene->addItem(rec.minLabel);
        m_scene->addItem(rec.maxLabel);
        m_scene->addItem(rec.maxMark);
        m_scene->addItem(rec.minMark);
        connect(shape, &GraphicsShapeItem::tempToolMoveRelease, this, &GraphicsView::delTempToolRectChange);
        connect(shape, &GraphicsShapeItem::tempToolMovePress, this, &GraphicsView::deltempToolMovePress);
    }
    rec.polygon = twoPoints(rec.p1, rec.p2);
    if (stored && points != polygon) {
        if (type == 1) {
            rec.storedPolygon = twoPoints(polygon[0], polygon[1]);
        } else {
            const QRectF given = QRectF(polygon[0], polygon[1]).normalized();
            rec.storedPolygon = twoPoints(given.topLeft(), given.bottomRight());
        }
        rec.placedPolygon = rec.polygon;
    }
    const QPolygonF irPolygon = twoPoints(sceneToIR(rec.p1), sceneToIR(rec.p2));
    shapeList(type)->append(rec);
    m_toolNames.append(name);
    emit sendTemperature(type, number, irPolygon);
}

void GraphicsView::addTempToolView(int type, QPolygonF polygon)
{
    QPolygonF scenePoints;
    for (const QPointF &p : qAsConst(polygon))
        scenePoints.append(mapToScene(QPoint(int(p.x()), int(p.y()))));

    // A shape without extent would measure nothing; stay in drawing mode so
    // the user can draw it again.
    if (type >= 1 && type <= 3) {
        if (scenePoints.size() < 2)
            return;
        const QPointF d = scenePoints[1] - scenePoints[0];
        const bool degenerate = type == 1 ? (d.x() == 0 && d.y() == 0) : (d.x() == 0 || d.y() == 0);
        if (degenerate)
            return;
    }
    registerToolView(type, scenePoints, -1);
    m_drawWidget->hide();
}

void GraphicsView::setToolType(AddTempToolType type)
{
    m_drawWidget->setToolType(type);
}

void GraphicsView::setOptModel(GraphicsView::OptModel mode)
{
    if (mode == NormalModel) {
        m_drawWidget->hide();
        return;
    }
    hideHoverItem();
    fitDrawWidget();
    m_drawWidget->show();
    m_drawWidget->raise();
}

void GraphicsView::deltempToolMovePress(QString toolName)
{
    for (PointToolRecord &rec : m_points) {
        if (rec.name == toolName) {
            rec.nameItem->hide();
            rec.label->hide();
            QPolygonF before = rec.polygon;
            emit toSaveTempToolOpt(toolName, before);
            return;
        }
    }
    for (QVector<ShapeToolRecord> *list : {&m_lines, &m_circles, &m_rects}) {
        for (ShapeToolRecord &rec : *list) {
            if (rec.name == toolName) {
                rec.nameItem->hide();
                hideShapeDecorations(rec);
                QPolygonF before = rec.polygon;
                emit toSaveTempToolOpt(toolName, before);
                return;
            }
        }
    }
}

void GraphicsView::delTempToolRectChange(QString toolName, QPolygonF polygon)
{
    if (polygon.size() < 2 || toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (PointToolRecord &rec : m_points) {
            if (rec.name != toolName)
                continue;
            rec.p1 = polygon[0];
            rec.p2 = polygon[1];
            setPointTempPos(rec.label, rec.item->rect());
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            rec.polygon = twoPoints(rec.p1, rec.p2);
            emit sendTemperature(0, rec.number, QPolygonF() << sceneToIR(rec.item->rect().center()));
            return;
        }
        return;
    }
    QVector<ShapeToolRecord> *list = kind == QLatin1Char('L')   ? &m_lines
                                     : kind == QLatin1Char('C') ? &m_circles
                                     : kind == QLatin1Char('R') ? &m_rects
                                                                : nullptr;
    if (!list)
        return;
    for (ShapeToolRecord &rec : *list) {
        if (rec.name != toolName)
            continue;
        int type = 1;
        if (list == &m_lines) {
            setLineNamePos(rec.nameItem, polygon[0], polygon[1]);
            rec.p1 = polygon[0];
            rec.p2 = polygon[1];
        } else {
            const QRectF r = static_cast<GraphicsShapeItem *>(rec.item)->rect();
            rec.p1 = r.topLeft();
            rec.p2 = r.bottomRight();
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            type = list == &m_circles ? 2 : 3;
        }
        rec.polygon = twoPoints(rec.p1, rec.p2);
        emit sendTemperature(type, rec.number, twoPoints(sceneToIR(rec.p1), sceneToIR(rec.p2)));
        return;
    }
}

void GraphicsView::delSceneSelectionChanged()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        m_curSelectTool.clear();
        emit currentSelectTempTool(QString());
        return;
    }
    QGraphicsItem *first = selected.first();
    switch (first->type()) {
    case GraphicsPointItem::Type:
    case GraphicsLineItem::Type:
    case GraphicsRectItem::Type:
    case GraphicsCircleItem::Type:
        m_curSelectTool = first->data(GraphicsShapeItem::ToolNameKey).toString();
        emit currentSelectTempTool(m_curSelectTool);
        break;
    default:
        break;
    }
}

void GraphicsView::setCurSelectTempTool(const QString &toolName)
{
    m_scene->clearSelection();
    if (toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (const PointToolRecord &rec : qAsConst(m_points)) {
            if (rec.name == toolName) {
                rec.item->setSelected(true);
                return;
            }
        }
        return;
    }
    const QVector<ShapeToolRecord> *list = kind == QLatin1Char('L')   ? &m_lines
                                           : kind == QLatin1Char('C') ? &m_circles
                                           : kind == QLatin1Char('R') ? &m_rects
                                                                      : nullptr;
    if (!list)
        return;
    for (const ShapeToolRecord &rec : *list) {
        if (rec.name == toolName) {
            rec.item->setSelected(true);
            return;
        }
    }
}

void GraphicsView::delCurSelectTempTool()
{
    if (!m_curSelectTool.isEmpty())
        delSelectTempTool(m_curSelectTool);
}

void GraphicsView::removeShapeItems(ShapeToolRecord &rec)
{
    const QList<QGraphicsItem *> items = {rec.item, rec.nameItem, rec.maxMark, rec.minMark, rec.minLabel, rec.maxLabel};
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        m_scene->removeItem(item);
        delete item;
    }
    rec.item = nullptr;
    rec.nameItem = nullptr;
    rec.maxMark = rec.minMark = nullptr;
    rec.minLabel = rec.maxLabel = nullptr;
}

void GraphicsView::removePointItems(PointToolRecord &rec)
{
    const QList<QGraphicsItem *> items = {rec.item, rec.nameItem, rec.label};
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        m_scene->removeItem(item);
        delete item;
    }
    rec.item = nullptr;
    rec.nameItem = nullptr;
    rec.label = nullptr;
}

void GraphicsView::delSelectTempTool(QString toolName)
{
    if (toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (int i = 0; i < m_points.size(); ++i) {
            if (m_points[i].name != toolName)
                continue;
            PointToolRecord rec = m_points.takeAt(i);
            removePointItems(rec);
            m_pointSlots[rec.number] = false;
            m_toolNames.removeAll(toolName);
            return;
        }
        return;
    }
    int type = kind == QLatin1Char('L') ? 1 : kind == QLatin1Char('C') ? 2 : kind == QLatin1Char('R') ? 3 : -1;
    if (type < 0)
        return;
    QVector<ShapeToolRecord> &list = *shapeList(type);
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].name != toolName)
            continue;
        ShapeToolRecord rec = list.takeAt(i);
        removeShapeItems(rec);
        (*numberSlots(type))[rec.number] = false;
        m_toolNames.removeAll(toolName);
        return;
    }
}

void GraphicsView::clearAllTempToolNoSignal()
{
    while (!m_points.isEmpty()) {
        PointToolRecord rec = m_points.takeFirst();
        removePointItems(rec);
        m_pointSlots[rec.number] = false;
    }
    const std::pair<QVector<ShapeToolRecord> *, std::array<bool, 11> *> kinds[] = {
        {&m_lines, &m_lineSlots}, {&m_circles, &m_circleSlots}, {&m_rects, &m_rectSlots}};
    for (const auto &kind : kinds) {
        while (!kind.first->isEmpty()) {
            ShapeToolRecord rec = kind.first->takeFirst();
            removeShapeItems(rec);
            (*kind.second)[rec.number] = false;
        }
    }
    m_toolNames.clear();
}

void GraphicsView::clearAllTempTool()
{
    clearAllTempToolNoSignal();
    emit clearToolSignal();
}

void GraphicsView::clearAll()
{
    clearAllTempToolNoSignal();
    m_scene->clearSelection();
    // The scene deletes every remaining item: regions, meter panels,
    // markers, the frame, the hover readout and the alarm marks.
    m_scene->clear();
    m_regions.clear();
    m_mitItems.clear();
    for (MarkerRecord &marker : m_markers) {
        marker.mark = nullptr;
        marker.text = nullptr;
        marker.temp = 0.0f;
        marker.active = false;
    }
    m_pipItem = nullptr;
    m_hoverItem = nullptr;
    m_highAlarmItem = nullptr;
    m_lowAlarmItem = nullptr;
    m_pressOnSelected = false;
}

void GraphicsView::deleteItem()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty() || selected.first()->type() != GraphicsRectItem::Type)
        return;
    delSelectTempTool(selected.first()->data(GraphicsShapeItem::ToolNameKey).toString());
}

void GraphicsView::bringToFront()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    qreal z = 0;
    // Hidden items (the hover readout, alarm marks at rest) do not stack.
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (other->isVisible())
            z = std::max(z, other->zValue() + 0.1);
    }
    item->setZValue(z);
}

void GraphicsView::sendToBack()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    qreal z = 0;
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (other->isVisible())
            z = std::min(z, other->zValue() - 0.1);
    }
    item->setZValue(z);
}

void GraphicsView::setTempToolRect(const QString &toolName, QPolygonF &polygon)
{
    if (polygon.size() < 2)
        return;
    const QPointF first = polygon[0];
    const QPointF second = polygon[1];

    if (PointToolRecord *rec = findPoint(toolName)) {
        rec->item->setRect(polygon.boundingRect());
        setPointTempPos(rec->label, rec->item->rect());
        setToolNamePos(rec->nameItem, first, second);
        rec->p1 = first;
        rec->p2 = second;
        rec->polygon = twoPoints(first, second);
        // Measured here at once: no worker answers an undo.
        int px = 0;
        int py = 0;
        const float t = hasFrame() ? getSenceTemp(rec->item->rect().center().x(), rec->item->rect().center().y(), px, py)
                                   : kNoReading;
        rec->hasReading = std::isfinite(t);
        rec->temp = rec->hasReading ? t : 0.0f;
        rec->label->setText(formatTemp(t));
        rec->nameItem->setText(rec->name);
        rec->label->show();
        rec->nameItem->show();
        rec->tempDatas.clear();
        if (rec->hasReading)
            rec->tempDatas.append(STempDataStruct{px, py, t});
        const float reported = rec->hasReading ? t : kNoReading;
        emit updateComplexTempToolDatas(rec->name, reported, reported, reported, rec->polygon, rec->tempDatas);
        return;
    }

    int type = 0;
    ShapeToolRecord *rec = findShape(toolName, &type);
    if (!rec)
        return;
    if (type == 1) {
        setLineNamePos(rec->nameItem, first, second);
        static_cast<GraphicsLineItem *>(rec->item)->setLine(QLineF(first, second));
        rec->p1 = first;
        rec->p2 = second;
    } else {
        setToolNamePos(rec->nameItem, first, second);
        auto *shape = static_cast<GraphicsShapeItem *>(rec->item);
        shape->setRect(polygon.boundingRect());
        // The corners of the item as it now stands; for the [top-left,
        // bottom-right] polygons the view hands out these are first and
        // second themselves.
        rec->p1 = shape->rect().topLeft();
        rec->p2 = shape->rect().bottomRight();
    }
    rec->polygon = twoPoints(rec->p1, rec->p2);
    emit sendTemperature(type, rec->number, twoPoints(sceneToIR(rec->p1), sceneToIR(rec->p2)));
}

void GraphicsView::registerAiToolView(const QPolygonF &polygon, int index)
{
    if (polygon.size() != 2)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QPolygonF points = polygon;
    for (QPointF &p : points) {
        p.setX(std::max(0.0, std::min(W, p.x())));
        p.setY(std::max(0.0, std::min(H, p.y())));
    }

    // Regions take no slot; their names stay unique all the same.
    auto taken = [this](int n) {
        return std::any_of(m_regions.cbegin(), m_regions.cend(), [n](const ShapeToolRecord &r) { return r.number == n; });
    };
    int number = index;
    if (number <= 0 || taken(number)) {
        number = m_regions.size() + 1;
        while (taken(number))
            ++number;
    }

    const qreal R = m_isSmallView ? 20 : 25;
    ShapeToolRecord rec;
    rec.number = number;
    rec.name = TempToolName::toolName(4, number);
    auto *item = new GraphicsRectItem(points[0].x(), points[0].y(), points[1].x() - points[0].x(),
                                      points[1].y() - points[0].y(), int(W), int(H), 4);
    item->setColor(QColor(255, 0, 0, 255));
    item->setMoveOnly(true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Nothing follows a region's moves, so the region must not move: its
    // box and its measurement would part.
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setToolName(rec.name);
    rec.item = item;
    rec.p1 = item->rect().topLeft();
    rec.p2 = item->rect().bottomRight();
    rec.nameItem = new GraphicsToolNameItem();
    rec.nameItem->setText(rec.name);
    setToolNamePos(rec.nameItem, rec.p1, rec.p2);
    rec.minLabel = new GraphicsTempLabelItem();
    rec.maxLabel = new GraphicsTempLabelItem();
    rec.minLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMax);
    rec.minMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMin);
    hideShapeDecorations(rec);
    m_scene->addItem(item);
    m_scene->addItem(rec.nameItem);
    m_scene->addItem(rec.minLabel);
    m_scene->addItem(rec.maxLabel);
    m_scene->addItem(rec.maxMark);
    m_scene->addItem(rec.minMark);
    rec.polygon = twoPoints(rec.p1, rec.p2);
    const QPolygonF irPolygon = twoPoints(sceneToIR(rec.p1), sceneToIR(rec.p2));
    m_regions.append(rec);
    emit sendTemperature(4, number, irPolygon);
}

void GraphicsView::registerMitDataView(const GraphicsMitDataType &data)
{
    auto *item = new GraphicsMitDataItem();
    item->setMitData(data);
    item->setRect(QRectF(15, 15 + 48 * m_mitItems.size(), 160, 42));
    m_scene->addItem(item);
    m_mitItems.append(item);
}

void GraphicsView::saveAllTempToolInfo(QList<SendTempToolInfo> &list)
{
    for (const QString &name : qAsConst(m_toolNames)) {
        SendTempToolInfo info;
        info.toolName = name;
        if (const PointToolRecord *rec = findPoint(name)) {
            info.toolType = 0;
            info.toolIndex = rec->number;
            info.polygon = savedPolygon(rec->p1, rec->p2, rec->storedPolygon, rec->placedPolygon);
            info.labelRect = QRectF(rec->p1.x(), rec->p1.y() - 22, 30, 22);
            // No reading saves 0: files and JSON hold no "no value".
            info.maxTemp = info.minTemp = info.avgTemp = rec->hasReading ? rec->temp : 0.0f;
            list.append(info);
            continue;
        }
        int type = 0;
        const ShapeToolRecord *rec = findShape(name, &type);
        // A name without its tool is skipped; the tools after it are still
        // saved.
        if (!rec)
            continue;
        info.toolType = type;
        info.toolIndex = rec->number;
        info.polygon = savedPolygon(rec->p1, rec->p2, rec->storedPolygon, rec->placedPolygon);
        if (type == 1 && rec->p2.y() < rec->p1.y())
            info.labelRect = QRectF(rec->p1.x() - 11, rec->p1.y(), 30, 22);
        else if (type == 1)
            info.labelRect = QRectF(rec->p1.x() - 11, rec->p1.y() - 22, 30, 22);
        else
            info.labelRect = QRectF(rec->p1.x(), rec->p1.y() - 22, 30, 22);
        info.maxTemp = rec->hasReading ? rec->maxTemp : 0.0f;
        info.minTemp = rec->hasReading ? rec->minTemp : 0.0f;
        info.avgTemp = rec->hasReading ? rec->avgTemp : 0.0f;
        list.append(info);
    }
}

// --- Picture-in-picture ----------------------------------------------------------

void GraphicsView::connectPipItem()
{
    connect(m_pipItem, &GraphicsShapeItem::tempToolMovePress, this, &GraphicsView::delPipToolMovePress);
    connect(m_pipItem, &GraphicsShapeItem::tempToolRectChange, this, &GraphicsView::delPipToolRectChange);
}

void GraphicsView::showPip()
{
    m_scene->clearSelection();
    if (!m_pipItem)
        return;
    m_pipItem->show();
    m_pipItem->setSelected(true);
}

void GraphicsView::hidePip()
{
    if (m_pipItem)
        m_pipItem->hide();
}

void GraphicsView::setPipRectF(QRectF rect)
{
    if (m_pipItem)
        m_pipItem->setRect(rect);
}

void GraphicsView::delPipToolMovePress(QString)
{
    if (m_pipItem)
        emit toSavePipOpt(m_pipItem->rect());
}

void GraphicsView::delPipToolRectChange(QString, QPolygonF polygon)
{
    emit pipRectPosChanged(polygon.boundingRect());
}

// --- Zoom, rotation and mirroring -------------------------------------------------

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms; it never scrolls.
    scaleThis(event->angleDelta().y() / 8 > 0, event->position().toPoint());
    event->accept();
}

void GraphicsView::scaleThis(bool isAmplify, QPoint mousePos)
{
    const QPointF scenePoint = mapToScene(mousePos);
    const QTransform t = transform();
    const bool quarterTurned = !(t.m12() == 0 || t.m21() == 0);
    if (!quarterTurned && (t.m11() == 0 || t.m22() == 0))
        return;
    // the zoom is counted relative to the fitted size
    const qreal f = (quarterTurned ? t.m12() : t.m11()) / m_fitScale;
    const qreal g = (quarterTurned ? t.m21() : t.m22()) / m_fitScale;

    // In: the size grows by 0.1 keeping the sign; out: it shrinks by 0.1.
    auto step = [isAmplify](qreal v) {
        const bool addTenth = isAmplify == (v >= 0);
        return addTenth ? v + 0.1 : v - 0.1;
    };
    const qreal nf = step(f);
    const qreal ng = step(g);
    if (isAmplify && (std::abs(nf) > 4.0 || std::abs(ng) > 4.0))
        return;
    if (!isAmplify && (std::abs(nf) < 0.5 || std::abs(ng) < 0.5))
        return;

    const qreal sf = nf * m_fitScale;
    const qreal sg = ng * m_fitScale;
    const QTransform nt = quarterTurned ? withLinear(t, t.m11(), sf, sg, t.m22()) : withLinear(t, sf, t.m12(), t.m21(), sg);
    setTransform(nt);

    // Keep the noted scene point under the mouse. Its place in the zoomed
    // contents is the transform's image of it; this also holds when the
    // view is turned a quarter, where scene x runs along the screen's y.
    const QPointF contents = nt.map(scenePoint);
    horizontalScrollBar()->setValue(int(contents.x() - mousePos.x()));
    verticalScrollBar()->setValue(int(contents.y() - mousePos.y()));

    fitDrawWidget();
    scaleAlarmMarks(std::abs(nf), std::abs(ng));
}

void GraphicsView::restoreView()
{
    const QTransform t = transform();
    const bool quarterTurned = !(t.m12() == 0 || t.m21() == 0);
    if (!quarterTurned && (t.m11() == 0 || t.m22() == 0))
        return;
    auto unit = [this](qreal v) { return v >= 0 ? m_fitScale : -m_fitScale; };
    if (quarterTurned)
        setTransform(withLinear(t, t.m11(), unit(t.m12()), unit(t.m21()), t.m22()));
    else
        setTransform(withLinear(t, unit(t.m11()), t.m12(), t.m21(), unit(t.m22())));
    // The drawing area follows the picture.
    fitDrawWidget();
}

void GraphicsView::keepOrientation(const QTransform &t)
{
    m_m11 = t.m11();
    m_m12 = t.m12();
    m_m21 = t.m21();
    m_m22 = t.m22();
    const int code = orientationFromEntries(m_m11, m_m12, m_m21, m_m22);
    if (code >= 0)
        m_orientation = code;
}

void GraphicsView::applyOrientationChange(const QTransform &t)
{
    setTransform(t);
    keepOrientation(t);
    // a quarter turn lays the picture across its room: fitted again
    applyFitScale();
    itemPosAdjust();
}

void GraphicsView::trun90()
{
    const bool mirrored = m_orientation == 1 || m_orientation == 3 || m_orientation == 5 || m_orientation == 7;
    QTransform t = transform();
    // rotate() turns in scene coordinates; a mirrored view turns the other
    // way round on the screen, hence 270 there.
    t.rotate(mirrored ? 270 : 90);
    applyOrientationChange(t);
}

void GraphicsView::trunNeg90()
{
    const bool mirrored = m_orientation == 1 || m_orientation == 3 || m_orientation == 5 || m_orientation == 7;
    QTransform t = transform();
    t.rotate(mirrored ? 90 : -90);
    applyOrientationChange(t);
}

void GraphicsView::level180()
{
    // A half turn about a scene axis is that axis's mirror. It is applied
    // as an exact scale in scene coordinates: a turn about an axis in the
    // plane would leave rounding noise in the projective entries.
    QTransform t = transform();
    if (m_m11 == 0 && m_m22 == 0)
        t.scale(1, -1); // quarter-turned: about the horizontal scene axis
    else
        t.scale(-1, 1); // about the vertical scene axis
    applyOrientationChange(t);
}

void GraphicsView::levelNeg180()
{
    // -180 degrees about the same axis is the same mirror.
    level180();
}

void GraphicsView::initTransform(const QTransform &transform)
{
    // an orientation given at zoom 1 is shown at the fitted size
    const QTransform t = transform;
    applyOrientationChange(withLinear(t, t.m11() * m_fitScale, t.m12() * m_fitScale, t.m21() * m_fitScale,
                                      t.m22() * m_fitScale));
}

QTransform GraphicsView::getTransform() const
{
    return QTransform(signOf(m_m11), signOf(m_m12), signOf(m_m21), signOf(m_m22), 0, 0);
}

void GraphicsView::itemPosAdjust()
{
    fitDrawWidget();
    // the marker values first: the tools' labels keep off where they are now
    for (MarkerRecord &marker : m_markers) {
        if (marker.mark && marker.text)
            setMarkItemPos(marker.text, marker.mark->rect());
    }
    placeToolLabels();
}

void GraphicsView::placeToolLabels()
{
    for (PointToolRecord &rec : m_points) {
        setPointTempPos(rec.label, rec.item->rect());
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
    }
    auto placeLabels = [this](ShapeToolRecord &rec) {
        setPointTempPos(rec.maxLabel, rec.maxMark->rect());
        setPointTempPos(rec.minLabel, rec.minMark->rect());
    };
    for (ShapeToolRecord &rec : m_lines) {
        setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        placeLabels(rec);
    }
    for (QVector<ShapeToolRecord> *list : {&m_rects, &m_circles, &m_regions}) {
        for (ShapeToolRecord &rec : *list) {
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            placeLabels(rec);
        }
    }
    separateToolLabels();
}

namespace {

// The scene rectangle a tool label's text covers; empty when not shown.
QRectF labelTextRect(QGraphicsObject *item)
{
    if (!item || !item->isVisible())
        return QRectF();
    if (auto *label = qobject_cast<GraphicsTempLabelItem *>(item))
        return label->mapRectToScene(label->textRect());
    if (auto *name = qobject_cast<GraphicsTextItem *>(item))
        return name->text().isEmpty() ? QRectF() : name->mapRectToScene(name->rect());
    return QRectF();
}

void moveLabel(QGraphicsObject *item, const QPointF &by)
{
    if (auto *label = qobject_cast<GraphicsTempLabelItem *>(item))
        label->moveBox(by);
    else if (auto *name = qobject_cast<GraphicsTextItem *>(item))
        name->setRect(name->rect().translated(by));
}

bool coversAny(const QRectF &r, const QVector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); });
}

} // namespace

void GraphicsView::separateToolLabels()
{
    // each tool's labels, earliest tool first; regions after the tools
    QVector<QVector<QGraphicsObject *>> tools;
    for (const QString &name : qAsConst(m_toolNames)) {
        if (PointToolRecord *point = findPoint(name))
            tools.append({point->nameItem, point->label});
        else if (ShapeToolRecord *shape = findShape(name))
            tools.append({shape->nameItem, shape->maxLabel, shape->minLabel});
    }
    for (ShapeToolRecord &rec : m_regions)
        tools.append({rec.nameItem, rec.maxLabel, rec.minLabel});

    // The screen's right and down in scene units. Whatever the orientation,
    // a temperature label reads to the right of its mark on the screen and a
    // name sits above its tool: a label only slides up or down beside its
    // mark, a name along the tool's edge or further up, so both keep the
    // side the orientation gives them.
    const QTransform o = getTransform();
    const QPointF right(o.m11(), o.m21());
    const QPointF down(o.m12(), o.m22());
    const auto extent = [](const QRectF &r, const QPointF &direction) {
        return std::abs(direction.x()) * r.width() + std::abs(direction.y()) * r.height();
    };

    // the value texts of the frame's markers stay where they are; the text
    // of the tools already placed joins them
    QVector<QRectF> others;
    for (const MarkerRecord &marker : m_markers) {
        const QRectF text = labelTextRect(marker.text);
        if (!text.isEmpty())
            others.append(text);
    }
    // no text goes under a mark either: the frame's markers, the points and
    // the tools' hottest and coldest spots
    const auto markRect = [](QGraphicsItem *item, const QRectF &rect) {
        return item && item->isVisible() ? item->mapRectToScene(rect) : QRectF();
    };
    for (const MarkerRecord &marker : m_markers)
        if (marker.mark)
            others.append(markRect(marker.mark, marker.mark->rect()));
    for (const PointToolRecord &rec : qAsConst(m_points))
        others.append(markRect(rec.item, rec.item->rect()));
    for (const QVector<ShapeToolRecord> *list : {&m_lines, &m_rects, &m_circles, &m_regions})
        for (const ShapeToolRecord &rec : *list)
            for (GraphicsMarkItem *mark : {rec.maxMark, rec.minMark})
                if (mark)
                    others.append(markRect(mark, mark->rect()));
    others.erase(std::remove_if(others.begin(), others.end(), [](const QRectF &r) { return r.isEmpty(); }),
                 others.end());
    for (const QVector<QGraphicsObject *> &labels : qAsConst(tools)) {
        QVector<QRectF> own;
        for (QGraphicsObject *item : labels) {
            const QRectF text = labelTextRect(item);
            if (text.isEmpty())
                continue;
            if (!coversAny(text, others) && !coversAny(text, own)) {
                own.append(text);
                continue;
            }
            // the nearest free place, in steps of the text's whole height
            // across and half its width along the screen
            const QPointF across = down * (extent(text, down) + 2);
            const QPointF along = right * ((extent(text, right) + 2) / 2);
            const bool isName = !qobject_cast<GraphicsTempLabelItem *>(item);
            QVector<QPointF> steps;
            for (int j = 1; j <= 6; ++j) {
                if (isName) {
                    steps << along * j << along * -j << across * -j;
                    for (int i = 1; i <= j; ++i)
                        steps << across * -j + along * i << across * -j - along * i;
                } else {
                    steps << across * -j << across * j;
                }
            }
            std::stable_sort(steps.begin(), steps.end(), [](const QPointF &a, const QPointF &b) {
                return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
            });
            QRectF placed = text;
            for (const QPointF &step : qAsConst(steps)) {
                const QRectF moved = text.translated(step);
                if (m_sceneRect.contains(moved) && !coversAny(moved, others) && !coversAny(moved, own)) {
                    moveLabel(item, step);
                    placed = moved;
                    break;
                }
            }
            own.append(placed);
        }
        others += own;
    }
}

void GraphicsView::setKivSceneRect(int w, int h)
{
    m_sceneRect = QRectF(0, 0, w, h);
    m_innerRect = m_sceneRect.adjusted(4, 4, -4, -4);
    m_isSmallView = w <= 240;
    m_scene->setSceneRect(m_sceneRect);
}

// --- Live page --------------------------------------------------------------------

void GraphicsView::setIsRtAnalysis(bool isRtAnalysis)
{
    m_isRtAnalysis = isRtAnalysis;
    updateBgFlag();
}

void GraphicsView::setIRAndShowSize(KivDevType type)
{
    clearAll();

    const QSize display = CU::getKivScreenProjectionDisplaySize(type);
    // A type the catalogue does not know keeps the current scene: a 0 x 0
    // scene would leave nothing to show or measure.
    if (display.width() > 0 && display.height() > 0)
        setKivSceneRect(display.width(), display.height());
    setIRSize(type);

    const int W = int(m_sceneRect.width());
    const int H = int(m_sceneRect.height());
    m_pipItem = new GraphicsPipItem(W / 4.0, H / 4.0, W / 2.0, H / 2.0, W, H, 4);
    m_pipItem->hide();
    m_scene->addItem(m_pipItem);
    connectPipItem();

    initHoverItem();
    m_hoverDisabled = true;

    m_highAlarmItem = makeAlarmMark(QStringLiteral(":/alert/HAlarm.png"));
    m_lowAlarmItem = makeAlarmMark(QStringLiteral(":/alert/LAlarm.png"));

    fitDrawWidget();
}

GraphicsBgWidget *GraphicsView::makeAlarmMark(const QString &path)
{
    const QImage picture(path);
    auto *item = new GraphicsBgWidget();
    item->setImage(picture);
    const int cx = int(m_sceneRect.width()) / 2;
    const int cy = int(m_sceneRect.height()) / 2;
    const int pw = picture.width();
    const int ph = picture.height();
    item->setRect(QRectF(cx - pw / 2, cy - ph / 2, pw, ph));
    item->setZValue(999);
    item->setScale(1, 1);
    item->hide();
    m_scene->addItem(item);
    return item;
}

void GraphicsView::scaleAlarmMarks(double sx, double sy)
{
    if (m_highAlarmItem)
        m_highAlarmItem->setScale(sx, sy);
    if (m_lowAlarmItem)
        m_lowAlarmItem->setScale(sx, sy);
}

void GraphicsView::scaleManual(double sx, double sy)
{
    // A zero or undefined factor would collapse the view beyond inversion.
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0)
        return;
    const QTransform t = transform();
    sx *= m_fitScale;
    sy *= m_fitScale;
    auto withSignOf = [](qreal old, double given) {
        return old > 0 ? std::abs(given) : (old < 0 ? -std::abs(given) : given);
    };
    if (t.m12() == 0 || t.m21() == 0)
        setTransform(withLinear(t, withSignOf(t.m11(), sx), t.m12(), t.m21(), withSignOf(t.m22(), sy)));
    else
        setTransform(withLinear(t, t.m11(), withSignOf(t.m12(), sx), withSignOf(t.m21(), sy), t.m22()));
    fitDrawWidget();
    scaleAlarmMarks(std::abs(sx), std::abs(sy));
}

void GraphicsView::updateLAlertFlag(bool flag)
{
    m_lowAlarmFlag = flag;
    if (!flag && m_lowAlarmItem)
        m_lowAlarmItem->hide();
}

void GraphicsView::updateHAlertFlag(bool flag)
{
    m_highAlarmFlag = flag;
    if (!flag && m_highAlarmItem)
        m_highAlarmItem->hide();
}

void GraphicsView::updateLAlertValue(double value)
{
    m_lowAlarmValue = value;
}

void GraphicsView::updateHAlertValue(double value)
{
    m_highAlarmValue = value;
}

void GraphicsView::updateAlertUi(double min, double max)
{
    if (!m_lowAlarmItem || !m_highAlarmItem)
        return;
    const bool low = m_lowAlarmFlag && min < m_lowAlarmValue;
    const bool high = m_highAlarmFlag && max > m_highAlarmValue;
    if (low && high) {
        const bool lowShown = m_lowAlarmItem->isVisible();
        m_lowAlarmItem->setVisible(!lowShown);
        m_highAlarmItem->setVisible(lowShown);
    } else if (low) {
        m_highAlarmItem->hide();
        m_lowAlarmItem->setVisible(!m_lowAlarmItem->isVisible());
    } else if (high) {
        m_lowAlarmItem->hide();
        m_highAlarmItem->setVisible(!m_highAlarmItem->isVisible());
    } else {
        m_lowAlarmItem->hide();
        m_highAlarmItem->hide();
    }
}
