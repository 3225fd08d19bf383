/*
 * Assembles sample photos and videos of models that share one trailer layout. The overloads taking
 * a device type look up the catalogue row and pass its name and infrared size to the overloads
 * that fill the recipe. A photo stays a recipe the caller can still change, while a video comes
 * back as finished bytes with the same sample trailer at its end.
 */
#include "fiskelfilebuilder.h"

#include <kivcatalogue.h>

namespace {

// The catalogue row of devType: a model of any family whose files this
// layout writes is built by its name and infrared size.
const KivCatalogue::DeviceInfo &modelOf(int devType)
{
    // Static because a reference to it is returned; a type without a catalogue row gets this blank
    // row instead of a null pointer.
    static const KivCatalogue::DeviceInfo unknown{};
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
    return info ? *info : unknown;
}

QByteArray nameOf(const KivCatalogue::DeviceInfo &info)
{
    return info.fileName ? QByteArray(info.fileName) : QByteArray();
}

} // namespace

CameraFileBuilder::TrailerRecipe FiskelFileBuilder::sampleTrailer(int devType)
{
    const KivCatalogue::DeviceInfo &info = modelOf(devType);
    return sampleTrailer(nameOf(info), info.irW, info.irH);
}

CameraFileBuilder::TrailerRecipe FiskelFileBuilder::sampleTrailer(const QByteArray &model, int w, int h)
{
    CameraFileBuilder::TrailerRecipe t = CameraFileBuilder::sampleTrailer(model, true, false);
    t.reserved = QByteArray(12, '\0');
    t.fuseLeft = -3;
    t.fuseTop = 9;
    t.transform = {-1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    t.openSuper = 1;
    // Starts the block from zeros; indexes are one below the field numbers, so params[37] is field
    // 38, at 4 * 37 = 148 bytes into the block.
    t.params = {};
    t.params[0] = 0x9;      // value texts and centre
    t.params[1] = 3;
    t.params[2] = 4;        // camera 4 = BlackHot
    t.params[3] = 2;
    t.params[37] = 3;       // offset 148
    t.params[38] = 40;
    t.params[39] = 60;
    t.params[40] = 120;
    t.params[41] = 160;
    t.params[43] = CameraFileBuilder::floatBits(0.37f); // offset 172
    t.tools = {};
    t.tools[0] = {"P1", {100, 150, 10, 12}, {110, 130, 40, 16}, ""};
    t.tools[1] = {"R2", {20, 30, 100, 80}, {20, 10, 40, 16}, ""};
    t.tools[2] = {"X9", {1, 2, 3, 4}, {}, ""};
    t.tools[3] = {"L3", {10, 20, 200, 300}, {}, ""};
    t.emissivity = "0.91";
    t.humidity = "45";
    t.ambient = "98.6_1_0";
    t.irSize = QByteArray::number(w) + '*' + QByteArray::number(h);
    t.flagByte = '1';
    t.voiceFlag = 0;
    return t;
}

CameraFileBuilder::FileRecipe FiskelFileBuilder::samplePhoto(int devType)
{
    const KivCatalogue::DeviceInfo &info = modelOf(devType);
    return samplePhoto(nameOf(info), info.irW, info.irH);
}

CameraFileBuilder::FileRecipe FiskelFileBuilder::samplePhoto(const QByteArray &model, int w, int h)
{
    CameraFileBuilder::FileRecipe f;
    f.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(48, 64, 3), 80);
    f.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(48, 64, 4), 90);
    f.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    f.raw.resize(w * h);
    // The low byte holds i * 7 cut to 8 bits, and every third value also has the top bit set: i =
    // 3 gives 0x92340015, i = 37 gives 0x12340003.
    for (int i = 0; i < w * h; ++i)
        f.raw[i] = 0x12340000u | quint32((i * 7) & 0xFF) | (i % 3 == 0 ? 0x80000000u : 0u);
    f.trailer = sampleTrailer(model, w, h);
    return f;
}

QByteArray FiskelFileBuilder::sampleVideo(int devType, int bodySize)
{
    QByteArray body(bodySize, '\0');
    for (int i = 0; i < bodySize; ++i)
        body[i] = char((i * 31 + 7) & 0xFF);
    // The mark takes bytes 4 to 7, so a body shorter than 8 bytes goes without it.
    if (bodySize >= 8)
        CameraFileBuilder::put(body, 4, QByteArray("ftyp"));
    return body + CameraFileBuilder::trailer(sampleTrailer(devType));
}
