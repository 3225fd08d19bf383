#!/usr/bin/env python3
"""The media-door check catches a player or a recorder made past MediaBackend.

A copy of the program's folders gets a file for each of these: a QMediaPlayer
made with new, a QAudioRecorder made on the stack, and the media module's
player maker called on its table. The check must fail on each and name the
file. The same widgets getting their player or recorder from MediaBackend,
or only holding a pointer to one, must pass, as must the copy as it is.

Usage: check_media_door_catches.py <source root>
"""
import os
import sys

ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import sourcecheck  # noqa: E402

FIXTURE = os.path.join("sharedui", "widgets", "mediafixture{}.cpp")

HEADER = """#include "mediabackend.h"

#include <QAudioRecorder>
#include <QMediaPlayer>

"""

# (name, code that must fail, code that must pass)
CASES = [
    ("a player made with new",
     """QMediaPlayer *playerFor(QObject *owner)
{
    return new QMediaPlayer(owner);
}
""",
     """MediaPlayerPort *playerFor(QObject *owner)
{
    return MediaBackend::newPlayer(owner, MediaPlayerPort::Events(), false);
}
"""),
    ("a recorder on the stack",
     """QStringList containers()
{
    QAudioRecorder recorder;
    return recorder.supportedContainers();
}
""",
     """QStringList containers(QAudioRecorder *recorder)
{
    return recorder->supportedContainers();
}
"""),
    ("the module's maker",
     """MediaPlayerPort *playerFor(QObject *owner)
{
    const MediaModuleApi *media = mediaModule();
    return media ? media->newPlayer(owner, MediaPlayerPort::Events(), true) : nullptr;
}
""",
     """MediaPlayerPort *playerFor(QObject *owner)
{
    return MediaBackend::newPlayer(owner, MediaPlayerPort::Events(), true);
}
"""),
]


if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, os.path.join("scripts", "check_media_door.py"), FIXTURE,
                                 [(name, HEADER + bad, HEADER + good) for name, bad, good in CASES]))
