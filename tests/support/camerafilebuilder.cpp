/*
 * Builds camera files in memory from recipes, so that a test knows each field's place and value.
 * The number encoders feed put(), which trailer() uses to fill a block of fixed offsets; file()
 * joins the pictures, the length words, the temperature records and that trailer. The damaged
 * variants build a good file first and then change one spot, found by counting back from the end,
 * or write a sparse file directly. The sample functions depend on nothing but their arguments, so
 * the expected values can be computed again.
 */
#include "camerafilebuilder.h"

#include <QFile>

#include <QBuffer>
#include <QPainter>

#include <cstring>

// The highest byte comes first: 0x01020304 gives 01 02 03 04, where le32() gives 04 03 02 01.
QByteArray CameraFileBuilder::be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

QByteArray CameraFileBuilder::be64(quint64 v)
{
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; ++i)
        b[i] = char((v >> (56 - 8 * i)) & 0xFF);
    return b;
}

QByteArray CameraFileBuilder::le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// Copies the bit pattern instead of converting the value: 1.5f gives 0x3FC00000. memcpy avoids the
// undefined behaviour of reading a float through an integer pointer.
quint32 CameraFileBuilder::floatBits(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return bits;
}

QByteArray CameraFileBuilder::beFloat(float v)
{
    return be32(floatBits(v));
}

QByteArray CameraFileBuilder::leFloat(float v)
{
    return le32(floatBits(v));
}

// Overwrites in place and never grows the array, so the caller sizes it first. Q_ASSERT is
// compiled out of release builds, which makes the range the caller's duty.
void CameraFileBuilder::put(QByteArray &out, int offset, const QByteArray &bytes)
{
    Q_ASSERT(offset >= 0 && offset + bytes.size() <= out.size());
    std::memcpy(out.data() + offset, bytes.constData(), size_t(bytes.size()));
}

QByteArray CameraFileBuilder::trailer(const TrailerRecipe &s)
{
    // The zero fill pads fields shorter than their slot. Longer ones are cut by left() so that
    // they cannot run into the next field; a field that fills its slot has no terminating zero.
    QByteArray t(trailerSize(s), '\0');
    // notes block
    put(t, 0, s.notes.left(476));
    put(t, 476, s.reserved.left(12));
    // Numbers in the notes block are little-endian, those from the parameter block on are
    // big-endian. A negative value keeps its two's complement: -7 is stored as F9 FF FF FF.
    put(t, 488, le32(quint32(s.fuseLeft)));
    put(t, 492, le32(quint32(s.fuseTop)));
    const int transformAt = s.meterLayout ? 1452 : 496;
    for (int i = 0; i < 6; ++i)
        put(t, transformAt + 4 * i, leFloat(s.transform[i]));
    // The meter text covers 500 to 1442, where the transform otherwise lies, so this layout moves
    // the transform to 1452, right before the parameter block.
    if (s.meterLayout)
        put(t, 500, s.meterText.left(943));
    // Byte 520 directly follows the six floats at 496. In the meter layout it would fall inside
    // the text, so it is not written there.
    if (s.flagByteLayout && !s.meterLayout)
        t[520] = char(s.openSuper);
    // parameter block
    for (int i = 0; i < 47; ++i)
        put(t, 1476 + 4 * i, be32(s.params[i]));
    for (int i = 0; i < 6; ++i) {
        // The slots follow the 47 parameters (188 bytes). Six of 56 bytes run from 1664 to 1999,
        // so the QR block starts right behind them at 2000. Within a slot the name is at 0, the
        // rectangle at 12, the label at 28 and the pair at 44.
        const int slot = 1476 + 188 + 56 * i;
        const ToolSlotRecipe &tool = s.tools[i];
        put(t, slot, tool.name.left(12));
        for (int k = 0; k < 4; ++k)
            put(t, slot + 12 + 4 * k, be32(quint32(tool.rect[k])));
        for (int k = 0; k < 4; ++k)
            put(t, slot + 28 + 4 * k, be32(quint32(tool.label[k])));
        put(t, slot + 44, tool.pair.left(12));
    }
    // QR block
    put(t, 2000, s.qr.left(1970));
    // camera header
    put(t, 3970, s.version.left(10));
    put(t, 3980, s.text2.left(10));
    put(t, 3990, s.model.left(10));
    put(t, 4000, s.emissivity.left(10));
    put(t, 4010, be64(quint64(s.shotMs)));
    put(t, 4018, s.text6.left(10));
    put(t, 4028, s.humidity.left(10));
    put(t, 4038, s.ambient.left(10));
    put(t, 4048, s.irSize.left(10));
    // The extra byte at 4058 moves the voice flag to 4059 and makes the trailer one byte longer.
    // Earlier offsets stay the same from the start but grow by one from the end: the model is 73
    // bytes before it instead of 72.
    if (s.flagByteLayout) {
        t[4058] = s.flagByte;
        put(t, 4059, be32(quint32(s.voiceFlag)));
    } else {
        put(t, 4058, be32(quint32(s.voiceFlag)));
    }
    return t;
}

