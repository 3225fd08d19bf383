#pragma once

#include "imageanalysisfiskel_global.h"

class AnalysisWindowRegistry;

// Registers the Fiskel-family window for its device types (9 and 10):
// photos (".jpg" in any letter case) with an alignment file, and videos
// with their first frame as preview. No voice notes.
IMAGEANALYSISFISKEL_EXPORT void registerFiskelAnalysisWindows(AnalysisWindowRegistry &registry);
