#include "reportcells.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace ReportCells {

qreal widestWord(const QFontMetricsF &metrics, const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    qreal widest = 0;
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts)) {
        // a path (a file's, a link's) breaks anywhere, as readers break it
        if (word.contains(QLatin1Char('/'))) {
            for (const QChar c : word)
                widest = qMax(widest, metrics.horizontalAdvance(c));
            continue;
        }
        widest = qMax(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

qreal widestLine(const QFontMetricsF &metrics, const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\x{2028}]"));
    qreal widest = 0;
    for (const QString &line : text.split(breaks))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QVector<int> columnWidths(const QFontMetricsF &metrics, const QVector<QStringList> &rows, int columns, int total,
                          int pad, const QVector<int> &floors, int widest)
{
    QVector<int> widths(qMax(0, columns), 0);
    if (columns <= 0)
        return widths;
    // what each column needs for its texts on one line, and for its widest word
    QVector<int> line(columns, 0), word(columns, 0);
    for (const QStringList &row : rows) {
        for (int k = 0; k < columns && k < row.size(); ++k) {
            line[k] = qMax(line[k], int(std::ceil(widestLine(metrics, row.at(k)))) + 2 * pad);
            word[k] = qMax(word[k], int(std::ceil(widestWord(metrics, row.at(k)))) + 2 * pad);
        }
    }
    for (int k = 0; k < columns && k < floors.size(); ++k) {
        line[k] = qMax(line.at(k), floors.at(k));
        word[k] = qMax(word.at(k), floors.at(k));
    }
    // equal shares, the rounding's rest to the last column
    const int share = total / columns;
    for (int k = 0; k < columns; ++k)
        widths[k] = k + 1 < columns ? share : total - share * (columns - 1);
    bool allFit = true;
    for (int k = 0; k < columns; ++k)
        allFit = allFit && line.at(k) <= widths.at(k);
    if (allFit)
        return widths;

    // the least each column takes: its share where its texts fit it, else
    // its widest word (or its share, where that is more)
    QVector<int> least(columns), want(columns);
    for (int k = 0; k < columns; ++k) {
        least[k] = line.at(k) <= share ? line.at(k) : qMax(qMin(share, line.at(k)), word.at(k));
        want[k] = qMax(least.at(k), line.at(k));
    }
    const int leastSum = std::accumulate(least.cbegin(), least.cend(), 0);
    if (leastSum > total && widest > total) {
        // the table grows to hold the words whole, as far as it may
        if (leastSum <= widest)
            return least;
        total = widest;
    }
    if (leastSum >= total) {
        // even the words do not all fit: the columns within their share keep
        // what they need, and those over it share the rest in proportion to
        // their words, which break there
        int kept = 0, over = 0;
        for (int k = 0; k < columns; ++k) {
            if (least.at(k) <= share)
                kept += least.at(k);
            else
                over += least.at(k);
        }
        const int rest = qMax(0, total - kept);
        for (int k = 0; k < columns; ++k)
            widths[k] = least.at(k) <= share ? least.at(k) : int(qint64(rest) * least.at(k) / qMax(1, over));
        widths[columns - 1] += total - std::accumulate(widths.cbegin(), widths.cend(), 0);
        return widths;
    }
    // what is left goes to the columns that want more, in proportion to what
    // they lack, up to what they want; the rest is shared evenly
    int spare = total - leastSum;
    int lacking = 0;
    for (int k = 0; k < columns; ++k)
        lacking += want.at(k) - least.at(k);
    widths = least;
    if (lacking > 0) {
        const int given = qMin(spare, lacking);
        for (int k = 0; k < columns; ++k)
            widths[k] += int(qint64(given) * (want.at(k) - least.at(k)) / lacking);
    }
    const int used = std::accumulate(widths.cbegin(), widths.cend(), 0);
    spare = total - used;
    for (int k = 0; k < columns; ++k)
        widths[k] += spare / columns;
    widths[columns - 1] += total - std::accumulate(widths.cbegin(), widths.cend(), 0);
    return widths;
}

int textFlags(const QFontMetricsF &metrics, const QString &text, qreal room, int alignment)
{
    // any word wider than the room, a path's too, breaks where it must
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    bool tooWide = false;
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts))
        tooWide = tooWide || metrics.horizontalAdvance(word) > room;
    const int wrap = tooWide ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
    return alignment | wrap;
}

} // namespace ReportCells
