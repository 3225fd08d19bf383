// The multi-image CSV file: the image-data table as text.

#include "mimgcsvreport.h"

#include "atomicfilewriter.h"

namespace {

// A field as it stands, or quoted with its quotes doubled when it holds a
// separator, a quote or a line break.
void appendField(QByteArray *out, const QString &field)
{
    const QByteArray bytes = field.toUtf8();
    const bool quote = bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r');
    if (quote) {
        QByteArray escaped = bytes;
        escaped.replace('"', "\"\"");
        out->append('"').append(escaped).append('"');
    } else {
        out->append(bytes);
    }
    out->append(',');
}

void appendLine(QByteArray *out, const QStringList &fields)
{
    for (const QString &field : fields)
        appendField(out, field);
    out->append('\n');
}

} // namespace

QByteArray MImgCsvReport::bytes(const MImgReportSources &src)
{
    QByteArray out;
    appendLine(&out, src.tableHeaders);
    for (const QStringList &row : src.tableRows)
        appendLine(&out, row);
    return out;
}

bool MImgCsvReport::write(const QString &path, const MImgReportSources &src)
{
    return AtomicFileWriter::writeExport(path, bytes(src));
}
