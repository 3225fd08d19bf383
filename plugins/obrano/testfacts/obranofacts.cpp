// Obrano: a BMP with the tail of fields, pictures and tool slots behind it;
// a slot's pair field names the partner alone. The files name the first of
// the catalogue's models that name the family.

#include "factsparts.h"
#include "obranofilebuilder.h"

#include <cstring>

#include <obranofile.h>

namespace {

quint32 floatBits(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return bits;
}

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

    WindowPhoto photoToEdit() const override
    {
        ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
        recipe.tools = {};
        // a visible picture of the camera's own size, which the model's
        // alignment rectangle lies in
        recipe.visibleBmp = ObranoFileBuilder::bmp(640, 480);
        recipe.visibleLength = recipe.visibleBmp.size();
        recipe.notes = "north wall";
        return {QStringLiteral("IMG_20231114_221320.bmp"), ObranoFileBuilder::file(recipe)};
    }

    WindowEdits windowEdits() const override { return {true, true, true, false}; }

    WindowLayoutFacts windowLayout() const override
    {
        WindowLayoutFacts layout;
        layout.photo = {QStringLiteral("IMG_20231114_221320.bmp"), ObranoFileBuilder::file(ObranoFileBuilder::sample())};
        layout.opensWithoutLine = true;
        return layout;
    }

    QVector<KeptBytesCase> keptBytesCases() const override
    {
        const QVector<RewrittenRange> obrano{
            parameterFields(2490, 4, 4, "offset 12: the image mode, which offset 148 sets on reading"),
            parameterFields(2490, 6, 33, "offsets 20-131: written zero"),
            parameterFields(2490, 34, 37, "offsets 132-147: the colour-scale bar's seek limits"),
            parameterFields(2490, 38, 38, "offset 148: the image mode, fusion 5 read as 2"),
            parameterFields(2490, 45, 47, "offsets 176-187: the file parameters, written 0, 0 and 0.8"),
            {667518 - 484, 12, true, "notes bytes 484-495: zero when written, not read"},
            {667518 - 520, 956, true, "notes bytes 520-1,475: zero"},
            {4, 4, true, "end mark: written 0"}};
        KeptBytesCase sample = keptBytes(family());
        // picture-in-picture with its frame, a fusion distance and value that
        // are not the window's defaults
        KeptBytesCase pip = keptBytes(family() + QStringLiteral(" picture-in-picture"), 3, floatBits(2.75f),
                                      floatBits(0.35f));
        // leftovers in the fields written anew (the file parameters at
        // offsets 176-187, notes bytes 484-495) and a transform that moves
        // (dx, dy not 0)
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        r.display = ObranoFileBuilder::bmp(64, 48);
        r.fields[44] = 0xC1u;
        r.fields[45] = 0xC2u;
        r.fields[46] = floatBits(0.75f);
        r.transform = {0.0f, -1.0f, 1.0f, 0.0f, 7.5f, -2.25f};
        QByteArray bytes = ObranoFileBuilder::file(r);
        // notes block at E-667,518
        CameraFileBuilder::put(bytes, bytes.size() - 667518 + 484, QByteArray::fromHex("d1d2d3d4d5d6d7d8d9dadbdc"));
        KeptBytesCase leftovers{family() + QStringLiteral(" leftovers"), bytes, r.display.size(), {}};
        for (KeptBytesCase *c : {&sample, &pip, &leftovers})
            c->rewritten = obrano;
        return {sample, pip, leftovers};
    }

private:
    // The sample (image mode 5, fusion distance 1.5, fusion value 0.65)
    // with the image mode at offset 148 and the stored bits of the fusion
    // distance and value (offsets 168, 172) given.
    static KeptBytesCase keptBytes(const QString &name, quint32 imageMode = 5, quint32 distanceBits = floatBits(1.5f),
                                   quint32 fusionBits = floatBits(0.65f))
    {
        ObranoFileBuilder::Recipe r = ObranoFileBuilder::sample();
        r.fields[37] = imageMode;
        r.fields[42] = distanceBits;
        r.fields[43] = fusionBits;
        r.display = ObranoFileBuilder::bmp(64, 48);
        r.visibleBmp = ObranoFileBuilder::bmp(640, 480);
        r.visibleLength = r.visibleBmp.size();
        r.notes = QString::fromUtf8("Obrano 变压器 notes").toUtf8();
        r.qr = "https://example.invalid/asset/0917";
        return {name, ObranoFileBuilder::file(r), r.display.size(), {}};
    }
};

} // namespace

const FamilyTestFacts &obranoTestFacts()
{
    static const ObranoFacts facts;
    return facts;
}
