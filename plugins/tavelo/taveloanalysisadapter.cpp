#include "taveloanalysisadapter.h"

#include "imganalysistavelo.h"

#include <analysiswindowregistry.h>
#include <familywindowadapter.h>

void registerTaveloAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add(QStringLiteral("Tavelo"), [](QWidget *parent) -> AnalysisWindowAdapter * {
        return new FamilyWindowAdapter(new ImgAnalySisTavelo(parent), QStringLiteral("Tavelo"));
    });
}
