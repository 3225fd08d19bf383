/*
 * Draws a frame into a reusable buffer, redoing only the work whose serial moved. A buffer is
 * picked first, then stale statistics and renderer caches are refreshed, and only then are pixels
 * written.
 */
#include "cachedframerenderer.h"

QImage CachedFrameRenderer::render(const Frames &frames, const RenderParams &params, bool renderable,
                                   FrameStats *stats)
{
    const int w = frames.width, h = frames.height;
    if (!frames.temperatures || !frames.raw || w <= 0 || h <= 0)
        return QImage();
    // a buffer only this renderer still holds (written in place, without a
    // copy), else a fresh one
    QImage *target = nullptr;
    for (QImage &candidate : m_pictures) {
        // A null image does not count as detached, so an unused slot falls through to the
        // allocation below.
        if (candidate.isDetached() && candidate.width() == w && candidate.height() == h) {
            target = &candidate;
            break;
        }
    }
    if (!target) {
        m_pictures[1] = std::move(m_pictures[0]);
        m_pictures[0] = QImage(w, h, QImage::Format_RGB888);
        target = &m_pictures[0];
    }
    QImage &image = *target;
    // The first frame needs a nonzero serial, as 0 matches the start value and skips the scan.
    if (m_statsSerial != frames.temperatureSerial) {
        m_stats = RawFrameRenderer::scanFrameStatistics(frames.temperatures, frames.raw, w, h);
        m_statsSerial = frames.temperatureSerial;
    }
    if (m_renderedRawSerial != frames.rawSerial) {
        m_renderer.frameChanged();
        m_renderedRawSerial = frames.rawSerial;
    }
    if (renderable)
        m_renderer.render(frames.raw, m_stats, params, &image);
    else
        image.fill(Qt::black);
    if (stats)
        *stats = m_stats;
    // The returned copy shares the pixels, so this buffer stays out of reuse until the receiver
    // lets go.
    return image;
}
