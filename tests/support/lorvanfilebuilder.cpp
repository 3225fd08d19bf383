/*
 * Lays out the bytes of a Lorvan photo in two steps: sample() fills a recipe with known values,
 * which a caller may change, and file() writes it out. The buffer starts as zeros, so short or
 * empty parts stay zero-filled. Every part but the display picture is placed by its distance from
 * the end, so a longer display picture changes none of those distances.
 */
#include "lorvanfilebuilder.h"

#include <QtEndian>

#include <cstring>

LorvanFileBuilder::Recipe LorvanFileBuilder::sample()
{
    Recipe r;
    r.json = R"({"note":"Lorvan 注释","qrCode":"lq-9","isShowMax":true,"tempInfos":[]})";
    // Factor 257 spreads the entries over all 16 bits: entry 255 becomes 65,535, which still fits.
    for (int i = 0; i < 256; ++i)
        r.palette[i] = quint16(i * 257);
    r.unit = 1;
    r.modeByte = 2;
    r.paletteByte = 5;
    r.emissivity = 0.93f;
    // These stored figures differ from what the frame itself gives (80, -2 and 30 at its centre),
    // so a test can tell which were read.
    r.maxT = 99.0f;
    r.minT = -5.0f;
    r.centreT = 12.0f;
    r.positions = {2, 4, 6, 8, 120, 160};
    r.temperatures.resize(N);
    for (int i = 0; i < N; ++i)
        r.temperatures[i] = 20.0f + float(i % W) * 0.1f + float(i / W) * 0.05f;
    // The slope ends at about 39.85, so the two pixels of 80 tie as hottest, and -2 at x 3, y 5 is
    // the single coldest.
    r.temperatures[100] = 80.0f;
    r.temperatures[N - 1] = 80.0f;
    r.temperatures[W * 5 + 3] = -2.0f;
    r.gray.resize(4 * N);
    for (int i = 0; i < 4 * N; ++i)
        r.gray[i] = char((i * 13) & 0xFF);
    r.visible.resize(3 * V);
    for (int i = 0; i < 3 * V; ++i)
        r.visible[i] = char((i / 3) % 251);
    r.text1 = "T-one";
    r.shotMs = 1700000000456LL;
    r.left = -4;
    r.top = 7;
    r.flags = 0x17;
    return r;
}

QByteArray LorvanFileBuilder::file(const Recipe &r)
{
    const int size = r.display.size() + r.json.size() + 616 + 8 * N + 3 * V;
    QByteArray b(size, '\0');
    char *p = b.data();
    std::memcpy(p, r.display.constData(), size_t(r.display.size()));
    const int e = size;
    // 616 is the 544-byte block plus the last 72 bytes; the JSON text ends exactly where the block
    // starts.
    const int block = e - 616 - 8 * N - 3 * V;
    std::memcpy(p + block - r.json.size(), r.json.constData(), size_t(r.json.size()));
    for (int i = 0; i < 256; ++i)
        qToLittleEndian<quint16>(r.palette[i], p + block + 2 * i);
    qToLittleEndian<qint16>(r.unit, p + block + 512);
    p[block + 514] = char(r.modeByte);
    p[block + 515] = char(r.paletteByte);
    qToLittleEndian<float>(r.emissivity, p + block + 516);
    qToLittleEndian<float>(r.maxT, p + block + 520);
    qToLittleEndian<float>(r.minT, p + block + 524);
    qToLittleEndian<float>(r.centreT, p + block + 528);
    for (int i = 0; i < 6; ++i)
        qToLittleEndian<quint16>(r.positions[i], p + block + 532 + 2 * i);
    const int temps = e - 72 - 3 * V - 8 * N;
    // value() gives 0 for a pixel the recipe leaves out.
    for (int i = 0; i < N; ++i)
        qToLittleEndian<float>(r.temperatures.value(i), p + temps + 4 * i);
    std::memcpy(p + e - 72 - 3 * V - 4 * N, r.gray.constData(), size_t(qMin(r.gray.size(), 4 * N)));
    std::memcpy(p + e - 72 - 3 * V, r.visible.constData(), size_t(qMin(r.visible.size(), 3 * V)));
    std::memcpy(p + e - 72, r.text1.constData(), size_t(qMin(r.text1.size(), 12)));
    std::memcpy(p + e - 60, r.text2.constData(), size_t(qMin(r.text2.size(), 12)));
    qToLittleEndian<qint64>(r.shotMs, p + e - 48);
    std::memcpy(p + e - 40, r.text3.constData(), size_t(qMin(r.text3.size(), 12)));
    std::memcpy(p + e - 28, r.model.constData(), size_t(qMin(r.model.size(), 12)));
    qToLittleEndian<qint32>(r.left, p + e - 16);
    qToLittleEndian<qint32>(r.top, p + e - 12);
    qToLittleEndian<quint32>(r.flags, p + e - 8);
    // An override changes the stored length alone; the text stays where its real size puts it.
    qToLittleEndian<quint32>(quint32(r.lengthOverride >= 0 ? r.lengthOverride : r.json.size()), p + e - 4);
    return b;
}
