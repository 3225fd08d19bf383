#pragma once

#include "obranofile.h"

#include <QByteArray>
#include <QString>

// Reads an Obrano camera file into ObranoFile (see ObranoFile::decode and
// ObranoFile::read, which forward here): every fixed offset is checked
// against the file's size before it is read, and a file of another model
// is refused with the trailer's message. For the measurements alone, only
// the three parts of the tail that hold them are read from the file.
class ObranoReader
{
public:
    ObranoReader() = delete;

    static bool decode(const QByteArray &bytes, ObranoFile *out, QString *errorMessage, DecodeParts parts);
    static bool read(const QString &path, ObranoFile *out, QString *errorMessage, DecodeParts parts);
};
