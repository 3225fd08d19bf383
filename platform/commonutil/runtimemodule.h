#pragma once

#include <QString>

// The program's parts that bring many libraries with them (video encoding,
// the PDF viewer's renderer, the 3-D surface's graph, audio and video
// playback, voice recording, video-class cameras) live in modules of their
// own, loaded the first time something needs them, so that starting the
// program does not load those libraries. A module sits beside the program's
// own libraries: it is looked for in the folder of the library that holds
// this code, then along the usual library path. A module is never unloaded.
// Thread-safe.
namespace RuntimeModule {

// The entry point `symbol` of the module file `module` ("libthermviewpdf.so"),
// loading the module on first use; null, with why in *error, when the module
// or the entry point cannot be found. The message names both and is logged
// once per module.
void *resolve(const char *module, const char *symbol, QString *error = nullptr);

// Makes `module` one that cannot be loaded, as on a system that lacks it:
// for tests of what the program says then. No effect once it is loaded.
void refuse(const char *module);

} // namespace RuntimeModule
