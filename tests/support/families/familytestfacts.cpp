/*
 * Looks up a family's test facts and supplies the pieces such facts are assembled from: scene
 * temperatures, tool slots, parameter fields and the byte ranges a save may change. The setters
 * fill a trailer recipe before its bytes are made, while the slot reader takes tools back out of
 * finished bytes at offsets counted from the file's end, so both sides depend on the same trailer
 * layout.
 */
#include "familytestfacts.h"
#include "factsparts.h"

#include <QFile>
#include <QtEndian>

const FamilyTestFacts *familyTestFacts(const QString &family)
{
    for (const FamilyTestFacts *facts : allFamilyTestFacts())
        if (facts->family() == family)
            return facts;
    return nullptr;
}

RewrittenRange parameterFields(qint64 block, int first, int last, const char *rule)
{
    // Fields count from 1 and the start is a distance from the file's end, so a later field has a
    // smaller one: block 2586 with fields 36 to 37 gives 2586 - 140 = 2446 and a length of 8.
    return {block - 4 * (first - 1), 4 * (last - first + 1), true, rule};
}

const char *const SharedImageModeRule = "field 2: the record's image mode, which field 38 sets on reading";

QVector<float> gradientTemperatures(int w, int h)
{
    QVector<float> t(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t[y * w + x] = 20.0f + 10.0f * x / w + 5.0f * y / h;
    return t;
}

void setTrailerTools(CameraFileBuilder::TrailerRecipe &trailer, const QVector<SampleTool> &tools)
{
    // Clearing first leaves no tool of the earlier recipe in the slots beyond those given.
    trailer.tools = {};
    for (int i = 0; i < tools.size() && i < 6; ++i)
        trailer.tools[size_t(i)] = {tools.at(i).name, tools.at(i).rect, {}, tools.at(i).pair};
}

QMap<QString, std::array<qint32, 4>> trailerTools(const QByteArray &file, int trailerSize)
{
    QMap<QString, std::array<qint32, 4>> out;
    for (int i = 0; i < 6; ++i) {
        // slot i: 12-byte name, rectangle 1 as four big-endian int32
        const int at = file.size() - trailerSize + 1476 + 188 + 56 * i;
        // A file shorter than the trailer makes the offset negative; stopping here keeps the reads
        // below inside the bytes.
        if (at < 0 || at + 56 > file.size())
            break;
        QByteArray name = file.mid(at, 12);
        // A name that fills all 12 bytes has no terminator and is taken whole.
        name.truncate(name.indexOf('\0') < 0 ? 12 : name.indexOf('\0'));
        if (name.isEmpty())
            continue;
        std::array<qint32, 4> rect{};
        for (int k = 0; k < 4; ++k)
            rect[size_t(k)] = qFromBigEndian<qint32>(file.constData() + at + 12 + 4 * k);
        // Slots that share a name collapse into one entry, the later slot's.
        out.insert(QString::fromLatin1(name), rect);
    }
    return out;
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

QVector<const KivCatalogue::DeviceInfo *> familyModels(const QString &family)
{
    QVector<const KivCatalogue::DeviceInfo *> models;
    const QByteArray name = family.toLatin1();
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices())
        if (info.family && name == info.family)
            models.append(&info);
    Q_ASSERT(!models.isEmpty());
    return models;
}

} // namespace

const KivCatalogue::DeviceInfo &firstModel(const QString &family)
{
    return *familyModels(family).first();
}

const KivCatalogue::DeviceInfo &lastModel(const QString &family)
{
    return *familyModels(family).last();
}

PairedTools sharedTrailerPairs()
{
    return {{{"P1", {300, 200, 26, 26}, "P1&R6"},
             {"R2", {50, 60, 200, 150}, "P1&R2"},
             {"", {}, "C3&L4"},
             {"", {}, "R2&R2"},
             {"", {}, "P1&R2"}},
            {QStringLiteral("P1△R2")}};
}

QVector<SampleTool> sharedTrailerToolsToKeep()
{
    return {{"C2", {-20, 400, 60, 60}, ""}, {"L1", {101, 203, 407, 299}, ""}};
}

void setTrailerField(CameraFileBuilder::TrailerRecipe &trailer, int number, quint32 value)
{
    // Field 1 is params[0], so number must be at least 1.
    trailer.params[size_t(number - 1)] = value;
}

TrailerEdit modeAndFrame(quint32 mode, const QRect &frame)
{
    return [mode, frame](CameraFileBuilder::TrailerRecipe &t) {
        // Field 38 sets field 2 on reading, so both get the same mode and the record agrees with
        // itself.
        setTrailerField(t, 2, mode);
        setTrailerField(t, 38, mode);
        setTrailerField(t, 39, quint32(frame.x()));
        setTrailerField(t, 40, quint32(frame.y()));
        setTrailerField(t, 41, quint32(frame.width()));
        setTrailerField(t, 42, quint32(frame.height()));
    };
}

QVector<RewrittenRange> sharedTrailerRewrites()
{
    // every other value goes back as it was read: the tool slots (no tool
    // was moved), the frame, the fusion value, the view transform, the
    // meter list and the reserved fields, whatever the window shows for them
    return {parameterFields(2586, 2, 2, SharedImageModeRule),
            parameterFields(2586, 36, 37,
                            "fields 36-37: the frame's lowest and highest temperature from the colour-scale bar")};
}
