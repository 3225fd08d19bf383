/*
 * Holds the frames of one open photo and turns them into pictures. An installed file supplies
 * temperatures, a raw frame and packed colours, from which a grey frame is derived. Each render
 * picks the grey or the raw frame by scale mode, renews statistics and renderer caches when the
 * frame behind them has changed, and hands the picture out with its statistics. Frames have to be
 * installed before a render gives anything but a null picture.
 */
#include "imageanalysisthreadobrano.h"

#include "pictureops.h"
#include "camerafileerror.h"

#include <cmath>

namespace {

// Whether a scale mode renders the grey frame (the automatic mode and the
// modes that render as it).
bool rendersGrey(int scaleMode)
{
    // 0, 1, 6 and negative values all answer true, so an unexpected mode from a file still gives a
    // picture.
    return scaleMode < 2 || scaleMode > 5;
}

} // namespace

ImageAnalysisThreadObrano::ImageAnalysisThreadObrano(QObject *parent)
    : AnalysisWorkerBase(parent)
{
    params().scaleMode = 1;
}

quint16 ImageAnalysisThreadObrano::greyOfColour(quint32 colour)
{
    const quint32 c0 = colour & 0xFF, c1 = (colour >> 8) & 0xFF, c2 = (colour >> 16) & 0xFF;
    // The largest colour, 0xFFFFFF, gives 10 x (510 + 1785 + 255) = 25500, which fits 16 bits; the
    // top byte is ignored.
    return static_cast<quint16>(10 * (2 * c0 + 7 * c1 + c2));
}

bool ImageAnalysisThreadObrano::readRadiometricData(const QString &path, ImageInfoRecord *record,
                                                    QImage *visibleImage, ObranoFile *values,
                                                    QString *errorMessage)
{
    // Read into a local, so a failed read leaves the caller's values untouched.
    ObranoFile file;
    QString message;
    if (!ObranoFile::read(path, &file, &message)) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    }
    if (!installFile(file, record, visibleImage)) {
        if (errorMessage)
            *errorMessage = CameraFileError::damaged();
        return false;
    }
    if (values)
        *values = file;
    return true;
}

bool ImageAnalysisThreadObrano::installFile(const ObranoFile &file, ImageInfoRecord *record, QImage *visibleImage)
{
    constexpr int n = Width * Height;
    if (file.temperatures.size() != n || file.raw.size() != n || file.colors.size() != n)
        return false;
    // Built aside and moved in only after setFrames has accepted the frames.
    QVector<quint16> grey(n);
    for (int i = 0; i < n; ++i)
        grey[i] = greyOfColour(file.colors[i]);
    if (!setFrames(Width, Height, file.temperatures, file.raw))
        return false;
    m_grey = std::move(grey);
    m_colours = file.colors;
    // The new serial makes renderImage call frameChanged before it next draws the grey frame.
    ++m_greySerial;
    installFileSettings(2, file.emissivity, file.colorIndex);
    // the colour bar's state as saved: the one-sided modes use their own
    // limit, the manual mode both
    RenderParams &p = params();
    p.scaleMode = static_cast<qint8>(file.scaleMode);
    p.seekMax = file.seekMax;
    p.seekMin = file.seekMin;
    // Mode 3 turns on the upper limit, mode 2 the lower, mode 5 both.
    p.enUp = file.scaleMode == 3 || file.scaleMode == 5;
    p.enDown = file.scaleMode == 2 || file.scaleMode == 5;

    if (record) {
        // Filled as a copy, so fields not set here keep the caller's values.
        ImageInfoRecord next = *record;
        const FrameStats s = RawFrameRenderer::scanFrameStatistics(file.temperatures.constData(),
                                                                   file.raw.constData(), Width, Height);
        MaxMinCenterInfo info;
        info.irWidth = Width;
        info.irHeight = Height;
        info.minTemp = s.minTemp;
        info.maxTemp = s.maxTemp;
        info.centreTemp = s.centreTemp;
        info.minPos = QPointF(s.minCol, s.minRow);
        info.maxPos = QPointF(s.maxCol, s.maxRow);
        info.centrePos = QPointF(Width / 2, Height / 2);
        next.setMaxMinCenterInfo(info);
        next.setDevType(2);
        next.setEmissivity(emissivity());
        // after the extremes: the bar's one-sided modes take an end from them
        file.loadRecord(&next);
        *record = next;
    }
    if (visibleImage)
        *visibleImage = visiblePicture(file);
    updateRotateMode(file.viewTransform());
    requestRender();
    return true;
}

QImage ImageAnalysisThreadObrano::visiblePicture(const ObranoFile &file)
{
    const QImage visible = QImage::fromData(file.visibleBmp, "BMP");
    return visible.isNull() ? QImage() : PictureOps::converted(visible, QImage::Format_RGB888);
}

QImage ImageAnalysisThreadObrano::renderImage(FrameStats *stats)
{
    const float *temps = temperatures();
    if (!temps || frameWidth() != Width || frameHeight() != Height || m_grey.size() != Width * Height)
        return QImage();
    QImage *target = m_pictures.acquire(Width, Height);
    const RenderParams &p = renderParams();
    const bool grey = rendersGrey(p.scaleMode);
    const quint16 *source = grey ? m_grey.constData() : rawFrame();
    // The extremes' source differs between grey and raw, so a mode change rescans even when the
    // temperatures are the same.
    if (m_statsSerial != temperatureSerial() || m_statsGrey != grey) {
        m_stats = RawFrameRenderer::scanFrameStatistics(temps, source, Width, Height);
        m_statsSerial = temperatureSerial();
        m_statsGrey = grey;
    }
    const quint64 sourceSerial = grey ? m_greySerial : rawSerial();
    // Grey and raw serials are separate counters and may hold the same number, such as 1 and 1;
    // the flag tells them apart.
    if (m_renderedSerial != sourceSerial || m_renderedGrey != grey) {
        m_renderer.frameChanged();
        m_renderedSerial = sourceSerial;
        m_renderedGrey = grey;
    }
    m_renderer.render384x288(source, m_stats, p, target);
    if (stats)
        *stats = m_stats;
    return *target;
}

void ImageAnalysisThreadObrano::renderTick()
{
    FrameStats stats;
    emitPicture(renderImage(&stats), stats);
}
