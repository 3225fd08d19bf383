#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// The multi-image analysis's record of one image. Temperatures are Celsius;
// AbsentValue marks a value the image does not have (a tool it lacks, or
// one with no pixel inside the frame).
//
// Value index: 0 frame maximum, 1 minimum, 2 centre; 3..8 points P1..P6
// (n + 2); 9, 10, 11 the line's maximum, minimum, average; rectangle n
// (1..6) at 3n + 9 .. 3n + 11; circle n at 3n + 27 .. 3n + 29.
struct SImgInfo
{
    static constexpr int ValueCount = 48;
    static constexpr float AbsentValue = -1000.0f;

    QString filePath;     // as handed over; identity of the record
    QString fileName;     // the part after the last "/"
    QDateTime shotTime;   // in UTC, holding the camera's wall-clock time as read
    qint32 devType = -1;
    std::array<float, ValueCount> values;

    SImgInfo() { values.fill(AbsentValue); }

    static bool isAbsent(float v) { return v == AbsentValue; }
    static int pointIndex(int n) { return n + 2; }          // n = 1..6
    static int rectIndex(int n) { return 3 * n + 9; }       // maximum; +1 minimum, +2 average
    static int circleIndex(int n) { return 3 * n + 27; }
    static constexpr int LineIndex = 9;
};
