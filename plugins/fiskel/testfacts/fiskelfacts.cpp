// Fiskel: the radiometric JPEG whose trailer keeps one byte more before the
// voice flag (4,063 bytes), and whose slots hold no pairs. The files are of
// the catalogue's models that name the family: photos of its last model,
// the video and the photo without a visible picture of its first.

#include "factsparts.h"
#include "fiskelfilebuilder.h"

namespace {

class FiskelFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Fiskel"); }
    QString suffix() const override { return QStringLiteral(".jpg"); }

    QByteArray file(const QVector<SampleTool> &tools, qint32 voiceFlag, const QByteArray &) const override
    {
        const KivCatalogue::DeviceInfo &model = lastModel(family());
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(model.type);
        recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(model.vimgW, model.vimgH, 4), 90);
        recipe.temperatures = gradientTemperatures(model.irW, model.irH);
        recipe.trailer.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        recipe.trailer.params[1] = 0;
        recipe.trailer.params[37] = 0;
        recipe.trailer.voiceFlag = voiceFlag;
        setTrailerTools(recipe.trailer, tools);
        return CameraFileBuilder::file(recipe);
    }

    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
        return trailerTools(readFileBytes(path), 4063);
    }

    FamilyPhoto photo() const override
    {
        return FamilyPhoto{CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(lastModel(family()).type)), suffix(),
                           damagedTail(KivCatalogue::FileReader::FiskelJpeg)};
    }

    PairedTools pairedTools() const override
    {
        // the family's slots hold no pairs: what a camera left there is not
        // read
        return {{{"P1", {100, 150, 26, 26}, "P1&R6"},
                 {"R2", {20, 30, 100, 80}, "P1&R2"},
                 {"", {}, "C3&L4"},
                 {"", {}, "R2&R2"}},
                {}};
    }

    QVector<SampleTool> toolsToKeep() const override
    {
        return {{"C2", {-20, 250, 60, 60}, ""}, {"L1", {31, 47, 201, 293}, ""}};
    }

    SampleVideo video() const override
    {
        return {QStringLiteral("VID_20210102_101010.mp4"),
                FiskelFileBuilder::sampleVideo(firstModel(family()).type, 4096)};
    }

    QByteArray photoWithoutVisible() const override
    {
        // the shared missing-picture mark, as the live page writes it
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(firstModel(family()).type);
        recipe.visibleMissing = true;
        return CameraFileBuilder::file(recipe);
    }

    QVector<SceneSize> sceneSizes() const override
    {
        return {{family(), QByteArray(), QSize(lastModel(family()).screenW, lastModel(family()).screenH)}};
    }
};

} // namespace

const FamilyTestFacts &fiskelTestFacts()
{
    static const FiskelFacts facts;
    return facts;
}
