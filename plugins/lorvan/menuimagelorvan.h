#pragma once

#include "imageanalysislorvan_global.h"
#include "menuselectionbase.h"

// Image-mode menu of the Lorvan window: imageHot 0 (thermal), imageWhite 1
// (visible), imageFuse 2 (fusion), imagePip 3 (picture-in-picture).
class IMAGEANALYSISLORVAN_EXPORT MenuImageLorvan : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit MenuImageLorvan(QWidget *parent = nullptr);

signals:
    void imageSignal(int mode);

protected:
    void emitChoice(int id) override;
};