// The order is display JPEG, optional length copy, length, visible JPEG, length again, records,
// trailer.
QByteArray CameraFileBuilder::file(const FileRecipe &recipe)
{
    QByteArray out = recipe.displayJpeg;
    const quint32 length = recipe.visibleMissing ? 0u : quint32(recipe.visibleJpeg.size());
    if (recipe.leadingLengthCopy)
        out += be32(length);
    // A missing picture is marked by 0xFFFFFFFF in place of its length, while the copies before
    // and after it hold 0.
    if (recipe.visibleMissing) {
        out += be32(0xFFFFFFFFu);
    } else {
        out += be32(length);
        out += recipe.visibleJpeg;
    }
    out += be32(length);
    for (int i = 0; i < recipe.temperatures.size(); ++i) {
        out += beFloat(recipe.temperatures.at(i));
        // value() gives 0 past the end, so a raw list shorter than the temperatures still yields
        // whole 8-byte records.
        out += be32(recipe.raw.value(i));
    }
    out += trailer(recipe.trailer);
    return out;
}

// The trailer keeps its distance from the end, but the records in front of it lie one byte further
// away than their count says.
QByteArray CameraFileBuilder::withByteBeforeTrailer(const FileRecipe &recipe, char byte)
{
    QByteArray out = file(recipe);
    out.insert(out.size() - trailerSize(recipe.trailer), byte);
    return out;
}

QByteArray CameraFileBuilder::withLengthCopy(const FileRecipe &recipe, quint32 copy)
{
    QByteArray out = file(recipe);
    // Steps back over the trailer, the 8-byte records and the 4 bytes of the length word right
    // before them. The length in front of the picture stays true, so the two disagree when copy
    // differs from it.
    const int at = out.size() - trailerSize(recipe.trailer) - recipe.temperatures.size() * 8 - 4;
    put(out, at, be32(copy));
    return out;
}

// The visible picture is a gap that is skipped, not written, and reads back as zeros; the recipe's
// own visible JPEG is not used. Both length words hold the claimed size and so agree.
bool CameraFileBuilder::writeWithHugePicture(const QString &path, const FileRecipe &recipe, quint32 claimed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray tail = be32(claimed);
    for (int i = 0; i < recipe.temperatures.size(); ++i) {
        tail += beFloat(recipe.temperatures.at(i));
        tail += be32(recipe.raw.value(i));
    }
    tail += trailer(recipe.trailer);
    // The sum is made in 64 bits because claimed may exceed the int range: a display JPEG of 1,000
    // bytes and a claim of 3,000,000,000 put the tail at 3,000,001,004.
    const qint64 holeEnd = recipe.displayJpeg.size() + 4 + qint64(claimed);
    return f.write(recipe.displayJpeg + be32(claimed)) == recipe.displayJpeg.size() + 4 && f.seek(holeEnd)
           && f.write(tail) == tail.size();
}

CameraFileBuilder::FileRecipe CameraFileBuilder::photoWithoutVisible(const QByteArray &model, const QSize &ir,
                                                                     int seed)
{
    FileRecipe recipe;
    recipe.displayJpeg = jpeg(sampleImage(ir.width(), ir.height(), seed));
    recipe.visibleMissing = true;
    recipe.temperatures = sampleTemperatures(ir.width(), ir.height());
    recipe.raw = sampleRaw(ir.width(), ir.height());
    recipe.trailer = sampleTrailer(model, false, false);
    // Replaces the fixed "256*192" of sampleTrailer(), which would contradict the number of
    // records for other sizes.
    recipe.trailer.irSize = QByteArray::number(ir.width()) + '*' + QByteArray::number(ir.height());
    return recipe;
}

CameraFileBuilder::FileRecipe CameraFileBuilder::vestroPhoto(int seed)
{
    constexpr int w = 256;
    constexpr int h = 192;
    FileRecipe recipe;
    recipe.displayJpeg = jpeg(sampleImage(w, h, seed));
    // The other seed makes the visible picture differ from the display picture in content as well
    // as in size.
    recipe.visibleJpeg = jpeg(sampleImage(640, 480, seed - 1));
    recipe.temperatures = sampleTemperatures(w, h);
    recipe.raw = sampleRaw(w, h);
    recipe.trailer = sampleTrailer("KivVestro", false, false);
    recipe.trailer.version = "V1.3";
    recipe.trailer.irSize = "256*192";
    return recipe;
}

