// Obrano: a BMP with the tail of fields, pictures and tool slots behind it;
// a slot's pair field names the partner alone. The files name the first of
// the catalogue's models that name the family.

#include "factsparts.h"
#include "obranofilebuilder.h"

#include <obranofile.h>

namespace {

class ObranoFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Obrano"); }
    QString suffix() const override { return QStringLiteral(".bmp"); }

    QByteArray file(const QVector<SampleTool> &tools, qint32, const QByteArray &) const override
    {
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        r.model = firstModel(family()).fileName;
        r.display = ObranoFileBuilder::bmp(640, 480);
        r.visibleBmp = ObranoFileBuilder::bmp(640, 480);
        r.visibleLength = r.visibleBmp.size();
        r.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
        r.fields[37] = 1;   // this family's thermal mode
        r.temperatures = gradientTemperatures(384, 288);
        r.tools = {};
        for (int i = 0; i < tools.size() && i < 6; ++i)
            r.tools[size_t(i)] = {tools.at(i).name, tools.at(i).rect, tools.at(i).pair};
        return ObranoFileBuilder::file(r);
    }

    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
        QMap<QString, std::array<qint32, 4>> out;
        ObranoFile file;
        if (ObranoFile::read(path, &file))
            for (const ToolSlot &slot : file.toolSlots)
                if (!slot.name.isEmpty())
                    out.insert(slot.name, slot.rect);
        return out;
    }

    FamilyPhoto photo() const override
    {
        // as the camera writes it, a real BMP in front
        ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
        recipe.model = firstModel(family()).fileName;
        recipe.display = ObranoFileBuilder::bmp(640, 480);
        return FamilyPhoto{ObranoFileBuilder::file(recipe), suffix(),
                           damagedTail(KivCatalogue::FileReader::ObranoBmp)};
    }

    PairedTools pairedTools() const override
    {
        return {{{"P1", {300, 220, 26, 26}, "R6"}, {"R2", {40, 50, 300, 200}, "P1"}}, {QStringLiteral("R2△P1")}};
    }

    QVector<SampleTool> toolsToKeep() const override
    {
        return {{"C2", {-20, 400, 60, 60}, ""}, {"L1", {101, 203, 306, 96}, ""}};
    }

    QVector<SceneSize> sceneSizes() const override { return {{family(), QByteArray(), QSize(640, 480)}}; }
};

} // namespace

const FamilyTestFacts &obranoTestFacts()
{
    static const ObranoFacts facts;
    return facts;
}
