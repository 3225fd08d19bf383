#pragma once

#include "imageinforecord.h"
#include "plugincommon_global.h"

#include <QRect>

class FunScale;
class GraphicsView;
class QListWidget;

// The record an analysis window of the Tavelo design writes into its file
// when saving: the window's current record with what lives in its widgets
// brought in as it is now: the view's tools (the first six, in creation
// order) and the difference list's pairs, the colour-scale bar's state, the
// image mode with the picture-in-picture frame around the inset and the
// fusion transparency. GUI thread.
class PLUGINCOMMON_EXPORT AnalysisSaveRecord
{
public:
    static ImageInfoRecord build(const ImageInfoRecord &current, GraphicsView *view, FunScale *scale,
                                 const QListWidget *differences, const QRect &pipInset, float transparency);
};
