#include "fileoperations.h"

#include "voicenote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <memory>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

namespace {

const QString PartialSuffix = QStringLiteral(".kvpaste-");

// A dangling symlink does not "exist" for QFileInfo, yet its name is taken.
bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

bool endsWithKnownExtension(const QString &name)
{
    for (const QString &ext : fileExtensions()) {
        if (name.endsWith(ext, Qt::CaseSensitive))
            return true;
    }
    return false;
}

// A copy under construction: a temporary file beside its target, named
// "<target name>.kvpaste-XXXXXX" so that one left by an interrupted paste is
// recognised and swept (sweepInterruptedPaste). The temporary is removed
// when the copy is dropped, except after an abort, which leaves the disk as
// a killed process would.
class PartialCopy
{
public:
    explicit PartialCopy(const QString &target)
        : m_target(target)
    {
    }
    ~PartialCopy()
    {
        if (!m_keep && !m_temp.isEmpty())
            QFile::remove(m_temp);
    }
    PartialCopy(const PartialCopy &) = delete;
    // Leaves the temporary file where it is, as a killed process would.
    void abandon() { m_keep = true; }
    PartialCopy &operator=(const PartialCopy &) = delete;

    // Copies source whole into the temporary file, block by block, asking
    // the checkpoint before each block; the data is on disk on success.
    bool fill(const QString &source, const PasteOptions &options, bool *aborted)
    {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QFile out;
        for (int attempt = 0; attempt < 16 && !out.isOpen(); ++attempt) {
            m_temp = m_target + PartialSuffix + randomTag();
            out.setFileName(m_temp);
            if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                m_temp.clear();
        }
        if (!out.isOpen())
            return false;
        const qint64 block = qMax<qint64>(1, options.blockSize);
        qint64 left = in.size();
        while (left > 0) {
            if (options.checkpoint && !options.checkpoint()) {
                *aborted = true;
                m_keep = true;
                return false;
            }
            const QByteArray chunk = in.read(qMin(left, block));
            if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                return false;
            left -= chunk.size();
        }
        // A source that grew or shrank while it was read is not a whole copy.
        if (!in.atEnd() || !out.flush() || (options.syncToDisk && ::fsync(out.handle()) != 0))
            return false;
        out.close();
        return out.error() == QFileDevice::NoError;
    }

    // Gives the copy its target's name: atomically replacing what is there,
    // or only when the name is still free.
    bool commit(bool replace)
    {
        if (m_temp.isEmpty())
            return false;
        const QByteArray from = QFile::encodeName(m_temp);
        const QByteArray to = QFile::encodeName(m_target);
        const bool done = replace ? ::rename(from.constData(), to.constData()) == 0
                                  : renameNoReplace(from, to);
        if (done)
            m_temp.clear();
        return done;
    }

private:
    static QString randomTag()
    {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString tag;
        for (int i = 0; i < 6; ++i)
            tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        return tag;
    }

    static bool renameNoReplace(const QByteArray &from, const QByteArray &to)
    {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // Filesystems without the flag: a hard link cannot replace either.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return true;
        }
        if (errno != EPERM && errno != EOPNOTSUPP)
            return false;
        // Neither (FAT drives): test, then rename, as close together as it gets.
        struct stat st;
        if (::lstat(to.constData(), &st) == 0)
            return false;
        return ::rename(from.constData(), to.constData()) == 0;
    }

    QString m_target;
    QString m_temp;
    bool m_keep = false;
};

} // namespace

QString joinPath(const QString &dir, const QString &fileName)
{
    if (dir.isEmpty())
        return fileName;
    if (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))
        return dir + fileName;
    return dir + QLatin1Char('/') + fileName;
}

bool samePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    const QString canonicalA = infoA.canonicalFilePath();
    const QString canonicalB = infoB.canonicalFilePath();
    if (!canonicalA.isEmpty() || !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(infoA.absoluteFilePath()) == QDir::cleanPath(infoB.absoluteFilePath());
}

const QStringList &fileExtensions()
{
    static const QStringList extensions{QStringLiteral(".jpg"), QStringLiteral(".bmp"), QStringLiteral(".avi"),
                                        QStringLiteral(".mp4")};
    return extensions;
}

NameCheck checkName(const QString &name, NameKind kind)
{
    if (name.isEmpty())
        return NameCheck::Empty;
    static const QStringList forbidden{QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral(" "),
                                       QStringLiteral(":"), QStringLiteral("*")};
    for (const QString &character : forbidden) {
        if (name.contains(character))
            return NameCheck::Invalid;
    }
    if (name.contains(QLatin1Char('.'))) {
        if (kind != NameKind::FileRename || !endsWithKnownExtension(name))
            return NameCheck::Invalid;
    }
    if (kind != NameKind::FileRename && name.size() > MaxFolderNameLength)
        return NameCheck::TooLong;
    return NameCheck::Ok;
}

