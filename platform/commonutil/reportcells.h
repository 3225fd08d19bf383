#pragma once

#include "commonutil_global.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QFontMetricsF;

// How a report's table shares its width among its columns, and how a cell
// shows its text: the one rule every report (PDF and Word, of one image and
// of many) sizes its cells by, so that no cell's text runs past its cell in
// any language.
namespace ReportCells {

// The widths of the columns of a table `total` wide, in the units of
// metrics, whose rows hold the texts of each column (a row may hold fewer);
// each cell keeps `pad` free on either side of its text, and a column is at
// least its floor wide (a picture it holds, say). Columns keep their equal
// shares where every text fits its share on one line. Otherwise each column
// takes what its longest text needs on one line where the total allows that,
// and no less than its longest word; where even the words do not all fit,
// the table grows up to `widest` (where that is more than total) as far as
// they need, and beyond that the columns within their share keep what they
// need and the others share the rest. The widths add up to total, or to
// what the table grew to.
COMMONUTIL_EXPORT QVector<int> columnWidths(const QFontMetricsF &metrics, const QVector<QStringList> &rows,
                                            int columns, int total, int pad, const QVector<int> &floors = {},
                                            int widest = 0);

// The flags a cell's text is drawn with in the room within its padding,
// alignment's added: wrapped between words, and anywhere where one word (a
// path's too) is wider than that room.
COMMONUTIL_EXPORT int textFlags(const QFontMetricsF &metrics, const QString &text, qreal room, int alignment);

// The widest word of text (its runs between blanks and line breaks; a path,
// which breaks anywhere, counts as its widest character).
COMMONUTIL_EXPORT qreal widestWord(const QFontMetricsF &metrics, const QString &text);

// The widest line of text as it is written (its lines between breaks).
COMMONUTIL_EXPORT qreal widestLine(const QFontMetricsF &metrics, const QString &text);

} // namespace ReportCells
