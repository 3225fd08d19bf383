#pragma once

#include "adbreply.h"

#include <QtGlobal>

// Skips a reply of the adb camera that nobody asks for now (one taken
// before and sent again, or the rest of an abandoned answer) by its own
// lengths. A file reply is skipped as it streams in; a page or QR list has
// to be seen whole. Lives on the client's thread.
class AdbReplySkipper
{
public:
    enum class Outcome {
        Going,     // more of the reply to come
        Done,      // the reply is behind: the next byte starts another
        OutOfStep, // its lengths do not hold: the stream is out of step
    };

    // A reply of kind type (0 page, 1 file, 2 QR list) from its start.
    void start(int type);
    // The rest of a file reply of which reader has taken the beginning.
    void continueFile(const AdbReply::FileReplyReader &reader);
    void reset();

    // Takes what belongs to the reply of [data, data + size) and returns
    // how many bytes that is; -1 when a page or list needs to be seen whole
    // and data is not all there is (fromBuffer: data is the whole buffer).
    qint64 feed(const char *data, qint64 size, bool fromBuffer, Outcome *outcome);

private:
    int m_type = -1;
    AdbReply::FileReplyReader m_reader;
};
