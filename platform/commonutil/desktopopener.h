#pragma once

#include "commonutil_global.h"

#include <QString>
#include <QStringList>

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
    // manager cannot select it, its folder is opened (openPath). False when
    // the file does not exist or neither way worked.
    virtual bool showInFolder(const QString &filePath);

    static DesktopOpener *instance();
    // Installs an opener; null puts the real one back. Not owned.
    static void setInstance(DesktopOpener *opener);

protected:
    // Asks the freedesktop file manager (org.freedesktop.FileManager1 on the
    // session bus) to show the items selected; true when it answered. Gives
    // up at once when no session bus is reachable or no file manager owns or
    // can be started for the name, so nothing hangs.
    virtual bool showItemsInFileManager(const QStringList &fileUris);
};
