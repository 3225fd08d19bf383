/*
 * Registers a factory under the family name; the window and its adapter are created only when that
 * factory runs.
 */
#include "ressikanalysisadapter.h"

#include "imganalysis.h"

#include <analysiswindowregistry.h>
#include <familywindowadapter.h>

void registerRessikAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add(QStringLiteral("Ressik"), [](QWidget *parent) -> AnalysisWindowAdapter * {
        return new FamilyWindowAdapter(new ImgAnalySis(parent), QStringLiteral("Ressik"));
    });
}
