#pragma once

#include "sharedui_global.h"

#include <QImage>

#include <opencv2/core/mat.hpp>

// An OpenCV picture as a QImage: 8-bit one channel as Format_Grayscale8,
// three channels as Format_RGB888, four channels as Format_ARGB32; any other
// matrix type (and an empty matrix) gives a null QImage.
//
// clone true returns a picture with its own pixels (for three channels with
// rbSwap, OpenCV's BGR order becomes RGB in the copy). clone false wraps the
// matrix's data, valid only while the matrix lives and is unchanged; with
// three channels and rbSwap the matrix itself is converted from BGR to RGB
// in place first, which every other header of the same data sees too.
//
// No state; callable from any thread.
SHAREDUI_EXPORT QImage matToQImage(cv::Mat mat, bool clone, bool rbSwap);
