#include "analysiswindowfactory.h"

#include <analysiswindowfamilies.h>

AnalysisWindowFactory::AnalysisWindowFactory()
{
    // generated from the program's list of families, so adding a family
    // changes no source of the page
    registerAnalysisWindowFamilies(m_registry);
}

AnalysisWindowFactory::~AnalysisWindowFactory() = default;

bool AnalysisWindowFactory::supports(int devType) const
{
    return m_registry.supports(devType);
}

AnalysisWindowAdapter *AnalysisWindowFactory::create(int devType, QWidget *parent) const
{
    return m_registry.create(devType, parent);
}
