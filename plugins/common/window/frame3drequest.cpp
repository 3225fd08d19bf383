/*
 * Turns a temperature frame into the window's own signal.
 */
#include "frame3drequest.h"

#include "analysiswindowbase.h"

void Frame3DRequest::send(AnalysisWindowBase *window, const TemperatureFrame &frame, const QSize &size,
                          int colorIndex)
{
    if (!frame)
        return;
    // The signal takes a non-const pointer, but the frame is const: receivers may only read it.
    emit window->sendShow3DImg(window->objectName(), const_cast<float *>(frame.get()), size.width(), size.height(),
                               colorIndex);
}