QByteArray CameraFileBuilder::plainVestroFile(int seed)
{
    FileRecipe recipe = vestroPhoto(seed);
    recipe.trailer.tools = {};
    // Indexes count from 0 and the table's fields from 1, so these four lines clear fields 2, 38,
    // 4 and 5. Both image mode fields have to go, since 38 supersedes 2.
    recipe.trailer.params[1] = 0;
    recipe.trailer.params[37] = 0;
    recipe.trailer.params[3] = 0;
    recipe.trailer.params[4] = 0;
    recipe.trailer.transform = {};
    recipe.trailer.shotMs = Q_INT64_C(1600000000000);
    return file(recipe);
}

// Gives each of the 47 parameters a value and fills four of the six tool slots; the last two keep
// their defaults.
CameraFileBuilder::TrailerRecipe CameraFileBuilder::sampleTrailer(const QByteArray &model, bool flagByteLayout,
                                                                bool meterLayout)
{
    TrailerRecipe s;
    s.flagByteLayout = flagByteLayout;
    s.meterLayout = meterLayout;
    s.notes = QString::fromUtf8("炉膛 inspection, north wall").toUtf8();
    s.reserved = QByteArray::fromHex("3412cdab0000c03f01000000"); // 0x1234, 0xabcd, 1.5f, flag 1
    s.fuseLeft = -7;
    s.fuseTop = 12;
    s.transform = {0.0f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f};
    if (meterLayout)
        s.meterText = "1,Max,,Hold,45.2%RH;2,,Auto,,12.5A;";
    if (flagByteLayout)
        s.openSuper = 1;
    // parameter block fields, numbered from 1 in the tables
    auto field = [&s](int number, quint32 value) { s.params[number - 1] = value; };
    field(1, 0x9);          // file bits 3 (centre) and 0 (value texts)
    field(2, 2);            // image mode, superseded by field 38
    field(3, 6);            // camera palette 6 = RainBowHC
    field(4, 4);            // scale mode
    field(5, 3);            // scaleIndex
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 4; ++k)
            field(6 + 4 * r + k, quint32(10 * r + k + 1));
    field(34, floatBits(48.5f));
    field(35, floatBits(21.25f));
    field(36, floatBits(18.0f));
    field(37, floatBits(55.75f));
    field(38, 3);           // picture-in-picture
    field(39, 100);
    field(40, 90);
    field(41, 208);
    field(42, 168);
    field(43, 0xA1A2A3A4u);
    field(44, floatBits(0.25f));
    field(45, 0xB1u);
    field(46, 0xB2u);
    field(47, 0xB3u);
    s.tools[0] = {"P1", {12, 20, 4, 4}, {20, 30, 40, 16}, "P1&R3"};
    s.tools[1] = {"L2", {10, 20, 30, 5}, {35, 5, 40, 16}, "L2&C4"};
    s.tools[2] = {"R3", {40, 50, 60, 70}, {40, 34, 40, 16}, ""};
    s.tools[3] = {"C4", {100, 80, 20, 20}, {100, 64, 40, 16}, ""};
    s.qr = "https://example.invalid/asset/4711";
    s.version = "T2.0-b7";
    s.text2 = "SN-0042";
    s.model = model;
    s.emissivity = "0.87";
    s.shotMs = 1700000000123LL;
    s.text6 = "17";
    s.humidity = "45";
    s.ambient = "77_1_0";
    s.irSize = "256*192";
    s.voiceFlag = 0;
    return s;
}

// The slope stays from 20 to below 35, so the two spots are the only maximum and minimum. The cold
// one needs at least 4 columns and 2 rows. In an 8 x 6 frame the hot spot is index 18 and the cold
// spot index 35.
QVector<float> CameraFileBuilder::sampleTemperatures(int w, int h)
{
    QVector<float> t(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t[y * w + x] = 20.0f + 10.0f * x / w + 5.0f * y / h;
    t[(h / 3) * w + (w / 3)] = 80.5f;   // hot spot
    t[(h - 2) * w + 3] = 11.25f;         // cold spot
    return t;
}

QVector<quint32> CameraFileBuilder::sampleRaw(int w, int h)
{
    const QVector<float> t = sampleTemperatures(w, h);
    QVector<quint32> raw(w * h);
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = quint32(7000 + 40.0f * t[i]);
    return raw;
}

QByteArray CameraFileBuilder::jpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

QImage CameraFileBuilder::sampleImage(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 3 + seed) & 0xFF, (y * 5 + seed * 7) & 0xFF, ((x + y) * 2) & 0xFF));
    return image;
}
