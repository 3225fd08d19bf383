/*
 * Holds at most one library instance: both create calls free the earlier one first, so pointers
 * lent out before them are no longer valid.
 */
#include "imagealgohandle.h"

#include "imagealgo.h"

#include <QFile>

ImageAlgoHandle::~ImageAlgoHandle()
{
    reset();
}

bool ImageAlgoHandle::create(const QString &alignFilePath)
{
    // Comes before the path check, so a refused call also leaves the handle null.
    reset();
    if (alignFilePath.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(alignFilePath);
    return ia_createInstance(&m_handle, path.constData()) && m_handle;
}

bool ImageAlgoHandle::createWholePicture()
{
    reset();
    return ia_createInstance(&m_handle, nullptr) && m_handle;
}

void ImageAlgoHandle::reset()
{
    if (m_handle)
        ia_deleteInstance(&m_handle);
    m_handle = nullptr;
}

quint64 ImageAlgoHandle::alignSerial() const
{
    uint64_t serial = 0;
    return m_handle && ia_getAlignSerial(m_handle, &serial) ? quint64(serial) : 0;
}
