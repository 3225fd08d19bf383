#pragma once

#include "imageanalysistavelo_global.h"
#include "menuselectionbase.h"

// Image-mode menu of the Tavelo window: imageHot 0 (thermal), imageWhite 1
// (visible), imageFuse 2 (fusion), imagePip 3 (picture-in-picture).
class IMAGEANALYSISTAVELO_EXPORT MenuImageTavelo : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit MenuImageTavelo(QWidget *parent = nullptr);

signals:
    void imageSignal(int mode);

protected:
    void emitChoice(int id) override;
};
