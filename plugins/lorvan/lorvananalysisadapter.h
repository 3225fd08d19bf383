#pragma once

#include "imageanalysislorvan_global.h"

class AnalysisWindowRegistry;

// Registers the Lorvan window (device type 7): photos with a JSON
// analysis record and an alignment file; no videos, no voice notes.
IMAGEANALYSISLORVAN_EXPORT void registerLorvanAnalysisWindows(AnalysisWindowRegistry &registry);
