#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

// Plain pictures in every format and depth Qt's readers of this system take
// (its own PNG, BMP, PBM/PGM/PPM, XBM and XPM readers, and the JPEG and GIF
// plugins), written byte by byte (JPEG through libjpeg), never through Qt's
// writers: a depth Qt's writers never make is written as well. Each has a
// pattern whose every pixel differs from its neighbours in every channel
// the format has, so a decode and a scaling touch every byte.
//
// A kind is written as it streams (a row at a time): a 12-megapixel picture
// costs its file's bytes, not its pixels' in some other format as well.
namespace PlainPictures {

struct Kind
{
    const char *name;                        // "PNG 16-bit gray"
    QByteArray (*write)(const QSize &size);  // the file's bytes
};

// Every kind, by format, then depth.
const QVector<Kind> &kinds();
// The kind of that name; null when there is none.
const Kind *kind(const QString &name);

} // namespace PlainPictures
