// Ressik: the radiometric JPEG with the shared 4,062-byte trailer and the
// view transform in its notes. The files are of the last of the
// catalogue's models that name the family.

#include "factsparts.h"
#include "ressikfilebuilder.h"

namespace {

// Supplies the shared family tests with sample files and expected results. Files start from
// RessikFileBuilder::sample, are changed in the recipe where a test needs it, and are turned into
// bytes by RessikFileBuilder::file, so edits have to come before that last call. windowLayout is
// the one that takes the first model instead of the last.
class RessikFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Ressik"); }
    QString suffix() const override { return QStringLiteral(".jpg"); }

    // Builds a photo holding the given tools and voice flag; the third argument has no use here
    // and stays unnamed.
    QByteArray file(const QVector<SampleTool> &tools, qint32 voiceFlag, const QByteArray &) const override
    {
        const KivCatalogue::DeviceInfo &model = lastModel(family());
        RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(model.type);
        recipe.file.temperatures = gradientTemperatures(model.irW, model.irH);
        recipe.file.raw.resize(recipe.file.temperatures.size());
        // Raw values follow the temperatures along a straight line, so expected results are easy
        // to work out: 25 gives 7000 + 1000 = 8000.
        for (int i = 0; i < recipe.file.raw.size(); ++i)
            recipe.file.raw[i] = quint32(7000 + 40.0f * recipe.file.temperatures[i]);
        recipe.file.trailer.params[1] = 0;
        recipe.file.trailer.params[37] = 0;
        recipe.file.trailer.params[3] = 0;
        recipe.file.trailer.params[4] = 0;
        recipe.file.trailer.voiceFlag = voiceFlag;
        // An identity transform without a shift, so the view is neither turned, scaled nor moved.
        recipe.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        setTrailerTools(recipe.file.trailer, tools);
        return RessikFileBuilder::file(recipe);
    }

    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
        // Reads the tools back from the file's bytes; 4062 is the trailer size and has to agree
        // with what the builder writes.
        return trailerTools(readFileBytes(path), 4062);
    }

    FamilyPhoto photo() const override
    {
        return FamilyPhoto{RessikFileBuilder::file(RessikFileBuilder::sample(lastModel(family()).type)), suffix(),
                           damagedTail(KivCatalogue::FileReader::RessikJpeg)};
    }

    bool keepsVoiceNotes() const override { return true; }

    QVector<DamagingCut> damagingCuts() const override
    {
        // the 4,062-byte trailer, the pixel records before it
        const QByteArray whole = file({}, 0, QByteArray());
        // The cuts up to 1000 leave part of the trailer, 4062 takes exactly all of it, 4100
        // reaches 38 bytes into what stands before it and 20000 reaches 15,938 bytes.
        QVector<DamagingCut> cuts;
        for (int cut : {1, 17, 40, 72, 100, 1000, 4062, 4100, 20000})
            cuts.append({QStringLiteral("Ressik cut by %1").arg(cut), whole, cut});
        return cuts;
    }

    PairedTools pairedTools() const override { return sharedTrailerPairs(); }
    QVector<SampleTool> toolsToKeep() const override { return sharedTrailerToolsToKeep(); }

    QVector<SceneSize> sceneSizes() const override
    {
        const KivCatalogue::DeviceInfo &model = lastModel(family());
        return {{family(), QByteArray(), QSize(model.screenW, model.screenH)}};
    }

    WindowPhoto photoToEdit() const override
    {
        RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(lastModel(family()).type);
        // Starts without stored tools, so the sample's own do not mix with those a test adds.
        recipe.file.trailer.tools = {};
        recipe.file.trailer.notes = "north wall";
        recipe.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        return {QStringLiteral("IMG_20200913_122641.jpg"), RessikFileBuilder::file(recipe)};
    }

    // no fusion alignment; the one family that sets a fusion distance
    WindowEdits windowEdits() const override { return {true, true, false, true}; }

    WindowLayoutFacts windowLayout() const override
    {
        WindowLayoutFacts layout;
        layout.photo = {QStringLiteral("IMG_20230101_101011.jpg"),
                        RessikFileBuilder::file(RessikFileBuilder::sample(firstModel(family()).type))};
        return layout;
    }

    QVector<KeptBytesCase> keptBytesCases() const override
    {
        // The edit below captures this by reference, which holds because keptBytes runs the edit
        // before it returns and does not store it.
        const QRect ownFrame(157, 116, 326, 248);
        return {keptBytes(family()),
                // fusion distance, ratio and visible scale 0, which the
                // window shows as its defaults
                keptBytes(family() + QStringLiteral(" thermal, frame of its own, fusion 0"),
                          [&ownFrame](CameraFileBuilder::TrailerRecipe &t) {
                              modeAndFrame(0, ownFrame)(t);
                              for (int field : {43, 44, 47})
                                  setTrailerField(t, field, 0);
                          })};
    }

private:
    // Makes one case from the sample file, with the trailer changed first if an edit is given; an
    // empty edit leaves it as built.
    KeptBytesCase keptBytes(const QString &name, const TrailerEdit &edit = {}) const
    {
        RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(lastModel(family()).type);
        if (edit)
            edit(recipe.file.trailer);
        // The subtraction turns a byte number counted from the trailer's start into a distance
        // back from its end: byte 492 lies 3570 before it. The two ranges adjoin, 8 bytes from 492
        // ending at 499 and 976 from 500 ending at 1,475.
        return {name, RessikFileBuilder::file(recipe), recipe.file.displayJpeg.size(),
                sharedTrailerRewrites()
                    + QVector<RewrittenRange>{
                        {4062 - 492, 8, true, "notes bytes 492-499: dx and dy of the transform, written 0"},
                        {4062 - 500, 976, true, "notes bytes 500-1,475: written zero"}}};
    }
};

} // namespace

const FamilyTestFacts &ressikTestFacts()
{
    // One stateless object, created on the first call, so the returned reference stays valid while
    // the tests run.
    static const RessikFacts facts;
    return facts;
}
