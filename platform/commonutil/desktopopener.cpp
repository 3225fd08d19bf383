#include "desktopopener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

namespace {
DesktopOpener *g_installedOpener = nullptr;

Q_LOGGING_CATEGORY(desktopLog, "thermview.desktop", QtWarningMsg)

// Whether one of the programs Qt opens documents with on this desktop is
// on the path (xdg-open, or KDE's and GNOME's own); without one Qt only
// warns on the standard error and fails, which the caller says itself.
bool hasLauncher()
{
    for (const char *program : {"xdg-open", "kfmclient", "gnome-open"})
        if (!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return true;
    return false;
}
} // namespace

DesktopOpener::~DesktopOpener() = default;

bool DesktopOpener::openPath(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    if (!hasLauncher()) {
        qCInfo(desktopLog) << "no program to open files with on this desktop:" << path;
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool DesktopOpener::showInFolder(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return false;
    // The path travels as a URI argument of the call, never through a shell.
    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    if (showItemsInFileManager({uri}))
        return true;
    return openPath(info.absolutePath());
}

bool DesktopOpener::showItemsInFileManager(const QStringList &fileUris)
{
    static const QString service = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusConnectionInterface *names = bus.interface();
    if (!names)
        return false;
    const bool owned = names->isServiceRegistered(service).value();
    if (!owned && !names->activatableServiceNames().value().contains(service))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       service, QStringLiteral("ShowItems"));
    call << fileUris << QString();
    // A file manager started on demand may take a few seconds to answer.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

DesktopOpener *DesktopOpener::instance()
{
    static DesktopOpener real;
    return g_installedOpener ? g_installedOpener : &real;
}

void DesktopOpener::setInstance(DesktopOpener *opener)
{
    g_installedOpener = opener;
}
