// Tavelo: the radiometric JPEG with the shared 4,062-byte trailer, whose
// window several models share.

#include "factsparts.h"

#include <kivcatalogue.h>

namespace {

class TaveloFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Tavelo"); }
    QString suffix() const override { return QStringLiteral(".jpg"); }

    QByteArray file(const QVector<SampleTool> &tools, qint32 voiceFlag, const QByteArray &model) const override
    {
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
        recipe.temperatures = gradientTemperatures(256, 192);
        recipe.raw.resize(recipe.temperatures.size());
        for (int i = 0; i < recipe.raw.size(); ++i)
            recipe.raw[i] = quint32(7000 + 40.0f * recipe.temperatures[i]);
        if (!model.isEmpty() && model != "KivVestro") {
            recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, false);
            recipe.trailer.version = "V1.3";
            recipe.trailer.irSize = "256*192";
        }
        recipe.trailer.params[1] = 0;
        recipe.trailer.params[37] = 0;
        recipe.trailer.params[3] = 0;
        recipe.trailer.params[4] = 0;
        recipe.trailer.transform = {};
        recipe.trailer.voiceFlag = voiceFlag;
        setTrailerTools(recipe.trailer, tools);
        return CameraFileBuilder::file(recipe);
    }

    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
        return trailerTools(readFileBytes(path), 4062);
    }

    FamilyPhoto photo() const override
    {
        CameraFileBuilder::FileRecipe recipe;
        recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 4), 85);
        recipe.temperatures = CameraFileBuilder::sampleTemperatures(256, 192);
        recipe.raw = CameraFileBuilder::sampleRaw(256, 192);
        recipe.trailer = CameraFileBuilder::sampleTrailer("KivVestro", false, false);
        recipe.trailer.irSize = "256*192";
        return FamilyPhoto{CameraFileBuilder::file(recipe), suffix(),
                           damagedTail(KivCatalogue::FileReader::RadiometricJpeg)};
    }

    bool keepsVoiceNotes() const override { return true; }

    PairedTools pairedTools() const override { return sharedTrailerPairs(); }
    QVector<SampleTool> toolsToKeep() const override { return sharedTrailerToolsToKeep(); }

    SampleVideo video() const override
    {
        CameraFileBuilder::TrailerRecipe trailer;
        trailer.model = "KivVestro";
        trailer.irSize = "256*192";
        return {QStringLiteral("REC_0001.avi"),
                QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(2048, '\x5a')
                    + CameraFileBuilder::trailer(trailer)};
    }

    QByteArray photoWithoutVisible() const override
    {
        CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
        recipe.visibleMissing = true;
        return CameraFileBuilder::file(recipe);
    }

    QVector<SceneSize> sceneSizes() const override
    {
        // the family whose window several models share: one row per model
        // of file()'s frame size
        QVector<SceneSize> sizes;
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices())
            if (qstrcmp(info.family, "Tavelo") == 0 && info.irW == 256 && info.irH == 192)
                sizes.append({QStringLiteral("Tavelo ") + QLatin1String(info.displayName), QByteArray(info.fileName),
                              QSize(info.screenW, info.screenH)});
        return sizes;
    }
};

} // namespace

const FamilyTestFacts &taveloTestFacts()
{
    static const TaveloFacts facts;
    return facts;
}
