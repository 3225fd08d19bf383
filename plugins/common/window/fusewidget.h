#pragma once

#include "fittedlabel.h"
#include "plugincommon_global.h"

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// Shows a thermal picture over a reference widget, in a label beside it
// (same parent) that scales it to its own size, with an alpha channel, an
// offset from the reference's top-left corner and a scale of the picture's
// own size. The overlay stays within the reference horizontally and
// vertically when it is moved.
// GUI thread only.
class PLUGINCOMMON_EXPORT FuseWidget : public QObject
{
    Q_OBJECT

public:
    // baseSize: the size of the thermal pictures that will be shown.
    FuseWidget(QWidget *reference, const QSize &baseSize, QObject *parent = nullptr);
    ~FuseWidget() override;

    QLabel *label() const { return m_label; }
    QImage picture() const { return m_picture; }
    int xOffset() const { return m_xOffset; }
    int yOffset() const { return m_yOffset; }

public slots:
    // Opacity 0.0 to 1.0 of the shown picture.
    void delFuseValue(float fuseValue);
    // A new thermal picture (converted to RGB888 first), shown with the
    // stored opacity, offset and scale.
    void updateIrImg(QImage irImg);
    // Moves the overlay to x (y) pixels right of (below) the reference's
    // corner, kept within the reference.
    void delFuseXChange(int x);
    void delFuseYChange(int y);
    // New scales; the overlay grows or shrinks about its centre, its
    // offsets never below 0.
    void delXScaleValue(float xScale);
    void delYScaleValue(float yScale);

private:
    void applyAlpha();
    void placeLabel();
    QSize scaledSize() const;

    QPointer<QWidget> m_reference;
    QPointer<FittedLabel> m_label;   // owned by the reference's parent, or by this object without one
    QSize m_baseSize;
    QImage m_picture;    // ARGB32, baseSize
    int m_xOffset = 0;
    int m_yOffset = 0;
    float m_xScale = 1.0f;
    float m_yScale = 1.0f;
    float m_alpha = 0.5f;
};
