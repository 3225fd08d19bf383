/*
 * Turns a camera type into a complete photo by looking up its catalogue row and handing the row's
 * name and sizes to the builder of that row's reader. modelPhoto() also records how long the front
 * and the display picture are and, from damagedTail(), how many end bytes make a damaged file.
 * writeGrownPhoto() uses the recorded display length to split the photo and widen the gap between
 * display picture and rest. An unknown type, or a reader without a builder, gives a null photo,
 * which writeGrownPhoto() refuses.
 */
#include "modelphoto.h"

#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <kivcatalogue.h>

#include <QFile>

#include <array>

namespace {

// The sample's tools as a camera writes them: only the kinds the readers
// know (point, line, rectangle, circle), in consecutive slots from the first.
void keepKnownTools(CameraFileBuilder::TrailerRecipe &trailer)
{
    // Starts with default slots, so those behind the last kept tool are blank. There are as many
    // slots here as in the trailer, so n cannot run past the end.
    std::array<CameraFileBuilder::ToolSlotRecipe, 6> known{};
    size_t n = 0;
    for (const CameraFileBuilder::ToolSlotRecipe &tool : trailer.tools) {
        if (!tool.name.isEmpty() && QByteArray("PLRC").contains(tool.name.at(0)))
            known[n++] = tool;
    }
    trailer.tools = known;
}

} // namespace

// Each length is counted from the end of the file and is shorter than what the layout needs, yet
// long enough to hold the model name.
int damagedTail(KivCatalogue::FileReader reader)
{
    switch (reader) {
    case KivCatalogue::FileReader::RadiometricJpeg:
    case KivCatalogue::FileReader::RessikJpeg:
        // the 4,062-byte trailer and some of the pixel records before it
        return 4062 + 5000;
    case KivCatalogue::FileReader::FiskelJpeg:
        // its trailer keeps one byte more before the voice flag
        return 4063 + 5000;
    case KivCatalogue::FileReader::ObranoBmp:
        // Cuts off the first 5,000 bytes of the layout, which belong to the visible picture.
        return ObranoFileBuilder::TailSize - 5000;
    case KivCatalogue::FileReader::LorvanJson:
        // Holds the 72 end bytes and 99,928 of the 230,400 visible bytes, so the JSON text,
        // parameter block, temperatures and gray bytes are all gone.
        return 100000;
    case KivCatalogue::FileReader::AdbJpeg:
    case KivCatalogue::FileReader::None:
        break;
    }
    return 0;
}

ModelPhoto modelPhoto(int type)
{
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
    if (!info)
        return {};
    const QByteArray model(info->fileName);
    const int w = info->irW;
    const int h = info->irH;
    const QImage visible = CameraFileBuilder::sampleImage(info->vimgW, info->vimgH, 4);
    const int tail = damagedTail(info->reader);
    switch (info->reader) {
    case KivCatalogue::FileReader::RadiometricJpeg: {
        CameraFileBuilder::FileRecipe recipe;
        recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(w, h, 3), 85);
        recipe.visibleJpeg = CameraFileBuilder::jpeg(visible, 90);
        recipe.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
        recipe.raw = CameraFileBuilder::sampleRaw(w, h);
        recipe.trailer = CameraFileBuilder::sampleTrailer(model, false, false);
        // The size is also stored as text, such as 384*288 for a frame of that size, and has to
        // agree with the temperature and raw arrays made above.
        recipe.trailer.irSize = QByteArray::number(w) + '*' + QByteArray::number(h);
        keepKnownTools(recipe.trailer);
        return {CameraFileBuilder::file(recipe), QStringLiteral(".jpg"), int(recipe.displayJpeg.size()), tail,
                int(recipe.displayJpeg.size())};
    }
    case KivCatalogue::FileReader::FiskelJpeg: {
        CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(model, w, h);
        // The sample's visible picture is replaced by one of the catalogue's size; the display
        // picture stays the sample's own, so its length is read from the recipe.
        recipe.visibleJpeg = CameraFileBuilder::jpeg(visible, 90);
        keepKnownTools(recipe.trailer);
        return {CameraFileBuilder::file(recipe), QStringLiteral(".jpg"), int(recipe.displayJpeg.size()), tail,
                int(recipe.displayJpeg.size())};
    }
    case KivCatalogue::FileReader::RessikJpeg: {
        // This builder works from the type itself, so neither the name, the sizes nor the visible
        // picture prepared above are used here.
        const RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(type);
        return {RessikFileBuilder::file(recipe), QStringLiteral(".jpg"), int(recipe.file.displayJpeg.size()), tail,
                int(recipe.file.displayJpeg.size())};
    }
    case KivCatalogue::FileReader::ObranoBmp: {
        // real pictures in front, as a camera writes them
        ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
        recipe.model = model;
        recipe.display = ObranoFileBuilder::bmp(64, 48);
        recipe.visibleBmp = ObranoFileBuilder::bmp(info->vimgW, info->vimgH);
        // Must follow the new picture: the sample's length belongs to its 64 x 48 picture of 9,270
        // bytes, and file() writes the length as given.
        recipe.visibleLength = recipe.visibleBmp.size();
        return {ObranoFileBuilder::file(recipe), QStringLiteral(".bmp"), int(recipe.display.size()), tail,
                int(recipe.display.size())};
    }
    case KivCatalogue::FileReader::LorvanJson: {
        LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
        recipe.model = model;
        recipe.display = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(info->vimgW, info->vimgH, 5), 85);
        // The JSON text stands directly behind the display picture, so it counts as front but not
        // as display; a grown photo gets its hole before the text.
        return {LorvanFileBuilder::file(recipe), QStringLiteral(".jpg"),
                int(recipe.display.size() + recipe.json.size()), tail, int(recipe.display.size())};
    }
    case KivCatalogue::FileReader::AdbJpeg:
    case KivCatalogue::FileReader::None:
        break;
    }
    return {};
}

bool writeGrownPhoto(const QString &path, const ModelPhoto &photo, qint64 size)
{
    // The rest keeps its distance from the end. With a display picture of 9,270 bytes, a rest of
    // 2,793,346 and a size of 100,000,000, it is written from 97,206,654 on. A size equal to the
    // photo's leaves no hole and gives a plain copy.
    const qint64 rest = photo.bytes.size() - photo.displayLength;
    if (photo.isNull() || size < photo.bytes.size())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // seeking past the end leaves a hole that reads as zeros
    return file.write(photo.bytes.left(photo.displayLength)) == photo.displayLength && file.seek(size - rest)
           && file.write(photo.bytes.mid(photo.displayLength)) == rest && file.size() == size;
}
