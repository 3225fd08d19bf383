#pragma once

// A sample photo of every registered window family, built from the format
// tables byte by byte, for tests whose rows are the registered families.
// Header only; for tests that link thermviewlib and testsupport.

#include "analysiswindowfamilies.h"
#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <analysiswindowregistry.h>
#include <kivcatalogue.h>

#include <QHash>
#include <QString>

#include <functional>

// A family's sample photo and its name ending.
struct FamilyPhoto
{
    QByteArray bytes;
    QString suffix;
    // The bytes the window takes for a damaged file: the end, which names
    // the model to the page, without the front its layout needs.
    int damagedTail = 0;
};

inline QHash<QString, std::function<FamilyPhoto()>> familyPhotos()
{
    return {
        {QStringLiteral("Tavelo"),
         [] {
             CameraFileBuilder::FileRecipe recipe;
             recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
             recipe.temperatures = CameraFileBuilder::sampleTemperatures(256, 192);
             recipe.raw = CameraFileBuilder::sampleRaw(256, 192);
             recipe.trailer = CameraFileBuilder::sampleTrailer("KivVestro", false, false);
             recipe.trailer.irSize = "256*192";
             return FamilyPhoto{CameraFileBuilder::file(recipe), QStringLiteral(".jpg"), 4062 + 5000};
         }},
        {QStringLiteral("Ressik"),
         [] {
             return FamilyPhoto{RessikFileBuilder::file(RessikFileBuilder::sample(1)), QStringLiteral(".jpg"),
                                4062 + 5000};
         }},
        {QStringLiteral("Fiskel"),
         [] {
             return FamilyPhoto{CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(10)), QStringLiteral(".jpg"),
                                4063 + 5000};
         }},
        {QStringLiteral("Obrano"),
         [] {
             // as the camera writes it, a real BMP in front
             ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
             recipe.display = ObranoFileBuilder::bmp(640, 480);
             return FamilyPhoto{ObranoFileBuilder::file(recipe), QStringLiteral(".bmp"),
                                ObranoFileBuilder::TailSize - 5000};
         }},
        {QStringLiteral("Lorvan"),
         [] {
             // as the camera writes it, a real JPEG in front
             LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
             recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
             return FamilyPhoto{LorvanFileBuilder::file(recipe), QStringLiteral(".jpg"), 100000};
         }},
    };
}

// A family the list above does not name (one added later) gets a photo of
// its first model, built for the reader the model's row names; null where
// that reader has no builder for any model.
inline std::function<FamilyPhoto()> photoOfFirstModel(const QString &family)
{
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    const QList<int> types = registry.devTypes(family);
    const KivCatalogue::DeviceInfo *info = types.isEmpty() ? nullptr : KivCatalogue::deviceInfo(types.first());
    if (!info)
        return {};
    const QByteArray model(info->fileName);
    const int w = info->irW;
    const int h = info->irH;
    switch (info->reader) {
    case KivCatalogue::FileReader::FiskelJpeg:
        return [=] {
            return FamilyPhoto{CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(model, w, h)),
                               QStringLiteral(".jpg"), 4063 + 5000};
        };
    case KivCatalogue::FileReader::RadiometricJpeg:
        return [=] {
            CameraFileBuilder::FileRecipe recipe;
            recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
            recipe.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
            recipe.raw = CameraFileBuilder::sampleRaw(w, h);
            recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, false);
            recipe.trailer.irSize = QByteArray::number(w) + '*' + QByteArray::number(h);
            return FamilyPhoto{CameraFileBuilder::file(recipe), QStringLiteral(".jpg"), 4062 + 5000};
        };
    default:
        return {};
    }
}

// The sample of family: its own above, else one of its first model; null
// when there is neither.
inline std::function<FamilyPhoto()> familyPhoto(const QString &family)
{
    const auto photos = familyPhotos();
    return photos.contains(family) ? photos.value(family) : photoOfFirstModel(family);
}