QString renameTarget(const QString &filePath, const QString &newName)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? filePath.left(slash) : QString();
    const QString oldName = slash >= 0 ? filePath.mid(slash + 1) : filePath;
    if (endsWithKnownExtension(newName))
        return joinPath(folder, newName);
    const int dot = oldName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? oldName.mid(dot) : QString();
    return joinPath(folder, newName + extension);
}

PastePlan planPaste(const QStringList &sources, const QString &targetDir)
{
    PastePlan plan;
    for (const QString &source : sources) {
        const QString target = joinPath(targetDir, fileNameOf(source));
        if (nameTaken(target)) {
            plan.clashes.append(source);
            continue;
        }
        plan.items.append({source, target, false});
        plan.bytes += QFileInfo(source).size();
    }
    return plan;
}

void resolveClashes(PastePlan &plan, ClashChoice choice, const QString &targetDir)
{
    const QStringList clashes = plan.clashes;
    plan.clashes.clear();
    if (choice == ClashChoice::Skip)
        return;

    QSet<QString> targets;
    for (const PasteItem &item : qAsConst(plan.items))
        targets.insert(QDir::cleanPath(item.target));

    for (const QString &source : clashes) {
        const QString name = fileNameOf(source);
        QString target = joinPath(targetDir, name);
        if (choice == ClashChoice::Overwrite) {
            // Pasting a file onto itself would replace the only copy with a
            // copy of itself at best; it is left alone.
            if (samePath(source, target))
                continue;
        } else {
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            const QString base = dot >= 0 ? name.left(dot) : name;
            const QString extension = dot >= 0 ? name.mid(dot) : QString();
            for (int k = 1;; ++k) {
                target = joinPath(targetDir, base + QStringLiteral("_N%1").arg(k) + extension);
                // The new name's voice note must be free too, or the copy
                // would be paired with a stranger's recording.
                if (!nameTaken(target) && !nameTaken(VoiceNote::pathFor(target))
                    && !targets.contains(QDir::cleanPath(target)))
                    break;
            }
        }
        targets.insert(QDir::cleanPath(target));
        plan.items.append({source, target, choice == ClashChoice::Overwrite});
        plan.bytes += QFileInfo(source).size();
    }
}

void sweepInterruptedPaste(const QString &dir)
{
    if (dir.isEmpty())
        return;
    const QFileInfoList partials = QDir(dir).entryInfoList(
        {QStringLiteral("*") + PartialSuffix + QStringLiteral("??????")},
        QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &partial : partials) {
        if (!partial.isSymLink())
            QFile::remove(partial.absoluteFilePath());
    }
}

PasteResult pasteTask(const PastePlan &plan, const PasteOptions &options)
{
    PasteResult result;
    auto proceed = [&]() {
        if (options.checkpoint && !options.checkpoint()) {
            result.aborted = true;
            return false;
        }
        return true;
    };

    // What an earlier, interrupted paste into these folders left behind.
    QSet<QString> folders;
    for (const PasteItem &item : plan.items)
        folders.insert(QFileInfo(item.target).absolutePath());
    for (const QString &folder : qAsConst(folders))
        sweepInterruptedPaste(folder);

    for (const PasteItem &item : plan.items) {
        const QString &source = item.source;
        const QString &target = item.target;
        if (samePath(source, target))
            continue;
        if (!QFileInfo(source).isFile() || (!item.replace && nameTaken(target))) {
            result.failed.append(source);
            continue;
        }

        const QString sourceNote = VoiceNote::pathFor(source);
        const QString targetNote = VoiceNote::pathFor(target);
        const bool sourceHasNote = QFileInfo(sourceNote).isFile() && !samePath(sourceNote, targetNote);
        // A new target never overwrites a note that is already there: the
        // picture goes alone, and a cut keeps the source's note.
        const bool copyNote = sourceHasNote && (item.replace || !nameTaken(targetNote));

        bool aborted = false;
        PartialCopy picture(target);
        std::unique_ptr<PartialCopy> note;
        auto stop = [&]() {
            result.aborted = true;
            picture.abandon();
            if (note)
                note->abandon();
            return result;
        };
        if (!picture.fill(source, options, &aborted)) {
            if (aborted)
                return stop();
            result.failed.append(source);
            continue;
        }
        if (copyNote) {
            note.reset(new PartialCopy(targetNote));
            if (!note->fill(sourceNote, options, &aborted)) {
                if (aborted)
                    return stop();
                // The pair travels together or not at all.
                result.failed.append(source);
                continue;
            }
        }

        // Both copies are whole: now the targets take their names.
        if (!proceed())
            return stop();
        if (!picture.commit(item.replace)) {
            result.failed.append(source);
            continue;
        }
        bool noteArrived = false;
        if (note) {
            if (!proceed())
                return stop();
            noteArrived = note->commit(item.replace);
        } else if (item.replace && nameTaken(targetNote) && !sourceHasNote) {
            // The replaced picture's recording does not belong to the new one.
            if (!proceed())
                return stop();
            QFile::remove(targetNote);
        }
        ++result.pasted;
        if (copyNote && !noteArrived)
            result.failed.append(sourceNote);

        if (options.cut) {
            if (!proceed())
                return stop();
            if (!QFile::remove(source))
                result.failed.append(source);
            if (noteArrived) {
                if (!proceed())
                    return stop();
                if (!QFile::remove(sourceNote))
                    result.failed.append(sourceNote);
            }
        }
    }
    return result;
}

