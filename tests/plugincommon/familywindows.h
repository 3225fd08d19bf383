#pragma once

// The five family windows by family name, for the tests that hold every
// family to one rule. Header-only: a test that includes it links the five
// window libraries.

#include "imganalysis.h"
#include "imganalysisfiskel.h"
#include "imganalysislorvan.h"
#include "imganalysisobrano.h"
#include "imganalysistavelo.h"

#include <QString>

inline AnalysisWindowBase *makeFamilyWindow(const QString &family)
{
    if (family == QLatin1String("Tavelo"))
        return new ImgAnalySisTavelo;
    if (family == QLatin1String("Ressik"))
        return new ImgAnalySis;
    if (family == QLatin1String("Obrano"))
        return new ImgAnalysisObrano;
    if (family == QLatin1String("Fiskel"))
        return new ImgAnalysisFiskel;
    return new ImgAnalysisLorvan;
}
