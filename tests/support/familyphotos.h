#pragma once

// A sample photo of every registered window family, built from the format
// tables byte by byte, for tests whose rows are the registered families:
// the photo of the family's test facts, else one of its first model of the
// catalogue (modelPhoto). Header only; for tests that link thermviewlib and
// familytestfacts.

#include "analysiswindowfamilies.h"
#include "familytestfacts.h"
#include "modelphoto.h"

#include <analysiswindowregistry.h>

#include <QString>

#include <functional>

// A family without test facts (one added later) gets a photo of its first
// model; null where no builder writes that model's reader.
inline std::function<FamilyPhoto()> photoOfFirstModel(const QString &family)
{
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    const QList<int> types = registry.devTypes(family);
    if (types.isEmpty() || modelPhoto(types.first()).isNull())
        return {};
    const int type = types.first();
    return [type] {
        const ModelPhoto photo = modelPhoto(type);
        return FamilyPhoto{photo.bytes, photo.suffix, photo.damagedTail};
    };
}

// The sample of family: its facts' photo, else one of its first model; null
// when there is neither.
inline std::function<FamilyPhoto()> familyPhoto(const QString &family)
{
    if (const FamilyTestFacts *facts = familyTestFacts(family))
        return [facts] { return facts->photo(); };
    return photoOfFirstModel(family);
}
