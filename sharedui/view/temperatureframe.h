#pragma once

#include <QMetaType>

#include <memory>

// A temperature frame (row-major Celsius floats) shared by reference count
// between the worker that made it and the views and readers that use it:
// it is freed when the last holder lets go, so a frame that was superseded
// lives only as long as somebody still reads it. Holders never write it.
using TemperatureFrame = std::shared_ptr<const float[]>;

Q_DECLARE_METATYPE(TemperatureFrame)
