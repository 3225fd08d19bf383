#pragma once

#include "imageanalysisressik_global.h"

class AnalysisWindowRegistry;

// Registers the Ressik window for its device types (0 and 1): photos only,
// no alignment file, no video, the voice flag carried but no recorder.
IMAGEANALYSISRESSIK_EXPORT void registerRessikAnalysisWindows(AnalysisWindowRegistry &registry);
