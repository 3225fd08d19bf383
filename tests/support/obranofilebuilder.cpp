/*
 * Lays out the bytes of an Obrano photo: sample() fills a recipe with recognisable values, bmp()
 * draws its pictures and file() writes everything into a zero-filled buffer. Positions count back
 * from the end, so a display picture of any length fits in front. Values go through le32At(), with
 * floats first turned into their bit patterns by bits(). Parts that are too long are cut to their
 * place, as the copying itself checks no bounds.
 */
#include "obranofilebuilder.h"

#include "camerafilebuilder.h"

#include <QtEndian>

#include <cstring>

namespace {

// Negative numbers come in cast to unsigned and keep their two's complement bits: -11 is stored as
// 0xFFFFFFF5.
void le32At(QByteArray &b, qint64 pos, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + pos);
}

// Copies the bits instead of converting the value: 1.5 gives 0x3FC00000, not 1.
quint32 bits(float f)
{
    quint32 v;
    std::memcpy(&v, &f, 4);
    return v;
}

} // namespace

QByteArray ObranoFileBuilder::bmp(int w, int h, bool black)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int row = (w * 3 + 3) & ~3;
    QByteArray b(54 + row * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    le32At(b, 2, quint32(b.size()));
    le32At(b, 10, 54);
    le32At(b, 14, 40);
    le32At(b, 18, quint32(w));
    le32At(b, 22, quint32(h));
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    le32At(b, 34, quint32(row * h));
    for (int y = 0; y < h && !black; ++y)
        for (int x = 0; x < w; ++x) {
            // A positive height means rows run from the bottom up, and a pixel's bytes are blue,
            // green, red. So blue grows to the right and green towards the top; qMax keeps a
            // picture one pixel wide or high from dividing by zero.
            char *p = b.data() + 54 + y * row + 3 * x;
            p[0] = char(x * 255 / qMax(1, w - 1));
            p[1] = char(y * 255 / qMax(1, h - 1));
            p[2] = char(128);
        }
    return b;
}

