// GraphicsView itself: the scene, the drawing overlay and the events; what
// it shows and measures is kept by the objects it holds, to which its slots
// and methods hand over.
#include "graphicsview.h"

#include "cu.h"
#include "globalmarkers.h"
#include "hoverreadout.h"
#include "livealarmmarks.h"
#include "materialscrollbar.h"
#include "pictureinpicture.h"
#include "tooleditor.h"
#include "toollabelplacer.h"
#include "toolreadings.h"
#include "toolstore.h"
#include "viewbackground.h"
#include "viewframe.h"
#include "viewtransformer.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

GraphicsView::GraphicsView(QSize displaySize, QWidget *parent)
    : QGraphicsView(parent)
    , m_background(std::make_unique<ViewBackground>())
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

    m_frame = std::make_unique<ViewFrame>(displaySize);
    m_scene = new QGraphicsScene(m_frame->sceneRect(), this);
    // The scene holds a handful of items (the tools, their labels, the
    // picture-in-picture frame): a linear search finds them as fast as an
    // index would, and an index is rebuilt on a timer of its own two seconds
    // after every change, which wakes an otherwise idle program.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_scene);

    setRenderHint(QPainter::Antialiasing, true);

    m_drawWidget = new DrawWidget(this);
    m_drawWidget->setGeometry(rect());
    m_drawWidget->hide();

    m_transformer = std::make_unique<ViewTransformer>(*this, *m_frame, [this] { return maximumViewportSize(); });
    m_tools = std::make_unique<ToolStore>(*m_scene, *m_frame);
    m_markers = std::make_unique<GlobalMarkers>(*m_scene, *m_frame);
    m_placer = std::make_unique<ToolLabelPlacer>(*m_frame, *m_transformer, *m_tools, *m_markers);
    m_tools->setLabelPlacer(m_placer.get());
    m_readings = std::make_unique<ToolReadings>(*m_tools, *m_frame, *m_placer);
    m_editor = std::make_unique<ToolEditor>(*m_scene, *m_tools, *m_readings, *m_placer);
    m_hover = std::make_unique<HoverReadout>(*m_scene, *m_frame, *m_transformer);
    m_pip = std::make_unique<PictureInPicture>(*m_scene);
    m_alarms = std::make_unique<LiveAlarmMarks>(*m_scene);

    m_hover->create();

    // The frame is hidden until the user asks for it: while shown it takes
    // presses over most of the picture.
    m_pip->create(QRectF(156, 116, 328, 248), int(m_frame->sceneRect().width()), int(m_frame->sceneRect().height()));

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
    connectParts();
}

void GraphicsView::connectParts()
{
    connect(m_scene, &QGraphicsScene::selectionChanged, m_editor.get(), &ToolEditor::selectionChanged);
    connect(m_tools.get(), &ToolStore::toolMovePressed, m_editor.get(), &ToolEditor::movePressed);
    connect(m_tools.get(), &ToolStore::toolMoveReleased, m_editor.get(), &ToolEditor::moveReleased);
    connect(m_tools.get(), &ToolStore::sendTemperature, this, &GraphicsView::sendTemperature);
    connect(m_editor.get(), &ToolEditor::sendTemperature, this, &GraphicsView::sendTemperature);
    connect(m_editor.get(), &ToolEditor::currentSelectTempTool, this, &GraphicsView::currentSelectTempTool);
    connect(m_editor.get(), &ToolEditor::toSaveTempToolOpt, this, &GraphicsView::toSaveTempToolOpt);
    connect(m_readings.get(), &ToolReadings::updateComplexTempToolDatas, this, &GraphicsView::updateComplexTempToolDatas);
    connect(m_pip.get(), &PictureInPicture::rectPosChanged, this, &GraphicsView::pipRectPosChanged);
    connect(m_pip.get(), &PictureInPicture::toSaveOpt, this, &GraphicsView::toSavePipOpt);
}

