#pragma once

#include <QByteArray>
#include <QString>

// One queued command of the adb client. type 0 thumbnails, 1 file, 2 QR
// list; the command byte on the wire is type + 1. ticket ties the replies to
// the facade's request, so a reply of an abandoned request is not taken for
// the answer to a newer one.
struct AdbCommand
{
    int type = -1;
    QByteArray frame;   // the whole request, built when the command is queued
    quint64 ticket = 0;
    int page = 0;       // thumbnails: the page and count as sent, and the QR code
    int count = 0;
    QString qrCode;
    int fileIndex = -1; // files: the row of the file in the file list
    QString fileName;   // files: the safe name the download is stored under
    QString targetDir;  // files: the chosen folder
    int fresh = 0;      // times it was asked again on a new connection
};
