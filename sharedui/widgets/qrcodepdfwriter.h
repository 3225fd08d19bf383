#pragma once

#include "sharedui_global.h"

#include <QString>
#include <QStringList>

class QrSymbol;

// Writes a QR symbol and its text as an A4 PDF at 110 dots per inch with no
// page margins: the symbol 400 pixels square, centred horizontally with its
// lower edge on the middle of the page, the text below it. No widget; the QR
// widgets ask the user for the file and report the result.
//
// The file is written whole to a temporary name and replaces the target only
// when complete, so a failed export leaves an existing file as it was.
class SHAREDUI_EXPORT QrCodePdfWriter
{
public:
    enum class TextLayout {
        // The whole text at 20 pixels, wrapped and centred in the lower half
        // of the page (the QR panel's export).
        Wrapped,
        // The text at 25 pixels in lines of LineLength characters from the
        // symbol's left edge, continued on further pages when needed (the QR
        // dialog's export).
        Lines,
    };
    enum class Result { Ok, NoSymbol, CannotWrite };

    static constexpr int LineLength = 30;

    QrCodePdfWriter() = delete;

    // NoSymbol (nothing is written) when the symbol is null; CannotWrite when
    // the file cannot be created or completed.
    static Result write(const QString &path, const QrSymbol &symbol, const QString &text, TextLayout layout);

    // The lines of the Lines layout: the text as one line when it has fewer
    // than LineLength characters, otherwise lines of LineLength characters and
    // a last, shorter one. A line never ends inside a surrogate pair.
    static QStringList splitLines(const QString &text);

    // The name as typed when it has a suffix (".pdf" in any letter case, or
    // another the user chose), else with ".pdf" added.
    static QString withPdfSuffix(const QString &path);
};
