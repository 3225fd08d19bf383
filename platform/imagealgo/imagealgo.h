#pragma once

#include "imagealgo_global.h"

#include <cstdint>

// Plain function interface over an opaque handle: alignment of a visible
// picture to a thermal one, fusion, picture-in-picture, isotherm colouring
// and four-times super-resolution.
//
// Handle rules
// - ia_createInstance makes a handle; ia_deleteInstance frees it and clears
//   the caller's pointer. When creation fails the handle is set to null.
// - Every other function accepts a null handle: it returns false, fills an
//   image output with the empty descriptor (all fields 0, pixels null) and
//   leaves integer outputs untouched. Callers may therefore ignore the result
//   of ia_createInstance and still wrap every output safely.
// - Calls on one handle are serialised inside the handle, so a worker thread
//   and the GUI thread may share it. Deleting a handle while another thread
//   is inside a call on it is the caller's fault.
//
// Images
// - Inputs point into the caller's pictures and are only read during the call.
//   Accepted layouts: 3 channels (RGB888), 4 channels (a 32-bit 0xAARRGGBB
//   word per pixel in host order, as Qt's RGB32/ARGB32; alpha ignored) and
//   1 channel (grey, 8 bits); bytesPerLine >= width x channels.
// - Outputs are RGB888, filled in whole by the library; their pixels belong
//   to the handle. Each function keeps an output buffer of its own, valid until
//   the next call of the same function on that handle (so a worker's isotherm
//   result survives a fusion call of the GUI thread) or until the handle is
//   deleted. Callers copy the pixels, never free them.
// - A failed call returns false and leaves the empty descriptor in out.
//
// Alignment
// - The alignment file gives ImgAlignRect [x, y, width, height]: the part of
//   the visible picture, in its own pixels, that covers the thermal picture;
//   and ImgLeftOffset, ImgTopOffset: how far the visible picture is moved
//   right and down (negative: left and up), in visible pixels. The aligned
//   visible picture at output pixel (u, v) of a W x H thermal picture shows
//   the visible pixel (x - left + (u + 0.5) width / W - 0.5,
//   y - top + (v + 0.5) height / H - 0.5), bilinear; parts outside the
//   visible picture are black.
// - A handle made without a file (null path) maps the whole visible picture
//   onto the thermal one, offsets 0.
// - ia_imageAlign moves the visible picture by IA_ALIGN_STEP pixels; the
//   offsets stay within +-IA_MAX_ALIGN_OFFSET (values read from a file too).
//   ia_saveAlignResult commits the offsets; ia_getAlignResult reads the
//   committed ones, which written back as ImgLeftOffset and ImgTopOffset give
//   the same alignment on the next ia_createInstance. The library never
//   writes the alignment file; it belongs to the caller.

// Picture descriptor, 16 bytes.
struct IaImage
{
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t channels = 0;     // bytes per pixel (isotherm input: see ia_imageIsotherm)
    uint16_t bytesPerLine = 0; // row stride in bytes
    uint8_t *pixels = nullptr;
};
static_assert(sizeof(IaImage) == 16, "IaImage is 16 bytes: four uint16 and a 64-bit pointer");

// Directions of ia_imageAlign: the way the visible picture moves.
enum IaAlignDirection {
    IA_ALIGN_DOWN = 0,
    IA_ALIGN_UP = 1,
    IA_ALIGN_RIGHT = 2,
    IA_ALIGN_LEFT = 3
};

// Kinds of ia_imageFusion.
enum IaFusionKind {
    // Thermal colours carrying the visible picture's fine detail: each channel
    // is thermal + (Y - box5x5(Y)), Y the aligned visible luminance, saturated.
    IA_FUSION_DETAIL = 1
};

// Kinds of ia_imageIsotherm (see there).
enum IaIsothermKind {
    IA_ISO_FULL = 0,
    IA_ISO_BELOW_UPPER = 1,
    IA_ISO_ABOVE_LOWER = 2,
    IA_ISO_BETWEEN = 3,
    IA_ISO_MANUAL = 4
};

constexpr int IA_ALIGN_STEP = 2;          // visible pixels per alignment step
constexpr int IA_MAX_ALIGN_OFFSET = 4096; // offsets are kept within +- this

