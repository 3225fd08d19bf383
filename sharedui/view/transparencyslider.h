#pragma once

#include "sharedui_global.h"

#include <QWidget>

namespace Ui {
class TransparencySlider;
}

// A small panel with a 0 to 100 slider for the transparency of the
// picture-in-picture blend. Every change by the user is reported; a value
// set by the window is not. Its two header buttons only hide it.
class SHAREDUI_EXPORT TransparencySlider : public QWidget
{
    Q_OBJECT

public:
    explicit TransparencySlider(QWidget *parent = nullptr);
    ~TransparencySlider() override;

    // Sets the slider and its label without emitting fuseValueChanged.
    void setFuseValue(int value);

signals:
    void fuseValueChanged(int value);

private slots:
    void on_horizontalSlider_valueChanged(int value);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::TransparencySlider *ui;
};
