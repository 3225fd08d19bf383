#pragma once

// A window's picture composed the plain way, as it was before the image-mode
// switch kept anything between compositions: every picture made anew from
// the library, the picture-in-picture inset blended byte by byte in float.
// What the tests compare the switch's pictures with and the benchmark's
// baseline. Header only: its users link the window library anyway.

#include "imagecomposer.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstring>

namespace PlainComposition {

// ImageComposer::blendInset written plainly: the library's picture on
// black, the inset blended byte by byte in float.
inline QImage blend(const QImage &thermal, const QImage &library, const QRect &inset, float transparency,
                    const QSize &view)
{
    QImage result(view, QImage::Format_RGB888);
    result.fill(Qt::black);
    if (library.isNull())
        return result;
    const QRect libRect = QRect(QPoint(0, 0), library.size()) & QRect(QPoint(0, 0), view);
    for (int y = libRect.top(); y <= libRect.bottom(); ++y)
        std::memcpy(result.scanLine(y), library.constScanLine(y), std::size_t(libRect.width()) * 3);
    if (thermal.isNull() || inset.width() < 0 || inset.height() < 0)
        return result;
    const QRect area = QRect(inset.x(), inset.y(), inset.width() + 1, inset.height() + 1)
                       & QRect(QPoint(0, 0), thermal.size()) & libRect;
    const float t = std::clamp(transparency, 0.0f, 1.0f);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *tp = thermal.constScanLine(y) + area.left() * 3;
        const uchar *lp = library.constScanLine(y) + area.left() * 3;
        uchar *out = result.scanLine(y) + area.left() * 3;
        for (int i = 0; i < area.width() * 3; ++i)
            out[i] = uchar(int(tp[i] * t + lp[i] * (1.0f - t)));
    }
    return result;
}

// ImageComposer::compose as it was, input.mode being the composer's mode,
// and the image-mode switch's padding to the view (padToView).
inline QImage compose(const ImageComposer::Input &input, const QSize &view, bool padToView)
{
    QImage picture;
    const int mode = input.mode;
    if (mode == ImageComposer::ThermalMode) {
        picture = ImageComposer::fitToView(input.thermal, view);
    } else {
        const QImage thermal = input.t20Camera ? ImageComposer::enlargeT20(input.thermal) : input.thermal;
        const QImage library = mode == ImageComposer::FusionMode
                                   ? ImageComposer::fused(input.handle, thermal, input.visible)
                                   : ImageComposer::alignedVisible(input.handle, thermal, input.visible);
        if (mode == ImageComposer::PipMode) {
            picture = blend(ImageComposer::fitToView(thermal, view), ImageComposer::fitToView(library, view),
                            input.inset, input.transparency, view);
        } else {
            picture = ImageComposer::fitToView(library, view);
            if (picture.isNull()) {
                picture = QImage(view, QImage::Format_RGB888);
                picture.fill(Qt::black);
            }
        }
    }
    if (padToView && !picture.isNull() && picture.size() != view) {
        QImage canvas(view, QImage::Format_RGB888);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.drawImage((view.width() - picture.width()) / 2, (view.height() - picture.height()) / 2, picture);
        painter.end();
        picture = canvas;
    }
    return picture;
}

} // namespace PlainComposition
