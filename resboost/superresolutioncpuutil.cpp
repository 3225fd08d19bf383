#include "superresolutioncpuutil.h"

#include "superresolutionmodelfiles.h"

SuperResolutionCPUUtil &SuperResolutionCPUUtil::getInstance()
{
    static SuperResolutionCPUUtil instance;
    return instance;
}

SuperResolutionCPUUtil::SuperResolutionCPUUtil()
    : m_engine({QByteArrayLiteral("cpu"), SuperResolutionModelFiles::cpuModelFolder(), false})
{
    m_engine.open();
}

SuperResolutionCPUUtil::~SuperResolutionCPUUtil() = default;

QImage SuperResolutionCPUUtil::getImageSuper(QImage &picture)
{
    return m_engine.enlarge(picture);
}
