#pragma once

// The five analysis plug-in families. The window code they share takes its
// per-family rules (tool limits, menu focus names, what undo restores) from
// policies chosen by these values.
enum class PluginFamily : int {
    Tavelo = 0,
    Ressik = 1,
    Obrano = 2,
    Fiskel = 3,
    Lorvan = 4,
};
