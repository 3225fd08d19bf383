#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// The camera header of the trailer: nine fields, eight of them UTF-8 texts
// in 10-byte slots, field 5 the shot time (BE int64 milliseconds of the
// local wall-clock time encoded as if it were UTC), kept as its 8 bytes.
struct CAMERAFORMAT_EXPORT CameraHeader
{
    QString versionText;      // 1; "T2.0" marks a camera whose thermal picture is enlarged by 1.5
    QString headerText2;      // 2; carried through
    QString deviceName;       // 3; model name of the device catalogue
    QString emissivityText;   // 4; such as "0.95"
    QByteArray shotTimeRaw = QByteArray(8, '\0'); // 5
    QString headerText6;      // 6; carried through
    QString humidity;         // 7; such as "45%RH"
    QString ambientTempText;  // 8; number + "_0_0" (Celsius), "_1_0" (Fahrenheit) or "_2_0" (Kelvin)
    QString irSizeText;       // 9; "%1*%2"

    static constexpr float DefaultEmissivity = 0.95f;

    // The emissivity of field 4; a text that is not a number in (0, 1]
    // gives 0.95, so a damaged header can never zero the temperatures.
    float emissivity() const;
    static float parseEmissivity(const QString &text);
    static QString emissivityToText(float emissivity); // 'g', 6 digits

    bool isT20Camera() const { return versionText.contains(QLatin1String("T2.0")); }
    // Field 7 with "%RH" appended when it does not end with it.
    QString humidityWithUnit() const;
    // Field 8 converted to Celsius by its unit suffix; 0 when it is no number.
    float ambientTempCelsius() const;

    // Field 9 as a size; invalid when it is not two positive numbers
    // joined by "*".
    QSize irSize() const;

    qint64 shotTimeMs() const;
    void setShotTimeMs(qint64 ms);
    // Milliseconds as the eight big-endian bytes of field 5 (what the page
    // and the reports read as a file's shot time).
    static QByteArray shotTimeBytes(qint64 ms);
};
