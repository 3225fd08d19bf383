// Lorvan: a JPEG with the analysis record (JSON) and the blocks behind it,
// the tools in the record. The files name the first of the catalogue's
// models that name the family.

#include "factsparts.h"
#include "lorvanfilebuilder.h"

#include <lorvanfile.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Supplies the family's tests with generated files and expected results. The methods that make
// files start from the builder's sample recipe and change what their case needs. file() and
// storedTools() are inverses over tempInfos, so a change to the polygon form in one has to be made
// in the other.
class LorvanFacts : public FamilyTestFacts
{
public:
    QString family() const override { return QStringLiteral("Lorvan"); }
    QString suffix() const override { return QStringLiteral(".jpg"); }

    // The tools go into the JSON record; the two unnamed arguments have no effect. A tool's name
    // must not be empty, since its first letter is read unchecked.
    QByteArray file(const QVector<SampleTool> &tools, qint32, const QByteArray &) const override
    {
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.model = firstModel(family()).fileName;
        recipe.modeByte = 0;
        recipe.temperatures = gradientTemperatures(LorvanFileBuilder::W, LorvanFileBuilder::H);
        QJsonArray infos;
        QJsonArray diffs;
        for (const SampleTool &tool : tools) {
            const char kind = tool.name.at(0);
            // P, L and C give 0, 1 and 2; any other letter counts as a rectangle, 3.
            const int type = kind == 'P' ? 0 : kind == 'L' ? 1 : kind == 'C' ? 2 : 3;
            const QPointF a(tool.rect[0], tool.rect[1]);
            // A line's last two numbers are its end point, for the other kinds they are width and
            // height: R2 with {20, 30, 100, 80} ends at (120, 110), L1 with {31, 47, 201, 293} at
            // (201, 293).
            const QPointF b = type == 1 ? QPointF(tool.rect[2], tool.rect[3])
                                        : QPointF(tool.rect[0] + tool.rect[2], tool.rect[1] + tool.rect[3]);
            QJsonArray polygon{QJsonObject{{"x", a.x()}, {"y", a.y()}}, QJsonObject{{"x", b.x()}, {"y", b.y()}}};
            infos.append(QJsonObject{{"rect", QJsonObject{{"polygon", polygon}}},
                                     {"toolType", type},
                                     {"toolIndex", tool.name.mid(1).toInt()}});
            // An empty pair splits into one piece and adds no difference. The names are not
            // checked against the tools, so a pair may name one that is absent.
            const QList<QByteArray> pair = tool.pair.split('&');
            if (pair.size() == 2)
                diffs.append(QJsonObject{{"diffNameA", QString::fromLatin1(pair.at(0))},
                                         {"diffNameB", QString::fromLatin1(pair.at(1))}});
        }
        recipe.json = QJsonDocument(QJsonObject{{"note", "parts"},
                                                {"isOnlyIrImg", false},
                                                {"tempInfos", infos},
                                                {"diffInfos", diffs}})
                          .toJson(QJsonDocument::Compact);
        return LorvanFileBuilder::file(recipe);
    }

    // Returns the tools in the form file() takes them, keyed by name. An unreadable file gives an
    // empty map, and of two tools with the same name the later one stays.
    QMap<QString, std::array<qint32, 4>> storedTools(const QString &path) const override
    {
        QMap<QString, std::array<qint32, 4>> out;
        LorvanFile file;
        if (!LorvanFile::read(path, &file))
            return out;
        for (const QJsonValue &value : file.json.value(QLatin1String("tempInfos")).toArray()) {
            const QJsonObject tool = value.toObject();
            const QJsonArray polygon =
                tool.value(QLatin1String("rect")).toObject().value(QLatin1String("polygon")).toArray();
            if (polygon.size() < 2)
                continue;
            const int type = tool.value(QLatin1String("toolType")).toInt();
            // toolType indexes the four letters, so it has to be 0 to 3; a missing one reads as 0
            // and gives P.
            const QString name =
                QStringLiteral("PLCR").at(type) + QString::number(tool.value(QLatin1String("toolIndex")).toInt());
            const QJsonObject a = polygon.at(0).toObject(), b = polygon.at(1).toObject();
            const qint32 x = qRound(a.value(QLatin1String("x")).toDouble());
            const qint32 y = qRound(a.value(QLatin1String("y")).toDouble());
            const qint32 x2 = qRound(b.value(QLatin1String("x")).toDouble());
            const qint32 y2 = qRound(b.value(QLatin1String("y")).toDouble());
            // Undoes the corner form: C2's corners (-20, 250) and (40, 310) become {-20, 250, 60,
            // 60}, while a line keeps both end points.
            out.insert(name, type == 1 ? std::array<qint32, 4>{x, y, x2, y2}
                                       : std::array<qint32, 4>{x, y, x2 - x, y2 - y});
        }
        return out;
    }

