#pragma once

// What the adb camera's facade (KivPellamFileRequest) asks of its socket
// client, TcpClientPellam, which lives in the adb module (libthermviewadb.so,
// filebrowser/module/), the one part of the program that links Qt Network
// and, with it, the system's Kerberos libraries. The facade loads the module
// when it first connects to a camera (adbModule()), so that starting the
// program, looking for adb cameras and running adb load none of them.
// Header-only apart from adbModule().

#include "adbfiledownload.h"
#include "adbreply.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <chrono>
#include <functional>

class QObject;

// The socket client. Made without parent; the facade moves object() to the
// socket thread, calls every member there (queued), except lastActivity()
// and holdsPartialAnswer(), which any thread may call, and deletes it there.
class AdbClientPort
{
public:
    enum class FileFailure { None, BadName, TooLong, CannotCreate, WriteFailed, Broken, Unmatched };

    // The client's reports. Each is delivered queued in the thread of the
    // receiver given to newClient, and never after the receiver is gone.
    struct Events
    {
        // The socket's state number less one (-1 unconnected, 2 connected).
        std::function<void(int)> stateChanged;
        // A file has been written whole under filePath.
        std::function<void(int row, const QString &filePath)> fileArrived;
        std::function<void(int row, qint64 received, qint64 total)> fileProgress;
        std::function<void(int row, FileFailure failure)> fileFailed;
        std::function<void(quint64 ticket, const QStringList &folderNames, const QStringList &qrCodes)>
            qrListReceived;
        // made: the thumbnail files this page wrote.
        std::function<void(quint64 ticket, const QStringList &paths, const QVector<AdbMadeFile> &made)>
            thumbnailsReceived;
        // The queue ran empty; ticket is that of the last command finished.
        std::function<void(quint64 ticket)> cmdFinished;
        // Data arrived while discarding.
        std::function<void()> threadStop;
        // The camera broke the protocol; the link is dropped.
        std::function<void(AdbReply::Error error)> protocolError;
        // The client drops the connection itself to put the stream back in
        // step; a new connection to the same port is under way.
        std::function<void()> resyncing;
        // The socket closed.
        std::function<void()> disconnected;
    };

    virtual ~AdbClientPort() = default;

    // The client as the object to move to the socket thread and to queue
    // calls on.
    virtual QObject *object() = 0;

    // Milliseconds on monotonicMs()'s clock of the last request written or
    // byte received. Safe from any thread.
    virtual qint64 lastActivity() const = 0;
    // Whether part of the answer to the page or QR list in flight has come,
    // and the rest its lengths announce has not. Safe from any thread.
    virtual bool holdsPartialAnswer() const = 0;
    static qint64 monotonicMs()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    virtual void connectToServer(int port) = 0;
    virtual void closeFromPage() = 0;
    virtual void addReqQrcodeCmd(quint64 ticket) = 0;
    virtual void addReqThumbnailCmd(quint64 ticket, int page, int count, const QString &qrcode) = 0;
    virtual void addReqFileCmd(quint64 ticket, int fileIndex, const QString &fileName, const QString &dirPath) = 0;
    virtual void startNextCmd() = 0;
    virtual void clearQueue() = 0;
    virtual void setDiscarding(bool on) = 0;
    virtual void setThumbnailDir(const QString &dir) = 0;
    virtual void setProgressStep(int bytes) = 0;
    virtual void setDrain(int quietMs, int limitMs) = 0;
    virtual void resync() = 0;
    // Announces the end of a request of ticket that queued nothing (every
    // name refused): cmdFinished(ticket) when the client is idle.
    virtual void finishIfIdle(quint64 ticket) = 0;
};

// The module's entry points, in one table ("thermviewadb_api").
struct AdbModuleApi
{
    // A new client for the camera at host, its reports going to events in
    // receiver's thread.
    AdbClientPort *(*newClient)(const QString &host, QObject *receiver, const AdbClientPort::Events &events);
};

// The table of the module file (AdbLinkConfig::clientModule), loading the
// module on first use; null, with why in *error, when it cannot be loaded
// (logged once).
const AdbModuleApi *adbModule(const char *file, QString *error = nullptr);
