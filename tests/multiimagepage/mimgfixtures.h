#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

// Camera photos for the multi-image page tests, written byte by byte by the
// test-support builders. The frame is base + 0.01 x + 0.02 y (Celsius), so
// the frame's minimum is base at (0, 0), its maximum at the last pixel and
// its centre at (w / 2, h / 2); with a point tool, P1 sits on a pixel the
// fixture names.
struct MimgFixture
{
    enum Family { Tavelo, Ressik, Fiskel };

    int devType = 3;          // 3, 4 Tavelo; 0, 1 Ressik; 9, 10 Fiskel
    float base = 20.0f;
    qint64 shotMs = 1600000000000LL;
    bool withPoint = true;    // a P1 tool

    int width() const;
    int height() const;
    float at(int x, int y) const { return base + x * 0.01f + y * 0.02f; }
    float maxTemp() const { return at(width() - 1, height() - 1); }
    float minTemp() const { return at(0, 0); }
    float centreTemp() const { return at(width() / 2, height() / 2); }
    QPoint pointPixel() const;
    float pointTemp() const { const QPoint p = pointPixel(); return at(p.x(), p.y()); }

    QByteArray bytes() const;
    // Writes the file; false when it could not be written.
    bool write(const QString &path) const;

    static QString text(float celsius) { return QString::number(celsius, 'f', 2); }
};

bool writeBytes(const QString &path, const QByteArray &bytes);
