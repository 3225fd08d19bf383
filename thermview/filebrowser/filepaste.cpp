#include "filepaste.h"
#include "filedoor.h"
#include "fileoperations.h"

#include "voicenote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

namespace {

// The markers of a paste's temporary files (followed by a six-character
// tag): a picture's copy, its voice note's copy, and the voice note an
// overwritten picture had, kept aside until the new pair is in place.
const QString PartialSuffix = QStringLiteral(".kvpaste-");
const QString NoteSuffix = QStringLiteral(".kvnote-");
const QString KeptSuffix = QStringLiteral(".kvkept-");
constexpr int TagLength = 6;

QString randomTag()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return tag;
}

bool isPasteTag(const QStringRef &tag)
{
    if (tag.size() != TagLength)
        return false;
    for (const QChar c : tag) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return true;
}

// The one place a paste's temporary names are made: hidden, beside the
// target, ".<target name><marker><tag>". The sweep recognises a name only by
// making it again from its parts, so a user's look-alike (another case,
// not hidden, another tag alphabet) is never one.
QString pasteTempName(const QString &targetName, const QString &marker, const QString &tag)
{
    return QLatin1Char('.') + targetName + marker + tag;
}

QString pasteTempPath(const QString &target, const QString &marker, const QString &tag)
{
    const QFileInfo info(target);
    return joinPath(info.path(), pasteTempName(info.fileName(), marker, tag));
}

// Splits a name pasteTempName made into its target name, marker and tag.
bool parsePasteTempName(const QString &name, QString *targetName, QString *marker, QString *tag)
{
    const int tagAt = name.size() - TagLength;
    if (tagAt < 1 || !isPasteTag(name.midRef(tagAt)))
        return false;
    for (const QString *m : {&PartialSuffix, &NoteSuffix, &KeptSuffix}) {
        const int markerAt = tagAt - m->size();
        if (markerAt < 2)
            continue;
        const QString target = name.mid(1, markerAt - 1);
        if (pasteTempName(target, *m, name.mid(tagAt)) == name) {
            *targetName = target;
            *marker = *m;
            *tag = name.mid(tagAt);
            return true;
        }
    }
    return false;
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A copy under construction: a temporary file beside its target, named
// "<target name><marker><tag>" so that one left by an interrupted paste is
// recognised and swept (sweepInterruptedPaste): a picture's marker is
// ".kvpaste-", its voice note's ".kvnote-", and both carry the item's tag.
// The temporary is removed when the copy is dropped, except after an abort,
// which leaves the disk as a killed process would.
class PartialCopy
{
public:
    PartialCopy(const QString &target, const QString &marker, const QString &tag)
        : m_target(target)
        , m_name(pasteTempPath(target, marker, tag))
    {
    }
    ~PartialCopy()
    {
        if (!m_keep && !m_temp.isEmpty())
            QFile::remove(m_temp); // file-door: this copy's own temporary, made by open() under its tag
    }
    PartialCopy(const PartialCopy &) = delete;
    // Leaves the temporary file where it is, as a killed process would.
    void abandon() { m_keep = true; }
    PartialCopy &operator=(const PartialCopy &) = delete;

    // Copies source whole into the temporary file, block by block, asking
    // the checkpoint before each block; the data is on disk on success.
    bool fill(const QString &source, const PasteOptions &options, bool *aborted)
    {
        QFile in;
        if (!FileDoor::openRegular(in, source))
            return false;
        QFile out(m_name);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        m_temp = m_name;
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
        // file-door: an overwrite the user chose; what it replaces went to the trash first, or the user agreed
        const bool done = replace ? ::rename(from.constData(), to.constData()) == 0
                                  : renameNoReplace(m_temp, m_target);
        if (done)
            m_temp.clear();
        return done;
    }

private:
    QString m_target;
    QString m_name;
    QString m_temp;
    bool m_keep = false;
};

} // namespace

