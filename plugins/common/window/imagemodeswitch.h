#pragma once

#include "plugincommon_global.h"

#include <QRectF>
#include <QString>

class GraphicsView;
class QWidget;

// The image-mode side of the analysis windows that number their modes
// 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture: the menu entry of a
// mode, and the picture-in-picture frame with the fusion box that belongs
// to it (shown and enabled in mode 3 only). GUI thread only.
class PLUGINCOMMON_EXPORT ImageModeSwitch
{
public:
    // "imageHot", "imageWhite", "imageFuse", "imagePip"; empty for any other mode.
    static QString entryName(int mode);
    // Modes 0 to 2 hide the frame and disable the fusion box (may be null),
    // mode 3 shows and enables them; any other mode changes nothing.
    static void showPipFor(GraphicsView *view, QWidget *fusionBox, int mode);
    // Puts the frame into the view, then as showPipFor; the frame stays
    // hidden in every mode but 3.
    static void placePip(GraphicsView *view, QWidget *fusionBox, int mode, const QRectF &frame);
};
