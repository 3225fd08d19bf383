#pragma once

#include "plugincommon_global.h"
#include "tempunits.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// The pictures an analysis window hands out of itself, built from the
// picture of its view (the thermal picture in the view's orientation with
// tools and markers drawn on it): the report picture with the palette strip
// beside it, and the saved display picture with the colour bar drawn into
// its right edge. Temperatures are Celsius and shown in the given unit with
// one decimal. Plain QtGui; callable from any thread.
class PLUGINCOMMON_EXPORT ExportPictures
{
public:
    // ":/<folder>/colormap_*.png" of a PC palette index (Iron for any other).
    static QString paletteStripPath(const QString &resourceFolder, int colorIndex);

    // 705 x 480, white: the view picture fitted into 640 x 480 (as it is when
    // 640 wide, else scaled with its aspect kept and centred), the strip in
    // (655, s, 35, (240 - s) x 2) and the maximum and minimum texts centred
    // above and below it, s being the text height in font + 10.
    static QImage reportPicture(const QImage &viewPicture, const QImage &strip, const QString &maxText,
                                const QString &minText, const QFont &font);

    struct ColorBar
    {
        int scaleMode = 0;          // 0 automatic .. 5 manual
        QImage strip;               // the palette strip
        float maxTemp = 0.0f;       // highest and lowest temperature of the picture
        float minTemp = 0.0f;
        float seekUp = 0.0f;        // upper and lower beacon of the colour-scale bar
        float seekDown = 0.0f;
        float manualMax = 550.0f;   // the range of the manual mode (per family and model)
        float manualMin = -20.0f;
        sw_temp_units unit = TEMP_UNIT_C;
        QImage downIcon;            // beside the upper beacon (modes 2, 4, 5)
        QImage upIcon;              // beside the lower beacon (modes 3, 4, 5)
        // Where the strip goes; null: the default place described below.
        QRect area;
        // The labels' point size; 0 keeps the painter's font.
        int labelPointSize = 0;
        // Whether the automatic mode (0) shows the strip; false draws nothing then.
        bool stripInAutoMode = true;
    };
    // Draws the colour bar 40 pixels from the right edge of picture: 16 wide,
    // from y 60 over the height less 120 (landscape) or from y 70 over the
    // height less 140, with the end labels, the beacons' labels and icons
    // and the covers of the isotherm modes. A range of zero height puts
    // every mark at the bar's top.
    static void drawColorBar(QImage *picture, const ColorBar &bar);
};