GraphicsView::~GraphicsView()
{
    // The scene outlives this destructor (it is a child object); keep its
    // selection signals away from a half-destroyed view.
    disconnect(m_scene, nullptr, this, nullptr);
    disconnect(m_scene, nullptr, m_editor.get(), nullptr);
    // The tools take their items out of the scene.
    m_tools.reset();
}

// --- Geometry -----------------------------------------------------------------

void GraphicsView::setIRSize(KivDevType type)
{
    m_frame->setIRSize(type);
}

QRectF GraphicsView::getSceneRect() const
{
    return m_frame->sceneRect();
}

void GraphicsView::setKivSceneRect(int w, int h)
{
    m_frame->setSceneSize(w, h);
    m_scene->setSceneRect(m_frame->sceneRect());
}

void GraphicsView::getSencePos(const QPointF &scenePos, int &x, int &y)
{
    m_frame->scenePixel(scenePos, x, y);
}

float GraphicsView::getSenceTemp(const double &x, const double &y)
{
    int px = 0;
    int py = 0;
    return getSenceTemp(x, y, px, py);
}

float GraphicsView::getSenceTemp(const double &x, const double &y, int &px, int &py)
{
    return m_frame->sceneTemp(QPointF(x, y), px, py);
}

float GraphicsView::getSenceTemp(const QPointF &scenePos)
{
    return getSenceTemp(scenePos.x(), scenePos.y());
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    m_transformer->applyFitScale();
    fitDrawWidget();
}

void GraphicsView::fitDrawWidget()
{
    if (!m_drawWidget)
        return;
    const QRectF &inner = m_frame->innerRect();
    m_drawWidget->setGeometry(viewport()->geometry());
    m_drawWidget->setDrawRect(mapFromScene(inner.topLeft()), mapFromScene(inner.bottomRight()));
    followTextScale();
}

void GraphicsView::followTextScale()
{
    // The values are written 14 px high at zoom 1, and as much smaller as
    // the picture is shown smaller; below the text size of the window round
    // the view they take more scene units instead (the margin keeps the
    // size a rounding may not take under it). A view with no window round
    // it has no other text to match and keeps its own sizes.
    if (!m_placer || !m_markers)
        return;
    const QTransform t = transform();
    const qreal zoom = std::max({std::abs(t.m11()), std::abs(t.m12()), std::abs(t.m21()), std::abs(t.m22())});
    const int textPx = parentWidget() ? QFontInfo(parentWidget()->font()).pixelSize() : 0;
    double scale = 1.0;
    if (zoom > 0 && 14 * zoom < textPx)
        scale = textPx / (14 * zoom) * (1 + 1e-9);
    // the margin beside the picture, in whole scene units a little within
    // the viewport's edge
    const QRectF &picture = m_frame->sceneRect();
    const QRectF seen = mapToScene(viewport()->rect()).boundingRect();
    const auto margin = [](double beyond) { return std::max(0.0, std::floor(beyond) - 2); };
    QRectF shown = picture.adjusted(-margin(picture.left() - seen.left()), -margin(picture.top() - seen.top()),
                                    margin(seen.right() - picture.right()), margin(seen.bottom() - picture.bottom()));
    if (shown == picture)
        shown = QRectF();
    if (scale == m_frame->textScale() && shown == m_frame->shownRect())
        return;
    m_frame->setTextScale(scale);
    m_frame->setShownRect(shown);
    placeTexts();
}

void GraphicsView::placeTexts()
{
    // the marker values first: the tools' labels keep off where they are now
    m_markers->placeTexts(*m_placer);
    m_placer->placeToolLabels();
}

