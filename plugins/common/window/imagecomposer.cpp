/*
 * Builds the picture for one of four image modes, with compose choosing the path. Pictures going
 * to the library are converted to RGB888 and described by pointer, its output is copied into a
 * picture of its own, and the result is fitted to the view. A null picture is the sign of failure
 * along that path; the library modes turn it into black only at the end, while mode 0 passes a
 * null thermal picture on as null.
 */
#include "imagecomposer.h"

#include "pictureops.h"
#include "imagealgo.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>

namespace {

QImage asRgb888(const QImage &image)
{
    return image.format() == QImage::Format_RGB888 ? image : PictureOps::converted(image, QImage::Format_RGB888);
}

QImage blackView(const QSize &view)
{
    QImage image(view, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
}

} // namespace

QImage ImageComposer::fitToView(const QImage &image, const QSize &view)
{
    if (image.isNull())
        return QImage();
    // Converted after scaling, as the scaled picture may come back in another format.
    return asRgb888(PictureOps::smoothScaled(image, view, Qt::KeepAspectRatio));
}

QImage ImageComposer::enlargeT20(const QImage &image)
{
    if (image.isNull())
        return QImage();
    // Odd sizes are truncated: 5 pixels become 7.
    return PictureOps::fastScaled(image, QSize(int(image.width() * 1.5), int(image.height() * 1.5)));
}

QRect ImageComposer::insetFromFrame(const QRectF &frame)
{
    // The default frame (156, 116, 328, 248) gives (160, 120, 320, 240). A frame narrower than 8
    // gives a negative width, which blendInset refuses.
    return QRect(int(frame.x() + 4), int(frame.y() + 4), int(frame.width() - 8), int(frame.height() - 8));
}

bool ImageComposer::describe(const QImage &rgb888, IaImage *out)
{
    constexpr int limit = std::numeric_limits<uint16_t>::max();
    // The descriptor's fields are 16 bits wide, and the row length reaches the limit long before
    // the width does: 21846 pixels already need 65538 bytes.
    if (!out || rgb888.isNull() || rgb888.format() != QImage::Format_RGB888 || rgb888.width() > limit
        || rgb888.height() > limit || rgb888.bytesPerLine() > limit)
        return false;
    out->width = uint16_t(rgb888.width());
    out->height = uint16_t(rgb888.height());
    out->channels = 3;
    out->bytesPerLine = uint16_t(rgb888.bytesPerLine());
    // the library only reads its inputs
    out->pixels = const_cast<uint8_t *>(rgb888.constBits());
    return true;
}

QImage ImageComposer::copyOutput(const IaImage &out)
{
    if (!out.pixels || out.width == 0 || out.height == 0 || out.channels != 3
        || out.bytesPerLine < out.width * 3)
        return QImage();
    QImage image(out.width, out.height, QImage::Format_RGB888);
    // Copied row by row because the two row lengths may differ: QImage pads rows to 4 bytes, so 5
    // pixels take 16 bytes, not 15.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(image.scanLine(y), out.pixels + std::size_t(y) * out.bytesPerLine, std::size_t(out.width) * 3);
    return image;
}

QImage ImageComposer::alignedVisible(void *handle, const QImage &thermal, const QImage &visible)
{
    // These must live until the library call returns, since the descriptors only point at their
    // pixels.
    const QImage t = asRgb888(thermal), v = asRgb888(visible);
    IaImage ti, vi, out;
    if (!handle || !describe(t, &ti) || !describe(v, &vi))
        return QImage();
    if (!ia_imagePip(handle, &ti, &vi, &out, 0, 0, true))
        return QImage();
    return copyOutput(out);
}

QImage ImageComposer::fused(void *handle, const QImage &thermal, const QImage &visible)
{
    const QImage t = asRgb888(thermal), v = asRgb888(visible);
    IaImage ti, vi, out;
    if (!handle || !describe(t, &ti) || !describe(v, &vi))
        return QImage();
    if (!ia_imageFusion(handle, &ti, &vi, &out, IA_FUSION_DETAIL, 0, 0, true))
        return QImage();
    return copyOutput(out);
}

QImage ImageComposer::blendInset(const QImage &thermal, const QImage &library, const QRect &inset,
                                 float transparency, const QSize &view)
{
    const QRect viewRect(QPoint(0, 0), view);
    const QImage lib = asRgb888(library);
    // Rows and columns beyond the view are cut off here. For a null library picture the rectangle
    // is empty, its bottom is -1 and the copy loop below does not run.
    const QRect libRect = lib.isNull() ? QRect() : QRect(QPoint(0, 0), lib.size()) & viewRect;
    QImage result(view, QImage::Format_RGB888);
    // black where the library's rows leave anything (padding included)
    if (libRect != viewRect || result.bytesPerLine() != qsizetype(view.width()) * 3)
        result.fill(Qt::black);
    for (int y = libRect.top(); y <= libRect.bottom(); ++y)
        std::memcpy(result.scanLine(y), lib.constScanLine(y), std::size_t(libRect.width()) * 3);

    const QImage th = asRgb888(thermal);
    // Without one of the pictures there is nothing to mix, so the library's pixels or plain black
    // are the result. A width of 0 passes, as it still means one column.
    if (th.isNull() || lib.isNull() || inset.width() < 0 || inset.height() < 0)
        return result;
    // both ends included: one more column and row than the rectangle's size
    const QRect area = QRect(inset.x(), inset.y(), inset.width() + 1, inset.height() + 1)
                       & QRect(QPoint(0, 0), th.size()) & libRect;
    if (area.isEmpty())
        return result;
    // Each weighted value T x t and L x (1 - t) is a float product of its own,
    // so taking them from tables of the 256 byte values and adding them gives
    // the float sum, and so the byte, the formula gives.
    static_assert(FLT_EVAL_METHOD == 0, "float sums are rounded to float");
    // Clamping keeps both weights within 0 to 1, so neither part can go negative.
    const float t = std::clamp(transparency, 0.0f, 1.0f);
    const float u = 1.0f - t;
    float thermalPart[256], libraryPart[256];
    for (int v = 0; v < 256; ++v) {
        thermalPart[v] = float(v) * t;
        libraryPart[v] = float(v) * u;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *tp = th.constScanLine(y) + area.left() * 3;
        const uchar *lp = lib.constScanLine(y) + area.left() * 3;
        uchar *out = result.scanLine(y) + area.left() * 3;
        // Runs over bytes, three per pixel, as the channels are treated alike. With t = 0.25, a
        // thermal 200 and a library 100 give 50 + 75 = 125; fractions are dropped.
        for (int i = 0; i < area.width() * 3; ++i)
            out[i] = uchar(int(thermalPart[tp[i]] + libraryPart[lp[i]]));
    }
    return result;
}

QImage ImageComposer::alignedVisibleInView(const Input &input, const QSize &view)
{
    // The thermal picture sets the size the visible one is aligned to, so it has to be enlarged
    // before the library call, not after.
    const QImage thermal = input.t20Camera ? enlargeT20(input.thermal) : input.thermal;
    return fitToView(alignedVisible(input.handle, thermal, input.visible), view);
}

QImage ImageComposer::thermalInView(const Input &input, const QSize &view)
{
    // For a T20 camera the result depends on the mode, so a picture kept from mode 0 is not
    // interchangeable with one for mode 3.
    const bool enlarged = input.mode == PipMode && input.t20Camera;
    return fitToView(enlarged ? enlargeT20(input.thermal) : input.thermal, view);
}

QImage ImageComposer::compose(const Input &input, const QSize &view)
{
    Input in = input;
    // Done before the mode is first compared, so that -1 or 7 takes the thermal path and cannot
    // fall through to the blend at the end.
    if (in.mode < ThermalMode || in.mode > PipMode)
        in.mode = ThermalMode;
    if (in.mode == ThermalMode)
        return in.thermalInView ? *in.thermalInView : thermalInView(in, view);
    if (in.mode == VisibleMode) {
        // A supplied picture that is null counts as an answer too: the view goes black without
        // asking the library again.
        const QImage shown = in.alignedInView ? *in.alignedInView : alignedVisibleInView(in, view);
        return shown.isNull() ? blackView(view) : shown;
    }
    if (in.mode == FusionMode) {
        const QImage thermal = in.t20Camera ? enlargeT20(in.thermal) : in.thermal;
        const QImage shown = fitToView(fused(in.handle, thermal, in.visible), view);
        return shown.isNull() ? blackView(view) : shown;
    }
    // the T20 enlargement, made once for both pictures when either is made here
    QImage enlarged;
    auto layout = [&in, &enlarged] {
        if (!in.t20Camera)
            return in.thermal;
        // Filled on first use, so nothing is enlarged when the caller supplies both fitted
        // pictures.
        if (enlarged.isNull())
            enlarged = enlargeT20(in.thermal);
        return enlarged;
    };
    const QImage library =
        in.alignedInView ? *in.alignedInView : fitToView(alignedVisible(in.handle, layout(), in.visible), view);
    // Goes through the same layout as the aligned picture, so that both are fitted to the view
    // from the same size and the inset lines up.
    const QImage thermal = in.thermalInView ? *in.thermalInView : fitToView(layout(), view);
    // If the library gave nothing, the blend returns a black view without the thermal inset.
    return blendInset(thermal, library, in.inset, in.transparency, view);
}
