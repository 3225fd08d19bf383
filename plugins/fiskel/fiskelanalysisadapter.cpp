/*
 * Adds a factory under the family's name that makes a window for the given parent and wraps it in
 * an adapter.
 */
#include "fiskelanalysisadapter.h"

#include "imganalysisfiskel.h"

#include <analysiswindowregistry.h>
#include <familywindowadapter.h>

void registerFiskelAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add(QStringLiteral("Fiskel"), [](QWidget *parent) -> AnalysisWindowAdapter * {
        return new FamilyWindowAdapter(new ImgAnalysisFiskel(parent), QStringLiteral("fiskel"));
    });
}
