/*
 * Makes test photos in two steps: sample() fills a recipe that a test may alter, and file() has
 * CameraFileBuilder lay it out, then writes the view transform over the finished bytes.
 */
#include "ressikfilebuilder.h"

#include <kivcatalogue.h>

// A devType with no catalogue row gives a 0 x 0 infrared size and an empty model name.
RessikFileBuilder::Recipe RessikFileBuilder::sample(int devType)
{
    // the model's name and infrared size from its catalogue row
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
    const int w = info ? info->irW : 0;
    const int h = info ? info->irH : 0;
    const QByteArray model = info && info->fileName ? QByteArray(info->fileName) : QByteArray();
    Recipe r;
    CameraFileBuilder::FileRecipe &f = r.file;
    f.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 1), 80);
    f.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 2), 90);
    f.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    f.raw = CameraFileBuilder::sampleRaw(w, h);
    f.trailer = CameraFileBuilder::sampleTrailer(model, false, false);
    CameraFileBuilder::TrailerRecipe &t = f.trailer;
    t.reserved = QByteArray(12, '\0');
    t.fuseLeft = 0;
    t.fuseTop = 0;
    t.transform = {};
    t.notes = QString::fromUtf8("Ressik 配电柜 notes").toUtf8();
    // The fields count from 1 and the array from 0, so field 43 is params[42].
    t.params[43 - 1] = CameraFileBuilder::floatBits(150.0f);
    t.params[44 - 1] = CameraFileBuilder::floatBits(0.53f);
    t.params[45 - 1] = quint32(12);
    // The sign survives as two's complement: -8 is stored as 4294967288.
    t.params[46 - 1] = quint32(qint32(-8));
    t.params[47 - 1] = CameraFileBuilder::floatBits(1.25f);
    t.tools[0] = {"P1", {300, 200, 20, 30}, {320, 170, 40, 16}, "P1&R3"};
    t.tools[1] = {"L2", {100, 100, 400, 300}, {110, 80, 40, 16}, ""};
    t.tools[2] = {"R3", {50, 60, 200, 150}, {50, 40, 40, 16}, ""};
    t.tools[3] = {"C4", {400, 300, 80, 80}, {400, 280, 40, 16}, ""};
    t.ambient = "25.5_1_0";
    t.voiceFlag = 1;
    r.transform = {0.0f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f};
    return r;
}

QByteArray RessikFileBuilder::file(const Recipe &recipe)
{
    QByteArray bytes = CameraFileBuilder::file(recipe.file);
    // The trailer is the last 4,062 bytes and begins with the notes block, so offsets in the notes
    // count from here; the sixth float starts at 476 + 20 = 496.
    const int notes = bytes.size() - 4062;
    for (int i = 0; i < 6; ++i)
        CameraFileBuilder::put(bytes, notes + 476 + 4 * i, CameraFileBuilder::leFloat(recipe.transform[i]));
    return bytes;
}
