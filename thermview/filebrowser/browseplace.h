#pragma once

#include <QString>

// What the file browser shows: a folder on this computer, or a folder of a
// connected camera group (the group's root and the QR folder chosen, 0 for
// all photos). The page owns it and reads it; the two parts that choose a
// place, the camera drives and the PC folders, are handed it when they are
// made and set it.
struct BrowsePlace
{
    bool pc = false;
    QString dir;
    int qr = 0;

    void set(bool pcFolder, const QString &folder, int qrFolder)
    {
        pc = pcFolder;
        dir = folder;
        qr = qrFolder;
    }
};
