#pragma once

// A registered family's sample photo (familyphotos.h) written where page 2
// opens it, named as a camera names a photo. Header only; for the tests
// that drive page 2 (analysispagedriver.h).

#include "analysispagedriver.h"
#include "familyphotos.h"

#include <QString>

// Writes family's sample into folder (made if missing), cut to its damaged
// tail when damaged; the path, or empty when the family has no sample, its
// damaged tail is the whole photo, or the file cannot be written.
inline QString writeFamilySample(const QString &folder, const QString &family, bool damaged = false)
{
    const std::function<FamilyPhoto()> sample = familyPhoto(family);
    if (!sample)
        return QString();
    const FamilyPhoto photo = sample();
    const QByteArray bytes = damaged ? photo.bytes.right(photo.damagedTail) : photo.bytes;
    if (damaged && bytes.size() >= photo.bytes.size())
        return QString();
    return AnalysisPageDriver::writeFile(folder, QStringLiteral("IMG_20240107_101010") + photo.suffix, bytes);
}
