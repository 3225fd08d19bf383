#pragma once

#include "camerafilebuilder.h"

// Ressik photos byte by byte, of any catalogue model whose reader is the
// Ressik one (its name and infrared size from its row): a radiometric JPEG with
// the 4,062-byte trailer, whose notes block holds the notes at 0 and the
// view transform as six LE float32 at 476..499, and whose tool slots hold
// rectangle 1 in the scene units of the 640 x 480 display.
class RessikFileBuilder
{
public:
    struct Recipe
    {
        CameraFileBuilder::FileRecipe file;   // trailer.reserved/fuse/transform unused
        std::array<float, 6> transform{};   // written at notes 476..499
    };

    // A file of the catalogue model devType with a distinct value in every field: tools P1
    // (300, 200, 20, 30), L2 from (100, 100) to (400, 300), R3 (50, 60,
    // 200, 150), C4 (400, 300, 80, 80); fields 43-47 distance 150 cm,
    // ratio 0.53, offsets 12 and -8, scale 1.25.
    static Recipe sample(int devType);
    static QByteArray file(const Recipe &recipe);
};
