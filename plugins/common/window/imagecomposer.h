#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>

struct IaImage;

// Composes the picture an analysis window shows from the worker's rendered
// thermal picture and the file's visible-light picture, for the four image
// modes: 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture. Fusion and
// the aligned visible picture come from the image-algorithm library through
// the window's handle; the picture-in-picture inset is blended here.
//
// Every picture handed out is RGB888 and no larger than the view (640 x 480
// by default). Pure functions of their arguments, callable from any thread
// (calls on one library handle are serialised by the library).
class PLUGINCOMMON_EXPORT ImageComposer
{
public:
    enum ImageMode { ThermalMode = 0, VisibleMode = 1, FusionMode = 2, PipMode = 3 };

    static QSize viewSize() { return QSize(640, 480); }
    // The frame that puts the inset (160, 120, 320, 240) in the middle of the view.
    static QRectF defaultPipFrame() { return QRectF(156, 116, 328, 248); }

    // Scaled into view with the aspect ratio kept, smooth, RGB888; a null
    // picture stays null.
    static QImage fitToView(const QImage &image, const QSize &view = viewSize());
    // 1.5 times larger in each direction, fast, ignoring the aspect ratio
    // (the thermal picture of a "T2.0" camera before it meets the visible one).
    static QImage enlargeT20(const QImage &image);

    // The inset inside a picture-in-picture frame: 4 pixels in from every
    // side, each value truncated to an integer.
    static QRect insetFromFrame(const QRectF &frame);

    // Describes an RGB888 picture for the library. False when the picture is
    // null, not RGB888 or too large for the descriptor.
    static bool describe(const QImage &rgb888, IaImage *out);
    // A deep copy of a library output (RGB888); null for the empty descriptor.
    static QImage copyOutput(const IaImage &out);

    // The visible picture aligned to thermal, at thermal's size (ia_imagePip),
    // and the fused picture (ia_imageFusion, detail fusion). Null when the
    // handle is null or the library refuses the pictures.
    static QImage alignedVisible(void *handle, const QImage &thermal, const QImage &visible);
    static QImage fused(void *handle, const QImage &thermal, const QImage &visible);

    // The view-sized picture of mode 3: library everywhere, and inside the
    // inset each channel int(T x t + L x (1 - t)) with T from thermal, L from
    // library and t = transparency (limited to 0..1). The inset includes its
    // right and bottom edges (x from inset.x to inset.x + width, both ends).
    // It is intersected with both pictures first, so a part that one of them
    // lacks keeps the library's pixels, and pixels neither covers stay black.
    static QImage blendInset(const QImage &thermal, const QImage &library, const QRect &inset,
                             float transparency, const QSize &view = viewSize());

    struct Input
    {
        int mode = ThermalMode;
        QImage thermal;              // the worker's picture, unscaled
        QImage visible;              // the file's visible-light picture
        void *handle = nullptr;      // the window's image-algorithm handle
        bool t20Camera = false;
        QRect inset;                 // picture-in-picture inset in view pixels
        float transparency = 0.5f;   // weight of the thermal picture in the inset
        // Optional: alignedVisibleInView and thermalInView of these inputs
        // and view, made before (a null picture included); unset, compose
        // makes them.
        std::optional<QImage> alignedInView;
        std::optional<QImage> thermalInView;
    };
    // The thermal picture as modes 0 and 3 show it: fitted to the view, in
    // mode 3 after the T20 enlargement. A function of the thermal picture,
    // that layout and the view only.
    static QImage thermalInView(const Input &input, const QSize &view = viewSize());
    // Modes 1 and 3 show the aligned visible picture fitted to the view. It
    // depends on the visible picture, the handle and its alignment
    // (ImageAlgoHandle::alignSerial), the thermal picture's size and format,
    // the T20 layout and the view, never on the thermal picture's pixels: a
    // caller may keep it for those and hand it back in Input.
    static QImage alignedVisibleInView(const Input &input, const QSize &view = viewSize());
    // The picture for the view. Mode 0 is the fitted thermal picture; modes 1
    // and 2 the fitted library output; mode 3 the blend. When the library
    // gives nothing (no handle, no visible picture) modes 1 and 2 show a
    // black view-sized picture; any other mode is treated as 0.
    static QImage compose(const Input &input, const QSize &view = viewSize());
};
