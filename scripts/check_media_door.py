#!/usr/bin/env python3
"""Fails when a media player, recorder or camera is made anywhere but through the one door.

The first player or recorder of a process starts the media framework, which
for a user without a plug-in registry scans every plug-in for seconds. The
framework is started beside the window (MediaBackend, sharedui/widgets/
mediabackend.h), and a player or a recorder is made only once that start has
ended: through MediaBackend::newPlayer and MediaBackend::newRecorder, the
only callers of the media module's makers, which alone construct Qt
Multimedia's players and recorders.

The live page's video-class cameras start the same framework: listing them
(QCameraInfo) and making one (QCamera) happen only in the camera module
(thermview/live/module/thermviewcamera.cpp), whose list and camera maker
only the Qt camera backend (thermview/live/qtuvccamerabackend.cpp) calls,
once the framework's start has ended; the page waits for that (the
backend's whenReady) before it asks for the list.

An offence is a construction of QMediaPlayer, QAudioRecorder or
QMediaRecorder outside the media module (sharedui/media/sharedmedia.cpp), a
call of the module's makers (->newPlayer( / ->newRecorder( on the module's
table) outside mediabackend.cpp, a QCamera or QCameraInfo made (or the
cameras listed through QCameraInfo's static functions) outside the camera
module, and a call of the camera module's list (->cameras()) or camera maker
(->startCamera( with the module's three arguments) outside the Qt camera
backend. A line that has to do any of these anyway says so with the marker
"media-door:" on it or on the line above.

Usage: check_media_door.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "media-door:"
MODULE = "sharedui/media/sharedmedia.cpp"
DOOR = "sharedui/widgets/mediabackend.cpp"
CAMERA_MODULE = "thermview/live/module/thermviewcamera.cpp"
CAMERA_DOOR = "thermview/live/qtuvccamerabackend.cpp"
TYPES = r"(?:QMediaPlayer|QAudioRecorder|QMediaRecorder)"
CAMERA_TYPES = r"(?:QCamera|QCameraInfo)"


def construction(types):
    """new T(...), T name(...), T name{...}, T name; and T(...) as a temporary."""
    return re.compile(r"\bnew\s+" + types + r"\b|(?<![\w:<*&,(])\s*" + types
                      + r"\s+\w+\s*[({;]|(?<![\w:<>*&])" + types + r"\s*[({]")


CONSTRUCTION = construction(TYPES)
# a camera made, or the cameras listed through QCameraInfo's own functions
CAMERA = re.compile(construction(CAMERA_TYPES).pattern + r"|\bQCameraInfo\s*::\s*\w+\s*\(")
MAKER = re.compile(r"(?:->|\.)\s*new(?:Player|Recorder)\s*\(")
# one argument, which may hold calls without nested calls
ARG = r"[^;(),]*(?:\([^;()]*\)[^;(),]*)*"
# the camera module's list, and its maker (deviceName, owner, viewfinder);
# the page's backend has startCamera(info, surface) and availableCameras()
CAMERA_MAKER = re.compile(r"(?:->|\.)\s*cameras\s*\(\s*\)|(?:->|\.)\s*startCamera\s*\(" + ARG + "," + ARG + ",")


def offending(source):
    for i, code in enumerate(source.codes):
        if sourcecheck.in_block_comment(code):
            continue
        if source.rel != MODULE and CONSTRUCTION.search(code):
            yield i, "a player or recorder made outside the media module: "
        elif source.rel not in (MODULE, DOOR) and MAKER.search(code):
            yield i, "the media module's maker called past MediaBackend: "
        elif source.rel != CAMERA_MODULE and CAMERA.search(code):
            yield i, "a camera made or listed outside the camera module: "
        elif source.rel not in (CAMERA_MODULE, CAMERA_DOOR) and CAMERA_MAKER.search(code):
            yield i, "the camera module's list or camera called past the camera backend: "


def main():
    root = sourcecheck.root_argument()
    problems = sourcecheck.line_offences(root, offending, MARKER)
    return sourcecheck.report(problems, lambda n: f"{n} player(s), recorder(s) or camera(s) made past the media door",
                              passed="every player, recorder and camera is made through MediaBackend")


if __name__ == "__main__":
    sys.exit(main())
