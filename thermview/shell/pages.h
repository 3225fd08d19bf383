#pragma once

// The four pages of the main window's body, in body order. A page that is
// not built yet holds its slot with a placeholder of the same class name.

#include "pageplaceholder.h"

#include "analysis/analysiswidget.h"
#include "filebrowser/imagesys.h"
#include "live/rtanalysis.h"

class MImgAnalysisWidget : public PagePlaceholder
{
    Q_OBJECT
public:
    explicit MImgAnalysisWidget(QWidget *parent = nullptr) : PagePlaceholder(3, parent) {}
};
