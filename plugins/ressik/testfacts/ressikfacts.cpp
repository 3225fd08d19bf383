// Ressik: the radiometric JPEG with the shared 4,062-byte trailer and the
// view transform in its notes. The files are of the last of the
// catalogue's models that name the family.

#include "factsparts.h"
#include "ressikfilebuilder.h"

namespace {

class RessikFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Ressik"); }
    QString suffix() const override { return QStringLiteral(".jpg"); }

    QByteArray file(const QVector<SampleTool> &tools, qint32 voiceFlag, const QByteArray &) const override
    {
        const KivCatalogue::DeviceInfo &model = lastModel(family());
        RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(model.type);
        recipe.file.temperatures = gradientTemperatures(model.irW, model.irH);
        recipe.file.raw.resize(recipe.file.temperatures.size());
        for (int i = 0; i < recipe.file.raw.size(); ++i)
            recipe.file.raw[i] = quint32(7000 + 40.0f * recipe.file.temperatures[i]);
        recipe.file.trailer.params[1] = 0;
        recipe.file.trailer.params[37] = 0;
        recipe.file.trailer.params[3] = 0;
        recipe.file.trailer.params[4] = 0;
        recipe.file.trailer.voiceFlag = voiceFlag;
        recipe.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        setTrailerTools(recipe.file.trailer, tools);
        return RessikFileBuilder::file(recipe);
    }

    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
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
};

} // namespace

const FamilyTestFacts &ressikTestFacts()
{
    static const RessikFacts facts;
    return facts;
}
