#pragma once

#include "desktopopener.h"

#include <QStringList>

// Catches what the code hands to the desktop instead of starting a
// program; installed for its lifetime.
class DesktopRecorder : public DesktopOpener
{
public:
    DesktopRecorder() { DesktopOpener::setInstance(this); }
    ~DesktopRecorder() override { DesktopOpener::setInstance(nullptr); }

    bool openPath(const QString &path) override
    {
        opened << path;
        return opens;
    }
    bool showInFolder(const QString &filePath) override
    {
        shown << filePath;
        return true;
    }

    QStringList opened;
    QStringList shown;
    bool opens = true;   // false: the desktop has no program for the file
};
