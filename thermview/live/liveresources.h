#pragma once

// Registers the live page's pictures (its own icons and the palette strips
// under ":/img/analysis/"), which the program's static library holds. Call
// once before a live widget is built; further calls do nothing more.
void initLiveResources();
