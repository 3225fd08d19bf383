#pragma once

// The program's diagnostic output, one logging category per subsystem. Their
// debug messages are off unless asked for (QT_LOGGING_RULES="kiv.adb.debug=true",
// or "kiv.*.debug=true" for all), so that a user's terminal stays quiet;
// warnings are on. Header only: the modules that link none of the
// program's libraries log through the same categories.

#include <QLoggingCategory>

#define KIVLOG_CATEGORY(function, name)                                                                      \
    inline const QLoggingCategory &function()                                                                \
    {                                                                                                        \
        static const QLoggingCategory category(name, QtInfoMsg);                                            \
        return category;                                                                                     \
    }

namespace KivLog {
KIVLOG_CATEGORY(adb, "kiv.adb")              // the adb-linked camera: link, commands, thumbnails
KIVLOG_CATEGORY(format, "kiv.format")        // camera-file codecs
KIVLOG_CATEGORY(hotplug, "kiv.hotplug")      // camera drives coming and going
KIVLOG_CATEGORY(live, "kiv.live")            // the live page
KIVLOG_CATEGORY(liveRecord, "kiv.live.record")  // live photos and recordings
KIVLOG_CATEGORY(media, "kiv.media")          // voice notes: recording and playing
KIVLOG_CATEGORY(multiImage, "kiv.multiimage")   // the multi-image page
KIVLOG_CATEGORY(usb, "kiv.usb")              // the live cameras' USB link
KIVLOG_CATEGORY(video, "kiv.video")          // video encoding
} // namespace KivLog

#undef KIVLOG_CATEGORY
