#pragma once

#include "adbserial.h"

#include <QCoreApplication>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class ImageSys;
class PellamLink;
namespace Ui {
class ImageSys;
}

// The adb-linked camera as the file-browser page uses it: the link (a seam:
// PellamLink::create by default) and its hang-ups, with the rescans they
// bring, what the page says when the camera fails, the thumbnails of a
// folder page by page, and downloads. The link's calls run event loops of
// their own; the page is marked as waiting meanwhile. Lives on the GUI
// thread as a child of the page.
class AdbCameraSource : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(ImageSys)
public:
    AdbCameraSource(ImageSys *page, Ui::ImageSys *ui);

    // Makes the default link and the private thumbnail cache folder.
    void init();
    // Replaces the link; the page takes ownership.
    void setLink(PellamLink *link);
    PellamLink *link() const { return pellamRequest; }
    // The private cache folder; empty when it could not be made safely.
    QString cacheFolder() const { return m_cacheFolder; }

    // The devices adb lists, with what failed and whether adb is there at
    // all.
    void findCameras(QList<AdbSerial> *serials, QString *failure, bool *adbFound);
    // Forwards to and connects to the camera of serial (none: the link up
    // stays), closing the earlier camera's link first when asked, and reads
    // its QR folders' names and codes.
    bool openCamera(const QString &serial, bool closeEarlier, QStringList *names, QStringList *codes);
    void clearQrCode() { adbQrCode.clear(); }

    // The first page of thumbnails of QR folder qr (0: all of them) as
    // tiles, behind the waiting box already up; false when the connected
    // camera has no such folder (nothing asked for).
    bool listFirstPage(int qr);
    void restartPaging() { adbPage = 1; }
    void setPageCount(int count) { adbPageCount = count; }
    // A full page of the camera's tiles is shown: the next may follow.
    bool morePagesDue(int tiles) const { return tiles >= adbPageCount * adbPage; }
    void addNextPage();

    // The camera closed the link: a rescan, within limits.
    void linkClosed();
    // Only the user's refresh or a device event starts the count again.
    void restartAutoRescans();
    // A downloaded file took its tile's place.
    void fileArrived(int row, const QString &filePath);
    void downloadSelection();

    // A critical message about the camera or its link, noted as said for
    // the operation under way.
    void tellFailure(const QString &title, const QString &text);

private:
    void connectLink();
    // The adb thumbnails' folder for the link, or empty (nothing is stored
    // then); says once that there is none.
    QString thumbnailFolderForLink();
    // The adb camera's thumbnail page has arrived or failed: tiles, or one
    // message saying what failed unless a rescan follows anyway.
    void takePage();

    ImageSys *m_page;
    Ui::ImageSys *ui;
    PellamLink *pellamRequest = nullptr;
    QString m_cacheFolder;
    bool m_toldNoThumbnailFolder = false;
    QString adbQrCode;
    int adbPage = 1;
    int adbPageCount = 98;
    int m_autoRescans = 0;
    int m_rescanGeneration = 0; // a delayed rescan runs only if no scan was asked for since
};
