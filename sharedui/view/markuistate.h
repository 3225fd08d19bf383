#pragma once

// Which markers of a MarkUi are switched on.
struct MarkUiState
{
    bool centre = true;
    bool maximum = true;
    bool minimum = true;
    bool values = true;
};