PastePlan planPaste(const QStringList &sources, const QString &targetDir)
{
    PastePlan plan;
    for (const QString &source : sources) {
        const QString target = joinPath(targetDir, fileNameOf(source));
        // A voice note under the target's note name would be paired with the
        // pasted picture (or replace its own): that is a clash as well.
        if (nameTaken(target) || nameTaken(VoiceNote::pathFor(target))) {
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
    const QDir folder(dir);
    struct Group
    {
        QStringList pictures, notes, kept;   // paths
        QSet<QString> pictureNotes;          // note names of the pictures copied
    };
    QMap<QString, Group> groups;
    QSet<QString> picturesNotes; // note names of the pictures in the folder
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        QString target, marker, tag;
        if (!parsePasteTempName(name, &target, &marker, &tag)) {
            if (name.contains(QLatin1Char('.')))
                picturesNotes.insert(VoiceNote::pathFor(name));
            continue;
        }
        if (!isRegularFile(path))
            continue;
        Group &group = groups[tag];
        if (marker == PartialSuffix) {
            group.pictures.append(path);
            group.pictureNotes.insert(VoiceNote::pathFor(target));
        } else if (marker == NoteSuffix) {
            group.notes.append(path);
        } else {
            group.kept.append(path);
        }
    }
    // The name a note's copy or a kept note stands for.
    const auto targetOf = [](const QString &path) {
        QString target, marker, tag;
        parsePasteTempName(QFileInfo(path).fileName(), &target, &marker, &tag);
        return target;
    };
    for (const Group &group : qAsConst(groups)) {
        // A note's copy or a kept note is settled only with its picture:
        // the picture's copy of the same tag, or the picture itself.
        const QSet<QString> &pair = group.pictures.isEmpty() ? picturesNotes : group.pictureNotes;
        if (!group.pictures.isEmpty()) {
            // Stopped before the picture took its name: the old pair stands,
            // with the old note put back where it was.
            for (const QString &path : group.notes) {
                if (pair.contains(targetOf(path)))
                    QFile::remove(path); // file-door: a paste's own note copy, exact name and tag
            }
            for (const QString &path : group.pictures)
                QFile::remove(path); // file-door: a paste's own picture copy, exact name and tag
            for (const QString &path : group.kept) {
                if (pair.contains(targetOf(path)))
                    renameNoReplace(path, joinPath(dir, targetOf(path)));
            }
            continue;
        }
        // The new picture is in place: its note follows, and the note of the
        // picture it replaced goes.
        for (const QString &path : group.notes) {
            if (pair.contains(targetOf(path)))
                renameNoReplace(path, joinPath(dir, targetOf(path)));
        }
        for (const QString &path : group.kept) {
            if (pair.contains(targetOf(path)))
                QFile::remove(path); // file-door: a note the paste set aside, replaced after the overwrite question
        }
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
        const QString sourceNote = VoiceNote::pathFor(source);
        const QString targetNote = VoiceNote::pathFor(target);
        // A new target never takes a name, or a note name, that appeared
        // after the plan was made: the pair stays where it is.
        if (!QFileInfo(source).isFile() || (!item.replace && (nameTaken(target) || nameTaken(targetNote)))) {
            result.failed.append(source);
            continue;
        }
        const bool sourceHasNote = QFileInfo(sourceNote).isFile() && !samePath(sourceNote, targetNote);

        // One tag for the item's temporary files, so that an interrupted
        // paste's sweep knows which note belongs to which picture.
        QString tag;
        for (int attempt = 0; attempt < 16 && tag.isEmpty(); ++attempt) {
            tag = randomTag();
            if (nameTaken(pasteTempPath(target, PartialSuffix, tag))
                || nameTaken(pasteTempPath(targetNote, NoteSuffix, tag))
                || nameTaken(pasteTempPath(targetNote, KeptSuffix, tag)))
                tag.clear();
        }
        if (tag.isEmpty()) {
            result.failed.append(source);
            continue;
        }

        bool aborted = false;
        // Declared in this order, the note's copy is dropped before the
        // picture's: a picture copy alone tells the sweep that nothing was
        // committed.
        PartialCopy picture(target, PartialSuffix, tag);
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
        if (sourceHasNote) {
            note.reset(new PartialCopy(targetNote, NoteSuffix, tag));
            if (!note->fill(sourceNote, options, &aborted)) {
                if (aborted)
                    return stop();
                // The pair travels together or not at all.
                result.failed.append(source);
                continue;
            }
        }

        // Both copies are whole. The note an overwritten picture had is kept
        // aside until the new pair is in place: whenever the paste stops,
        // the folder holds the old pair, or the new picture whose note the
        // next sweep puts in place, never a picture with another's note.
        QString kept;
        bool replace = item.replace;
        if (replace && options.moveToTrash) {
            // What the new pair replaces goes to the trash first, the old
            // picture and its note together or neither, so that the new
            // picture never meets the old note and the folder never keeps a
            // note without its picture; then the pair takes names that are
            // free. A folder under either name is neither, and stays.
            if (!proceed())
                return stop();
            QStringList replaced;
            bool folder = false;
            for (const QString &path : {target, targetNote}) {
                const QFileInfo old(path);
                folder = folder || (old.isDir() && !old.isSymLink());
                if (nameTaken(path))
                    replaced << path;
            }
            if (folder) {
                result.failed.append(source);
                continue;
            }
            if (!replaced.isEmpty() && !options.moveToTrash(replaced)) {
                result.notTrashed.append(item);
                continue;
            }
            replace = false;
        } else if (replace && nameTaken(targetNote)) {
            if (!proceed())
                return stop();
            kept = pasteTempPath(targetNote, KeptSuffix, tag);
            if (!renameNoReplace(targetNote, kept)) {
                result.failed.append(source);
                continue;
            }
        }
        if (!proceed())
            return stop();
        if (!picture.commit(replace)) {
            if (!kept.isEmpty())
                renameNoReplace(kept, targetNote);
            result.failed.append(source);
            continue;
        }
        bool noteArrived = false;
        if (note) {
            if (!proceed())
                return stop();
            noteArrived = note->commit(false);
        }
        if (!kept.isEmpty()) {
            // The replaced picture's recording does not belong to the new one.
            if (!proceed())
                return stop();
            // Kept aside only where the user agreed to replace for good.
            FileDoor::removeForGood(kept); // trash-promise: no trash, the user agreed
        }
        ++result.pasted;
        if (note && !noteArrived)
            result.failed.append(sourceNote);

        if (options.cut) {
            if (!proceed())
                return stop();
            // trash-promise: a cut's source, whole at its new place
            if (!FileDoor::removeForGood(source))
                result.failed.append(source);
            if (noteArrived) {
                if (!proceed())
                    return stop();
                // trash-promise: a cut's source note, whole at its new place
                if (!FileDoor::removeForGood(sourceNote))
                    result.failed.append(sourceNote);
            }
        }
    }
    return result;
}

} // namespace FileOps
