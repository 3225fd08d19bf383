#pragma once

// The adapter contract lives with the window base, where the families can
// reach it; the page's sources and tests include it under this name.
#include <analysiswindowadapter.h>
