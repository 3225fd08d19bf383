#pragma once

// The one door to the media framework's players and recorders.
//
// The first player or recorder of a process starts the framework: GStreamer
// reads its plug-in registry and, when there is none (every new user) or a
// plug-in changed, has every plug-in scanned, seconds of waiting. That start
// never runs on the GUI thread: start() loads the media module and starts
// the framework on a background job, and a player or a recorder is made on
// the GUI thread only once that job has ended (started()), where the
// framework's own start is then a call that finds it done. Until then the
// widgets wait for it (whenStarted) and show that they wait. The job runs on
// a detached pool whose running jobs the program's end does not wait for: a
// close meanwhile ends the program without waiting for the scan.
//
// newPlayer and newRecorder are the only callers of the module's makers
// (scripts/check_media_door.py keeps it so). GUI thread only.

#include "mediaports.h"
#include "sharedui_global.h"

#include <QObject>

#include <functional>

namespace MediaBackend {

// Starts the media framework's start on its job; a second call does nothing.
SHAREDUI_EXPORT void start();

// Whether the start has ended: the framework started, or the media module
// could not be loaded (mediaModule() is then null and every maker returns
// null, as it always did without the module).
SHAREDUI_EXPORT bool started();

// Calls done on the GUI thread once the start has ended: at once when it
// has, else after it (starting it when nobody has). Dropped when context is
// destroyed first.
SHAREDUI_EXPORT void whenStarted(QObject *context, std::function<void()> done);

// The module's makers once the start has ended; null before that and
// without the module.
SHAREDUI_EXPORT MediaPlayerPort *newPlayer(QObject *owner, const MediaPlayerPort::Events &events, bool withVideo);
SHAREDUI_EXPORT AudioRecorderPort *newRecorder(QObject *owner, const AudioRecorderPort::Events &events);

} // namespace MediaBackend
