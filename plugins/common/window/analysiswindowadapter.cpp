/*
 * Makes the window both the adapter's QObject parent and its stored target.
 */
#include "analysiswindowadapter.h"

#include "analysiswindowbase.h"

AnalysisWindowAdapter::AnalysisWindowAdapter(AnalysisWindowBase *window)
    : QObject(window)
    , m_window(window)
{
}

AnalysisWindowAdapter::~AnalysisWindowAdapter() = default;
