#include "imageanalysisthread.h"

#include "camerafileerror.h"
#include "kivcatalogue.h"
#include "ressikfile.h"

bool ImageAnalysisThread::readRadiometricData(const QString &path, RessikFile *file, QString *errorMessage)
{
    RessikFile read;
    if (!RessikFile::read(path, &read, errorMessage))
        return false;
    if (!installFile(read)) {
        if (errorMessage)
            *errorMessage = CameraFileError::damaged();
        return false;
    }
    *file = read;
    return true;
}

bool ImageAnalysisThread::installFile(const RessikFile &file)
{
    if (!RessikFile::isRessikType(file.devType))
        return false;
    if (!setFrames(file.irSize.width(), file.irSize.height(), file.temperatures, file.raw))
        return false;
    // an emissivity outside (0, 1] becomes 0.95 in the base
    installFileSettings(file.devType, file.emissivity, file.record.getColorIndex());
    return true;
}

QImage ImageAnalysisThread::renderImage(FrameStats *stats)
{
    const CachedFrameRenderer::Frames frames = currentFrames();
    const bool known = KivCatalogue::rendersRawFrame(devType(), frames.width, frames.height);
    return m_render.render(frames, renderParams(), known, stats);
}

void ImageAnalysisThread::renderTick()
{
    FrameStats stats;
    emitPicture(renderImage(&stats), stats);
}