    FamilyPhoto photo() const override
    {
        // as the camera writes it, a real JPEG in front
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.model = firstModel(family()).fileName;
        recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
        return FamilyPhoto{LorvanFileBuilder::file(recipe), suffix(),
                           damagedTail(KivCatalogue::FileReader::LorvanJson)};
    }

    QVector<DamagingCut> damagingCuts() const override
    {
        // As a camera writes it: a real JPEG in front, with and without the
        // analysis record. Behind the record: the parameter block, the frame
        // and the gray image (4 x 19,200 bytes each), the visible picture
        // (3 x 240 x 320), the 68-byte tail and the record's length. Cuts of
        // a few hundred bytes bring visible pixels of printable values to
        // E-72.
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.model = firstModel(family()).fileName;
        recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
        const QByteArray withRecord = LorvanFileBuilder::file(recipe);
        // The first file is already built, so clearing the record affects just the second; the
        // other recipe fields are the same in both.
        recipe.json.clear();
        const QByteArray withoutRecord = LorvanFileBuilder::file(recipe);
        // These count back from the end of the file. 72 is the tail's 68 bytes plus the 4-byte
        // length, which puts grayEnd at 230472, frameEnd at 307272 and blockEnd at 384072; a cut
        // of grayEnd + 50 takes the last 50 bytes of the gray image.
        const int visibleEnd = 72, grayEnd = visibleEnd + 230400, frameEnd = grayEnd + 76800;
        const int blockEnd = frameEnd + 76800;
        QVector<DamagingCut> cuts;
        for (int cut : {1, 17, 20, 28, 40, 72, 400, 1200, visibleEnd + 100000, grayEnd + 50, frameEnd + 50,
                        blockEnd + 20, blockEnd + 544 + 10}) {
            cuts.append({QStringLiteral("Lorvan with record cut by %1").arg(cut), withRecord, cut});
            // 544 is the parameter block's length, so a cut of 384616 would remove it whole. The
            // largest cut, 384626, goes 10 bytes further, into the JSON text, and is left out for
            // the file without one: 13 cuts with the record, 12 without.
            if (cut < blockEnd + 544)
                cuts.append({QStringLiteral("Lorvan without record cut by %1").arg(cut), withoutRecord, cut});
        }
        return cuts;
    }

    PairedTools pairedTools() const override
    {
        // P1's pair names R6, which is not among the tools, so the expected list holds P1△R2 alone
        // although file() writes both pairs.
        return {{{"P1", {100, 150, 26, 26}, "P1&R6"}, {"R2", {20, 30, 100, 80}, "P1&R2"}}, {QStringLiteral("P1△R2")}};
    }

    QVector<SampleTool> toolsToKeep() const override
    {
        // C2 starts 20 pixels left of the picture, so a negative x has to come through as well.
        return {{"C2", {-20, 250, 60, 60}, ""}, {"L1", {31, 47, 201, 293}, ""}};
    }

    QVector<SceneSize> sceneSizes() const override
    {
        return {{family(), QByteArray(), QSize(LorvanFileBuilder::VW, LorvanFileBuilder::VH)}};
    }

