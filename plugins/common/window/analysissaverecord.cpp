#include "analysissaverecord.h"

#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"

#include <QListWidget>

ImageInfoRecord AnalysisSaveRecord::build(const ImageInfoRecord &current, GraphicsView *view, FunScale *scale,
                                          const QListWidget *differences, const QRect &pipInset,
                                          float transparency)
{
    ImageInfoRecord record = current;

    if (scale) {
        const FunScaleState *state = scale->getmFunScaleState();
        ScaleStateRecord bar;
        bar.scaleIndex = state->scaleIndex;
        bar.widgetRects = state->widgetRects;
        bar.seekMax = state->seekMax;
        bar.seekMin = state->seekMin;
        bar.imgMinTemp = state->imgMinTemp;
        bar.imgMaxTemp = state->imgMaxTemp;
        record.setScaleState(bar);
    }

    ImageModelInfo model = record.getImageModelInfo();
    model.imageMode = record.getImageMode();
    model.pipRect = pipInset.adjusted(-4, -4, 4, 4);
    model.fusionTransparency = transparency;
    record.setImageModelInfo(model);

    if (view) {
        QList<SendTempToolInfo> tools;
        view->saveAllTempToolInfo(tools);
        QStringList pairs;
        for (int i = 0; differences && i < differences->count(); ++i)
            pairs << differences->item(i)->data(Qt::UserRole).toString();
        record.setToolList(ToolListRecord::fromTools(tools.toVector(), pairs));
    }
    return record;
}
