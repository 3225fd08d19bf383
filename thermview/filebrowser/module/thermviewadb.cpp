// The adb module: the adb-linked camera's socket client on Qt Network (see
// adbclientport.h). Loaded by adbModule() when the file browser first
// connects to such a camera.

#include "adbclientport.h"
#include "adbtcpclientpellam.h"

namespace {

AdbClientPort *newClient(const QString &host, QObject *receiver, const AdbClientPort::Events &events)
{
    auto *client = new TcpClientPellam(host);
    // Queued into the receiver's thread; a connection to a receiver that is
    // gone delivers nothing.
    const auto queued = Qt::QueuedConnection;
    QObject::connect(client, &TcpClientPellam::KivPellamstateChanged, receiver, events.stateChanged, queued);
    QObject::connect(client, &TcpClientPellam::itemInfoChange, receiver, events.fileArrived, queued);
    QObject::connect(client, &TcpClientPellam::fileProgress, receiver, events.fileProgress, queued);
    QObject::connect(client, &TcpClientPellam::fileFailed, receiver, events.fileFailed, queued);
    QObject::connect(client, &TcpClientPellam::qrListReceived, receiver, events.qrListReceived, queued);
    QObject::connect(client, &TcpClientPellam::thumbnailsReceived, receiver, events.thumbnailsReceived, queued);
    QObject::connect(client, &TcpClientPellam::cmdFinished, receiver, events.cmdFinished, queued);
    QObject::connect(client, &TcpClientPellam::threadStop, receiver, events.threadStop, queued);
    QObject::connect(client, &TcpClientPellam::protocolError, receiver, events.protocolError, queued);
    QObject::connect(client, &TcpClientPellam::resyncing, receiver, events.resyncing, queued);
    QObject::connect(client, &QAbstractSocket::disconnected, receiver, events.disconnected, queued);
    return client;
}

} // namespace

extern "C" Q_DECL_EXPORT const AdbModuleApi *thermviewadb_api()
{
    static const AdbModuleApi api{&newClient};
    return &api;
}
