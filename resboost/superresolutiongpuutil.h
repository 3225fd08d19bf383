#pragma once

#include "resboost_global.h"
#include "superresolutionengine.h"

#include <QImage>

// The process-wide super-resolution service on the graphics card, as
// SuperResolutionCPUUtil but for the "gpu" device of imagealgo and its own
// model folder. Where imagealgo has no graphics-card back-end the load
// fails and getImageSuper returns null images; the analysis windows then
// offer the processor service.
class RESBOOST_EXPORT SuperResolutionGPUUtil
{
public:
    static SuperResolutionGPUUtil &getInstance();

    QImage getImageSuper(QImage &picture);
    // Whether the model is loaded on the graphics card; never true where
    // imagealgo has no graphics-card back-end.
    bool isLoaded() const { return m_engine.isLoaded(); }

    // Creates the handle and loads the model (done by the constructor);
    // an existing handle is replaced.
    void openInstance();
    // Deletes the handle; a second call, or a call after a failed load,
    // does nothing.
    void closeInstance();

private:
    SuperResolutionGPUUtil();
    ~SuperResolutionGPUUtil();
    SuperResolutionGPUUtil(const SuperResolutionGPUUtil &) = delete;
    SuperResolutionGPUUtil &operator=(const SuperResolutionGPUUtil &) = delete;

    SuperResolutionEngine m_engine;
};
