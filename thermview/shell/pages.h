#pragma once

// The four pages of the main window's body, in body order. A page that is
// not built yet holds its slot with a placeholder of the same class name.

#include "pageplaceholder.h"

#include "analysis/analysiswidget.h"
#include "live/rtanalysis.h"

class ImageSys : public PagePlaceholder
{
    Q_OBJECT
public:
    explicit ImageSys(QWidget *parent = nullptr) : PagePlaceholder(0, parent) {}
};

class MImgAnalysisWidget : public PagePlaceholder
{
    Q_OBJECT
public:
    explicit MImgAnalysisWidget(QWidget *parent = nullptr) : PagePlaceholder(3, parent) {}
};
