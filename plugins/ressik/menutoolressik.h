#pragma once

#include "imageanalysisressik_global.h"
#include "menutoolbase.h"

// The tool menu of the Ressik window: one button per entry (point, line,
// circle, rect, diff, del), each reporting its tool code with toolSignal.
class IMAGEANALYSISRESSIK_EXPORT MenuToolRessik : public MenuToolBase
{
    Q_OBJECT

public:
    explicit MenuToolRessik(QWidget *parent = nullptr);

signals:
    void toolSignal(int tool);

protected:
    void emitTool(int tool) override { emit toolSignal(tool); }
    void retranslate() override;
};
