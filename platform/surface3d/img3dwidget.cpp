#include "img3dwidget.h"

#include <cu.h>
#include <kivcolormapprovider.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QVBoxLayout>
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

} // namespace

Img3DWidget::Img3DWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(10, 6, 10, 6);
    toolRow->addStretch(1);
    m_restoreButton = new QPushButton(this);
    m_restoreButton->setObjectName(QStringLiteral("restoreButton"));
    m_restoreButton->setMinimumSize(80, 30);
    m_restoreButton->setFocusPolicy(Qt::NoFocus);
    m_restoreButton->setCursor(Qt::PointingHandCursor);
    m_restoreButton->setStyleSheet(QStringLiteral(
        "QPushButton{background:#FFFFFF;border:1px solid rgb(226, 226, 226);border-radius:6px;font-size:14px;}"
        "QPushButton:hover{border:2px solid rgb(0, 120, 215);}"));
    toolRow->addWidget(m_restoreButton);
    layout->addLayout(toolRow);

    if (openGlAvailable()) {
        buildGraph();
        layout->addWidget(m_container, 1);
    } else {
        m_messageLabel = new QLabel(this);
        m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
        m_messageLabel->setAlignment(Qt::AlignCenter);
        m_messageLabel->setWordWrap(true);
        m_messageLabel->setStyleSheet(QStringLiteral("font-size:16px;color:#202124;"));
        layout->addWidget(m_messageLabel, 1);
        m_restoreButton->setEnabled(false);
    }
    connect(m_restoreButton, &QPushButton::clicked, this, &Img3DWidget::on_restoreButton_clicked);
    retranslate();
}

Img3DWidget::~Img3DWidget() = default;

bool Img3DWidget::openGlAvailable()
{
    static const bool available = [] {
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
            return false;
        context.doneCurrent();
        return true;
    }();
    return available;
}

void Img3DWidget::buildGraph()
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

    m_container = QWidget::createWindowContainer(m_graph, this);
    m_container->setObjectName(QStringLiteral("surfaceContainer"));
    m_container->setMinimumSize(200, 150);
    m_container->setFocusPolicy(Qt::StrongFocus);
    m_graph->scene()->activeCamera()->setCameraPreset(kInitialPreset);
}

void Img3DWidget::load3DImg(float *temps, int width, int height, int paletteIndex, sw_temp_units unit)
{
    m_data.setFrame(temps, width, height, unit);
    if (!m_graph)
        return;
    if (paletteIndex != m_paletteIndex)
        applyPalette(paletteIndex);
    applyAxes();
    m_series->dataProxy()->resetArray(m_data.createArray());
}

void Img3DWidget::applyPalette(int paletteIndex)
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

void Img3DWidget::applyAxes()
{
    const QString symbol = CU::tempUnitSymbol(m_data.unit());
    QValue3DAxis *axisY = m_graph->axisY();
    axisY->setTitle(symbol);
    axisY->setLabelFormat(QStringLiteral("%.1f") + symbol);
    m_series->setItemLabelFormat(QStringLiteral("@yLabel"));
    if (m_data.isEmpty())
        return;

    m_graph->axisX()->setRange(0.0f, float(qMax(1, m_data.frameWidth() - 1)));
    m_graph->axisZ()->setRange(0.0f, float(qMax(1, m_data.frameHeight() - 1)));
    float low = m_data.minimum();
    float high = m_data.maximum();
    if (high - low < 0.1f) {
        // A flat frame still needs a range to stand in.
        low -= 0.5f;
        high += 0.5f;
    }
    axisY->setRange(low, high);
    m_graph->setHorizontalAspectRatio(double(m_data.frameWidth()) / double(m_data.frameHeight()));
}

void Img3DWidget::on_restoreButton_clicked()
{
    if (!m_graph)
        return;
    Q3DCamera *camera = m_graph->scene()->activeCamera();
    camera->setCameraPreset(kInitialPreset);
    camera->setZoomLevel(100.0f);
    camera->setTarget(QVector3D(0.0f, 0.0f, 0.0f));
}

void Img3DWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Img3DWidget::retranslate()
{
    m_restoreButton->setText(tr("恢复"));
    if (m_messageLabel)
        m_messageLabel->setText(tr("当前系统无法使用OpenGL，无法显示3D视图"));
}
