// The 3-D module: Img3DWidget's surface graph on Qt Data Visualization.
// Loaded by Img3DGraph::create.

#include "img3dgraph.h"

#include <cu.h>
#include <kivcolormapprovider.h>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QWidget>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DInputHandler>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>

using namespace QtDataVisualization;

namespace {

// The graph's own handler turns the view with the right button only; the
// left button is the one users reach for, so it turns the view too.
class TurnInputHandler : public Q3DInputHandler
{
public:
    using Q3DInputHandler::Q3DInputHandler;

    void mousePressEvent(QMouseEvent *event, const QPoint &mousePos) override
    {
        if (event->button() == Qt::LeftButton) {
            QMouseEvent turned(event->type(), event->localPos(), event->windowPos(), event->screenPos(),
                               Qt::RightButton, Qt::RightButton, event->modifiers());
            Q3DInputHandler::mousePressEvent(&turned, mousePos);
            return;
        }
        Q3DInputHandler::mousePressEvent(event, mousePos);
    }
};

constexpr Q3DCamera::CameraPreset kInitialPreset = Q3DCamera::CameraPresetFrontHigh;

class SurfaceGraph : public Img3DGraph
{
public:
    explicit SurfaceGraph(QWidget *parent)
    {
        m_graph = new Q3DSurface;
        m_graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
        m_graph->setSelectionMode(QAbstract3DGraph::SelectionNone);
        m_graph->setActiveInputHandler(new TurnInputHandler(m_graph));

        Q3DTheme *theme = m_graph->activeTheme();
        theme->setType(Q3DTheme::ThemeQt);
        theme->setBackgroundColor(QColor(246, 247, 252));
        theme->setWindowColor(QColor(246, 247, 252));
        theme->setLabelBackgroundEnabled(false);
        theme->setFont(QFont(QStringLiteral("Source Code Pro"), 36));

        m_graph->axisX()->setLabelFormat(QStringLiteral("%d"));
        m_graph->axisZ()->setLabelFormat(QStringLiteral("%d"));
        // Row 0 of the frame is its top line: it goes to the far side.
        m_graph->axisZ()->setReversed(true);
        m_graph->axisY()->setTitleVisible(true);

        m_series = new QSurface3DSeries(new QSurfaceDataProxy);
        m_series->setDrawMode(QSurface3DSeries::DrawSurface);
        m_series->setFlatShadingEnabled(false);
        m_series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
        m_graph->addSeries(m_series);

        // the container owns the graph's window from here on
        m_container = QWidget::createWindowContainer(m_graph, parent);
        m_container->setObjectName(QStringLiteral("surfaceContainer"));
        m_container->setMinimumSize(200, 150);
        m_container->setFocusPolicy(Qt::StrongFocus);
        m_graph->scene()->activeCamera()->setCameraPreset(kInitialPreset);
    }

    QWidget *container() const override { return m_container; }
    Q3DSurface *graph() const override { return m_graph; }
    QSurface3DSeries *series() const override { return m_series; }

    void show(const Img3DSurfaceData &data, int paletteIndex) override
    {
        if (paletteIndex != m_paletteIndex)
            applyPalette(paletteIndex);
        applyAxes(data);
        m_series->dataProxy()->resetArray(data.createArray());
    }

    void restoreView() override
    {
        Q3DCamera *camera = m_graph->scene()->activeCamera();
        camera->setCameraPreset(kInitialPreset);
        camera->setZoomLevel(100.0f);
        camera->setTarget(QVector3D(0.0f, 0.0f, 0.0f));
    }

private:
    void applyPalette(int paletteIndex)
    {
        m_paletteIndex = paletteIndex;
        const QImage bar = KivcolormapProvider::getInstance().getColorMap(paletteIndex);
        QLinearGradient gradient(0, 0, 1, 100);
        // Row v of the bar is the colour of grey level v, coldest first; 32
        // stops are plenty for a smooth ramp.
        const int rows = bar.height();
        for (int i = 0; i <= 32 && rows > 0; ++i) {
            const int v = qMin(rows - 1, i * rows / 32);
            gradient.setColorAt(double(i) / 32.0, bar.pixelColor(bar.width() / 2, v));
        }
        m_series->setBaseGradient(gradient);
    }

    void applyAxes(const Img3DSurfaceData &data)
    {
        const QString symbol = CU::tempUnitSymbol(data.unit());
        QValue3DAxis *axisY = m_graph->axisY();
        axisY->setTitle(symbol);
        axisY->setLabelFormat(QStringLiteral("%.1f") + symbol);
        m_series->setItemLabelFormat(QStringLiteral("@yLabel"));
        if (data.isEmpty())
            return;

        m_graph->axisX()->setRange(0.0f, float(qMax(1, data.frameWidth() - 1)));
        m_graph->axisZ()->setRange(0.0f, float(qMax(1, data.frameHeight() - 1)));
        float low = data.minimum();
        float high = data.maximum();
        if (high - low < 0.1f) {
            // A flat frame still needs a range to stand in.
            low -= 0.5f;
            high += 0.5f;
        }
        axisY->setRange(low, high);
        m_graph->setHorizontalAspectRatio(double(data.frameWidth()) / double(data.frameHeight()));
    }

    Q3DSurface *m_graph = nullptr;
    QSurface3DSeries *m_series = nullptr;
    QWidget *m_container = nullptr;
    int m_paletteIndex = -1;
};

} // namespace

extern "C" Q_DECL_EXPORT Img3DGraph *surface3dgraph_new(QWidget *parent)
{
    return new SurfaceGraph(parent);
}