    WindowPhoto photoToEdit() const override
    {
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        // The record names no tools or pairs, and sets isOnlyIrImg to false where LorvanInfoRecord
        // starts with true.
        recipe.json = R"({"note":"north wall","isOnlyIrImg":false})";
        return {QStringLiteral("IMG_20230101_101012.jpg"), LorvanFileBuilder::file(recipe)};
    }

    WindowEdits windowEdits() const override { return {true, true, true, false}; }

    WindowLayoutFacts windowLayout() const override
    {
        WindowLayoutFacts layout;
        layout.photo = {QStringLiteral("IMG_20230101_101012.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample())};
        layout.gripScaleModel = firstModel(family()).type;
        return layout;
    }

    // The ranges at the end are given as distance from the file's end and length. 384616 is 4 + 68
    // + 230400 + 76800 + 76800 + 544, the first byte of the parameter block, which is also where
    // the picture and the JSON text end. {8, 4} is the tail's last four bytes, just before the
    // JSON length.
    QVector<KeptBytesCase> keptBytesCases() const override
    {
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 5), 85);
        // a camera's record: tools with their figures, a pair, notes, QR text,
        // picture-in-picture with its frame
        recipe.json = QByteArray(R"({"diffInfos":[{"diffNameA":"P1","diffNameB":"R2"}],)"
                                 R"("imgModelInfo":{"imgModel":3,"pipGeo":{"h":160,"w":120,"x":40,"y":60},"pipTrans":35},)"
                                 R"("isOnlyIrImg":false,"isOpenSuper":false,"isShowCenter":true,"isShowMax":true,)"
                                 R"("isShowMin":false,"isShowPalette":true,"isShowValue":true,)"
                                 R"("isoInfo":{"colorIndex":5,"imgMaxTemp":40.5,"imgMinTemp":18.25,"scaleIndex":1,"seekMax":0,"seekMin":0},)"
                                 R"("note":"Lorvan 注释","qrCode":"lq-9",)"
                                 R"("tempInfos":[{"avgTemp":27.5,"maxTemp":31.25,"minTemp":22.75,)"
                                 R"("rect":{"polygon":[{"x":60,"y":80},{"x":70,"y":90}]},"toolIndex":1,"toolType":0},)"
                                 R"({"avgTemp":26.5,"maxTemp":33.5,"minTemp":21.5,)"
                                 R"("rect":{"polygon":[{"x":20,"y":30},{"x":120,"y":130}]},"toolIndex":2,"toolType":3},)"
                                 // a line and a circle with the figures the camera measured, which
                                 // the window's own measuring does not give again
                                 R"({"avgTemp":12.5,"maxTemp":61.5,"minTemp":-11.25,)"
                                 R"("rect":{"polygon":[{"x":30,"y":200},{"x":200,"y":240}]},"toolIndex":1,"toolType":1},)"
                                 R"({"avgTemp":44.75,"maxTemp":70.25,"minTemp":-3.5,)"
                                 R"("rect":{"polygon":[{"x":140,"y":40},{"x":200,"y":100}]},"toolIndex":3,"toolType":2}],)"
                                 R"("transparency":35,"viewTransform":{"dx":0,"dy":0,"m11":1,"m12":0,"m21":0,"m22":1}})");
        // 0x0E has ValueFlag and PaletteFlag set but CentreFlag clear, while the JSON says
        // isShowCenter true, so a flags word made from the record can differ from this one.
        recipe.flags = 0x0E;
        // the JSON text, its length at the end, the palette table and the
        // tail's flags; the gray image comes back as the camera wrote it
        return {{family(), LorvanFileBuilder::file(recipe), recipe.display.size() + recipe.json.size(),
                 {{4, 4, true, "the JSON text's length"},
                  {384616, 544, true, "parameter block: palette table, unit, mode, figures"},
                  {8, 4, true, "tail flags from the record"}}}};
    }
};

} // namespace

const FamilyTestFacts &lorvanTestFacts()
{
    // Made on the first call and kept until the program ends, so callers may hold the reference;
    // the class stores no state.
    static const LorvanFacts facts;
    return facts;
}
