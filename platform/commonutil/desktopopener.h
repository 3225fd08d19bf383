#pragma once

#include "commonutil_global.h"

#include <QString>

// The one way the suite hands a file or folder to the desktop: opening it
// with its usual program, or showing it selected in the file manager. Tests
// install a recorder with setInstance.
class COMMONUTIL_EXPORT DesktopOpener
{
public:
    virtual ~DesktopOpener();

    // Opens a file or folder with the desktop's program for it.
    virtual bool openPath(const QString &path);
    // Shows the file selected in the desktop's file manager; where the file
    // manager cannot select it, its folder is opened.
    virtual bool showInFolder(const QString &filePath);

    static DesktopOpener *instance();
    // Installs an opener; null puts the real one back. Not owned.
    static void setInstance(DesktopOpener *opener);
};
