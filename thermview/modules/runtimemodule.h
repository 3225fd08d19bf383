#pragma once

#include <QString>

// The program's parts that bring many libraries with them (video encoding,
// the PDF viewer's renderer, the 3-D surface's graph, the chart of the
// multi-image page, audio and cameras) live in modules of their own, loaded
// the first time something needs them, so that starting the program does
// not load those libraries. A module sits beside the program's own
// libraries (dlopen searches the program's library path) and is never
// unloaded. Thread-safe.
namespace RuntimeModule {

// The entry point `symbol` of the module file `module` ("libthermviewpdf.so"),
// loading the module on first use; null, with why in *error, when the module
// or the entry point cannot be found. The message names both and is logged
// once per module.
void *resolve(const char *module, const char *symbol, QString *error = nullptr);

} // namespace RuntimeModule
