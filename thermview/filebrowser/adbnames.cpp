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

QString freeTargetPath(const QString &dir, const QString &name, const QString &partSuffix)
{
    const QDir folder(dir);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // Any directory entry takes its name, a dangling link included (lstat,
    // where QFileInfo::exists would follow the link and find nothing).
    auto entryExists = [](const QString &path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
    };
    auto taken = [&](const QString &candidate) {
        const QString path = folder.filePath(candidate);
        return entryExists(path) || (!partSuffix.isEmpty() && entryExists(path + partSuffix));
    };
    if (!taken(name))
        return folder.filePath(name);
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral("_N%1").arg(n) + extension;
        if (!taken(candidate))
            return folder.filePath(candidate);
    }
}

} // namespace AdbNames
