#pragma once

#include <QImage>
#include <QString>

// One tile of the file browser's list; owned by FileObjModel.
struct FileObjItem
{
    // True for a file on disk; false for a file of the adb-linked camera that
    // was not downloaded yet (path is then its cached thumbnail).
    bool local = true;
    QString path;            // absolute path on disk
    QString name;            // shown under the tile, with extension
    QImage thumbnail;        // at most 160 x 120
    // The thumbnail is made from thumbnailSource (path when empty) when the
    // tile is shown (the model's ThumbnailLoader) rather than held in
    // thumbnail.
    bool thumbnailOnDemand = false;
    // An adb tile's cached thumbnail: it stays the tile's picture after the
    // file itself was downloaded to path.
    QString thumbnailSource;
    int devType = -1;        // KivDevType found in the file; 5 for adb items
    int row = 0;             // row at insertion; downloads report by it
};
