/*
 * Keeps a photo's gray levels beside the temperature frames held by the base, and colours them on
 * request. installFile fills both; renderNow asks the base for an update, and renderTick emits the
 * picture.
 */
#include "imageanalysisthreadfiskel.h"

#include "fiskelfile.h"
#include "fiskelpalette.h"

#include <kivcolormapprovider.h>

bool ImageAnalysisThreadFiskel::readRadiometricData(const QString &path, FiskelFile *file, QString *errorMessage)
{
    // Read into a local, so the caller's file is assigned only after both reading and installing
    // succeed.
    FiskelFile read;
    if (!FiskelFile::read(path, &read, errorMessage) || !installFile(read))
        return false;
    *file = read;
    return true;
}

bool ImageAnalysisThreadFiskel::readVideo(const QString &path, FiskelVideoTrailer *trailer, QString *errorMessage)
{
    return FiskelVideoTrailer::read(path, trailer, errorMessage);
}

bool ImageAnalysisThreadFiskel::installFile(const FiskelFile &file)
{
    const int w = file.irSize.width();
    const int h = file.irSize.height();
    const int n = w * h;
    if (w <= 0 || h <= 0 || file.temperatures.size() != n || file.raw.size() != n)
        return false;
    QVector<quint16> raw(n);
    QVector<uchar> gray(n);
    for (int i = 0; i < n; ++i) {
        raw[i] = quint16(file.raw[i]);
        // A raw value of 300 keeps only its low byte and becomes level 44.
        gray[i] = uchar(file.raw[i] & 0xff);
    }
    if (!setFrames(w, h, file.temperatures, raw))
        return false;
    m_gray = gray;
    // A second frame kept from the previous photo could otherwise be drawn for this one.
    m_superGray.clear();
    m_isOpenSuper = file.isOpenSuper;
    installFileSettings(file.devType, file.emissivity, file.colorIndex);
    params().scaleMode = qint8(file.scaleMode);
    return true;
}

void ImageAnalysisThreadFiskel::setSuperGray(const QVector<uchar> &gray)
{
    // The size must match because rendering reads either frame with the same width and height.
    if (gray.size() == m_gray.size())
        m_superGray = gray;
}

QImage ImageAnalysisThreadFiskel::renderImage() const
{
    if (m_gray.isEmpty())
        return QImage();
    const bool useSuper = m_isOpenSuper && !m_superGray.isEmpty();
    const QVector<uchar> &frame = useSuper ? m_superGray : m_gray;
    return paletteImageFromGray(frame.constData(), frameWidth(), frameHeight(),
                                KivcolormapProvider::getInstance().getColorMap(renderParams().colorIndex));
}

void ImageAnalysisThreadFiskel::renderTick()
{
    const QImage picture = renderImage();
    // Before a photo is installed the picture is null, and nothing is emitted.
    if (!picture.isNull())
        emit updateIrImage(picture);
}

void ImageAnalysisThreadFiskel::renderNow()
{
    requestRender();
    ImageAnalysisUpdate();
}

void ImageAnalysisThreadFiskel::openSuper(bool isOpenSuper)
{
    if (isOpenSuper == m_isOpenSuper)
        return;
    m_isOpenSuper = isOpenSuper;
    renderNow();
}
