#include "filedoor.h"

#include "atomicfilewriter.h"
#include "fileidentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool lstatOf(const QString &path, struct stat *st)
{
    return ::lstat(encoded(path).constData(), st) == 0;
}

// Makes folder and each missing parent with mode 0700, as the XDG rules ask
// of a data folder that is not there yet.
bool makePrivateFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (clean.isEmpty() || !QDir::isAbsolutePath(clean))
        return false;
    const QFileInfo info(clean);
    if (info.isDir())
        return true;
    const QString parent = info.path();
    if (parent == clean || !makePrivateFolder(parent))
        return false;
    return ::mkdir(encoded(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
}

// A folder of a trash: a real folder of the user's (made 0700 when missing).
bool trashFolderReady(const QString &folder)
{
    if (::mkdir(encoded(folder).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return lstatOf(folder, &st) && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
           && ::access(encoded(folder).constData(), W_OK | X_OK) == 0;
}

bool trashReady(const QString &trash)
{
    return trashFolderReady(trash) && trashFolderReady(trash + QStringLiteral("/files"))
           && trashFolderReady(trash + QStringLiteral("/info"));
}

// The trash for an entry on the volume of device dev (the entry's folder's).
QString trashFor(const QString &path)
{
    const QString clean = QFileInfo(path).absoluteFilePath();
    struct stat folder {};
    if (!lstatOf(QFileInfo(clean).absolutePath(), &folder))
        return QString();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (makePrivateFolder(data)) {
        struct stat home {};
        if (lstatOf(data, &home) && home.st_dev == folder.st_dev) {
            const QString trash = QDir::cleanPath(data) + QStringLiteral("/Trash");
            return trashReady(trash) ? trash : QString();
        }
    }
    // another volume: its own trash at its top
    const QString top = QStorageInfo(QFileInfo(clean).absolutePath()).rootPath();
    if (top.isEmpty())
        return QString();
    const QString uid = QString::number(::getuid());
    const QString shared = QDir(top).filePath(QStringLiteral(".Trash"));
    struct stat st {};
    if (lstatOf(shared, &st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString mine = shared + QLatin1Char('/') + uid;
        struct stat m {};
        if (trashReady(mine) && lstatOf(mine, &m) && m.st_dev == folder.st_dev)
            return mine;
    }
    const QString own = QDir(top).filePath(QStringLiteral(".Trash-") + uid);
    struct stat o {};
    if (trashReady(own) && lstatOf(own, &o) && o.st_dev == folder.st_dev)
        return own;
    return QString();
}

// A claim of a trash name is noted in the program's private folder before its
// info file is made ("trashclaim-<pid>-<serial>": the info file's path and
// the bytes it is given), and the note goes once the entry is whole or given
// up. A run killed in between leaves its note; the next trash step of a later
// run removes the info file a dead run's note names when that file holds the
// noted bytes or a start of them and its entry in "files/" never came, so the
// trash keeps no entry without its file and the name is free again.
const QString kClaimNotePrefix = QStringLiteral("trashclaim-");

QString claimNotePath()
{
    static std::atomic<int> serial{0};
    const QString folder = FileDoor::privateFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + kClaimNotePrefix + QString::number(::getpid()) + QLatin1Char('-')
           + QString::number(++serial);
}

void writeClaimNote(const QString &note, const QString &infoPath, const QByteArray &info)
{
    if (note.isEmpty())
        return;
    const int fd = ::open(encoded(note).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    const QByteArray bytes = encoded(infoPath) + '\n' + info;
    (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
    ::close(fd);
}

void dropClaimNote(const QString &note)
{
    if (!note.isEmpty())
        ::unlink(encoded(note).constData());
}

QByteArray readSmallFile(const QString &path)
{
    QByteArray bytes;
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    ssize_t n = 0;
    while (bytes.size() < 65536 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, int(n));
    ::close(fd);
    return bytes;
}

void sweepDeadClaims()
{
    const QString folder = FileDoor::privateFolder();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QStringList notes = dir.entryList({kClaimNotePrefix + QStringLiteral("*")}, QDir::Files | QDir::NoSymLinks);
    for (const QString &name : notes) {
        const QStringList parts = name.mid(kClaimNotePrefix.size()).split(QLatin1Char('-'));
        bool ok = false;
        const qint64 pid = parts.value(0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // a claim still under way, or not a note
        const QString note = dir.filePath(name);
        const QByteArray bytes = readSmallFile(note);
        const int cut = bytes.indexOf('\n');
        if (cut > 0) {
            const QString infoPath = QFile::decodeName(bytes.left(cut));
            const QByteArray info = bytes.mid(cut + 1);
            const QFileInfo infoFile(infoPath);
            const QString entry = infoFile.dir().absolutePath() + QStringLiteral("/../files/")
                                  + infoFile.fileName().chopped(int(qstrlen(".trashinfo")));
            // the info file was made new by that claim: a kill between its
            // making and its one write leaves it empty or cut short, never
            // other bytes
            struct stat st {};
            if (infoPath.endsWith(QLatin1String(".trashinfo")) && info.startsWith(readSmallFile(infoPath))
                && !lstatOf(QDir::cleanPath(entry), &st))
                ::unlink(encoded(infoPath).constData());
        }
        ::unlink(encoded(note).constData());
    }
}

// Claims a name in trash for an entry named name: its info file, made new;
// returns the name claimed, or empty. The claim is noted in note first.
QString claimTrashName(const QString &trash, const QString &name, const QString &restoreAs, const QString &note)
{
    const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(restoreAs, "/")
                            + "\nDeletionDate="
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1()
                            + "\n";
    const int dot = name.indexOf(QLatin1Char('.'), 1);
    for (int n = 1; n < 10000; ++n) {
        QString candidate = name;
        if (n > 1)
            candidate = dot < 0 ? QStringLiteral("%1.%2").arg(name).arg(n)
                                : QStringLiteral("%1.%2%3").arg(name.left(dot)).arg(n).arg(name.mid(dot));
        const QString infoPath = trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo");
        writeClaimNote(note, infoPath, info);
        const int fd = ::open(encoded(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return QString();
        }
        struct stat st {};
        const bool taken = lstatOf(trash + QStringLiteral("/files/") + candidate, &st);
        const bool written = !taken && ::write(fd, info.constData(), size_t(info.size())) == info.size()
                             && ::fsync(fd) == 0;
        ::close(fd);
        if (written)
            return candidate;
        ::unlink(encoded(infoPath).constData());
        if (!taken)
            return QString();
    }
    return QString();
}

void dropClaim(const QString &trash, const QString &claimed)
{
    ::unlink(encoded(trash + QStringLiteral("/info/") + claimed + QStringLiteral(".trashinfo")).constData());
}

enum class TrashMode { Move, Keep };

QMutex &trashSeamLock()
{
    static QMutex lock;
    return lock;
}

std::function<bool(const QString &)> &trashRefusal()
{
    static std::function<bool(const QString &)> refuses;
    return refuses;
}

bool trashRefuses(const QString &path)
{
    QMutexLocker lock(&trashSeamLock());
    return trashRefusal() && trashRefusal()(path);
}

// Puts path into its trash (moved, or kept there as well); *entry, when
// given, is set to the entry made in "files/".
bool putInTrash(const QString &path, const QString &restoreAs, TrashMode mode, QString *entry = nullptr)
{
    struct stat st {};
    if (path.isEmpty() || !lstatOf(path, &st))
        return false;
    if (mode == TrashMode::Keep && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return false;
    const QString trash = trashFor(path);
    if (trash.isEmpty())
        return false;
    const QString original = QFileInfo(restoreAs.isEmpty() ? path : restoreAs).absoluteFilePath();
    if (trashRefuses(original))
        return false;
    sweepDeadClaims();
    const QString note = claimNotePath();
    const QString claimed = claimTrashName(trash, QFileInfo(original).fileName(), original, note);
    if (claimed.isEmpty()) {
        dropClaimNote(note);
        return false;
    }
    const QString inTrash = trash + QStringLiteral("/files/") + claimed;
    bool done = false;
    if (mode == TrashMode::Move) {
        done = FileDoor::renameNoReplace(path, inTrash);
    } else if (S_ISLNK(st.st_mode)) {
        // the link itself, by its text: what it names stays where it is
        QByteArray buffer(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(encoded(path).constData(), buffer.data(), size_t(buffer.size()));
        done = n > 0 && n < buffer.size()
               && ::symlink(buffer.left(int(n)).constData(), encoded(inTrash).constData()) == 0;
    } else {
        done = ::link(encoded(path).constData(), encoded(inTrash).constData()) == 0;
        if (!done) {
            // a volume without links: a copy, written whole first
            done = AtomicFileWriter::copyWhole(path, inTrash);
        }
    }
    if (!done) {
        qWarning() << "not moved to the trash:" << path;
        dropClaim(trash, claimed);
        dropClaimNote(note);
        return false;
    }
    dropClaimNote(note);
    if (entry)
        *entry = inTrash;
    return true;
}

// The info file of an entry of a trash ("files/<name>").
QString infoOf(const QString &entry)
{
    const QFileInfo info(entry);
    return QDir::cleanPath(info.absolutePath() + QStringLiteral("/../info/") + info.fileName()
                           + QStringLiteral(".trashinfo"));
}

// Takes an entry this run just put in a trash out again, with its info file:
// the entry first, as an info file without its entry is what a killed claim
// leaves, and is cleared as such.
void dropEntry(const QString &entry)
{
    if (::unlink(encoded(entry).constData()) == 0)
        ::unlink(encoded(infoOf(entry)).constData());
}

// Puts an entry this run just put in a trash back at path, which it left.
bool putEntryBack(const QString &entry, const QString &path)
{
    if (!FileDoor::renameNoReplace(entry, path)) {
        qWarning() << "stays in the trash, its name was taken meanwhile:" << path;
        return false;
    }
    ::unlink(encoded(infoOf(entry)).constData());
    return true;
}

QByteArray linkText(const QString &path)
{
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(encoded(path).constData(), buffer.data(), size_t(buffer.size()));
    return n > 0 && n < buffer.size() ? buffer.left(int(n)) : QByteArray();
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile fa, fb;
    if (!FileDoor::openRegular(fa, a, QIODevice::NotOpen, FileDoor::Link::Refuse)
        || !FileDoor::openRegular(fb, b, QIODevice::NotOpen, FileDoor::Link::Refuse) || fa.size() != fb.size())
        return false;
    for (;;) {
        const QByteArray x = fa.read(1 << 16);
        const QByteArray y = fb.read(1 << 16);
        if (x != y)
            return false;
        if (x.isEmpty())
            return fa.atEnd() && fb.atEnd();
    }
}

enum class Held { Same, Like };

// The entry of path's trash (its file in "files/") that restores to
// restoreAs and holds what path holds (here: its lstat): the same file, or,
// with Held::Like, also a link of the same text or a copy of the same bytes;
// empty when there is none.
QString keptEntry(const QString &path, const struct stat &here, const QString &restoreAs, Held held)
{
    const QString trash = trashFor(path);
    if (trash.isEmpty())
        return QString();
    const QString original = QFileInfo(restoreAs).absoluteFilePath();
    const QByteArray wanted = "\nPath=" + QUrl::toPercentEncoding(original, "/") + "\n";
    // the names claimTrashName gives an entry of that name
    const QString name = QFileInfo(original).fileName();
    const int dot = name.indexOf(QLatin1Char('.'), 1);
    const QString stem = dot < 0 ? name : name.left(dot);
    const QDir info(trash + QStringLiteral("/info"));
    for (const QString &entry : info.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.startsWith(stem) || !entry.endsWith(QLatin1String(".trashinfo"))
            || !readSmallFile(info.filePath(entry)).contains(wanted))
            continue;
        const QString kept = trash + QStringLiteral("/files/") + entry.chopped(int(qstrlen(".trashinfo")));
        struct stat there {};
        if (!lstatOf(kept, &there))
            continue;
        if (there.st_dev == here.st_dev && there.st_ino == here.st_ino)
            return kept;
        if (held == Held::Same)
            continue;
        if (S_ISLNK(here.st_mode) && S_ISLNK(there.st_mode) && !linkText(path).isEmpty()
            && linkText(kept) == linkText(path))
            return kept;
        if (S_ISREG(here.st_mode) && S_ISREG(there.st_mode) && sameBytes(kept, path))
            return kept;
    }
    return QString();
}

QMutex &seamLock()
{
    static QMutex lock;
    return lock;
}

std::function<bool(const QString &, uint)> &ownerCheck()
{
    static std::function<bool(const QString &, uint)> check;
    return check;
}

QString &runtimeBaseOverride()
{
    static QString base;
    return base;
}

QString &tempBaseOverride()
{
    static QString base;
    return base;
}

// With seamLock() held.
bool isUsersPrivateFolderLocked(const QString &folder)
{
    struct stat st {};
    if (!lstatOf(folder, &st) || !S_ISDIR(st.st_mode))
        return false; // a link or something else
    const bool mine = ownerCheck() ? ownerCheck()(folder, st.st_uid) : st.st_uid == ::getuid();
    return mine && (st.st_mode & 0077) == 0;
}

bool isUsersPrivateFolder(const QString &folder)
{
    QMutexLocker lock(&seamLock());
    return isUsersPrivateFolderLocked(folder);
}

// Makes base/name as the user's private folder, or finds it so; when what is
// there is not, the one fallback base/name-private is made or found instead
// (the same at every start, so that a start finds what an earlier one left,
// and the program's lock, again). Empty when neither is the user's.
QString privateFolderIn(const QString &base, const QString &name)
{
    if (base.isEmpty() || !QFileInfo(base).isDir())
        return QString();
    for (const QString &candidate : {name, name + QStringLiteral("-private")}) {
        const QString folder = QDir(base).filePath(candidate);
        if ((::mkdir(encoded(folder).constData(), 0700) == 0 || errno == EEXIST) && isUsersPrivateFolder(folder))
            return folder;
        qWarning() << "the temporary folder is not the user's own, passed over:" << folder;
    }
    return QString();
}

} // namespace

bool FileDoor::canTrash(const QString &path)
{
    return !trashFor(path).isEmpty();
}

bool FileDoor::moveToTrash(const QString &path, const QString &restoreAs)
{
    return putInTrash(path, restoreAs, TrashMode::Move);
}

bool FileDoor::moveAllToTrash(const QStringList &paths)
{
    QStringList all;
    for (const QString &path : paths) {
        const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (!path.isEmpty() && !all.contains(clean))
            all << clean;
    }
    if (all.isEmpty())
        return paths.isEmpty();
    if (all.size() == 1)
        return moveToTrash(all.first());
    // Each is kept in the trash while it stays in place; one the trash does
    // not take lets the others' entries go again.
    QStringList entries;
    for (const QString &path : qAsConst(all)) {
        QString entry;
        if (!putInTrash(path, QString(), TrashMode::Keep, &entry)) {
            for (const QString &kept : qAsConst(entries))
                dropEntry(kept);
            return false;
        }
        entries << entry;
    }
    // Only now do they leave their places; one that cannot (it changed
    // meanwhile, its folder is read-only) brings back those that left.
    for (int i = 0; i < all.size(); ++i) {
        if (removeKeptInTrash(all.at(i), all.at(i)))
            continue;
        for (int j = 0; j < i; ++j)
            putEntryBack(entries.at(j), all.at(j));
        for (int j = i; j < all.size(); ++j)
            dropEntry(entries.at(j));
        return false;
    }
    return true;
}

int FileDoor::openRegular(const QString &path, Link link)
{
    const QByteArray name = encoded(path);
    if (name.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    // What is no regular file by its name is refused without being opened:
    // opening a named pipe, even without waiting, would let a writer that
    // waits on it go on, and opening a device can act on it. What the name
    // names may still change before the open, which the fstat below checks.
    struct stat named {};
    if (::stat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (link == Link::Refuse)
        flags |= O_NOFOLLOW;
    int fd;
    do {
        // a named pipe without a writer would wait here for ever
        fd = ::open(name.constData(), flags); // file-open: the door itself
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

bool FileDoor::openRegular(QFile &file, const QString &path, QIODevice::OpenMode extra, Link link)
{
    if (file.isOpen())
        file.close();
    if (path.startsWith(QLatin1Char(':'))) {
        // built into the program: no pipe or device can be there
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly | extra); // file-open: the program's resources
    }
    const int fd = openRegular(path, link);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool FileDoor::isRegularFile(const QString &path, Link link)
{
    struct stat st {};
    const QByteArray name = encoded(path);
    const int r = link == Link::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
    return !name.isEmpty() && r == 0 && S_ISREG(st.st_mode);
}

bool FileDoor::isLink(const QString &path)
{
    struct stat st {};
    return lstatOf(path, &st) && S_ISLNK(st.st_mode);
}

bool FileDoor::keepInTrash(const QString &path, const QString &restoreAs)
{
    return putInTrash(path, restoreAs, TrashMode::Keep);
}

bool FileDoor::removeForGood(const QString &path)
{
    struct stat st {};
    if (!lstatOf(path, &st) || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(encoded(path).constData()) == 0;
}

bool FileDoor::removeKeptInTrash(const QString &path, const QString &restoreAs)
{
    struct stat st {};
    if (!lstatOf(path, &st) || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
        return false;
    if (keptEntry(path, st, restoreAs.isEmpty() ? path : restoreAs, Held::Like).isEmpty())
        return false;
    return ::unlink(encoded(path).constData()) == 0;
}

void FileDoor::forgetKept(const QString &path)
{
    struct stat st {};
    if (!lstatOf(path, &st) || !S_ISREG(st.st_mode))
        return;
    const QString kept = keptEntry(path, st, path, Held::Same);
    if (kept.isEmpty())
        return;
    dropEntry(kept);
}

bool FileDoor::removeFolderForGood(const QString &path)
{
    struct stat st {};
    if (!lstatOf(path, &st))
        return false;
    if (!S_ISDIR(st.st_mode))
        return removeForGood(path);
    bool all = true;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        all = removeFolderForGood(dir.filePath(name)) && all;
    return all && removeEmptyFolder(path);
}

bool FileDoor::removeEmptyFolder(const QString &path)
{
    return ::rmdir(encoded(path).constData()) == 0;
}

bool FileDoor::renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = encoded(from);
    const QByteArray t = encoded(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Filesystems without the flag: a hard link cannot replace either.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EISDIR)
        return false;
    // Neither (FAT drives, folders): test, then rename, as close together
    // as it gets.
    struct stat st {};
    if (::lstat(t.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(f.constData(), t.constData()) == 0;
}

FileDoor::Made FileDoor::made(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || !lstatOf(path, &st) || !S_ISREG(st.st_mode))
        return {};
    return {path, quint64(st.st_dev), quint64(st.st_ino)};
}

bool FileDoor::removeMade(const Made &made)
{
    struct stat st {};
    if (!made.isValid() || !lstatOf(made.path, &st) || !S_ISREG(st.st_mode))
        return false;
    if (quint64(st.st_dev) != made.device || quint64(st.st_ino) != made.inode)
        return false;
    return ::unlink(encoded(made.path).constData()) == 0;
}

bool FileDoor::removeOwnCopy(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const bool ours = AtomicFileWriter::isCopyName(name)
                      || (isRecordingName(name) && FileIdentity::same(info.absolutePath(), privateFolder()));
    struct stat st {};
    if (!ours || !lstatOf(path, &st) || !S_ISREG(st.st_mode))
        return false;
    return ::unlink(encoded(path).constData()) == 0;
}

QString FileDoor::privateFolder()
{
    QString runtimeBase, tempBase;
    {
        QMutexLocker lock(&seamLock());
        runtimeBase = runtimeBaseOverride();
        tempBase = tempBaseOverride();
    }
    if (runtimeBase.isNull())
        runtimeBase = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (tempBase.isNull())
        tempBase = QDir::tempPath();
    // the folder found last stands while it is still the user's own
    static QString found, foundFor;
    const QString key = runtimeBase + QLatin1Char('\n') + tempBase;
    {
        QMutexLocker lock(&seamLock());
        if (foundFor == key && !found.isEmpty() && isUsersPrivateFolderLocked(found))
            return found;
    }
    const QString name = QStringLiteral("KivDudavez");
    QString folder;
    if (!runtimeBase.isEmpty() && isUsersPrivateFolder(runtimeBase))
        folder = privateFolderIn(runtimeBase, name);
    if (folder.isEmpty())
        folder = privateFolderIn(tempBase, name + QLatin1Char('-') + QString::number(::getuid()));
    QMutexLocker lock(&seamLock());
    found = folder;
    foundFor = key;
    return folder;
}

QStringList FileDoor::fixedPrivateFolders()
{
    const QString root = QFile::decodeName(qgetenv("KIVDUDAVEZ_TEST_FOLDER_ROOT"));
    const QString uid = QString::number(::getuid());
    const QString runtimeBase = root + QStringLiteral("/run/user/") + uid;
    const QString name = QStringLiteral("KivDudavez");
    QStringList folders;
    if (isUsersPrivateFolder(runtimeBase)) {
        const QString runtime = privateFolderIn(runtimeBase, name);
        if (!runtime.isEmpty())
            folders << runtime;
    }
    const QString temp = privateFolderIn(root + QStringLiteral("/tmp"), name + QLatin1Char('-') + uid);
    if (!temp.isEmpty())
        folders << temp;
    const struct passwd *user = ::getpwuid(::getuid());
    if (user && user->pw_dir && *user->pw_dir) {
        const QString share = root + QFile::decodeName(user->pw_dir) + QStringLiteral("/.local/share");
        const QString data = share + QLatin1Char('/') + name;
        // the home's folder is made only where neither of the others could be
        // had; one made before is a place all the same
        const bool made = folders.isEmpty() && QDir().mkpath(share)
            && (::mkdir(encoded(data).constData(), 0700) == 0 || errno == EEXIST);
        if ((made || QFileInfo(data).isDir()) && isUsersPrivateFolder(data))
            folders << data;
    }
    return folders;
}

QString FileDoor::fixedPrivateFolder()
{
    return fixedPrivateFolders().value(0);
}

int FileDoor::removeOwnFiles(const QString &folder, const std::function<bool(const QString &)> &isOwnName)
{
    int removed = 0;
    const QDir dir(folder);
    if (folder.isEmpty() || !isOwnName)
        return 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        struct stat st {};
        const QString path = dir.filePath(name);
        if (isOwnName(name) && lstatOf(path, &st) && S_ISREG(st.st_mode) && ::unlink(encoded(path).constData()) == 0)
            ++removed;
    }
    return removed;
}

bool FileDoor::isRecordingName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{14}\\.wav$"));
    return pattern.match(name).hasMatch();
}

void FileDoor::setTrashRefusal(std::function<bool(const QString &)> refuses)
{
    QMutexLocker lock(&trashSeamLock());
    trashRefusal() = std::move(refuses);
}

void FileDoor::setOwnerCheck(std::function<bool(const QString &, uint)> isUsers)
{
    QMutexLocker lock(&seamLock());
    ownerCheck() = std::move(isUsers);
}

void FileDoor::setPrivateFolderBases(const QString &runtimeBase, const QString &tempBase)
{
    QMutexLocker lock(&seamLock());
    runtimeBaseOverride() = runtimeBase;
    tempBaseOverride() = tempBase;
}
