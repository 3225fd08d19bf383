#pragma once

#include "analysisworkerbase.h"
#include "cachedframerenderer.h"
#include "framestats.h"
#include "imageanalysisressik_global.h"

#include <QImage>

struct RessikFile;

// The worker of a Ressik analysis window: holds the frames of the open file
// and renders them on each tick, type 0 as a 320 x 240 frame and type 1 as a
// 256 x 192 frame, every scale mode as chosen (none is replaced by
// another). The raw frame stays as the file holds it: rendering reads it,
// so a save writes the camera's data. Built by the window, filled by
// installFile on the GUI thread with the file the window read (the one
// read of a file the window opens), then moved to its own thread.
class IMAGEANALYSISRESSIK_EXPORT ImageAnalysisThread : public AnalysisWorkerBase
{
    Q_OBJECT

public:
    using AnalysisWorkerBase::AnalysisWorkerBase;

    // Takes the frames, device type, palette and emissivity of a file read
    // by RessikFile. False, with nothing changed, when the frame does not
    // have the size of its device type.
    bool installFile(const RessikFile &file);

    // The picture of one tick and its statistics, without emitting. Worker
    // thread, or before the worker moves there.
    QImage renderImage(FrameStats *stats = nullptr);

protected:
    void renderTick() override;

private:
    CachedFrameRenderer m_render;
};
