#include "superresolutiongpuutil.h"

#include "superresolutionmodelfiles.h"

SuperResolutionGPUUtil &SuperResolutionGPUUtil::getInstance()
{
    static SuperResolutionGPUUtil instance;
    return instance;
}

SuperResolutionGPUUtil::SuperResolutionGPUUtil()
    // the model path goes to the library in the local 8-bit encoding
    : m_engine({QByteArrayLiteral("gpu"), SuperResolutionModelFiles::gpuModelFolder(), true})
{
    openInstance();
}

SuperResolutionGPUUtil::~SuperResolutionGPUUtil()
{
    closeInstance();
}

QImage SuperResolutionGPUUtil::getImageSuper(QImage &picture)
{
    return m_engine.enlarge(picture);
}

void SuperResolutionGPUUtil::openInstance()
{
    m_engine.open();
}

void SuperResolutionGPUUtil::closeInstance()
{
    m_engine.close();
}
