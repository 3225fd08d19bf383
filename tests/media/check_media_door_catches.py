#!/usr/bin/env python3
"""The media-door check catches a player, a recorder or a camera made past the door.

A copy of the program's folders gets a file for each of these: a QMediaPlayer
made with new, a QAudioRecorder made on the stack, the media module's player
maker called on its table, a QCamera made with new, the cameras listed
through QCameraInfo, and the camera module's list and camera maker called on
its table. The check must fail on each and name the file. The same code
getting its player or recorder from MediaBackend, its cameras from the live
page's camera backend, or only holding a pointer to one, must pass, as must
the copy as it is.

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

#include "cameramodule.h"
#include "uvccamerabackend.h"

#include <QAudioRecorder>
#include <QCamera>
#include <QCameraInfo>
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
    ("a camera made with new",
     """QObject *cameraFor(const QCameraInfo &info, QObject *owner)
{
    return new QCamera(info, owner);
}
""",
     """QObject *cameraFor(const QCameraInfo &info, QCamera *camera)
{
    return info.isNull() ? nullptr : camera;
}
"""),
    ("the cameras listed through QCameraInfo",
     """int cameraCount()
{
    return QCameraInfo::availableCameras().size();
}
""",
     """int cameraCount(UvcCameraBackend *cameras)
{
    return cameras->ready() ? cameras->availableCameras().size() : 0;
}
"""),
    ("the camera module's list",
     """int cameraCount()
{
    const CameraModuleApi *module = cameraModule();
    return module ? module->cameras().size() : 0;
}
""",
     """int cameraCount(UvcCameraBackend *cameras)
{
    return cameras->availableCameras().size();
}
"""),
    ("the camera module's camera maker",
     """QObject *cameraFor(const UvcCameraInfo &info, QObject *owner, QAbstractVideoSurface *surface)
{
    const CameraModuleApi *module = cameraModule();
    return module ? module->startCamera(info.deviceName, owner, surface) : nullptr;
}
""",
     """void startCamera(UvcCameraBackend *cameras, const UvcCameraInfo &info, QAbstractVideoSurface *surface)
{
    cameras->startCamera(info, surface);
}
"""),
]


if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, os.path.join("scripts", "check_media_door.py"), FIXTURE,
                                 [(name, HEADER + bad, HEADER + good) for name, bad, good in CASES]))
