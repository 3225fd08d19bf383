#pragma once

#include "imageanalysislorvan_global.h"
#include "menutoolbase.h"

// Tool menu of the Lorvan window: point 0 ("P"), line 1 ("L"), circle 2
// ("C"), rect 3 ("R"), diff 4, del 5 ("Del"); the form has no clear entry.
class IMAGEANALYSISLORVAN_EXPORT MenuToolLorvan : public MenuToolBase
{
    Q_OBJECT

public:
    explicit MenuToolLorvan(QWidget *parent = nullptr);

signals:
    void toolSignal(uchar tool);

protected:
    void emitTool(int tool) override;
};
