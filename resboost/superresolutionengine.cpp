#include "superresolutionengine.h"

#include "superresolutionmodelfiles.h"

#include <imagealgo.h>

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

SuperResolutionEngine::SuperResolutionEngine(Config config)
    : m_config(std::move(config))
{
}

SuperResolutionEngine::~SuperResolutionEngine()
{
    close();
}

bool SuperResolutionEngine::open()
{
    QMutexLocker lock(&m_mutex);
    ia_deleteInstance(&m_handle);
    const bool created = ia_createInstance(&m_handle, nullptr);

    SuperResolutionModelFiles::prepareFolder(m_config.modelFolder);
    const QString modelPath = m_config.modelFolder + QLatin1Char('/')
                              + QLatin1String(SuperResolutionModelFiles::ModelFileName);
    const QString paramPath = m_config.modelFolder + QLatin1Char('/')
                              + QLatin1String(SuperResolutionModelFiles::ParamFileName);

    bool loaded = false;
    if (created) {
        const QByteArray model = m_config.modelPathLocal8Bit ? modelPath.toLocal8Bit() : modelPath.toUtf8();
        const QByteArray param = paramPath.toUtf8();
        loaded = ia_initSuperRes(m_handle, model.constData(), param.constData(), 1781, true, true, false,
                                 m_config.device.constData());
    }
    if (!loaded) {
        qWarning() << "super-resolution" << m_config.device << "not available";
        ia_deleteInstance(&m_handle);
    }
    return loaded;
}

void SuperResolutionEngine::close()
{
    QMutexLocker lock(&m_mutex);
    ia_deleteInstance(&m_handle);
}

bool SuperResolutionEngine::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_handle != nullptr;
}

QImage SuperResolutionEngine::enlarge(const QImage &picture)
{
    QMutexLocker lock(&m_mutex);
    if (!m_handle || picture.isNull())
        return QImage();
    const QImage rgb = picture.format() == QImage::Format_RGB888
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB888);
    if (rgb.width() > 0xFFFF || rgb.height() > 0xFFFF || rgb.bytesPerLine() > 0xFFFF)
        return QImage();
    IaImage in;
    in.width = uint16_t(rgb.width());
    in.height = uint16_t(rgb.height());
    in.channels = 3;
    in.bytesPerLine = uint16_t(rgb.bytesPerLine());
    // The library only reads its input; constBits keeps a shared picture
    // from detaching.
    in.pixels = const_cast<uint8_t *>(rgb.constBits());
    IaImage out;
    if (!ia_imageSuperRes(m_handle, &in, &out) || !out.pixels)
        return QImage();

    // The library's buffer is reused by its next call: wrap it, test it and
    // return a deep copy.
    const QImage wrapped(out.pixels, out.width, out.height, out.bytesPerLine, QImage::Format_RGB888);
    const size_t bytes = size_t(out.bytesPerLine) * out.height;
    const bool black = std::all_of(out.pixels, out.pixels + bytes, [](uint8_t b) { return b == 0; });
    if (black)
        return QImage();
    return wrapped.copy();
}
