#include "adbnames.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include <sys/stat.h>

namespace AdbNames {

QString safeName(const QByteArray &raw)
{
    if (raw.isEmpty())
        return QString();
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString name = codec->toUnicode(raw.constData(), raw.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return QString();
    return isSafeName(name) ? name : QString();
}

bool isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString displayName(const QString &thumbnailName)
{
    static const QString videoThumb = QStringLiteral("_mp4.jpg");
    if (!thumbnailName.endsWith(videoThumb))
        return thumbnailName;
    return thumbnailName.left(thumbnailName.size() - videoThumb.size()) + QStringLiteral(".mp4");
}

namespace {

// The longest file name (in bytes) the file systems we write to accept.
constexpr int MaxNameBytes = 255;

int nameBytes(const QString &name)
{
    return QFile::encodeName(name).size();
}

// The longest start of text, whole characters only, of at most bytes bytes.
QString cutToBytes(const QString &text, int bytes)
{
    QString cut;
    int used = 0;
    for (int i = 0; i < text.size();) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        used += nameBytes(character);
        if (used > bytes)
            break;
        cut += character;
        i += length;
    }
    return cut;
}

// base + tag + extension, base shortened so that the whole fits a file name;
// when even an empty base would not, the extension is cut as well.
QString numberedName(const QString &base, const QString &tag, const QString &extension)
{
    const int room = MaxNameBytes - nameBytes(tag) - nameBytes(extension);
    if (room >= 1)
        return cutToBytes(base, room) + tag + extension;
    return cutToBytes(base + extension, MaxNameBytes - nameBytes(tag)) + tag;
}

} // namespace

QString freeTargetPath(const QString &dir, const QString &name,
                       const std::function<bool(const QString &candidate)> &reserved)
{
    const QDir folder(dir);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // Any directory entry takes its name, a dangling link included (lstat,
    // where QFileInfo::exists would follow the link and find nothing).
    auto taken = [&](const QString &candidate) {
        struct stat status {};
        return ::lstat(QFile::encodeName(folder.filePath(candidate)).constData(), &status) == 0
               || (reserved && reserved(candidate));
    };
    if (!taken(name))
        return folder.filePath(name);
    for (int n = 1;; ++n) {
        const QString candidate = numberedName(base, QStringLiteral("_N%1").arg(n), extension);
        if (!taken(candidate))
            return folder.filePath(candidate);
    }
}

} // namespace AdbNames
