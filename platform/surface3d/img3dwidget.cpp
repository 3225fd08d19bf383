#include "img3dwidget.h"

#include "img3dgraph.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QVBoxLayout>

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
        m_graph = Img3DGraph::create(this);
        m_moduleMissing = !m_graph;
    }
    if (m_graph) {
        layout->addWidget(m_graph->container(), 1);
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

QtDataVisualization::Q3DSurface *Img3DWidget::graph() const
{
    return m_graph ? m_graph->graph() : nullptr;
}

QtDataVisualization::QSurface3DSeries *Img3DWidget::series() const
{
    return m_graph ? m_graph->series() : nullptr;
}

void Img3DWidget::load3DImg(float *temps, int width, int height, int paletteIndex, sw_temp_units unit)
{
    m_data.setFrame(temps, width, height, unit);
    if (!m_graph)
        return;
    m_paletteIndex = paletteIndex;
    m_graph->show(m_data, paletteIndex);
}

void Img3DWidget::on_restoreButton_clicked()
{
    if (m_graph)
        m_graph->restoreView();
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
        m_messageLabel->setText(m_moduleMissing ? tr("3D视图组件缺失，无法显示3D视图")
                                                : tr("当前系统无法使用OpenGL，无法显示3D视图"));
}
