#pragma once

#include "alignconfig.h"
#include "imagealgo_global.h"

#include <QByteArray>
#include <QString>

// Reads and writes the alignment files that the analysis plug-ins hand to
// ia_createInstance. The text is UTF-8, three lines after the "%YAML:1.0"
// header:
//   %YAML:1.0
//   ImgAlignRect:[x,y,width,height]     (spacing as the family writes it)
//   ImgLeftOffset:<decimal>
//   ImgTopOffset:<decimal>
class IMAGEALGO_EXPORT AlignConfigFile
{
public:
    // The header and rectangle lines the window family so named writes for
    // a device type, e.g. "%YAML:1.0\nImgAlignRect:[117,78,434,326]\n". The
    // rectangles are the device catalogue's (kivcatalogue.h): the type's own
    // when the catalogue gives the type to family, else the one the family
    // marks as its default. Empty, with a warning, for a family that has no
    // rectangle in the catalogue.
    static QByteArray defaultHeader(const QString &family, int devType);

    // documents folder + "/KivDudavez/SystemCON/config/AlignConfig<msecs>.yaml".
    static QString filePath(qint64 msecsSinceEpoch);

    // header followed by "ImgLeftOffset:<left>\n" and "ImgTopOffset:<top>\n".
    static QByteArray format(const QByteArray &header, int left, int top);

    // Writes format(header, left, top) to path as a whole new file (the old
    // one is replaced only when the new one is complete), as a file of the
    // program's own that is not waited for onto the disk
    // (AtomicFileWriter::writeScratch). The folder must exist. Returns false
    // when the file cannot be written.
    static bool write(const QString &path, const QByteArray &header, int left, int top);

    // Parses alignment text. Accepts CR LF line ends, a UTF-8 byte-order mark,
    // blank lines, "#" comments and unknown keys; requires the "%YAML" header
    // first and an ImgAlignRect of four integers with positive width and
    // height; missing offsets count as 0; offsets beyond +-IA_MAX_ALIGN_OFFSET
    // are clamped. On failure config is left as it was and error (if given)
    // says why.
    static bool parse(const QByteArray &text, AlignConfig *config, QString *error = nullptr);

    // Reads and parses the file at path (at most 64 KiB).
    static bool read(const QString &path, AlignConfig *config, QString *error = nullptr);

    // Largest file read accepts.
    static constexpr qint64 MaxFileSize = 64 * 1024;
};
