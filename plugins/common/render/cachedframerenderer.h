#pragma once

#include "framestats.h"
#include "plugincommon_global.h"
#include "rawframerenderer.h"
#include "renderparams.h"

#include <QImage>

// The render step of a worker of the raw-frame design: keeps the frame
// statistics while the temperature frame is unchanged, the renderer's
// caches while the raw frame is unchanged, and hands out pictures from two
// buffers in turn, writing in place into one that no receiver holds any
// more. The frames are read, never written. One thread at a time.
class PLUGINCOMMON_EXPORT CachedFrameRenderer
{
public:
    struct Frames
    {
        const float *temperatures = nullptr;
        const quint16 *raw = nullptr;
        int width = 0;
        int height = 0;
        quint64 temperatureSerial = 0;   // equal serials, equal contents
        quint64 rawSerial = 0;
    };

    // The picture of the frames (RGB888, width x height), black when
    // renderable is false; null without frames. stats, when given, gets the
    // statistics of the frame.
    QImage render(const Frames &frames, const RenderParams &params, bool renderable, FrameStats *stats = nullptr);

private:
    RawFrameRenderer m_renderer;
    quint64 m_renderedRawSerial = 0;   // 0: nothing rendered yet
    quint64 m_statsSerial = 0;
    FrameStats m_stats;
    QImage m_pictures[2];
};
