/*
 * Maps scene coordinates to infrared pixels and reads temperatures from the current frame.
 * setIRSize derives the ratios from the rectangle setSceneSize stored, so after a scene resize it
 * has to run again before lookups match. Frames enter through setData or holdFrame, and hasFrame
 * guards the reads.
 */
#include "viewframe.h"

#include "cu.h"
#include "graphicsview_p.h"
#include "temptoolcountutil.h"

#include <algorithm>
#include <cmath>

ViewFrame::ViewFrame(QSize displaySize)
{
    setSceneSize(displaySize.width(), displaySize.height());
}

void ViewFrame::setSceneSize(int w, int h)
{
    m_sceneRect = QRectF(0, 0, w, h);
    m_innerRect = m_sceneRect.adjusted(4, 4, -4, -4);
    m_isSmallView = w <= 240;
}

void ViewFrame::setIRSize(KivDevType type)
{
    const QSize size = CU::getKivIRSize(type);
    // A frame laid out for another size must not be read with this one.
    if (size != m_irSize) {
        // Cleared together with its holder, since it may point into the frame released next.
        m_tempData = nullptr;
        m_heldFrame.reset();
    }
    m_irSize = size;
    m_rounding = StoredToolCorners::forModel(type);
    if (m_irSize.width() > 0 && m_irSize.height() > 0) {
        m_ratioX = TempToolCountUtil::sceneRatio(m_sceneRect.width(), m_irSize.width());
        m_ratioY = TempToolCountUtil::sceneRatio(m_sceneRect.height(), m_irSize.height());
    } else {
        m_ratioX = 1.0f;
        m_ratioY = 1.0f;
    }
}

void ViewFrame::setData(float *data)
{
    // holdFrame stores its frame first and then passes that same pointer, so the hold survives
    // here.
    if (data != m_heldFrame.get())
        m_heldFrame.reset();
    m_tempData = data;
}

void ViewFrame::holdFrame(TemperatureFrame frame)
{
    m_heldFrame = std::move(frame);
    setData(const_cast<float *>(m_heldFrame.get()));
}

QString ViewFrame::formatTemp(float celsius) const
{
    if (!std::isfinite(celsius))
        return QStringLiteral("--");
    return CU::TempconverC2FkToStrUint(celsius, m_unit);
}

QPointF ViewFrame::sceneToIR(const QPointF &scenePos) const
{
    return QPointF(TempToolCountUtil::sceneToPixel(scenePos.x(), m_ratioX),
                   TempToolCountUtil::sceneToPixel(scenePos.y(), m_ratioY));
}

bool ViewFrame::hasFrame() const
{
    return m_tempData && m_irSize.width() > 0 && m_irSize.height() > 0;
}

float ViewFrame::frameValue(int column, int row) const
{
    if (!hasFrame() || column < 0 || row < 0 || column >= m_irSize.width() || row >= m_irSize.height())
        return kNoReading;
    // Rows lie one after another: with 160 columns, column 3 of row 2 is index 323.
    return m_tempData[column + row * m_irSize.width()];
}

void ViewFrame::scenePixel(const QPointF &scenePos, int &x, int &y) const
{
    const int w = m_irSize.width();
    const int h = m_irSize.height();
    // Rounding can step past the last pixel: at ratio 4 with 160 columns, x = 639 gives 159.75,
    // rounds to 160 and is clamped to 159. The inner max keeps the bound at 0 for an empty size.
    x = std::max(0, std::min(std::max(w - 1, 0), qRound(scenePos.x() / double(m_ratioX))));
    y = std::max(0, std::min(std::max(h - 1, 0), qRound(scenePos.y() / double(m_ratioY))));
}

float ViewFrame::sceneTemp(const QPointF &scenePos, int &px, int &py) const
{
    if (!hasFrame())
        return 0.0f;
    scenePixel(scenePos, px, py);
    return m_tempData[px + py * m_irSize.width()];
}