extern "C" {

// Makes a handle from the alignment file at path (local 8-bit encoding), or
// without one when path is null. Returns false and sets *handle to null when
// the file is missing, unreadable or garbled (no ImgAlignRect of four
// integers with positive size, a malformed offset, no "%YAML" header).
// *handle is overwritten without being freed.
IMAGEALGO_EXPORT bool ia_createInstance(void **handle, const char *path);

// Frees the handle (null or already cleared: nothing) and sets *handle to null.
IMAGEALGO_EXPORT void ia_deleteInstance(void **handle);

// The fused picture at the thermal picture's size. kind: IA_FUSION_DETAIL
// (other values fail). extraLeft, extraTop: a shift in visible pixels added
// to the current offsets for this call only. useAlignment: false maps the
// whole visible picture onto the thermal one, ignoring rectangle and offsets.
IMAGEALGO_EXPORT bool ia_imageFusion(void *handle, const IaImage *thermal, const IaImage *visible,
                                     IaImage *out, int kind, int extraLeft, int extraTop,
                                     bool useAlignment);

// The visible picture aligned to the thermal picture, at the thermal
// picture's size; arguments as for ia_imageFusion.
IMAGEALGO_EXPORT bool ia_imagePip(void *handle, const IaImage *thermal, const IaImage *visible,
                                  IaImage *out, int extraLeft, int extraTop, bool useAlignment);

// One alignment step: moves the visible picture by IA_ALIGN_STEP in
// direction (IaAlignDirection; other values fail and move nothing), then
// fills out with the fused preview (fusedPreview true, as ia_imageFusion with
// IA_FUSION_DETAIL) or the aligned visible picture (false, as ia_imagePip).
// Invalid pictures fail before the step is taken.
IMAGEALGO_EXPORT bool ia_imageAlign(void *handle, const IaImage *thermal, const IaImage *visible,
                                    IaImage *out, bool fusedPreview, int direction);

// Commits the current offsets.
IMAGEALGO_EXPORT bool ia_saveAlignResult(void *handle);

// The committed offsets (those read from the file until the first commit).
// Null pointers are skipped; on a null handle both stay untouched.
IMAGEALGO_EXPORT bool ia_getAlignResult(void *handle, int *left, int *top);

// A number standing for the handle's alignment as it is now, for a caller
// that keeps an aligned visible picture: ia_imagePip and ia_imageFusion give
// the same output for the same pictures and extra offsets while it stays
// the same. It is unique in the process: every handle made gets one no
// handle had before, and every alignment step and commit a new one, so a
// handle made at the address of a deleted one never repeats its number.
// Never 0. On a null handle *serial stays untouched (false).
IMAGEALGO_EXPORT bool ia_getAlignSerial(void *handle, uint64_t *serial);

// Isotherm colouring of a 16-bit one-channel frame (channels 1, or 2;
// samples uint16 in host order; bytesPerLine >= 2 x width). Output RGB888 of
// the same size.
// The frame's lowest and highest samples lo and hi stand for minTemp and
// maxTemp; a temperature T maps linearly to the level
// lo + (T - minTemp) (hi - lo) / (maxTemp - minTemp). A sample v takes the
// palette entry trunc((v - lo) 255 / (hi - lo)) (entry 128 when lo == hi).
// kind:
//   IA_ISO_FULL        the palette everywhere;
//   IA_ISO_BELOW_UPPER limit1 is the upper limit: samples above its level grey;
//   IA_ISO_ABOVE_LOWER limit1 is the lower limit: samples below its level grey;
//   IA_ISO_BETWEEN     limit2 upper, limit3 lower: samples outside grey;
//   IA_ISO_MANUAL      limit2 upper, limit3 lower: the palette spread over the
//                      band, above it near white (240, 248, 240), below black;
//                      equal limits: the palette everywhere;
//   any other kind     as IA_ISO_FULL.
// Limit pairs given the wrong way round are swapped. When maxTemp <= minTemp
// or a value is not finite no level can be placed and the palette is used
// everywhere. Grey is the WhiteHot table.
// palette: 0 WhiteHot, 1 RedHot, 2 Iron, 3 BlackHot, 4 RainBowHC, 5 Lava,
// 6 RainBow; any other value Iron. reserved: pass null (or 0).
IMAGEALGO_EXPORT bool ia_imageIsotherm(void *handle, const IaImage *in, IaImage *out,
                                       float maxTemp, float minTemp, float limit1, float limit2,
                                       float limit3, int kind, int palette, const void *reserved);

// Loads the super-resolution model into the handle: modelPath holds the
// learned filters, paramPath the parameters of the method (both in the
// formats of superres.h; paths in the local 8-bit encoding, which is UTF-8
// on the systems this suite runs on). Both files must exist, be whole and
// agree with each other; otherwise the call fails and the handle holds no
// model (a model loaded before is dropped).
// device: "cpu" runs the filters on the processor. "gpu" asks for a
// graphics-card back-end; this build has none, so it fails (callers then
// offer the processor). Any other text fails.
// option, flagA, flagB, flagC: settings of a back-end that would need them;
// they are kept with the model and not used by the processor back-end.
IMAGEALGO_EXPORT bool ia_initSuperRes(void *handle, const char *modelPath, const char *paramPath,
                                      int option, bool flagA, bool flagB, bool flagC,
                                      const char *device);

// The picture enlarged four times in both directions (in: 1, 3 or 4
// channels as above; at most 5461 wide and 16383 high, so the result's
// fields fit). out: RGB888, rows of 3 x width bytes, owned by the handle
// until the next ia_imageSuperRes on it. Fails (empty out) without a model.
IMAGEALGO_EXPORT bool ia_imageSuperRes(void *handle, const IaImage *in, IaImage *out);

} // extern "C"
