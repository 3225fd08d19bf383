#pragma once

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "trywait.h"

// Reads a .docx back with a real reader (python-docx, Debian's
// python3-docx) and returns what it found as JSON:
//   blocks: the body in order, {kind "p", text, align, bold, size, pictures}
//           or {kind "t", rows: [[cell text]], pictures: [[count per cell]],
//           header: first row marked as heading, widths: [[cell width in
//           twentieths of a point]]}
//   pictures: every inline picture {w, h (EMU), bytes, format}
// error is set when the reader is missing or refused the file.
namespace DocxReadback {

inline QString python()
{
    // the distribution's interpreter carries the distribution's packages
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

inline QJsonObject read(const QString &path, QString *error)
{
    static const char *script = R"PY(
import json, sys
try:
    import docx
    from docx.table import Table
    from docx.text.paragraph import Paragraph
except ImportError as e:
    print(json.dumps({"error": "python3-docx is missing: " + str(e)})); sys.exit(0)
d = docx.Document(sys.argv[1])
out = {"blocks": [], "pictures": []}
def align(p):
    return str(p.alignment).split(" ")[0] if p.alignment is not None else "NONE"
for el in d.element.body.iterchildren():
    tag = el.tag.split("}")[1]
    if tag == "p":
        p = Paragraph(el, d)
        runs = p.runs
        size = runs[0].font.size.pt if runs and runs[0].font.size is not None else 0
        out["blocks"].append({"kind": "p", "text": p.text, "align": align(p),
                              "bold": bool(runs and all(r.bold for r in runs)), "size": size,
                              "keepNext": bool(p.paragraph_format.keep_with_next),
                              "pictures": len(el.xpath(".//pic:pic"))})
    elif tag == "tbl":
        t = Table(el, d)
        rows = [[c.text for c in r.cells] for r in t.rows]
        pics = [[len(c._tc.xpath(".//pic:pic")) for c in r.cells] for r in t.rows]
        header = bool(el.xpath("./w:tr[1]/w:trPr/w:tblHeader"))
        W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
        widths = [[int(c._tc.find(W + "tcPr/" + W + "tcW").get(W + "w")) for c in r.cells] for r in t.rows]
        out["blocks"].append({"kind": "t", "rows": rows, "pictures": pics, "header": header, "widths": widths})
for s in d.inline_shapes:
    blip = s._inline.graphic.graphicData.pic.blipFill.blip
    part = d.part.related_parts[blip.embed]
    out["pictures"].append({"w": int(s.width), "h": int(s.height), "bytes": len(part.blob),
                            "format": part.content_type})
print(json.dumps(out))
)PY";
    QProcess process;
    process.start(python(), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!process.waitForFinished(TestLimit::ms()) || process.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("python3 did not run: ") + process.errorString();
        return {};
    }
    const QByteArray output = process.readAllStandardOutput();
    if (process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    const QJsonObject result = QJsonDocument::fromJson(output).object();
    if (result.contains(QStringLiteral("error")))
        *error = result.value(QStringLiteral("error")).toString();
    return result;
}

inline QJsonArray blocks(const QJsonObject &doc)
{
    return doc.value(QStringLiteral("blocks")).toArray();
}

// Texts of the body's paragraphs, empty ones left out.
inline QStringList paragraphTexts(const QJsonObject &doc)
{
    QStringList texts;
    for (const QJsonValue &b : blocks(doc)) {
        const QJsonObject o = b.toObject();
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("p")
            && !o.value(QStringLiteral("text")).toString().isEmpty())
            texts << o.value(QStringLiteral("text")).toString();
    }
    return texts;
}

// The words of a table's cells ({rows, widths}) a Word reader cannot show
// whole: each word (but a path, which breaks anywhere) measured in the
// document's body font (10.5 pt, bold as in a heading row), in twentieths of
// a point, wider than its cell less the cell's margins. One line each.
inline QStringList wordsPastTheirCells(const QJsonObject &table)
{
    QImage twips(1, 1, QImage::Format_RGB32);
    twips.setDotsPerMeterX(qRound(1440 / 0.0254));
    twips.setDotsPerMeterY(qRound(1440 / 0.0254));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    const QFontMetricsF metrics(font, &twips);
    constexpr int Margins = 2 * 108;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList out;
    const QJsonArray rows = table.value(QStringLiteral("rows")).toArray();
    const QJsonArray widths = table.value(QStringLiteral("widths")).toArray();
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        for (int c = 0; c < cells.size(); ++c) {
            const int room = widths.at(r).toArray().at(c).toInt() - Margins;
            for (const QString &word : cells.at(c).toString().split(blanks, Qt::SkipEmptyParts)) {
                if (!word.contains(QLatin1Char('/')) && metrics.horizontalAdvance(word) > room)
                    out << QStringLiteral("row %1 column %2: \"%3\" is %4 wide in %5")
                               .arg(r).arg(c).arg(word).arg(metrics.horizontalAdvance(word)).arg(room);
            }
        }
    }
    return out;
}

inline QVector<QStringList> rows(const QJsonObject &table)
{
    QVector<QStringList> out;
    for (const QJsonValue &r : table.value(QStringLiteral("rows")).toArray()) {
        QStringList cells;
        for (const QJsonValue &c : r.toArray())
            cells << c.toString();
        out << cells;
    }
    return out;
}

// The first table after the paragraph with this text; empty when none.
inline QJsonObject tableAfter(const QJsonObject &doc, const QString &title)
{
    const QJsonArray all = blocks(doc);
    bool seen = false;
    for (const QJsonValue &b : all) {
        const QJsonObject o = b.toObject();
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("p")
            && o.value(QStringLiteral("text")).toString() == title)
            seen = true;
        else if (seen && o.value(QStringLiteral("kind")).toString() == QLatin1String("t"))
            return o;
    }
    return {};
}

} // namespace DocxReadback
