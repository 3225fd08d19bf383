// Writes the seed corpora of the camera-file fuzz targets from the
// byte-by-byte builders: the end of each family's file (the fuzz harness
// puts a short input at the end of a zero-filled file of the layout's size),
// a Lorvan file without its frame (the harness splices one in) and a few
// damaged variants.
//   make_format_seeds <repository>/tests/fuzz/corpus
#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QString &root, const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(root + QLatin1Char('/') + target);
    QFile f(root + QLatin1Char('/') + target + QLatin1Char('/') + name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the builders encode JPEGs
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_format_seeds <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    const QByteArray ressik = RessikFileBuilder::file(RessikFileBuilder::sample(1));
    ok &= save(root, "fuzz_ressik_reader", "trailer", ressik.right(4062));
    ok &= save(root, "fuzz_ressik_reader", "frame-end", ressik.right(4062 + 64));
    ok &= save(root, "fuzz_ressik_reader", "tiny", QByteArray("KivEldrin"));

    const QByteArray obrano = ObranoFileBuilder::file(ObranoFileBuilder::sample());
    ok &= save(root, "fuzz_obrano_reader", "tail", obrano.right(2600));
    QByteArray badModel = obrano.right(2600);
    badModel.replace(badModel.size() - 72, 3, "Xiv");
    ok &= save(root, "fuzz_obrano_reader", "unknown-model", badModel);

    const CameraFileBuilder::FileRecipe fiskel = FiskelFileBuilder::samplePhoto(9);
    const QByteArray fiskelBytes = CameraFileBuilder::file(fiskel);
    ok &= save(root, "fuzz_fiskel_reader", "trailer", fiskelBytes.right(4063));
    ok &= save(root, "fuzz_fiskel_reader", "frame-end", fiskelBytes.right(4063 + 32));
    ok &= save(root, "fuzz_fiskel_video", "video", FiskelFileBuilder::sampleVideo(10, 40));
    ok &= save(root, "fuzz_fiskel_video", "short", FiskelFileBuilder::sampleVideo(9, 0).right(4000));

    LorvanFileBuilder::Recipe lorvan = LorvanFileBuilder::sample();
    ok &= save(root, "fuzz_lorvan_reader", "tail", LorvanFileBuilder::file(lorvan).right(3000));
    {
        // the JSON text, the parameter block and the tail: the harness
        // splices the frame in before the last 72 bytes
        const QByteArray whole = LorvanFileBuilder::file(lorvan);
        const int frame = 8 * 120 * 160 + 3 * 240 * 320;
        const int front = lorvan.json.size() + 544;
        ok &= save(root, "fuzz_lorvan_reader", "json-block-tail",
                   whole.mid(whole.size() - 72 - frame - front, front) + whole.right(72));
    }
    lorvan.json.clear();
    ok &= save(root, "fuzz_lorvan_reader", "tail-no-json", LorvanFileBuilder::file(lorvan).right(3000));
    lorvan.lengthOverride = 0x7FFFFFFF;
    ok &= save(root, "fuzz_lorvan_reader", "length-too-long", LorvanFileBuilder::file(lorvan).right(200));

    ok &= save(root, "fuzz_family_probe", "ressik", ressik.right(200));
    ok &= save(root, "fuzz_family_probe", "obrano", obrano.right(200));
    ok &= save(root, "fuzz_family_probe", "fiskel", fiskelBytes.right(200));
    ok &= save(root, "fuzz_family_probe", "lorvan", LorvanFileBuilder::file(LorvanFileBuilder::sample()).right(200));
    ok &= save(root, "fuzz_family_probe", "short", QByteArray("KivBelvo"));
    return ok ? 0 : 1;
}
