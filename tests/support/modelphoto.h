#pragma once

#include <kivcatalogue.h>

#include <QByteArray>
#include <QString>

// A photo of a camera model of the device catalogue, built byte by byte by
// the builder of the reader the model's row names, with the model's name and
// frame sizes, the builder's sample tools and a visible picture of the
// model's visible size: what a test that runs over every registered window
// family opens for a family it has no fixture of its own for (a family
// added later is tested through its catalogue rows alone).
struct ModelPhoto
{
    QByteArray bytes;       // empty for a type the catalogue does not know or a reader no builder writes
    QString suffix;         // ".jpg" or ".bmp"
    // The bytes in front of what the format keeps at the file's end: the
    // display picture (for the JSON layout, with the record behind it).
    int frontLength = 0;
    // The bytes the window takes for a damaged file: the end, which names
    // the model to the page, without the front its layout needs.
    int damagedTail = 0;
    // The display picture's bytes, at the file's start: the readers find
    // every other part from the file's end.
    int displayLength = 0;
    bool isNull() const { return bytes.isEmpty(); }
};

ModelPhoto modelPhoto(int type);

// Writes photo at path grown to size bytes: its display picture followed by
// a hole (zeros, sparse on disk) in front of the rest, as a camera's large
// display picture would stand there. False when it could not be written or
// size is smaller than the photo.
bool writeGrownPhoto(const QString &path, const ModelPhoto &photo, qint64 size);

// The bytes at the end of a photo of the reader's layout that the window
// takes for a damaged file: what names the model to the page, without the
// front the layout needs. 0 for a reader no builder writes.
int damagedTail(KivCatalogue::FileReader reader);
