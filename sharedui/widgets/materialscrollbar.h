#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QScrollBar>

class MaterialScrollBarStateMachine;

// Thin flat scroll bar of the widget kit: a rounded track with a rounded
// slider and no step buttons. With hide-on-mouse-out set, the bar fades in
// while the mouse is over it.
class SHAREDUI_EXPORT MaterialScrollBar : public QScrollBar
{
    Q_OBJECT
    Q_PROPERTY(QColor canvasColor WRITE setCanvasColor READ canvasColor)
    Q_PROPERTY(QColor backgroundColor WRITE setBackgroundColor READ backgroundColor)
    Q_PROPERTY(QColor sliderColor WRITE setSliderColor READ sliderColor)
public:
    explicit MaterialScrollBar(QWidget *parent = nullptr);

    QColor canvasColor() const { return m_canvasColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor sliderColor() const { return m_sliderColor; }
    bool hideOnMouseOut() const { return m_hideOnMouseOut; }

    QSize sizeHint() const override;

public slots:
    void setCanvasColor(QColor color);
    void setBackgroundColor(QColor color);
    void setSliderColor(QColor color);
    void setHideOnMouseOut(bool hide);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backgroundColor = QColor(240, 240, 240);
    QColor m_sliderColor = QColor(203, 203, 203);
    QColor m_canvasColor = QColor(0, 0, 0, 0);
    bool m_hideOnMouseOut = false;
    MaterialScrollBarStateMachine *m_stateMachine;
};
