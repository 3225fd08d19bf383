/*
 * Works out paths and names for the file browser, deletes and renames pictures together with their
 * voice notes, removes folders, and decides what the list menu offers. Changes on disk go through
 * FileDoor; the code here decides what may be touched and in which order. Folder removal leaves
 * hidden files and folders in place, and so also the folders that hold them. keptByRemoval
 * foretells this before the deletion, while the list filled by removeDirRecursively tells what was
 * left after it.
 */
#include "fileoperations.h"
#include "filedoor.h"
#include "fileidentity.h"

#include "voicenote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// Paths, names, delete and rename, folder removal and the list menu; the
// paste is in filepaste.cpp.

namespace FileOps {

namespace {

bool endsWithKnownExtension(const QString &name)
{
    for (const QString &ext : fileExtensions()) {
        // Case counts: "a.jpg" matches and "a.JPG" does not, so checkName refuses the latter as a
        // new name.
        if (name.endsWith(ext, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, yet such a link still occupies the
    // name.
    return info.exists() || info.isSymLink();
}

QString fileNameOf(const QString &path)
{
    // Cleaning drops a closing "/": "/a/b/" gives "b", where QFileInfo alone would give an empty
    // name.
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

QString joinPath(const QString &dir, const QString &fileName)
{
    // An empty dir must not turn the name into a path at the root.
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
    const FileIdentity idA = FileIdentity::of(a), idB = FileIdentity::of(b);
    // Once either path has an identity the spelling no longer counts, so two different paths to
    // one file can match.
    if (idA.isValid() || idB.isValid())
        return idA.sameFileAs(idB);
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    // file-identity: neither is there any more (just deleted or renamed): only their names are left to match
    return QDir::cleanPath(infoA.absoluteFilePath()) == QDir::cleanPath(infoB.absoluteFilePath());
}

bool renameNoReplace(const QString &from, const QString &to)
{
    return FileDoor::renameNoReplace(from, to);
}

const QStringList &fileExtensions()
{
    static const QStringList extensions{QStringLiteral(".jpg"), QStringLiteral(".bmp"), QStringLiteral(".avi"),
                                        QStringLiteral(".mp4")};
    return extensions;
}

// The first failing test decides: empty, then forbidden characters, then dots, then length.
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
        // A dot is accepted just in a file rename that ends in a known extension: "a.b.jpg"
        // passes, "a.b" does not. Other kinds of name may hold no dot.
        if (kind != NameKind::FileRename || !endsWithKnownExtension(name))
            return NameCheck::Invalid;
    }
    // The length counts UTF-16 units, not bytes on disk; file renames are not measured here.
    if (kind != NameKind::FileRename && name.size() > MaxFolderNameLength)
        return NameCheck::TooLong;
    return NameCheck::Ok;
}

QString renameTarget(const QString &filePath, const QString &newName)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? filePath.left(slash) : QString();
    const QString oldName = slash >= 0 ? filePath.mid(slash + 1) : filePath;
    // A known extension typed by the user replaces the old one: "/p/a.jpg" with "b.bmp" gives
    // "/p/b.bmp".
    if (endsWithKnownExtension(newName))
        return joinPath(folder, newName);
    // Otherwise the old extension is carried over from the last dot: "/p/a.x.jpg" with "b" gives
    // "/p/b.jpg". An old name without a dot adds nothing.
    const int dot = oldName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? oldName.mid(dot) : QString();
    return joinPath(folder, newName + extension);
}

// trash-promise: the user agreed to delete these for good, having been told
// the trash could not take them.
DeleteResult deleteFiles(const QStringList &paths)
{
    // Stops at the first failure: what was deleted before it stays deleted, and the paths after it
    // are not tried.
    DeleteResult result;
    for (const QString &path : paths) {
        if (nameTaken(path)) {
            if (!FileDoor::removeForGood(path)) { // trash-promise: see above
                result.failedName = fileNameOf(path);
                return result;
            }
            // Counts the listed paths, not their voice notes. If the note then fails, its picture
            // is already gone and counted while failedName names the note.
            ++result.removed;
        }
        // Looked for even when the picture was already gone, so that a recording is not left
        // behind alone.
        const QString note = VoiceNote::pathFor(path);
        // trash-promise: see above
        if (nameTaken(note) && !FileDoor::removeForGood(note)) {
            result.failedName = fileNameOf(note);
            return result;
        }
    }
    return result;
}

// The name and both targets are checked before anything is moved, so Invalid and Exists leave the
// disk unchanged. The picture goes first, then its note.
RenameResult renameFile(const QString &filePath, const QString &newName, QString *newPath)
{
    if (checkName(newName, NameKind::FileRename) != NameCheck::Ok)
        return RenameResult::Invalid;
    const QString target = renameTarget(filePath, newName);
    // Entering the present name also ends here, as the target is then the file itself.
    if (nameTaken(target))
        return RenameResult::Exists;
    const QString note = VoiceNote::pathFor(filePath);
    const QString targetNote = VoiceNote::pathFor(target);
    // A folder standing at the note's path is no recording and stays where it is.
    const bool hasNote = QFileInfo(note).isFile();
    if (hasNote && nameTaken(targetNote))
        return RenameResult::Exists;

    // The target may have appeared since the check above, so the rename itself must refuse to
    // replace.
    if (!FileDoor::renameNoReplace(filePath, target))
        return RenameResult::Failed;
    if (hasNote && !FileDoor::renameNoReplace(note, targetNote)) {
        // Keep picture and recording together under the old name.
        FileDoor::renameNoReplace(target, filePath);
        return RenameResult::Failed;
    }
    // Written on success alone; after a failure the caller's string is as it was.
    if (newPath)
        *newPath = target;
    return RenameResult::Ok;
}

namespace {

bool isSymLinkEntry(const QString &path)
{
    // lstat looks at the link itself; stat would report what it points to.
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Failures are not reported from here: an entry that stays makes the removal of its folder fail,
// and removeDirRecursively learns of it that way.
void removeEntries(const QString &dir)
{
    // Hidden entries and special files are not listed; symbolic links are,
    // dangling and looping ones too (which Qt counts as system entries).
    const QStringList names =
        QDir(dir).entryList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString entryPath = joinPath(dir, name);
        // Looked at with lstat: the link only, never what it points to.
        struct stat st;
        if (::lstat(QFile::encodeName(entryPath).constData(), &st) != 0)
            continue;
        // A link is removed as a link, so the folder or file it names keeps its contents. An entry
        // that fits none of the three branches, such as a named pipe, stays.
        if (S_ISLNK(st.st_mode))
            FileDoor::removeForGood(entryPath); // trash-promise: a folder the user agreed to delete
        else if (S_ISDIR(st.st_mode) && !name.startsWith(QLatin1Char('.')))
            removeDirRecursively(entryPath);
        else if (S_ISREG(st.st_mode) && !name.startsWith(QLatin1Char('.')))
            FileDoor::removeForGood(entryPath); // trash-promise: a folder the user agreed to delete
    }
}

// What is still inside dir, as paths relative to top, depth first.
void collectLeft(const QString &top, const QString &dir, QStringList *left)
{
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                  | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString entryPath = joinPath(dir, name);
        struct stat st;
        // Folders with contents are entered and not named themselves; an empty one is named. With
        // "sub/.x" and an empty "old" left, the list is "old", "sub/.x".
        if (::lstat(QFile::encodeName(entryPath).constData(), &st) == 0 && S_ISDIR(st.st_mode)
            && !QDir(entryPath).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            collectLeft(top, entryPath, left);
        else
            left->append(QDir(top).relativeFilePath(entryPath));
    }
}

} // namespace

bool removeDirRecursively(const QString &path, QStringList *left)
{
    // Cleared first, so that an early return does not leave the entries of a previous call.
    if (left)
        left->clear();
    if (path.isEmpty())
        return false;
    // Without its closing "/" a symlink to a folder is seen as the link.
    const QString clean = QDir::cleanPath(path);
    // Must come before exists(), which is false for a dangling link: the call would return true
    // with the link still there.
    if (isSymLinkEntry(clean))
        return FileDoor::removeForGood(clean); // trash-promise: a folder the user agreed to delete
    const QFileInfo info(clean);
    // A folder already gone counts as removed.
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;

    removeEntries(clean);
    // Whether the folder itself could go decides the result. The nested calls made by
    // removeEntries pass no list, so the outermost call gathers the remains of the whole tree.
    if (FileDoor::removeEmptyFolder(clean))
        return true;
    // The list can stay empty although the result is false, when the folder was emptied but could
    // not itself be removed.
    if (left)
        collectLeft(clean, clean, left);
    return false;
}

namespace {

// Follows the rules of removeEntries without deleting, so a change to one needs the same change in
// the other. A hidden folder is named once and not entered. Entries that stay for lack of
// permission are not foreseen.
void collectKept(const QString &top, const QString &dir, QStringList *kept)
{
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString entryPath = joinPath(dir, name);
        struct stat st;
        if (::lstat(QFile::encodeName(entryPath).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue; // a link goes, hidden or not
        if (name.startsWith(QLatin1Char('.')))
            kept->append(QDir(top).relativeFilePath(entryPath));
        else if (S_ISDIR(st.st_mode))
            collectKept(top, entryPath, kept);
        else if (!S_ISREG(st.st_mode))
            kept->append(QDir(top).relativeFilePath(entryPath));
    }
}

} // namespace

QStringList keptByRemoval(const QString &path)
{
    QStringList kept;
    const QString clean = QDir::cleanPath(path);
    // For a link nothing is kept, as removal takes the link and does not enter its target.
    if (path.isEmpty() || isSymLinkEntry(clean) || !QFileInfo(clean).isDir())
        return kept;
    collectKept(clean, clean, &kept);
    kept.sort();
    return kept;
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

// Translated at each call, so a change of language shows the next time the menu is built. An
// unknown key gives a null string.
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

// The order here is the order of the result. With nothing selected, a writable folder and a filled
// clipboard it is all, paste, allcancel; with a selection in a folder that is not writable it is
// all, allcancel, explorerShowFile.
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
