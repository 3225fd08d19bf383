/*
 * Adds a factory to the registry that builds a Lorvan window on the given parent and wraps it for
 * use.
 */
#include "lorvananalysisadapter.h"

#include "imganalysislorvan.h"

#include <analysiswindowregistry.h>
#include <familywindowadapter.h>

void registerLorvanAnalysisWindows(AnalysisWindowRegistry &registry)
{
    registry.add(QStringLiteral("Lorvan"), [](QWidget *parent) -> AnalysisWindowAdapter * {
        return new FamilyWindowAdapter(new ImgAnalysisLorvan(parent), QStringLiteral("Lorvan"));
    });
}
