#pragma once

#include "imageanalysisobrano_global.h"

class AnalysisWindowRegistry;

// Registers the Obrano window (device type 2): photos (".bmp")
// with an alignment file; no videos and no voice notes.
IMAGEANALYSISOBRANO_EXPORT void registerObranoAnalysisWindows(AnalysisWindowRegistry &registry);
