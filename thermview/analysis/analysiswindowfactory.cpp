#include "analysiswindowfactory.h"

AnalysisWindowFactory::AnalysisWindowFactory()
{
    registerFamilies(m_registry);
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