DeleteResult deleteFiles(const QStringList &paths)
{
    DeleteResult result;
    for (const QString &path : paths) {
        if (nameTaken(path)) {
            if (!QFile::remove(path)) {
                result.failedName = fileNameOf(path);
                return result;
            }
            ++result.removed;
        }
        const QString note = VoiceNote::pathFor(path);
        if (nameTaken(note) && !QFile::remove(note)) {
            result.failedName = fileNameOf(note);
            return result;
        }
    }
    return result;
}

RenameResult renameFile(const QString &filePath, const QString &newName, QString *newPath)
{
    if (checkName(newName, NameKind::FileRename) != NameCheck::Ok)
        return RenameResult::Invalid;
    const QString target = renameTarget(filePath, newName);
    if (nameTaken(target))
        return RenameResult::Exists;
    const QString note = VoiceNote::pathFor(filePath);
    const QString targetNote = VoiceNote::pathFor(target);
    const bool hasNote = QFileInfo(note).isFile();
    if (hasNote && nameTaken(targetNote))
        return RenameResult::Exists;

    if (!QFile::rename(filePath, target))
        return RenameResult::Failed;
    if (hasNote && !QFile::rename(note, targetNote)) {
        // Keep picture and recording together under the old name.
        QFile::rename(target, filePath);
        return RenameResult::Failed;
    }
    if (newPath)
        *newPath = target;
    return RenameResult::Ok;
}

bool removeDirRecursively(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Without its closing "/" a symlink to a folder is seen as the link.
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (info.isSymLink())
        return QFile::remove(clean);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;

    const QFileInfoList entries =
        QDir(clean).entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        if (entry.isSymLink())
            QFile::remove(entryPath);  // the link only, never what it points to
        else if (entry.isDir())
            removeDirRecursively(entryPath);
        else
            QFile::remove(entryPath);
    }
    return QDir().rmdir(clean);
}

const QStringList &listMenuKeys()
{
    static const QStringList keys{QStringLiteral("all"),    QStringLiteral("copy"),
                                  QStringLiteral("paste"),  QStringLiteral("cut"),
                                  QStringLiteral("del"),    QStringLiteral("rename"),
                                  QStringLiteral("allcancel"), QStringLiteral("explorerShow"),
                                  QStringLiteral("explorerShowFile")};
    return keys;
}

QString listMenuLabel(const QString &key)
{
    if (key == QLatin1String("all"))
        return QCoreApplication::translate("ImageSys", "全部选择");
    if (key == QLatin1String("copy"))
        return QCoreApplication::translate("ImageSys", "复制");
    if (key == QLatin1String("paste"))
        return QCoreApplication::translate("ImageSys", "粘贴");
    if (key == QLatin1String("cut"))
        return QCoreApplication::translate("ImageSys", "剪切");
    if (key == QLatin1String("del"))
        return QCoreApplication::translate("ImageSys", "删除");
    if (key == QLatin1String("rename"))
        return QCoreApplication::translate("ImageSys", "重命名");
    if (key == QLatin1String("allcancel"))
        return QCoreApplication::translate("ImageSys", "全部取消");
    if (key == QLatin1String("explorerShow"))
        return QCoreApplication::translate("ImageSys", "打开文件夹所在位置");
    if (key == QLatin1String("explorerShowFile"))
        return QCoreApplication::translate("ImageSys", "在文件夹中显示");
    return QString();
}

QStringList offeredListMenuKeys(bool anySelected, bool writable, bool clipboardFilled)
{
    QStringList keys{QStringLiteral("all")};
    if (anySelected && writable)
        keys << QStringLiteral("copy") << QStringLiteral("cut") << QStringLiteral("del") << QStringLiteral("rename");
    if (clipboardFilled && writable)
        keys << QStringLiteral("paste");
    keys << QStringLiteral("allcancel");
    if (anySelected)
        keys << QStringLiteral("explorerShowFile");
    return keys;
}

} // namespace FileOps