void GraphicsView::renderItemsAtOwnTextSize(QPainter *painter, const QRectF &area)
{
    // the picture alone: no name in the view's margin beside it
    const double shown = m_frame->textScale();
    const QRectF margin = m_frame->shownRect();
    const bool again = shown != 1.0 || !margin.isEmpty();
    if (again) {
        m_frame->setTextScale(1.0);
        m_frame->setShownRect(QRectF());
        placeTexts();
    }
    m_scene->render(painter, area, area, Qt::IgnoreAspectRatio);
    if (again) {
        m_frame->setTextScale(shown);
        m_frame->setShownRect(margin);
        placeTexts();
    }
}

// --- Pictures -----------------------------------------------------------------

void GraphicsView::setBgImg(QImage img)
{
    m_background->setPicture(img);
    setBackgroundBrush(backgroundBrush());
}

QImage GraphicsView::getBgImg() const
{
    m_hover->hide();
    m_scene->clearSelection();
    return m_background->picture();
}

QImage GraphicsView::getShowImg() const
{
    return m_background->shown();
}

void GraphicsView::updateBgFlag()
{
    setBackgroundBrush(backgroundBrush());
}

void GraphicsView::saveGraphicsBefore()
{
    m_scene->clearSelection();
    m_hover->hide();
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsView::drawBackground(painter, rect);
    if (scene())
        m_background->draw(painter, transform(), m_frame->sceneRect());
}

// --- Live page --------------------------------------------------------------------

void GraphicsView::setIsRtAnalysis(bool isRtAnalysis)
{
    m_background->setBlackWhenMissing(isRtAnalysis);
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

    const int W = int(m_frame->sceneRect().width());
    const int H = int(m_frame->sceneRect().height());
    m_pip->create(QRectF(W / 4.0, H / 4.0, W / 2.0, H / 2.0), W, H);

    m_hover->create();
    m_hover->disable();

    m_alarms->create(m_frame->sceneRect());

    fitDrawWidget();
}

// --- Zoom, rotation and mirroring ------------------------------------------------

int GraphicsView::orientationCode() const
{
    return m_transformer->orientationCode();
}

void GraphicsView::setFitToView(bool on)
{
    m_transformer->setFitToView(on);
    fitDrawWidget();
}

void GraphicsView::scaleManual(double sx, double sy)
{
    if (!m_transformer->scaleManual(sx, sy))
        return;
    fitDrawWidget();
    m_alarms->scale(std::abs(sx), std::abs(sy));
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms; it never scrolls.
    scaleThis(event->angleDelta().y() / 8 > 0, event->position().toPoint());
    event->accept();
}

void GraphicsView::scaleThis(bool isAmplify, QPoint mousePos)
{
    double zx = 1.0;
    double zy = 1.0;
    if (!m_transformer->zoomStep(isAmplify, mousePos, zx, zy))
        return;
    fitDrawWidget();
    m_alarms->scale(std::abs(zx), std::abs(zy));
}

void GraphicsView::restoreView()
{
    // The drawing area follows the picture.
    if (m_transformer->restoreZoom())
        fitDrawWidget();
}

void GraphicsView::trun90()
{
    m_transformer->turnQuarter(true);
    itemPosAdjust();
}

void GraphicsView::trunNeg90()
{
    m_transformer->turnQuarter(false);
    itemPosAdjust();
}

void GraphicsView::level180()
{
    m_transformer->mirror();
    itemPosAdjust();
}

void GraphicsView::levelNeg180()
{
    // -180 degrees about the same axis is the same mirror.
    level180();
}

void GraphicsView::initTransform(const QTransform &transform)
{
    m_transformer->setOrientation(transform);
    itemPosAdjust();
}

QTransform GraphicsView::getTransform() const
{
    return m_transformer->orientation();
}

void GraphicsView::itemPosAdjust()
{
    fitDrawWidget();
    placeTexts();
}

// --- Mouse ----------------------------------------------------------------------

void GraphicsView::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    m_hover->hide();
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    m_hover->pressed(!m_scene->selectedItems().isEmpty());
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_hover->released();
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    m_hover->moved(mapToScene(event->pos()));
    QGraphicsView::mouseMoveEvent(event);
}

// --- Markers --------------------------------------------------------------------

