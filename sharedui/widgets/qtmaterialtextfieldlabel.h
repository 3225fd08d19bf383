#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

class QtMaterialTextField;

// The floating label of a QtMaterialTextField, laid over the whole field and
// transparent for the mouse. offset.y is the distance from the field's bottom
// edge up to the top of the label's text; scale shrinks the text (1 resting,
// 0.75 floating); writing any property repaints.
class SHAREDUI_EXPORT QtMaterialTextFieldLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QtMaterialTextFieldLabel(QtMaterialTextField *parent);

    double scale() const;
    void setScale(double scale);
    QPointF offset() const;
    void setOffset(const QPointF &offset);
    QColor color() const;
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialTextField *m_field;
    double m_scale = 1.0;
    QPointF m_offset;
    QColor m_color;
};
