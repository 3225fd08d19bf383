#pragma once

#include "pellamlink.h"

class KivPellamFileRequest;

// The file browser's link to the real adb-linked camera: PellamLink over the
// KivPellamFileRequest facade (adb through AdbForwarder, the TCP client on
// its own thread). GUI thread only.
//
// serialNumbers() blocks in a nested event loop until adb has listed the
// devices (each run of adb has the facade's time limit); the other calls are
// the facade's own.
class AdbPellamLink : public PellamLink
{
    Q_OBJECT
public:
    explicit AdbPellamLink(QObject *parent = nullptr);
    ~AdbPellamLink() override;

    // For PellamLink::setFactory.
    static PellamLink *make(QObject *parent) { return new AdbPellamLink(parent); }

    // The facade, for its settings (adb program, endpoint and timing).
    KivPellamFileRequest *request() const { return m_request; }

    QList<AdbSerial> serialNumbers() override;
    bool adbForward(const QString &serial) override;
    bool connectToDevice(const QString &cacheDir) override;
    void closeConnection() override;
    bool requestQrCodes() override;
    QStringList qrFolderNames() const override;
    QStringList qrCodes() const override;
    bool requestThumbnails(int page, int count, const QString &qrCode) override;
    bool isThumbnailReady() const override;
    QStringList thumbnailPaths() const override;
    bool downloadFiles(const QMap<int, QString> &files, const QString &dir) override;
    void cancelDownload() override;
    QString lastError() const override;
    bool adbFound() const override;

private:
    KivPellamFileRequest *m_request;
    bool m_adbLast = false; // the last call was one of adb's

};
