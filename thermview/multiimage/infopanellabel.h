#pragma once

#include <QColor>
#include <QLabel>

// A label of the multi-image page's information panel. It paints the
// panel's white under its text itself: a new text (the shot times change
// with every sort) then repaints the label alone, not the panel's rounded
// frame and the page under it.
class InfoPanelLabel : public QLabel
{
public:
    explicit InfoPanelLabel(QWidget *parent = nullptr);

    // The panel's white, also the panel's own background.
    static QColor panelColor() { return QColor(255, 255, 255); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
