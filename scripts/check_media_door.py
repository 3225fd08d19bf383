#!/usr/bin/env python3
"""Fails when a media player or recorder is made anywhere but through the one door.

The first player or recorder of a process starts the media framework, which
for a user without a plug-in registry scans every plug-in for seconds. The
framework is started beside the window (MediaBackend, sharedui/widgets/
mediabackend.h), and a player or a recorder is made only once that start has
ended: through MediaBackend::newPlayer and MediaBackend::newRecorder, the
only callers of the media module's makers, which alone construct Qt
Multimedia's players and recorders.

An offence is a construction of QMediaPlayer, QAudioRecorder or
QMediaRecorder outside the media module (sharedui/media/sharedmedia.cpp), and
a call of the module's makers (->newPlayer( / ->newRecorder( on the module's
table) outside mediabackend.cpp. A line that has to do either anyway says so
with the marker "media-door:" on it or on the line above.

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
TYPES = r"(?:QMediaPlayer|QAudioRecorder|QMediaRecorder)"
# new T(...), T name(...), T name{...}, T name; and T(...) as a temporary
CONSTRUCTION = re.compile(r"\bnew\s+" + TYPES + r"\b|(?<![\w:<*&,(])\s*" + TYPES
                          + r"\s+\w+\s*[({;]|(?<![\w:<>*&])" + TYPES + r"\s*[({]")
MAKER = re.compile(r"(?:->|\.)\s*new(?:Player|Recorder)\s*\(")


def offending(source):
    for i, code in enumerate(source.codes):
        if sourcecheck.in_block_comment(code):
            continue
        if source.rel != MODULE and CONSTRUCTION.search(code):
            yield i, "a player or recorder made outside the media module: "
        elif source.rel not in (MODULE, DOOR) and MAKER.search(code):
            yield i, "the media module's maker called past MediaBackend: "


def main():
    root = sourcecheck.root_argument()
    problems = sourcecheck.line_offences(root, offending, MARKER)
    return sourcecheck.report(problems, lambda n: f"{n} player(s) or recorder(s) made past the media door",
                              passed="every player and recorder is made through MediaBackend")


if __name__ == "__main__":
    sys.exit(main())
