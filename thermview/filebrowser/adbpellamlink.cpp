/*
 * Passes the file browser's calls on to one KivPellamFileRequest and re-emits its signals as
 * PellamLink's. The facade keeps separate errors for runs of adb and for requests to the camera,
 * so the calls that start work note in m_adbLast which kind came last, and lastError() picks by
 * it. serialNumbers() alone adds a wait here, turning the facade's signal into a return value.
 */
#include "adbpellamlink.h"

#include "adbpellamfilerequest.h"

#include <sessionloop.h>

#include <QEventLoop>
#include <QPointer>

AdbPellamLink::AdbPellamLink(QObject *parent)
    : PellamLink(parent)
    , m_request(new KivPellamFileRequest(this))
{
    connect(m_request, &KivPellamFileRequest::sendChangItemInfo, this, &PellamLink::sendChangItemInfo);
    connect(m_request, &KivPellamFileRequest::downloadFailed, this, &PellamLink::downloadFailed);
    connect(m_request, &KivPellamFileRequest::allFileDownOk, this, &PellamLink::allFileDownOk);
    connect(m_request, &KivPellamFileRequest::revTimeOut, this, &PellamLink::revTimeOut);
    connect(m_request, &KivPellamFileRequest::linkError, this, &PellamLink::linkError);
    connect(m_request, &KivPellamFileRequest::disconnected, this, &PellamLink::disconnected);
}

AdbPellamLink::~AdbPellamLink() = default;

QList<AdbSerial> AdbPellamLink::serialNumbers()
{
    QList<AdbSerial> serials;
    QEventLoop loop;
    bool done = false;
    // Connected before the refresh starts, so a list that arrives at once is not lost: done then
    // skips the loop, because a quit() before exec() has no effect.
    const QMetaObject::Connection ready =
        connect(m_request, &KivPellamFileRequest::serialsReady, &loop, [&](const QList<AdbSerial> &list) {
            serials = list;
            done = true;
            loop.quit();
        });
    QPointer<AdbPellamLink> self(this);
    m_request->refreshSerials();
    // the end of the session stops waiting: no camera is listed
    if (!done)
        SessionLoop::exec(loop, "adb's list of cameras");
    // Code run by the nested loop may delete this link, so members are touched only while self is
    // set. m_adbLast is set after the wait because a camera request made meanwhile clears it.
    if (self) {
        disconnect(ready);
        m_adbLast = true;
    }
    return serials;
}

bool AdbPellamLink::adbForward(const QString &serial)
{
    m_adbLast = true;
    return m_request->adbForward(serial);
}

bool AdbPellamLink::connectToDevice(const QString &cacheDir)
{
    m_adbLast = false;
    return m_request->connectToDevice(cacheDir);
}

void AdbPellamLink::closeConnection()
{
    m_request->closeConnection();
}

bool AdbPellamLink::requestQrCodes()
{
    m_adbLast = false;
    return m_request->requestQrCodes();
}

QStringList AdbPellamLink::qrFolderNames() const
{
    return m_request->qrFolderNames();
}

QStringList AdbPellamLink::qrCodes() const
{
    return m_request->qrCodes();
}

bool AdbPellamLink::requestThumbnails(int page, int count, const QString &qrCode)
{
    m_adbLast = false;
    return m_request->requestThumbnails(page, count, qrCode);
}

bool AdbPellamLink::isThumbnailReady() const
{
    return m_request->isThumbnailReady();
}

QStringList AdbPellamLink::thumbnailPaths() const
{
    return m_request->thumbnailPaths();
}

bool AdbPellamLink::downloadFiles(const QMap<int, QString> &files, const QString &dir)
{
    m_adbLast = false;
    return m_request->downloadFiles(files, dir);
}

void AdbPellamLink::cancelDownload()
{
    m_request->cancelDownload();
}

QString AdbPellamLink::lastError() const
{
    return m_adbLast ? m_request->adbError() : m_request->lastError();
}

// Only a missing adb counts as not found; before the first run, or after another kind of failure,
// this is true.
bool AdbPellamLink::adbFound() const
{
    return m_request->adbOutcome() != AdbForwarder::Outcome::Missing;
}
