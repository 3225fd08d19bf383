#pragma once

// The render and resize rules of a family's analysis window
// (AnalysisWindowBase::Policy, the description's window part).
struct AnalysisWindowPolicy
{
    int resizeNudgeMs = 2;          // updateResize's delay (Obrano: 10)
    int renderIntervalMs = 200;
    bool hasRenderTimer = true;     // false: the window renders on demand
    // The mark menu keeps its own value-text entry when the marks are
    // applied (the record's value-text flag goes to the view only).
    bool markMenuKeepsValueText = false;
    // After the stored scale state, the colour bar shows the record's
    // extremes in the panel's unit.
    bool scaleBarShowsRecordExtremes = false;
    // The worker's frame extremes go straight to the colour bar.
    bool workerExtremesToScaleBar = true;
};
