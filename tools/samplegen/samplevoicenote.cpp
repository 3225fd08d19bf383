#include "samplevoicenote.h"

#include <QtEndian>

#include <cmath>

namespace {

void appendLe32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void appendLe16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

QByteArray SampleVoiceNote::wav(int milliseconds)
{
    const int samples = qMax(0, milliseconds) * SampleRate / 1000;
    const quint32 dataBytes = quint32(samples) * 2;

    QByteArray out;
    out.reserve(44 + int(dataBytes));
    out.append("RIFF", 4);
    appendLe32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLe32(out, 16);              // size of the format chunk
    appendLe16(out, 1);               // PCM
    appendLe16(out, 1);               // mono
    appendLe32(out, SampleRate);
    appendLe32(out, SampleRate * 2);  // bytes per second
    appendLe16(out, 2);               // bytes per frame
    appendLe16(out, 16);              // bits per sample
    out.append("data", 4);
    appendLe32(out, dataBytes);

    const double pi = 3.14159265358979323846;
    const double syllable = 0.28;     // seconds, with a short pause after each
    double phase = 0.0;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / SampleRate;
        const double within = std::fmod(t, syllable + 0.07);
        const int index = int(t / (syllable + 0.07));
        double value = 0.0;
        if (within < syllable) {
            const double envelope = std::sin(pi * within / syllable);
            const double pitch = 150.0 + 25.0 * std::sin(index * 1.7) + 40.0 * within;
            phase += 2.0 * pi * pitch / SampleRate;
            value = envelope * envelope
                    * (0.55 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
        }
        appendLe16(out, quint16(qint16(std::lround(value * 12000.0))));
    }
    return out;
}
