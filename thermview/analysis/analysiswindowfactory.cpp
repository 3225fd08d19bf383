#include "analysiswindowfactory.h"

#include "fiskelanalysisadapter.h"
#include "lorvananalysisadapter.h"
#include "ressikanalysisadapter.h"
#include "obranoanalysisadapter.h"
#include "taveloanalysisadapter.h"

AnalysisWindowFactory::~AnalysisWindowFactory() = default;

bool AnalysisWindowFactory::supports(int devType) const
{
    switch (devType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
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
    case 0:
    case 1:
        return RessikAnalysisAdapter::create(parent);
    case 9:
    case 10:
        return FiskelAnalysisAdapter::create(parent);
    case 2:
        return ObranoAnalysisAdapter::create(parent);
    case 7:
        return LorvanAnalysisAdapter::create(parent);
    default:
        return nullptr;
    }
}
