#pragma once

// How much of a camera file a codec's decode fills.
enum class DecodeParts {
    // Everything the file holds.
    Everything,
    // What measuring needs: the temperatures, the tool slots, the texts,
    // the parameters and the shot time. The raw frame and the pictures
    // (visible, colour, grey) are left empty, and where a codec computes
    // the frame's extremes only for display it leaves them unset. A file
    // is accepted or refused exactly as with Everything.
    Measurements,
    // What lies around the frame: the texts, the tool slots, the
    // parameters, the view transform and the shot time. The temperatures
    // are left empty too (and the frame's extremes unset), so a reader
    // costs what its small blocks cost whatever the frame's size: what
    // reads a file's fields alone, as the fuzz targets do thousands of
    // times a second. A file is accepted or refused exactly as with
    // Everything.
    Fields,
};
