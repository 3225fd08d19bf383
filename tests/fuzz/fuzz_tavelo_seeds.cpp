// Writes the seed corpus of fuzz_tavelo_reader into the folder given: for
// each device type, expanded photos with and without a visible picture
// (tile + front + trailer, in the harness's input format; every other one
// with its tools measured) and bare trailers, plus a trailer of the flag-byte layout. The files are built
// byte by byte from the format tables by the test-side builder.

#include "camerafilebuilder.h"
#include "cu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool writeSeed(const QDir &dir, const QString &name, const QByteArray &header, const QByteArray &body)
{
    QFile file(dir.filePath(name));
    const QByteArray bytes = header + body;
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray harnessHeader(quint8 flags, quint8 scale, quint8 transform, quint8 tileRecords)
{
    QByteArray h(4, '\0');
    h[0] = char(flags);
    h[1] = char(scale);
    h[2] = char(transform);
    h[3] = char(tileRecords - 1);
    return h;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_tavelo_seeds FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    const int types[] = {3, 4, 8};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const int type = types[i];
        const QSize ir = CU::getKivIRSize(type);
        CameraFileBuilder::TrailerRecipe trailer =
            CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, type == 8);
        trailer.irSize = QByteArray::number(ir.width()) + '*' + QByteArray::number(ir.height());
        const QByteArray trailerBytes = CameraFileBuilder::trailer(trailer);

        // 16 pixel records: a small gradient with a hot spot
        const QVector<float> temps = CameraFileBuilder::sampleTemperatures(4, 4);
        const QVector<quint32> raw = CameraFileBuilder::sampleRaw(4, 4);
        QByteArray tile;
        for (int k = 0; k < temps.size(); ++k)
            tile += CameraFileBuilder::beFloat(temps[k]) + CameraFileBuilder::be32(raw[k]);

        for (const bool missing : {false, true}) {
            CameraFileBuilder::FileRecipe recipe;
            recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(16, 12, type), 80);
            recipe.visibleMissing = missing;
            if (!missing)
                recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(16, 12, 3), 80);
            recipe.trailer = trailer;
            // pictures and trailer without pixel records: the harness
            // repeats the tile over them
            const QByteArray compact = CameraFileBuilder::file(recipe);
            for (quint8 mode = 0; mode < 6; ++mode) {
                const QString name = QStringLiteral("photo_%1_%2_mode%3")
                                         .arg(type)
                                         .arg(missing ? "novisible" : "visible")
                                         .arg(mode);
                const bool measure = (mode + int(missing)) % 2 == 1;
                const quint8 flags = quint8(i | 0x04 | (measure ? 0x08 : 0));
                const QByteArray header = harnessHeader(flags, quint8(mode | (2 << 3)), quint8(mode % 4), 16);
                ok &= writeSeed(dir, name, header, tile + compact);
            }
        }
        ok &= writeSeed(dir, QStringLiteral("trailer_%1").arg(type), harnessHeader(quint8(3 | 0x10), 0, 0, 1),
                        trailerBytes);
    }
    const CameraFileBuilder::TrailerRecipe flag =
        CameraFileBuilder::sampleTrailer(CU::getKivdevName(9).toUtf8(), true, false);
    ok &= writeSeed(dir, QStringLiteral("trailer_flagbyte"), harnessHeader(3, 0, 0, 1),
                    CameraFileBuilder::trailer(flag));
    return ok ? 0 : 1;
}
