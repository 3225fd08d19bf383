#pragma once

// The one rule by which every setting exchange of the live page decides
// whether the camera took a command: the page clears the reply flag of
// RtState, sends the command, waits while the link parses what comes back,
// and then asks accepted().
//
// The packet parser sets the flag for the "init" record and for a reply whose
// payload contains "ok", and clears it for any other reply. A command is kept
// only when the camera acknowledged it with "ok" during the wait; silence or
// a refusal puts the previous value back. GUI thread only.
class RtCommandReply
{
public:
    RtCommandReply() = delete;

    // Forgets the previous reply before a command is sent.
    static void clear();
    // Whether the camera acknowledged the command sent after the last clear().
    static bool accepted();
};
