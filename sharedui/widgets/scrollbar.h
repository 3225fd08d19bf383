#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QScrollBar>

// A scroll bar whose track is painted in a colour of its own.
class SHAREDUI_EXPORT ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setBaseColor(const QColor &colour);
    QColor baseColor() const { return m_baseColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_baseColor;
};
