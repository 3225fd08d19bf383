#pragma once

#include "imageanalysistavelo_global.h"

class AnalysisWindowRegistry;

// Registers the Tavelo-family window for its device types (the catalogue
// rows naming the family):
// photos (".jpg") with an alignment file, videos (".avi") with their first
// frame as preview, and voice notes.
IMAGEANALYSISTAVELO_EXPORT void registerTaveloAnalysisWindows(AnalysisWindowRegistry &registry);
