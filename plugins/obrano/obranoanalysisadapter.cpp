/*
 * Registers a factory under "Obrano" that creates the window on the given parent and returns it
 * wrapped in a new adapter.
 */
#include "obranoanalysisadapter.h"

#include "imganalysisobrano.h"

#include <analysiswindowregistry.h>
#include <familywindowadapter.h>

void registerObranoAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add(QStringLiteral("Obrano"), [](QWidget *parent) -> AnalysisWindowAdapter * {
        return new FamilyWindowAdapter(new ImgAnalysisObrano(parent), QStringLiteral("Obrano"));
    });
}
