/*
 * Moves an opened photo's frames and settings into the shared worker base, then renders a picture
 * and its statistics from them on each tick.
 */
#include "imageanalysisthread.h"

#include "kivcatalogue.h"
#include "ressikfile.h"

bool ImageAnalysisThread::installFile(const RessikFile &file)
{
    if (!RessikFile::isRessikType(file.devType))
        return false;
    // Frames go in before the settings, so a refused frame leaves palette and emissivity alone.
    if (!setFrames(file.irSize.width(), file.irSize.height(), file.temperatures, file.raw))
        return false;
    // an emissivity outside (0, 1] becomes 0.95 in the base
    installFileSettings(file.devType, file.emissivity, file.record.getColorIndex());
    return true;
}

QImage ImageAnalysisThread::renderImage(FrameStats *stats)
{
    // One local copy serves both the size check and the rendering, so they agree on width and
    // height.
    const CachedFrameRenderer::Frames frames = currentFrames();
    const bool known = KivCatalogue::rendersRawFrame(devType(), frames.width, frames.height);
    return m_render.render(frames, renderParams(), known, stats);
}

void ImageAnalysisThread::renderTick()
{
    FrameStats stats;
    emitPicture(renderImage(&stats), stats);
}
