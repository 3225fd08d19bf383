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

    WindowPhoto photoToEdit() const override
    {
        const KivCatalogue::DeviceInfo &model = lastModel(family());
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(model.type);
        recipe.trailer.tools = {};
        // a visible picture of the camera's own size, which the model's
        // alignment rectangle lies in (a smaller one is laid over whole,
        // without the stored alignment)
        recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(480, 640, 4), 90);
        return {QStringLiteral("IMG_20210102_101010.jpg"), CameraFileBuilder::file(recipe)};
    }

    // the tool strip has no difference entry, and the scale menu and the
    // colour bar's beacons are never shown
    WindowEdits windowEdits() const override { return {false, false, true, false}; }

    WindowLayoutFacts windowLayout() const override
    {
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(lastModel(family()).type);
        recipe.trailer.tools = {};
        WindowLayoutFacts layout;
        layout.photo = {QStringLiteral("IMG_20210102_101010.jpg"), CameraFileBuilder::file(recipe)};
        layout.opensWithoutLine = true;
        return layout;
    }

    QVector<KeptBytesCase> keptBytesCases() const override
    {
        return {keptBytes(family()),
                keptBytes(family() + QStringLiteral(" thermal, frame of its own"),
                          [](CameraFileBuilder::FileRecipe &f) {
                              setTrailerField(f.trailer, 2, 0);
                              setTrailerField(f.trailer, 38, 0);
                          }),
                // picture-in-picture stored in a photo without a visible
                // picture, which the window shows as the thermal picture
                keptBytes(family() + QStringLiteral(" without a visible picture"),
                          [](CameraFileBuilder::FileRecipe &f) { f.visibleMissing = true; })};
    }

private:
    KeptBytesCase keptBytes(const QString &name, const std::function<void(CameraFileBuilder::FileRecipe &)> &edit = {}) const
    {
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(lastModel(family()).type);
        recipe.trailer.notes = QString::fromUtf8("Fiskel 阀门 notes").toUtf8();
        recipe.trailer.qr = "https://example.invalid/asset/1010";
        // every slot a tool of the four kinds, a leftover text in slot 0's
        // last twelve bytes (which the family's photos do not use)
        recipe.trailer.tools[0].pair = "L3&R2";
        recipe.trailer.tools[2] = {"L3", {10, 20, 200, 300}, {30, 40, 40, 16}, ""};
        recipe.trailer.tools[3] = {"C4", {60, 120, 40, 40}, {60, 100, 40, 16}, ""};
        if (edit)
            edit(recipe);
        return {name, CameraFileBuilder::file(recipe), recipe.displayJpeg.size(), writtenRanges()};
    }

    // Fields and bytes the family's photos write as zero and never read.
    static QVector<RewrittenRange> writtenRanges()
    {
        QVector<RewrittenRange> fiskel{parameterFields(2587, 4, 4, "offset 12: written 0"),
                                       parameterFields(2587, 5, 37, "offsets 16-147: written 0"),
                                       parameterFields(2587, 43, 43, "offset 168: written 0"),
                                       parameterFields(2587, 45, 47, "offsets 176-187: written 0"),
                                       {4063 - 476, 12, true, "notes bytes 476-487: zero when written, not read"},
                                       {4063 - 521, 955, true, "notes bytes 521-1,475: zero"},
                                       {4, 4, true, "voice flag: written 0"}};
        for (int slot = 0; slot < 6; ++slot)
            fiskel << RewrittenRange{2399 - 56 * slot - 44, 12, true, "tool slot bytes 44-55: zero when written, not read"};
        return fiskel;
    }
};

} // namespace

const FamilyTestFacts &fiskelTestFacts()
{
    static const FiskelFacts facts;
    return facts;
}
