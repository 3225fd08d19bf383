/*
 * Builds camera photos in memory for the page tests and writes them to disk. The device type picks
 * the frame size, the display units of the point tool and the builder that lays out the bytes; the
 * temperatures come from the fixture's own formula, so expected readings can be computed without
 * reading the file back.
 */
#include "mimgfixtures.h"

#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "ressikfilebuilder.h"

#include <QFile>

#include <cmath>

namespace {

bool portrait(int devType) { return devType == 9 || devType == 10; }

// P1's slot in the display units of the model (640 x 480, or 240 x 320 for
// the portrait models): a 20 x 20 box whose centre is (110, 110), or
// (60, 60) on the portrait display.
CameraFileBuilder::ToolSlotRecipe pointSlot(int devType)
{
    CameraFileBuilder::ToolSlotRecipe slot;
    slot.name = "P1";
    slot.rect = portrait(devType) ? std::array<qint32, 4>{50, 50, 20, 20} : std::array<qint32, 4>{100, 100, 20, 20};
    return slot;
}

} // namespace

int MimgFixture::width() const
{
    switch (devType) {
    case 1: case 4: return 256;
    case 9: return 120;
    case 10: return 192;
    default: return 320;
    }
}

int MimgFixture::height() const
{
    switch (devType) {
    case 1: case 4: return 192;
    case 9: return 160;
    case 10: return 256;
    default: return 240;
    }
}

// Scales P1's centre from display units to frame pixels and rounds halves up: for type 3, 110 /
// 640 * 320 = 55 and 110 / 480 * 240 = 55; for type 10, 60 / 240 * 192 = 48.
QPoint MimgFixture::pointPixel() const
{
    const double dw = portrait(devType) ? 240 : 640;
    const double dh = portrait(devType) ? 320 : 480;
    const double c = portrait(devType) ? 60 : 110;
    return QPoint(int(std::floor(c / dw * width() + 0.5)), int(std::floor(c / dh * height() + 0.5)));
}

QByteArray MimgFixture::bytes() const
{
    const int w = width(), h = height();
    QVector<float> frame(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame[y * w + x] = at(x, y);
    const QByteArray picture = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, int(base)), 80);

    CameraFileBuilder::FileRecipe recipe;
    // Types 0 and 1 wrap the common recipe in one of their own: it is changed as a copy and must
    // be put back before the bytes are made.
    if (devType == 0 || devType == 1) {
        RessikFileBuilder::Recipe ressik = RessikFileBuilder::sample(devType);
        recipe = ressik.file;
        recipe.displayJpeg = picture;
        recipe.temperatures = frame;
        recipe.raw = QVector<quint32>(w * h, 7);
        recipe.trailer.tools = {};
        if (withPoint)
            recipe.trailer.tools[0] = pointSlot(devType);
        recipe.trailer.shotMs = shotMs;
        ressik.file = recipe;
        return RessikFileBuilder::file(ressik);
    }
    if (portrait(devType)) {
        recipe = FiskelFileBuilder::samplePhoto(devType);
    } else {
        recipe.visibleMissing = true;
        recipe.trailer = CameraFileBuilder::sampleTrailer(devType == 3 ? "KivVorlen" : "KivVestro", false, false);
    }
    recipe.displayJpeg = picture;
    recipe.temperatures = frame;
    recipe.raw = QVector<quint32>(w * h, 7);
    // The sample's own tools are cleared, so P1 is the one tool in the photo, or there is none.
    recipe.trailer.tools = {};
    if (withPoint)
        recipe.trailer.tools[0] = pointSlot(devType);
    recipe.trailer.shotMs = shotMs;
    return CameraFileBuilder::file(recipe);
}

bool MimgFixture::write(const QString &path) const
{
    return writeBytes(path, bytes());
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
