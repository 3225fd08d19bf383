/*
 * Converts the header's stored texts and time bytes to usable values and back. The fields stay as
 * they were read, and each getter parses anew, answering unusable content with a fallback instead
 * of an error.
 */
#include "cameraheader.h"

#include "cu.h"

#include <QtEndian>

#include <cmath>

float CameraHeader::parseEmissivity(const QString &text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    // toFloat() accepts "nan", which passes both range comparisons, hence the isfinite() test.
    if (!ok || !std::isfinite(value) || value <= 0.0f || value > 1.0f)
        return DefaultEmissivity;
    return value;
}

float CameraHeader::emissivity() const
{
    return parseEmissivity(emissivityText);
}

QString CameraHeader::emissivityToText(float emissivity)
{
    // Six digits hide the float's rounding: 0.95f widens to 0.949999988 but is written "0.95".
    return QString::number(static_cast<double>(emissivity), 'g', 6);
}

QString CameraHeader::humidityWithUnit() const
{
    if (humidity.endsWith(QLatin1String("%RH")))
        return humidity;
    return humidity + QLatin1String("%RH");
}

float CameraHeader::ambientTempCelsius() const
{
    QString number = ambientTempText;
    int unit = -1;
    if (number.endsWith(QLatin1String("_0_0")))
        unit = TEMP_UNIT_C;
    else if (number.endsWith(QLatin1String("_1_0")))
        unit = TEMP_UNIT_F;
    else if (number.endsWith(QLatin1String("_2_0")))
        unit = TEMP_UNIT_K;
    // Each suffix is four characters, so "25.0_0_0" leaves "25.0". Without a known suffix the
    // whole text is parsed and taken as Celsius.
    if (unit >= 0)
        number.chop(4);
    bool ok = false;
    const float value = number.trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return 0.0f;
    if (unit == TEMP_UNIT_F || unit == TEMP_UNIT_K)
        return CU::TempconverFk2C(value, static_cast<sw_temp_units>(unit));
    return value;
}

qint64 CameraHeader::shotTimeMs() const
{
    // The conversion reads eight bytes unchecked, so a shorter field must stop here.
    if (shotTimeRaw.size() < 8)
        return 0;
    return qFromBigEndian<qint64>(shotTimeRaw.constData());
}

void CameraHeader::setShotTimeMs(qint64 ms)
{
    shotTimeRaw = shotTimeBytes(ms);
}

QByteArray CameraHeader::shotTimeBytes(qint64 ms)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(ms, bytes.data());
    return bytes;
}

QSize CameraHeader::irSize() const
{
    // "384*288" gives 384 by 288; a missing or leading star gives an invalid size, as does a
    // second star, since toInt() rejects "288*2".
    const int star = irSizeText.indexOf(QLatin1Char('*'));
    if (star <= 0)
        return QSize();
    bool okW = false, okH = false;
    const int w = irSizeText.leftRef(star).trimmed().toInt(&okW);
    const int h = irSizeText.midRef(star + 1).trimmed().toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return QSize();
    return QSize(w, h);
}
