/*
 * Gathers what a save takes from an analysis window, holding no state of its own between calls. A
 * full record starts as a copy of the current one, and the live widget values are laid over it,
 * the tools last. Frames are read from the worker only after its queue has been waited for.
 */
#include "analysissaverecord.h"

#include "pictureops.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "toolpanelcontroller.h"

#include <QBuffer>
#include <QListWidget>

ImageInfoRecord AnalysisSaveRecord::build(const ImageInfoRecord &current, GraphicsView *view, FunScale *scale,
                                          const QListWidget *differences, const QRect &pipInset,
                                          float transparency, const ToolPanelController *panel)
{
    ImageInfoRecord record = current;

    // Without a bar, the copied record keeps the scale state it came with.
    if (scale) {
        const FunScaleState *state = scale->getmFunScaleState();
        ScaleStateRecord bar;
        bar.scaleIndex = state->scaleIndex;
        // The seven rectangles go back as the record holds them (as read, or
        // as a family set them); the bar's own geometry depends on the
        // window's size and is no state of the picture.
        bar.widgetRects = current.getScaleState().widgetRects;
        bar.seekMax = state->seekMax;
        bar.seekMin = state->seekMin;
        bar.imgMinTemp = state->imgMinTemp;
        bar.imgMaxTemp = state->imgMaxTemp;
        record.setScaleState(bar);
    }

    ImageModelInfo model = record.getImageModelInfo();
    model.imageMode = record.getImageMode();
    // The frame lies 4 pixels outside the inset on every side: an inset at (10, 20) sized 100x80
    // is stored as (6, 16) sized 108x88.
    model.pipRect = pipInset.adjusted(-4, -4, 4, 4);
    model.fusionTransparency = transparency;
    record.setImageModelInfo(model);

    if (view)
        record.setToolList(toolList(view, differences, panel));
    return record;
}

QStringList AnalysisSaveRecord::differenceNames(const QListWidget *differences)
{
    QStringList names;
    for (int i = 0; differences && i < differences->count(); ++i)
        names << differences->item(i)->data(Qt::UserRole).toString();
    return names;
}

ToolListRecord AnalysisSaveRecord::toolList(GraphicsView *view, const QListWidget *differences,
                                            const ToolPanelController *panel)
{
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    ToolListRecord list = ToolListRecord::fromTools(tools.toVector(), differenceNames(differences));
    if (panel)
        panel->keepStoredPlaces(&list);
    return list;
}

AnalysisWorkerBase::FrameSnapshot AnalysisSaveRecord::settledFrames(AnalysisWorkerBase *worker, bool threadRunning)
{
    waitForWorker(worker, threadRunning);
    // The wait accepts a null worker, but this call needs a real one.
    return worker->snapshot();
}

void AnalysisSaveRecord::waitForWorker(AnalysisWorkerBase *worker, bool threadRunning)
{
    // The empty call queues behind earlier requests and blocks until it has run. With the thread
    // stopped nothing would run it, and the wait would never end.
    if (worker && threadRunning)
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
}

QByteArray AnalysisSaveRecord::jpegBytes(const QImage &picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode may leave partial bytes in the buffer, so a fresh empty array is returned.
    if (!PictureOps::converted(picture, QImage::Format_RGB888).save(&buffer, "JPEG", quality))
        return QByteArray();
    return bytes;
}
