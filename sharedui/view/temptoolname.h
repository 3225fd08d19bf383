#pragma once

#include "sharedui_global.h"

#include <QString>

// Names of measurement tools and of difference pairs, the one place that
// knows how they are spelled.
//
// A tool is named by its kind letter and its number: "P" point, "L" line,
// "C" circle, "R" rectangle (P1, R10); a fixed region by "Ai" and its
// number. A difference pair is shown as first + "△" + second and stored in
// camera files as first + "&" + second.
//
// Tools are always matched by their whole name: "P1" is not part of "P10",
// and a pair "P1△P10" involves P1 and P10 and nothing else. No widget here.
class SHAREDUI_EXPORT TempToolName
{
public:
    // Tool type by the name's kind: 0 point, 1 line, 2 circle, 3 rectangle,
    // 4 region ("Ai"); -1 for anything else.
    static int kindOf(const QString &name);
    // The number after the kind prefix, read as a decimal integer; -1 when
    // the rest is empty or not a number (a bare letter).
    static int numberOf(const QString &name);
    // "P1", "L2", "C3", "R4" for types 0 to 3, "Ai5" for type 4; empty for
    // any other type or a number below 1.
    static QString toolName(int type, int number);

    // first + "△" + second.
    static QString diffName(const QString &first, const QString &second);
    // Splits a pair text at its first "△". False, leaving the outputs
    // untouched, when there is none or either side is empty.
    static bool splitDiffName(const QString &text, QString *first, QString *second);
    // The pair text names toolName as one of its two tools.
    static bool diffInvolves(const QString &text, const QString &toolName);
    // The pair text joins exactly these two tools, in either order.
    static bool diffIsPair(const QString &text, const QString &a, const QString &b);
    // Two points, or two of line, circle and rectangle.
    static bool sameDiffClass(const QString &a, const QString &b);
    // Two distinct tools of the same class may form a pair.
    static bool canPair(const QString &a, const QString &b);

    // The pair text as camera files store it: the first "△" becomes "&".
    static QString diffNameToFile(const QString &text);
    // And back: the first "&" becomes "△".
    static QString diffNameFromFile(const QString &text);

    static const QChar kDiffSeparator; // "△"
    static const QChar kFileSeparator; // "&"
};
