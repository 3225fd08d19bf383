// Writes the palette pictures of the application from the rawproc tables, so
// a colour bar always shows exactly the colours the renderers use.
//
// Usage: palettestrips <output folder>
//
// colormap_<name>.png: colour-scale strips, 32 x 256 RGB888, the hottest
//   entry in the top row and the coldest in the bottom row (row y holds
//   palette entry 255 - y); the bars stretch them to any size.
// ic_<name>_menu.png: 16 x 16 swatches for the palette menu entries, the
//   same gradient (hot at the top) inside a 1-pixel grey frame.
//
// The red-hot strip and swatch also come in the variant the colour bars use
// for the portrait-sensor cameras (colormap_redhot_2.png,
// ic_redhot2_menu.png); both are drawn from the one red-hot table, because
// every renderer of the suite colours red-hot pictures with that table.

#include "rawproc.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int kStripWidth = 32;
constexpr int kSwatchSize = 16;

struct Picture
{
    const char *strip;
    const char *swatch;
    const uint16_t *(*table)();
};

const Picture kPictures[] = {
    {"colormap_whitehot.png", "ic_whitehot_menu.png", getColormap_WhiteHot},
    {"colormap_redhot.png", "ic_redhot_menu.png", getColormap_RedHot},
    {"colormap_redhot_2.png", "ic_redhot2_menu.png", getColormap_RedHot},
    {"colormap_Iron.png", "ic_iron_menu.png", getColormap_Iron},
    {"colormap_blackhot.png", "ic_blackhot_menu.png", getColormap_BlackHot},
    {"colormap_RainBowHC.png", "ic_rainhc_menu.png", getColormap_RainBowHC},
    {"colormap_Lava.png", "ic_lava_menu.png", getColormap_Lava},
    {"colormap_RainBow.png", "ic_rain_menu.png", getColormap_RainBow},
};

QRgb entryColour(const uint16_t *table, int index)
{
    const Rgb888 c = rgb565ToRgb888(table[index]);
    return qRgb(c.r, c.g, c.b);
}

QImage stripImage(const uint16_t *table)
{
    QImage image(kStripWidth, kColormapSize, QImage::Format_RGB888);
    for (int y = 0; y < kColormapSize; ++y) {
        const QRgb colour = entryColour(table, kColormapSize - 1 - y);
        for (int x = 0; x < kStripWidth; ++x)
            image.setPixel(x, y, colour);
    }
    return image;
}

QImage swatchImage(const uint16_t *table)
{
    QImage image(kSwatchSize, kSwatchSize, QImage::Format_RGB888);
    const QRgb frame = qRgb(200, 200, 200);
    const int inner = kSwatchSize - 2;
    for (int y = 0; y < kSwatchSize; ++y) {
        // Inner rows sample the table evenly from the hottest to the coldest entry.
        const int row = y - 1;
        const int index = (inner - 1 - row) * (kColormapSize - 1) / (inner - 1);
        for (int x = 0; x < kSwatchSize; ++x) {
            const bool border = x == 0 || y == 0 || x == kSwatchSize - 1 || y == kSwatchSize - 1;
            image.setPixel(x, y, border ? frame : entryColour(table, index));
        }
    }
    return image;
}

bool save(const QImage &image, const QDir &dir, const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "palettestrips: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: palettestrips <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "palettestrips: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Picture &picture : kPictures) {
        const uint16_t *table = picture.table();
        if (!save(stripImage(table), dir, picture.strip) || !save(swatchImage(table), dir, picture.swatch))
            return 1;
    }
    return 0;
}
