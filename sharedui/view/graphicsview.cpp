// GraphicsView itself: construction, geometry, the background picture and the
#include "pictureops.h"
// live page's alarm marks. Its other concerns have a file each:
// graphicsview_<concern>.cpp.
#include "graphicsview.h"
#include "temptoolcountutil.h"

#include "cu.h"
#include "graphicsbgwidget.h"
#include "graphicsmitdataitem.h"
#include "graphicspipitem.h"
#include "graphicstextitem.h"
#include "materialscrollbar.h"
#include "vieworientation.h"

#include <QScrollBar>

#include <cmath>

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
    // The scene holds a handful of items (the tools, their labels, the
    // picture-in-picture frame): a linear search finds them as fast as an
    // index would, and an index is rebuilt on a timer of its own two seconds
    // after every change, which wakes an otherwise idle program.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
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
        m_ratioX = TempToolCountUtil::sceneRatio(m_sceneRect.width(), m_irSize.width());
        m_ratioY = TempToolCountUtil::sceneRatio(m_sceneRect.height(), m_irSize.height());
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
    setTransform(ViewOrientation::withLinear(t, t.m11() * change, t.m12() * change, t.m21() * change, t.m22() * change));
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
        m_bgImg = PictureOps::converted(img, QImage::Format_RGB32);
        // The picture the scaled copy was made from, set again (the preview
        // takes the background away to draw only the overlays and then puts
        // it back), keeps that copy: scaling it again gives the same pixels
        // and, on a zoomed view, costs a picture of fresh memory per click.
        if (m_bgImg.cacheKey() != m_showSourceKey) {
            m_showScaleX = std::nan("");
            m_showScaleY = std::nan("");
        }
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
            m_showImg = PictureOps::smoothScaled(m_bgImg, int(m_bgImg.width() * fx), int(m_bgImg.height() * fy));
            m_showScaleX = fx;
            m_showScaleY = fy;
            m_showSourceKey = m_bgImg.cacheKey();
        }
        painter->drawImage(m_sceneRect, m_showImg);
    } else if (m_isRtAnalysis) {
        painter->fillRect(m_sceneRect, Qt::black);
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
        setTransform(ViewOrientation::withLinear(t, withSignOf(t.m11(), sx), t.m12(), t.m21(), withSignOf(t.m22(), sy)));
    else
        setTransform(ViewOrientation::withLinear(t, t.m11(), withSignOf(t.m12(), sx), withSignOf(t.m21(), sy), t.m22()));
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
