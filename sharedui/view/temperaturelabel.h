#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QRect>

// A label painted as a small icon and a speech bubble with the label's text
// in white, the bubble pointing at the icon from the right or, flipped, with
// the icon on the right and the bubble pointing at it from the left. Only the
// icon is painted when the text does not fit. GUI thread only.
class SHAREDUI_EXPORT TemperatureLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TemperatureLabel(QWidget *parent = nullptr);

    // The pixmap scaled into 22 x 22, keeping its aspect ratio.
    void setIcon(const QPixmap &icon);
    // (0, 0, icon width, icon height), or (0, 0, 22, 22) without an icon.
    QRect getHeadRect() const;
    void setFlip(bool flip);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_gap = 4;           // between icon and bubble pointer
    int m_pointerLength = 6;
    QColor m_bubbleColor = QColor(82, 16, 70, 128);
    QPixmap m_icon;
    bool m_flip = false;
};
