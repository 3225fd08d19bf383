#pragma once

// The four pages of the main window's body, in body order.

#include "analysis/analysiswidget.h"
#include "filebrowser/imagesys.h"
#include "live/rtanalysis.h"
#include "multiimage/mimganalysiswidget.h"
