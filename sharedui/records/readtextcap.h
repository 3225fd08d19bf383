#pragma once

#include "sharedui_global.h"

#include <QString>

// Notes and QR texts read from a file are kept to MaxLength characters.
// No writer of the suite stores more (the camera layouts hold far less), and
// a text of a million characters on one line would freeze every editor and
// report that lays it out. What is cut is said in the log.
class SHAREDUI_EXPORT ReadTextCap
{
public:
    static constexpr int MaxLength = 10000;

    // text, cut to MaxLength characters (never inside a surrogate pair);
    // what names the text for the log line.
    static QString cap(const QString &text, const char *what);
};
