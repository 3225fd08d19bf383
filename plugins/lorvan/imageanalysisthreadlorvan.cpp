/*
 * Takes a decoded photo and turns its gray image into the coloured picture. installFile is where a
 * photo's state enters. Rendering then works from the stored gray bytes, the gray and temperature
 * ranges and the base's render parameters. renderImage returns the picture and renderTick emits
 * it, both through isothermParams, so one state gives one look.
 */
#include "imageanalysisthreadlorvan.h"

#include "lorvanfile.h"
#include "lorvaninforecord.h"

#include <cmath>

bool ImageAnalysisThreadLorvan::readRadiometricData(const QString &path, int devType, LorvanFile *file,
                                                    LorvanInfoRecord *record, QString *errorMessage)
{
    LorvanFile read;
    // Both results are built in locals and copied out only after installFile has accepted the
    // frames.
    if (!LorvanFile::read(path, &read, errorMessage))
        return false;
    const LorvanInfoRecord readRecord = LorvanInfoRecord::fromFile(read, devType);
    if (!installFile(read, readRecord.getScaleMode(), readRecord.isOpenSuper))
        return false;
    *file = read;
    *record = readRecord;
    return true;
}

bool ImageAnalysisThreadLorvan::installFile(const LorvanFile &file, int scaleIndex, bool isOpenSuper)
{
    const QSize ir = LorvanFile::irSize();
    const int n = ir.width() * ir.height();
    // With a 120 x 160 frame n is 19200 and the gray image must hold 76800 bytes. The test comes
    // before setFrames so that a mismatch touches nothing.
    if (n <= 0 || file.temperatures.size() != n || file.gray.size() != 4 * n)
        return false;
    if (!setFrames(ir.width(), ir.height(), file.temperatures, QVector<quint16>(n, 0)))
        return false;
    QByteArray gray = file.gray;
    quint16 gMax = 0, gMin = 65535;
    for (char c : qAsConst(gray)) {
        // char may be signed: without quint8 a gray of 200 would widen to 65480 and spoil the
        // range.
        const quint16 v = quint8(c);
        gMax = qMax(gMax, v);
        gMin = qMin(gMin, v);
    }
    LorvanFile::repairGrayEdges(&gray, 2 * ir.width());
    m_gray = gray;
    m_grayMax = gMax;
    m_grayMin = gMin;
    m_rangeMax = file.maxTemp;
    m_rangeMin = file.minTemp;
    m_isOpenSuper = isOpenSuper;
    installFileSettings(LorvanFile::DevType, file.emissivity, file.colorIndex);
    params().scaleMode = qint8(scaleIndex);
    requestRender();
    return true;
}

IsothermParams ImageAnalysisThreadLorvan::isothermParams() const
{
    const RenderParams &r = renderParams();
    IsothermParams p;
    p.seekMax = r.seekMax;
    p.seekMin = r.seekMin;
    p.enableUp = r.enUp;
    p.enableDown = r.enDown;
    p.scaleMode = r.scaleMode;
    p.rangeMaxTemp = m_rangeMax;
    p.rangeMinTemp = m_rangeMin;
    p.stretchGrayMax = m_grayMax;
    p.stretchGrayMin = m_grayMin;
    return p;
}

QImage ImageAnalysisThreadLorvan::renderImage() const
{
    if (m_gray.isEmpty())
        return QImage();
    return colorMapGrayImage(reinterpret_cast<const uchar *>(m_gray.constData()), grayWidth(), grayHeight(),
                             renderParams().colorIndex, isothermParams());
}

void ImageAnalysisThreadLorvan::renderTick()
{
    if (m_gray.isEmpty())
        return;
    QImage *picture = m_pool.acquire(grayWidth(), grayHeight());
    colorMapGrayInto(reinterpret_cast<const uchar *>(m_gray.constData()), grayWidth(), grayHeight(),
                     renderParams().colorIndex, isothermParams(), picture);
    emit updateIrImage(*picture);
}

void ImageAnalysisThreadLorvan::updateEmissivity(float e)
{
    const float old = emissivity();
    AnalysisWorkerBase::updateEmissivity(e);
    // The base decides which value it takes, so the result is read back instead of trusting e.
    if (emissivity() == old)
        return;
    const float factorOld = std::sqrt(old);
    const float factorNew = std::sqrt(emissivity());
    // Going from 0.81 to 0.64 multiplies by 0.9 / 0.8, so an end of 40 becomes 45. This needs an
    // emissivity above 0.
    m_rangeMax = m_rangeMax * factorOld / factorNew;
    m_rangeMin = m_rangeMin * factorOld / factorNew;
}

void ImageAnalysisThreadLorvan::openSuper(bool isOpenSuper)
{
    // the stretch range is always the gray image's own range here
    m_isOpenSuper = isOpenSuper;
}
