// The format library links only Qt, so its per-frame loops (byte order with
// the frame's extremes, the 16-bit raw values, a frame's extremes and their
// first places) are plain C++ there; this library links rawproc and hands
// it rawproc's dispatched kernels when it is loaded, before any window or
// page reads a file. The kernels give exactly the plain loops' bits.

#include "endianarray.h"

#include <kernels/byteorder.h>
#include <kernels/minmax.h>

namespace {

bool installFormatKernels()
{
    EndianArray::Kernels k;
    k.wordsToFloats = rawproc::kernels::wordsToFloats;
    k.bigEndianHalfwords = rawproc::kernels::bigEndianHalfwords;
    k.frameMinMax = rawproc::kernels::frameMinMax;
    k.firstEqual = rawproc::kernels::firstEqual;
    EndianArray::installKernels(k);
    return true;
}

const bool g_formatKernelsInstalled = installFormatKernels();

} // namespace
