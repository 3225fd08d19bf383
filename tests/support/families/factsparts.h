#pragma once

// Pieces the facts files share (and the tests that build a family's file
// of their own).

#include "camerafilebuilder.h"
#include "familytestfacts.h"
#include "modelphoto.h"

#include <functional>

// A gentle gradient of w x h temperatures, 20 to 35 degrees: a thermal
// picture that differs from the visible one.
QVector<float> gradientTemperatures(int w, int h);

// The shared trailer's six tool slots hold tools (the first six), and
// nothing else.
void setTrailerTools(CameraFileBuilder::TrailerRecipe &trailer, const QVector<SampleTool> &tools);

// The stored tools of a file ending in the shared trailer of trailerSize
// bytes (one more where the family keeps a byte more before the voice
// flag), read from the slots byte by byte.
QMap<QString, std::array<qint32, 4>> trailerTools(const QByteArray &file, int trailerSize);

QByteArray readFileBytes(const QString &path);

// The first and the last (by type) of the catalogue rows that name family:
// the models a family's facts build files of, so that a family copied from
// another builds files of its own models. A family has at least one row.
const KivCatalogue::DeviceInfo &firstModel(const QString &family);
const KivCatalogue::DeviceInfo &lastModel(const QString &family);

// The cases of a 640 x 480 scene whose tools are in the shared trailer's
// slots, with "A&B" pair fields: pairs with a tool that is gone, a camera's
// leftover, a pair of a tool with itself and the one real pair twice; a
// circle partly off the picture on the left and a line inside it.
PairedTools sharedTrailerPairs();
QVector<SampleTool> sharedTrailerToolsToKeep();

// Field number (from 1) of the shared trailer's parameter block.
void setTrailerField(CameraFileBuilder::TrailerRecipe &trailer, int number, quint32 value);

// A change to a sample's trailer before its bytes are made.
using TrailerEdit = std::function<void(CameraFileBuilder::TrailerRecipe &)>;

// The image mode in fields 2 and 38 and the frame in fields 39-42.
TrailerEdit modeAndFrame(quint32 mode, const QRect &frame);

// What a save without an edit writes anew in a file with the shared
// trailer: the image mode's field and the colour bar's range.
QVector<RewrittenRange> sharedTrailerRewrites();
