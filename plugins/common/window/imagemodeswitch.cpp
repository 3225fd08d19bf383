#include "imagemodeswitch.h"

#include <graphicsview.h>

#include <QWidget>

QString ImageModeSwitch::entryName(int mode)
{
    switch (mode) {
    case 0: return QStringLiteral("imageHot");
    case 1: return QStringLiteral("imageWhite");
    case 2: return QStringLiteral("imageFuse");
    case 3: return QStringLiteral("imagePip");
    default: return QString();
    }
}

void ImageModeSwitch::showPipFor(GraphicsView *view, QWidget *fusionBox, int mode)
{
    if (mode < 0 || mode > 3)
        return;
    const bool pip = mode == 3;
    if (pip)
        view->showPip();
    else
        view->hidePip();
    if (fusionBox)
        fusionBox->setEnabled(pip);
}

void ImageModeSwitch::placePip(GraphicsView *view, QWidget *fusionBox, int mode, const QRectF &frame)
{
    view->setPipRectF(frame);
    showPipFor(view, fusionBox, mode);
    if (mode != 3)
        view->hidePip();
}
