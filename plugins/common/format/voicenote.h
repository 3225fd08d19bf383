#pragma once

#include "cameraformat_global.h"

#include <QString>

class AtomicFileWriter;

// The voice note of a camera file is a WAV recording beside it, named from
// the file's own name: its folder, its name up to (not including) the last
// "." of the name, then "mic.wav" ("IMG_01.jpg" -> "IMG_01mic.wav"). A dot
// in a folder name never counts.
class CAMERAFORMAT_EXPORT VoiceNote
{
public:
    static QString pathFor(const QString &filePath);
    static bool existsFor(const QString &filePath);

    enum class PairCommit { Failed, Whole, NoteMissing };

    // Puts a new file and its new note (note->target() being the file's
    // voice-note path), both written whole, in place of whatever is at those
    // names, in an order after which no interruption leaves a picture beside
    // the other picture's recording: the target's old note is moved aside,
    // the file replaced, the new note put in place, the old note removed.
    // Failed: the file could not be replaced and both names are as they
    // were. NoteMissing: the file is in place but the note could not follow,
    // so the file stands alone (the caller rewrites its voice flag). With no
    // note the file is simply committed. The two writers must carry one tag
    // (AtomicFileWriter::newTag()), so that a sweep can finish or undo what a
    // kill in between leaves; writers with different tags are refused.
    static PairCommit commitPair(AtomicFileWriter &file, AtomicFileWriter *note);
};
