#pragma once

#include "imageanalysisressik_global.h"

#include "ressikfile.h"

#include <QImage>
#include <QRect>
#include <QString>

// How the Ressik window composes what the view shows from the worker's
// thermal picture and the file's visible picture, without any outside
// library: the visible picture is scaled and cropped by a fixed geometry
// whose vertical offset follows the fusion distance, then shown alone,
// blended with the thermal picture, or blended inside the
// picture-in-picture rectangle. Pure functions, any thread.
class IMAGEANALYSISRESSIK_EXPORT RessikComposer
{
public:
    enum Mode { Thermal = 0, Visible = 1, Fusion = 2, Pip = 3 };

    static constexpr int DistanceEntries = 78;   // 15 cm to 400 cm in 5 cm steps

    // The vertical offset (display pixels) for a fusion distance in cm;
    // below 15 cm the 15 cm entry, above 400 cm the 400 cm entry.
    static int distanceOffset(int centimetres);
    // A stored distance as the window uses it: 0 or less -> 15, above 400 -> 400.
    static int usableDistance(float centimetres);
    // A stored fusion ratio (the thermal picture's weight) as the window
    // uses it: limited to 0..1, 0.5 when it is not a number.
    static float usableRatio(float ratio);

    // The fusion distance box in the unit of the settings: metres (0.15 to
    // 4 in steps of 0.05, "m") or feet (0 to 13 in steps of 1, "ft"), and
    // the value a distance in centimetres shows as.
    struct DistanceBox
    {
        double minimum;
        double maximum;
        double step;
        QString suffix;
        double value;
    };
    static DistanceBox distanceBox(int centimetres, bool feet);
    // The box's value back in centimetres.
    static double boxCentimetres(double value, bool feet);

    // V: the visible picture scaled to (640 x scale) x (480 x scale),
    // aspect ratio kept by expanding, and the 640 x 480 area at (offsetX,
    // offsetY + distanceOffset) copied out, RGB888 (black outside). A null
    // visible picture gives a black picture.
    static QImage visibleCrop(const QImage &visible, float scale, int offsetX, int offsetY, int centimetres);
    // The file's visible picture as the window holds it: always a whole
    // 640 x 480 RGB888 picture, the decoded picture scaled into view with
    // its aspect ratio kept (black where it does not reach), or all black
    // when there is none.
    static QImage visibleView(const QImage &decoded);
    // What the window makes of a file's visible picture at load: the
    // decoded JPEG (null when there is none or it does not decode), its
    // visibleView, and its visibleCrop in the fusion geometry the file
    // stores (its distance made usable), the same pictures the window
    // would make one by one.
    struct VisiblePictures
    {
        QImage source, view, crop;
        RessikFile::Fusion geometry;
        int centimetres = 0;
    };
    static VisiblePictures visiblePictures(const QByteArray &jpeg, const RessikFile::Fusion &fusion);
    // T: the thermal picture scaled to 640 x 480, RGB888.
    static QImage thermalView(const QImage &thermal);

    // The picture of a mode from T and V (both 640 x 480 RGB888); a is the
    // weight of the thermal picture (limited to 0..1), inner the
    // picture-in-picture rectangle (both ends included). Null for a mode
    // outside 0..3.
    static QImage compose(int mode, const QImage &thermal, const QImage &visible, float a, const QRect &inner);
};
