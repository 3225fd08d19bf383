#pragma once

#include "plugincommon_global.h"
#include "temperatureframe.h"

#include <QSize>

class AnalysisWindowBase;

// The 3-D view of a window's temperature frame, asked for the same way by
// every family: the window's sendShow3DImg with its name, the frame's
// numbers (size.width() x size.height() Celsius, row-major) and the palette.
// The caller holds frame for the call, so the numbers stay alive while the
// (modal) 3-D view reads them. GUI thread.
class PLUGINCOMMON_EXPORT Frame3DRequest
{
public:
    // Nothing without a frame (no file, a video, a failed load).
    static void send(AnalysisWindowBase *window, const TemperatureFrame &frame, const QSize &size, int colorIndex);
};
