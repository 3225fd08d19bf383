#pragma once

#include "camerafilebuilder.h"

// Fiskel photos and videos byte by byte, of any catalogue model whose
// reader is the Fiskel one (its name and infrared size from its row): the
// 4,063-byte trailer (flag byte at E-5), BE pixel records whose raw values
// keep upper bits beside the gray level, and tool slots in the scene units
// of the 240 x 320 display.
class FiskelFileBuilder
{
public:
    // A photo of the catalogue model devType with a distinct value in every field: marks value
    // texts and centre, image mode 3, camera palette 4 (BlackHot), scale
    // mode 2, frame (40, 60, 120, 160), fusion 0.37, flag byte '1', tools
    // P1 (100, 150, 10, 12), R2 (20, 30, 100, 80), X9 (a foreign letter),
    // L3 (10, 20, 200, 300).
    static CameraFileBuilder::FileRecipe samplePhoto(int devType);
    // The same photo for any model with this trailer layout: its name as
    // files carry it and its infrared frame size.
    static CameraFileBuilder::FileRecipe samplePhoto(const QByteArray &model, int w, int h);
    // A video: fake MP4 bytes of bodySize followed by the trailer.
    static QByteArray sampleVideo(int devType, int bodySize);
    static CameraFileBuilder::TrailerRecipe sampleTrailer(int devType);
    static CameraFileBuilder::TrailerRecipe sampleTrailer(const QByteArray &model, int w, int h);
};
