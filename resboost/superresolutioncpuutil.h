#pragma once

#include "resboost_global.h"
#include "superresolutionengine.h"

#include <QImage>

// The process-wide super-resolution service on the processor. Built on the
// first getInstance (thread-safe), which copies the model files into the
// processor model folder and loads them; a failed load is final for the
// process, and getImageSuper then returns null images. Callers run it from
// thread-pool tasks; the service serialises its calls.
class RESBOOST_EXPORT SuperResolutionCPUUtil
{
public:
    static SuperResolutionCPUUtil &getInstance();

    // The picture enlarged four times (a 240 x 320 picture gives 960 x 1280)
    // as an independent RGB888 image, or a null image when the service has
    // no model or the result is entirely black. The picture is read only.
    QImage getImageSuper(QImage &picture);

private:
    SuperResolutionCPUUtil();
    ~SuperResolutionCPUUtil();
    SuperResolutionCPUUtil(const SuperResolutionCPUUtil &) = delete;
    SuperResolutionCPUUtil &operator=(const SuperResolutionCPUUtil &) = delete;

    SuperResolutionEngine m_engine;
};
