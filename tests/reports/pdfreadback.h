#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "trywait.h"

// Reads a PDF back with poppler-utils: page count and size (pdfinfo), the
// text of a page (pdftotext), the words with their boxes in points
// (pdftotext -bbox) and the pictures per page (pdfimages -list).
namespace PdfReadback {

inline QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(TestLimit::ms()) && process.exitStatus() == QProcess::NormalExit
                          && process.exitCode() == 0;
    if (ok)
        *ok = finished;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// "595.28 x 841.89" style text of the first page's size in points.
inline QSizeF pageSize(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The text of one page (1-based) with every run of blanks made one blank.
inline QString pageText(const QString &pdf, int page)
{
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                              QString::number(page), pdf, QStringLiteral("-")});
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines.join(QLatin1Char('\n'));
}

struct Word
{
    int page = 0;
    QString text;
    QRectF box;   // points, from the page's top left
};

inline QVector<Word> words(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVector<Word> out;
    int page = 0;
    static const QRegularExpression wordPattern(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const QRegularExpressionMatch m = wordPattern.match(line);
        if (!m.hasMatch())
            continue;
        Word w;
        w.page = page;
        w.text = m.captured(5).replace(QLatin1String("&amp;"), QLatin1String("&"));
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        out << w;
    }
    return out;
}

inline Word findWord(const QVector<Word> &all, const QString &text, int page = 0)
{
    for (const Word &w : all)
        if (w.text == text && (page == 0 || w.page == page))
            return w;
    return Word();
}

struct Picture
{
    int page = 0;
    QSize size;   // pixels as embedded
};

inline QVector<Picture> pictures(const QString &pdf)
{
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVector<Picture> out;
    for (const QString &line : list.split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // page num type width height ...; soft masks are not pictures of their own
        if (f.size() < 5 || !f.at(0).at(0).isDigit() || f.at(2) != QLatin1String("image"))
            continue;
        out << Picture{f.at(0).toInt(), QSize(f.at(3).toInt(), f.at(4).toInt())};
    }
    return out;
}

} // namespace PdfReadback
