#pragma once

#include <QProxyStyle>

// The program's style: every scroll bar is a thin bar without arrows and
// with a rounded grey handle. Built over Fusion, the platform style that
// exists everywhere.
class CommonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CommonStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    // Style sheet of the main window's tab-bar buttons, their names in
    // pixelSize pixels.
    static QString tabButtonStyleSheet(int pixelSize = 16);
};
