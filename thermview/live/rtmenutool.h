#pragma once

#include "menutoolbase.h"

namespace Ui {
class RtMenuTool;
}

// Tool menu of the live page: point 0, line 1, circle 2, rect 3, diff 4
// (pair two tools into a difference) and del 5 (delete the selected tool).
class RtMenuTool : public MenuToolBase
{
    Q_OBJECT

public:
    explicit RtMenuTool(QWidget *parent = nullptr);
    ~RtMenuTool() override;

    // true hides the line, circle and difference entries (models that
    // measure points and rectangles only); false shows them again.
    void hideExtraTools(bool hide);

signals:
    void toolSignal(uchar tool);

protected:
    void emitTool(int tool) override;
    void retranslate() override;

private:
    Ui::RtMenuTool *ui;
};
