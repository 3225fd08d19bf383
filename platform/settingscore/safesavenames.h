#pragma once

#include <QString>
#include <QStringList>

class QDir;
class QStringRef;

// The names of the files AtomicFileWriter makes beside a target: the new
// copy ".<name>.kivtmp-<tag>", a voice note set aside while its picture is
// replaced ".<note>.kivold-<tag>", and the record that a pair commit found
// its note's name free ".<note>.kivnil-<tag>" (<name> cut at a character
// where the whole would not fit a file name; <tag> eight lower-case letters
// or digits). Recognising a name means making it again from its parts and
// comparing exactly, so a look-alike in another case or spelling is never
// taken for one. Any thread.
class SafeSaveNames
{
public:
    SafeSaveNames() = delete;

    static constexpr int TagLength = 8;

    // The target's name as it appears inside its copy's name.
    static QString copyStem(const QString &targetName);
    static QString copyName(const QString &targetName, const QString &tag);
    static QString asideName(const QString &noteName, const QString &tag);
    static QString freeRecordName(const QString &noteName, const QString &tag);

    // The voice note of a picture of this name; empty when it has no ".".
    static QString noteNameOf(const QString &pictureName);
    static bool isNoteName(const QString &name);

    static QString randomTag();
    static bool isTag(const QStringRef &tag);

    // Split a name into the target's or note's name and the tag; false for
    // anything but a name made exactly so (and, for the note's names, of a
    // voice note).
    static bool parseFreeRecordName(const QString &name, QString *noteName, QString *tag);
    static bool parseAsideName(const QString &name, QString *noteName, QString *tag);
    static bool parseCopyName(const QString &name, QString *targetName, QString *tag);

    // The names in dir that may be new copies (to be tested exactly with
    // parseCopyName).
    static QStringList copiesIn(const QDir &dir);
};
