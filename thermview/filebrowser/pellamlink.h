#pragma once

#include "adbserial.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// What the file browser asks of the adb-linked camera (model 5, reached
// through adb port forwarding): its serial numbers for the drive scan, the
// connection, its QR folders, pages of thumbnails and downloads. The blocking
// calls return false when the request could not be sent or failed; the
// answers are read afterwards. Lives on the GUI thread as a child of the page.
//
// connectToDevice gets the folder for thumbnail files (the page's private
// ThumbnailCache::adbThumbnailFolder); each listing empties it first. A
// thumbnail keeps the camera's name (a video V.mp4 as "V_mp4.jpg"). With an
// empty folder nothing is written anywhere and the thumbnail paths are the
// bare names.
class PellamLink : public QObject
{
    Q_OBJECT
public:
    explicit PellamLink(QObject *parent = nullptr) : QObject(parent) {}

    // The devices adb lists (serial number and the model each says it is),
    // in adb's order.
    virtual QList<AdbSerial> serialNumbers() = 0;
    virtual bool adbForward(const QString &serial) = 0;
    virtual bool connectToDevice(const QString &cacheDir) = 0;
    virtual void closeConnection() = 0;

    virtual bool requestQrCodes() = 0;
    virtual QStringList qrFolderNames() const = 0;
    virtual QStringList qrCodes() const = 0;

    virtual bool requestThumbnails(int page, int count, const QString &qrCode) = 0;
    virtual bool isThumbnailReady() const = 0;
    virtual QStringList thumbnailPaths() const = 0;

    // Starts downloading files (row in the file list -> name as listed) into
    // dir; false when nothing could be asked for (no connection). Each file
    // then ends in sendChangItemInfo or downloadFailed; the end of the link
    // in disconnected, revTimeOut or linkError.
    virtual bool downloadFiles(const QMap<int, QString> &files, const QString &dir)
    {
        Q_UNUSED(files)
        Q_UNUSED(dir)
        return false;
    }
    // Drops what is still queued; a file half written is removed.
    virtual void cancelDownload() {}

    // Why the last call failed, in words for the user; empty when it did not
    // fail or there is nothing to add to the page's own message (adb missing,
    // adb not answering, the camera silent or breaking the protocol, the
    // link lost while a request waited).
    virtual QString lastError() const { return QString(); }
    // Whether adb could be found at all when it was last run (a system
    // without adb has no adb-linked camera to speak of).
    virtual bool adbFound() const { return true; }

    // The link a page makes for itself: what the installed factory makes, or
    // a NullPellamLink when none is installed. The program installs the real
    // adb link at start-up; tests and tools that install nothing never run
    // adb.
    using Factory = PellamLink *(*)(QObject *parent);
    static void setFactory(Factory factory);
    static PellamLink *create(QObject *parent);

signals:
    // One file of a download has arrived: the tile of row now lies at path.
    void sendChangItemInfo(int row, QString path);
    // One file of a download could not be had; message says why.
    void downloadFailed(int row, QString message);
    // Every file of a download has been handled.
    void allFileDownOk();
    // The camera fell silent while a request waited.
    void revTimeOut();
    // The camera broke the protocol; the link is being dropped.
    void linkError(QString message);
    // The camera's socket closed without the page asking.
    void disconnected();
};

// A link to no camera: no serial numbers, every request fails.
class NullPellamLink : public PellamLink
{
    Q_OBJECT
public:
    using PellamLink::PellamLink;

    QList<AdbSerial> serialNumbers() override { return {}; }
    bool adbForward(const QString &) override { return false; }
    bool connectToDevice(const QString &) override { return false; }
    void closeConnection() override {}
    bool requestQrCodes() override { return false; }
    QStringList qrFolderNames() const override { return {}; }
    QStringList qrCodes() const override { return {}; }
    bool requestThumbnails(int, int, const QString &) override { return false; }
    bool isThumbnailReady() const override { return true; }
    QStringList thumbnailPaths() const override { return {}; }
};
