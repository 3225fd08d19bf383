#pragma once

#include "fiskelwindowpolicy.h"
#include "lorvanwindowpolicy.h"
#include "obranowindowpolicy.h"
#include "ressikwindowpolicy.h"
#include "tavelowindowpolicy.h"

// The five analysis plug-in families by value, for tests that run the
// shared tool panel and undo stack under each family's rules:
// ToolPanelController::Policy::forFamily(family) and
// UndoStack::Policy::forFamily(family) find the functions below. The
// windows themselves pass their policy values directly.
enum class PluginFamily : int {
    Tavelo = 0,
    Ressik = 1,
    Obrano = 2,
    Fiskel = 3,
    Lorvan = 4,
};

inline ToolPanelController::Policy windowToolPolicy(PluginFamily family)
{
    switch (family) {
    case PluginFamily::Tavelo:
        return TaveloWindowPolicy::tools();
    case PluginFamily::Ressik:
        return RessikWindowPolicy::tools();
    case PluginFamily::Obrano:
        return ObranoWindowPolicy::tools();
    case PluginFamily::Fiskel:
        return FiskelWindowPolicy::tools();
    case PluginFamily::Lorvan:
        return LorvanWindowPolicy::tools();
    }
    return ToolPanelController::Policy();
}

inline UndoStack::Policy windowUndoPolicy(PluginFamily family)
{
    switch (family) {
    case PluginFamily::Tavelo:
        return TaveloWindowPolicy::undo();
    case PluginFamily::Ressik:
        return RessikWindowPolicy::undo();
    case PluginFamily::Obrano:
        return ObranoWindowPolicy::undo();
    case PluginFamily::Fiskel:
        return FiskelWindowPolicy::undo();
    case PluginFamily::Lorvan:
        return LorvanWindowPolicy::undo();
    }
    return UndoStack::Policy();
}
