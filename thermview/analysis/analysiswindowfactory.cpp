#include "analysiswindowfactory.h"

#include "obranoanalysisadapter.h"
#include "taveloanalysisadapter.h"

AnalysisWindowFactory::~AnalysisWindowFactory() = default;

bool AnalysisWindowFactory::supports(int devType) const
{
    switch (devType) {
    case 2:
    case 3:
    case 4:
    case 8:
        return true;
    default:
        return false;
    }
}

AnalysisWindowAdapter *AnalysisWindowFactory::create(int devType, QWidget *parent) const
{
    switch (devType) {
    case 3:
    case 4:
    case 8:
        return TaveloAnalysisAdapter::create(parent);
    case 2:
        return ObranoAnalysisAdapter::create(parent);
    default:
        return nullptr;
    }
}
