#include "desktopopener.h"

#include "processrunner.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
DesktopOpener *g_installed = nullptr;
}

DesktopOpener::~DesktopOpener() = default;

bool DesktopOpener::openPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool DesktopOpener::showInFolder(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return false;
    // The freedesktop file-manager interface selects the file; the path
    // travels as a URI argument, never through a shell.
    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    if (ProcessRunner::instance()->startDetached(
            QStringLiteral("dbus-send"),
            {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.FileManager1"),
             QStringLiteral("--type=method_call"), QStringLiteral("/org/freedesktop/FileManager1"),
             QStringLiteral("org.freedesktop.FileManager1.ShowItems"), QStringLiteral("array:string:") + uri,
             QStringLiteral("string:")}))
        return true;
    return openPath(info.absolutePath());
}

DesktopOpener *DesktopOpener::instance()
{
    static DesktopOpener real;
    return g_installed ? g_installed : &real;
}

void DesktopOpener::setInstance(DesktopOpener *opener)
{
    g_installed = opener;
}
