#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

struct BrowsePlace;
class DriveEnumerator;
class ImageSys;
namespace Ui {
class ImageSys;
}

// The file-browser page's camera drives: the device scan with its groups of
// folder buttons (a drive's, or the adb-linked camera's by serial number),
// connecting a group (the QR folders of a drive, or the camera's through
// AdbCameraSource), and choosing one of its folders to show. Lives on the
// GUI thread as a child of the page; the enumeration runs on the global
// thread pool while the page waits.
class CameraDrives : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(ImageSys)
public:
    // place: what the page shows, which choosing a folder sets.
    CameraDrives(ImageSys *page, Ui::ImageSys *ui, BrowsePlace &place);

    // DriveEnumerator::current() when null.
    void setEnumerator(std::shared_ptr<const DriveEnumerator> enumerator);

    // The scans: asked for by nobody in particular (a follow-up, a rescan
    // after the camera hung up), by a device event, by the user's refresh,
    // and the quiet one at start-up (no waiting box over the window).
    void scan();
    void deviceChanged();
    void refreshAsked();
    void startUpScan();

    // A group's head clicked: connect it. A folder of a group clicked: show it.
    void groupChosen(int groupId);
    void folderChosen(int groupId, int btnId);

    void resetConnected();
    int connectedGroup() const { return devIndex; }
    int connectedType() const { return devType; }
    QStringList roots() const { return deviceRoots; }
    QList<QStringList> qrValues() const { return qrValueLists; }
    // The connected group's value of QR folder qr (1-based); false when
    // there is no such folder.
    bool connectedQrValue(int qr, QString *value) const;

private:
    void connectGroup(int groupId);
    bool connectAdbGroup(int groupId);
    void readQrFolderFile(int groupId, int type);
    // What the user can do when the device scan could not use adb.
    static QString adbAdvice(bool adbFound);

    ImageSys *m_page;
    Ui::ImageSys *ui;
    BrowsePlace &m_place;
    std::shared_ptr<const DriveEnumerator> m_enumerator;
    int devIndex = -1;
    int devType = -1;
    QStringList deviceNames;
    QStringList deviceRoots;
    QList<QStringList> qrValueLists;
    bool m_scanAsked = false;  // the running scan was asked for by the user
    bool m_quietScan = false;  // the start-up scan: no waiting box over the window
    QString m_adbFailureShown; // the adb failure last reported, until adb works again
};