ObranoFileBuilder::Recipe ObranoFileBuilder::sample()
{
    Recipe r;
    r.visibleBmp = bmp(64, 48);
    r.visibleLength = r.visibleBmp.size();
    for (int i = 0; i < 10; ++i)
        r.frameParams[i] = 1.5f * i - 3.0f;
    r.temperatures = CameraFileBuilder::sampleTemperatures(384, 288);
    r.colors.resize(PixelCount);
    r.raw.resize(PixelCount);
    for (int i = 0; i < PixelCount; ++i) {
        // The unsigned product wraps, and as the factor is odd, its low 24 bits differ for each
        // pixel of the frame.
        r.colors[i] = quint32((i * 2654435761u) & 0xFFFFFF);
        r.raw[i] = quint16(8000 + i % 4000);
    }
    r.notes = QString::fromUtf8("Obrano 变压器 notes").toUtf8();
    r.left = -11;
    r.top = 6;
    r.transform = {0.0f, -1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    r.marks = {1, 0, 1, 1};
    r.fields[1] = 3;        // palette code, offset 4
    r.fields[2] = 2;        // scale mode, offset 8
    // Differs from the 5 in slot 37, so a reader taking the mode from here is noticed.
    r.fields[3] = 1;        // image mode, offset 12 (superseded)
    r.fields[4] = 2;        // scale state index, offset 16
    // Fills slots 5 to 32 with 1 to 28, so a value read from the wrong slot shows.
    for (int i = 0; i < 28; ++i)
        r.fields[5 + i] = quint32(i + 1);
    r.fields[33] = bits(60.0f);   // 132
    r.fields[34] = bits(10.0f);   // 136
    r.fields[35] = bits(48.5f);   // 140
    r.fields[36] = bits(21.5f);   // 144
    r.fields[37] = 5;             // 148: fusion
    r.fields[38] = 100;
    r.fields[39] = 80;
    r.fields[40] = 200;
    r.fields[41] = 150;
    r.fields[42] = bits(1.5f);    // 168
    r.fields[43] = bits(0.65f);   // 172
    r.fields[44] = 0;
    r.fields[45] = 0;
    r.fields[46] = bits(0.8f);    // 184
    r.tools[0] = {"P1", {300, 220, 26, 26}, "R2"};
    r.tools[1] = {"R2", {40, 50, 300, 200}, ""};
    r.qr = "obrano-qr-17";
    r.emissivity = 0.92f;
    r.emissivityTail = QByteArray::fromHex("a1a2a3a4a5a6");
    r.shotSeconds = 1700000000;
    return r;
}

QByteArray ObranoFileBuilder::file(const Recipe &r)
{
    QByteArray b(r.display.size() + TailSize, '\0');
    std::memcpy(b.data(), r.display.constData(), size_t(r.display.size()));
    const qint64 e = b.size();
    auto put = [&b](qint64 pos, const QByteArray &bytes) {
        std::memcpy(b.data() + pos, bytes.constData(), size_t(bytes.size()));
    };
    put(e - 2793346, r.visibleBmp.left(1228800));
    le32At(b, e - 1564546, quint32(r.visibleLength));
    const qint64 block = e - 1564542;
    // The 110,602 entries of 8 bytes are 10 frame parameters and then 110,592 temperatures; each
    // float takes the first half of its entry.
    for (int k = 0; k < 110602; ++k) {
        const float v = k < 10 ? r.frameParams[k] : r.temperatures.value(k - 10);
        le32At(b, block + 8 * k, bits(v));
    }
    // colour stream: 3 bytes a pixel, lowest first, in the second halves of entries 0..82,943
    for (int i = 0; i < PixelCount; ++i) {
        const quint32 c = r.colors.value(i);
        for (int j = 0; j < 3; ++j) {
            // Byte s of the stream goes to entry s / 4. Pixel 1 starts at s = 3, the last byte of
            // entry 0, and goes on at s = 4, which is block + 12. The colours are not shifted by
            // the 10 parameters as the temperatures are.
            const int s = 3 * i + j;
            b[int(block + 8 * (s / 4) + 4 + s % 4)] = char((c >> (8 * j)) & 0xFF);
        }
    }
    const qint64 notes = e - 667518;
    put(notes, r.notes.left(476));
    le32At(b, notes + 476, quint32(r.left));
    le32At(b, notes + 480, quint32(r.top));
    for (int i = 0; i < 6; ++i)
        le32At(b, notes + 496 + 4 * i, bits(r.transform[i]));
    const qint64 raw = e - 666042;
    for (int i = 0; i < PixelCount; ++i)
        qToLittleEndian<quint16>(r.raw.value(i), b.data() + raw + 2 * i);
    put(e - 444858, bmp(384, 288, true)); // reserved space: a black picture
    const qint64 fields = e - 2490;
    // Starts at 1 because the four marks bytes take the place of slot 0.
    for (int i = 1; i < 47; ++i)
        le32At(b, fields + 4 * i, r.fields[i]);
    for (int i = 0; i < 4; ++i)
        b[int(fields + i)] = char(r.marks[i]);
    for (int s = 0; s < 6; ++s) {
        // A slot's 40 bytes are 12 for the name, 16 for the rectangle and 12 for the partner; six
        // of them end where the QR text begins.
        const qint64 slot = e - 2302 + 40 * s;
        put(slot, r.tools[s].name.left(12));
        for (int v = 0; v < 4; ++v)
            le32At(b, slot + 12 + 4 * v, quint32(r.tools[s].rect[v]));
        put(slot + 28, r.tools[s].partner.left(12));
    }
    put(e - 2062, r.qr.left(1970));
    put(e - 92, r.headerText1.left(10));
    put(e - 72, r.model.left(10));
    le32At(b, e - 62, bits(r.emissivity));
    put(e - 58, r.emissivityTail.left(6));
    qToLittleEndian<qint64>(r.shotSeconds, b.data() + e - 52);
    le32At(b, e - 4, 0);
    return b;
}
