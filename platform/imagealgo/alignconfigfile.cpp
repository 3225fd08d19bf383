#include "alignconfigfile.h"

#include "filedoor.h"
#include "imagealgo.h"
#include "kivcatalogue.h"

#include <QFile>
#include <QList>
#include "atomicfilewriter.h"
#include <QStandardPaths>

#include <algorithm>

namespace {

// Largest magnitude accepted for a rectangle value; keeps every later sum
// and product of coordinates far from overflow.
constexpr qint64 MaxRectValue = 65535;

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool parseInteger(const QByteArray &text, qint64 *value)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok)
        return false;
    *value = v;
    return true;
}

int clampOffset(qint64 value)
{
    return int(std::clamp<qint64>(value, -IA_MAX_ALIGN_OFFSET, IA_MAX_ALIGN_OFFSET));
}

} // namespace

QByteArray AlignConfigFile::defaultHeader(const QString &family, int devType)
{
    const auto ofFamily = [&family](const KivCatalogue::DeviceInfo &info) {
        return info.alignRect && info.family && family == QLatin1String(info.family);
    };
    const char *rect = nullptr;
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        if (!ofFamily(info))
            continue;
        if (info.type == devType) {
            rect = info.alignRect;
            break;
        }
        if (info.alignDefault && !rect)
            rect = info.alignRect;
    }
    if (!rect) {
        qWarning("no alignment rectangle for the family \"%s\"", qPrintable(family));
        return QByteArray();
    }
    return QByteArrayLiteral("%YAML:1.0\nImgAlignRect:") + QByteArray(rect) + '\n';
}

QString AlignConfigFile::filePath(qint64 msecsSinceEpoch)
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/KivDudavez/SystemCON") + QStringLiteral("/config/AlignConfig%1.yaml")
                                                           .arg(msecsSinceEpoch);
}

QByteArray AlignConfigFile::format(const QByteArray &header, int left, int top)
{
    QByteArray text = header;
    text += "ImgLeftOffset:" + QByteArray::number(left) + '\n';
    text += "ImgTopOffset:" + QByteArray::number(top) + '\n';
    return text;
}

bool AlignConfigFile::write(const QString &path, const QByteArray &header, int left, int top)
{
    // the alignment a window hands the library for this run: made again
    // whenever it is needed, so never waited for onto the disk
    return AtomicFileWriter::writeScratch(path, format(header, left, top));
}

bool AlignConfigFile::parse(const QByteArray &text, AlignConfig *config, QString *error)
{
    QByteArray body = text;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);

    bool headerSeen = false;
    bool rectSeen = false;
    AlignConfig result;
    int lineNumber = 0;
    for (const QByteArray &rawLine : body.split('\n')) {
        ++lineNumber;
        QByteArray line = rawLine.trimmed(); // also drops a trailing CR
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!headerSeen) {
            if (!line.startsWith("%YAML"))
                return fail(error, QStringLiteral("line %1: no %YAML header").arg(lineNumber));
            headerSeen = true;
            continue;
        }
        if (line.startsWith('%') || line == "---")
            continue;
        const int hash = line.indexOf('#');
        if (hash >= 0)
            line = line.left(hash).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return fail(error, QStringLiteral("line %1: not a key and value").arg(lineNumber));
        const QByteArray key = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();

        if (key == "ImgAlignRect") {
            if (!value.startsWith('[') || !value.endsWith(']'))
                return fail(error, QStringLiteral("line %1: ImgAlignRect is not a list").arg(lineNumber));
            const QList<QByteArray> items = value.mid(1, value.size() - 2).split(',');
            if (items.size() != 4)
                return fail(error, QStringLiteral("line %1: ImgAlignRect needs four values").arg(lineNumber));
            qint64 v[4];
            for (int i = 0; i < 4; ++i) {
                if (!parseInteger(items.at(i), &v[i]) || v[i] < -MaxRectValue || v[i] > MaxRectValue)
                    return fail(error, QStringLiteral("line %1: bad ImgAlignRect value").arg(lineNumber));
            }
            if (v[2] <= 0 || v[3] <= 0)
                return fail(error, QStringLiteral("line %1: ImgAlignRect has no area").arg(lineNumber));
            result.rectX = int(v[0]);
            result.rectY = int(v[1]);
            result.rectWidth = int(v[2]);
            result.rectHeight = int(v[3]);
            rectSeen = true;
        } else if (key == "ImgLeftOffset" || key == "ImgTopOffset") {
            qint64 v = 0;
            if (!parseInteger(value, &v))
                return fail(error, QStringLiteral("line %1: bad %2").arg(lineNumber).arg(QString::fromLatin1(key)));
            (key == "ImgLeftOffset" ? result.leftOffset : result.topOffset) = clampOffset(v);
        }
        // Other keys belong to nobody here and are skipped.
    }
    if (!headerSeen)
        return fail(error, QStringLiteral("empty alignment text"));
    if (!rectSeen)
        return fail(error, QStringLiteral("no ImgAlignRect"));
    *config = result;
    return true;
}

bool AlignConfigFile::read(const QString &path, AlignConfig *config, QString *error)
{
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return fail(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.read(MaxFileSize + 1);
    if (text.size() > MaxFileSize)
        return fail(error, QStringLiteral("%1 is too large for an alignment file").arg(path));
    return parse(text, config, error);
}
