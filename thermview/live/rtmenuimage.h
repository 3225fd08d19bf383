#pragma once

#include "menuselectionbase.h"

namespace Ui {
class RtMenuImage;
}

// Image-mode menu of the live page: imageHot 0 (thermal), imageWhite 1
// (visible), imageFuse 2 (fusion), imagePip 3 (picture-in-picture). A click
// reports the mode (also for the checked entry); the page sends it to the
// camera and keeps or restores the shown entry by the camera's reply.
class RtMenuImage : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit RtMenuImage(QWidget *parent = nullptr);
    ~RtMenuImage() override;

    // Checks the entry of mode 0 to 3; other values change nothing. Emits
    // nothing.
    void setImgModel(uchar mode);
    // Leaves no entry checked and disables the entries.
    void disableMenu();
    void enableMenu();

signals:
    void imageSignal(int mode);

protected:
    void emitChoice(int id) override;
    void retranslate() override;

private:
    Ui::RtMenuImage *ui;
};
