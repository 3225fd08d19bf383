#pragma once

#include "analysisworkerbase.h"
#include "imageinforecord.h"
#include "plugincommon_global.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QStringList>

class FunScale;
class GraphicsView;
class QListWidget;
class ToolPanelController;

// The record an analysis window of the Tavelo design writes into its file
// when saving: the window's current record with what lives in its widgets
// brought in as it is now: the view's tools (the first six, in creation
// order) and the difference list's pairs, the colour-scale bar's state, the
// image mode with the picture-in-picture frame around the inset and the
// fusion transparency. GUI thread.
//
// Beside it, the pieces every family's save takes from its window the same
// way: the difference list's names, the view's tool list, the worker's
// frames once every request sent before has reached it, and the display
// picture's JPEG bytes.
class PLUGINCOMMON_EXPORT AnalysisSaveRecord
{
public:
    // With the window's tool panel, the tools the user did not move keep
    // the rectangles their file stored (ToolPanelController::keepStoredPlaces).
    static ImageInfoRecord build(const ImageInfoRecord &current, GraphicsView *view, FunScale *scale,
                                 const QListWidget *differences, const QRect &pipInset, float transparency,
                                 const ToolPanelController *panel = nullptr);

    // The names of the difference list's rows (role Qt::UserRole, "A△B"),
    // top to bottom; none for a null list.
    static QStringList differenceNames(const QListWidget *differences);
    // The view's first six tools with the list's first six pairs
    // (ToolListRecord::fromTools), with the stored rectangles the panel
    // keeps when one is given.
    static ToolListRecord toolList(GraphicsView *view, const QListWidget *differences,
                                   const ToolPanelController *panel = nullptr);
    // The worker's frames. While its thread runs, an emissivity or turn
    // just sent may still be on its way: the call waits until the worker
    // has taken everything sent before it.
    static AnalysisWorkerBase::FrameSnapshot settledFrames(AnalysisWorkerBase *worker, bool threadRunning);
    // Returns once the worker, while its thread runs, has run everything
    // queued to it before the call (its queue runs in order). The worker
    // never waits for the GUI thread, so this ends.
    static void waitForWorker(AnalysisWorkerBase *worker, bool threadRunning);
    // The picture as RGB888 JPEG at the given quality; empty when it could
    // not be encoded (a null picture among others).
    static QByteArray jpegBytes(const QImage &picture, int quality);
};
