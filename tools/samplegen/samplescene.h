#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

// A synthetic scene as a camera would record it: a temperature for every
// infrared pixel (Celsius, row-major), the detector's raw values that go
// with them, and a visible-light picture of the same view. Scenes are
// drawn in coordinates relative to the frame (0..1 across and down), so one
// scene fits every frame size, and are generated from a fixed seed: the
// same arguments give the same bytes.
struct SampleScene
{
    QSize irSize;
    QVector<float> temperatures;
    QVector<quint16> raw;
    QImage visible;              // RGB888; null when the scene has none

    // Where the scene's main features lie, relative to the frame, for
    // placing measurement tools on them.
    QPointF hotSpot;

    // A coffee mug on a desk in a room at 22 degrees: the body near 55,
    // the coffee surface above 60, a faint plume of steam.
    static SampleScene warmMug(const QSize &irSize, const QSize &visibleSize);
    // A panel radiator, hot inlet pipe on the left, fins cooling from
    // about 60 at the top to under 40 at the bottom.
    static SampleScene radiator(const QSize &irSize, const QSize &visibleSize);
    // Rows of circuit breakers in a cabinet, one terminal overheating to
    // about 85 degrees.
    static SampleScene breakerPanel(const QSize &irSize, const QSize &visibleSize);
    // An outside wall in winter: a gradient from floor to ceiling, a cold
    // window and a cold corner. No visible picture.
    static SampleScene coldWall(const QSize &irSize);

    // The raw detector value of a temperature: monotonic, about 42 units
    // per degree around room temperature, within 0..65535.
    static quint16 rawFromCelsius(float celsius);

    float minTemperature() const;
    float maxTemperature() const;
};
