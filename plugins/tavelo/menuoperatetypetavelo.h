#pragma once

// The kinds of edit the Tavelo window records for undo (the other
// plug-ins use the same values under their own names).
enum MenuOperateTypeTavelo : int {
    OptImageModel = 0,   // [previous image mode]
    OptColor = 1,        // [previous palette index]
    OptScale = 2,        // [previous scale mode]
    OptMark = 3,         // [mark type, previous flag "0" or "1"]
    OptLevel = 4,        // []
    OptTurn = 5,         // []
    OptToolDelete = 6,   // [kind letter, x1, y1, x2, y2, ...]
    OptToolAdd = 7,      // [tool name]
    OptToolMove = 8,     // [tool name, x1, y1, x2, y2, ...]
    OptScaleSeek = 9,    // [scale mode, upper seek, lower seek, range maximum, range minimum]
    OptPip = 10          // [x, y, width, height]
};