void GraphicsView::initMaxMinCenter(int maxX, int maxY, int minX, int minY, int centerX, int centerY)
{
    m_markers->setPixels(maxX, maxY, minX, minY, centerX, centerY, *m_placer);
}

void GraphicsView::setShowMarkFlag(int type, bool show)
{
    m_markers->setShown(type, show);
}

// --- Frames and results ------------------------------------------------------------

void GraphicsView::setTemperatureFrame(TemperatureFrame frame)
{
    if (!frame)
        return;
    m_frame->holdFrame(std::move(frame));
    setTemperature(m_frame->data());
}

void GraphicsView::setSizedTemperatureFrame(TemperatureFrame frame, QSize size)
{
    if (!size.isEmpty() && size != m_frame->irSize())
        return;
    setTemperatureFrame(std::move(frame));
}

void GraphicsView::setTemperature(float *data)
{
    if (!data)
        return;
    m_frame->setData(data);
    m_markers->readFrame();
    const QVector<SendTempToolInfo> infos = m_readings->frameRequests();
    emit globalTempValueChanged(m_markers->temp(GlobalMarkers::MarkerMax), m_markers->temp(GlobalMarkers::MarkerMin),
                                m_markers->temp(GlobalMarkers::MarkerCenter));
    emit allTemperatureCalculate(infos);
}

void GraphicsView::delAllTempsReady(QVector<SendTempToolResult> allToolInfoResults)
{
    m_readings->allReady(allToolInfoResults);
}

void GraphicsView::delComputedResult(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min,
                                     float avg, QVector<STempDataStruct> toolTempDatas)
{
    m_readings->computed(toolType, toolIndex, minPos, maxPos, max, min, avg, toolTempDatas);
}

void GraphicsView::setTempUnitType(sw_temp_units type)
{
    if (type == m_frame->unit())
        return;
    m_frame->setUnit(type);
    if (!m_frame->data())
        return;
    m_markers->relabel();
    m_readings->relabelAll();
}

// --- Tools ----------------------------------------------------------------------

void GraphicsView::registerToolView(int type, const QPolygonF &polygon, int index, Placement placement)
{
    m_tools->registerTool(type, polygon, index,
                          placement == StoredPlace ? ToolStore::StoredPlace : ToolStore::PlacedByHand);
}

void GraphicsView::registerAiToolView(const QPolygonF &polygon, int index)
{
    m_tools->registerRegion(polygon, index);
}

void GraphicsView::registerMitDataView(const GraphicsMitDataType &data)
{
    m_tools->registerMitData(data);
}

void GraphicsView::saveAllTempToolInfo(QList<SendTempToolInfo> &list)
{
    m_tools->saveAll(list);
}

void GraphicsView::addTempToolView(int type, QPolygonF polygon)
{
    QPolygonF scenePoints;
    for (const QPointF &p : qAsConst(polygon))
        scenePoints.append(mapToScene(QPoint(int(p.x()), int(p.y()))));
    // A shape without extent stays in drawing mode so the user can draw it
    // again.
    if (m_tools->registerDrawn(type, scenePoints))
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
    m_hover->hide();
    fitDrawWidget();
    m_drawWidget->show();
    m_drawWidget->raise();
}

void GraphicsView::delSelectTempTool(QString toolName)
{
    m_tools->removeTool(toolName);
}

void GraphicsView::clearAllTempTool()
{
    m_tools->clearTools();
    emit clearToolSignal();
}

void GraphicsView::clearAll()
{
    m_tools->clearTools();
    m_scene->clearSelection();
    // The scene deletes every remaining item: regions, meter panels,
    // markers, the frame, the hover readout and the alarm marks.
    m_scene->clear();
    m_tools->forgetSceneItems();
    m_markers->forget();
    m_pip->forget();
    m_hover->forget();
    m_alarms->forget();
}

// --- Picture-in-picture -------------------------------------------------------------

