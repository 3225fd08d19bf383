#pragma once

// The program's family windows by family name, made the way the page makes
// them: through the registry that the program's list of families fills. A
// test that includes it links analysiswindowfamilies and iterates
// familyNames() rather than naming the families itself.

#include <analysiswindowadapter.h>
#include <analysiswindowbase.h>
#include <analysiswindowfamilies.h>
#include <analysiswindowregistry.h>

#include <QString>
#include <QStringList>

inline const AnalysisWindowRegistry &familyRegistry()
{
    static const AnalysisWindowRegistry registry = [] {
        AnalysisWindowRegistry r;
        registerAnalysisWindowFamilies(r);
        return r;
    }();
    return registry;
}

// Every registered family, in the program's order.
inline QStringList familyNames()
{
    return familyRegistry().families();
}

// A new window of the family, without a parent; null for a name no family
// registered (never another family's window).
inline AnalysisWindowBase *makeFamilyWindow(const QString &family)
{
    AnalysisWindowAdapter *adapter = familyRegistry().createFamily(family, nullptr);
    return adapter ? adapter->window() : nullptr;
}
