// Loading a multi-image analysis of 20 camera files of mixed families
// (Ressik, Tavelo, Obrano, Fiskel, Lorvan, the adb camera) into the store:
// read and decode each file, map its tools to values, sort, rebuild the 35
// series and their statistics; against the least any loader does with the
// same files: read their bytes into memory. Files come from the byte-by-byte
// builders, every tool slot filled.

#include "adbcamerajpegbuilder.h"
#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/mimgmanager.h"
#include "obranofilebuilder.h"
#include "ressikfilebuilder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir *g_dir = nullptr;
QStringList g_paths;
QVector<int> g_types;

void add(const QString &name, int type, const QByteArray &bytes)
{
    const QString path = g_dir->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    g_paths << path;
    g_types << type;
}

std::array<CameraFileBuilder::ToolSlotRecipe, 6> sixTools(bool portrait)
{
    const int s = portrait ? 1 : 2;   // scene 240 x 320 or 640 x 480
    std::array<CameraFileBuilder::ToolSlotRecipe, 6> t;
    t[0] = {"P1", {100 * s, 100 * s, 10, 10}, {}, ""};
    t[1] = {"L1", {10 * s, 20 * s, 200 * s, 150 * s}, {}, ""};
    t[2] = {"R2", {20 * s, 30 * s, 60 * s, 50 * s}, {}, ""};
    t[3] = {"R3", {100 * s, 120 * s, 80 * s, 60 * s}, {}, ""};
    t[4] = {"C4", {40 * s, 140 * s, 50 * s, 50 * s}, {}, ""};
    t[5] = {"C5", {150 * s, 40 * s, 60 * s, 40 * s}, {}, ""};
    return t;
}

void makeFiles()
{
    int k = 0;
    auto name = [&k](const char *family) { return QString("%1_%2.jpg").arg(family).arg(k++); };
    for (int type : {0, 1, 0, 1}) {
        RessikFileBuilder::Recipe r = RessikFileBuilder::sample(type);
        r.file.trailer.tools = sixTools(false);
        r.file.trailer.shotMs = 1700000000000LL + k * 60000;
        add(name("ressik"), type, RessikFileBuilder::file(r));
    }
    for (int type : {3, 4, 8, 3}) {
        const QSize ir = type == 3 ? QSize(320, 240) : QSize(256, 192);
        CameraFileBuilder::FileRecipe f;
        f.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(ir.width(), ir.height(), k), 80);
        f.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, k), 90);
        f.temperatures = CameraFileBuilder::sampleTemperatures(ir.width(), ir.height());
        f.raw = CameraFileBuilder::sampleRaw(ir.width(), ir.height());
        const char *model = type == 3 ? "KivVorlen" : type == 4 ? "KivVestro" : "KivTolvik";
        f.trailer = CameraFileBuilder::sampleTrailer(model, false, type == 8);
        f.trailer.tools = sixTools(false);
        f.trailer.shotMs = 1690000000000LL - k * 1000;
        add(name("tavelo"), type, CameraFileBuilder::file(f));
    }
    for (int i = 0; i < 3; ++i) {
        ObranoFileBuilder::Recipe o = ObranoFileBuilder::sample();
        o.shotSeconds = 1680000000 + k;
        add(name("obrano"), 2, ObranoFileBuilder::file(o));
    }
    for (int type : {9, 10, 10}) {
        CameraFileBuilder::FileRecipe f = FiskelFileBuilder::samplePhoto(type);
        f.trailer.tools = sixTools(true);
        add(name("fiskel"), type, CameraFileBuilder::file(f));
    }
    for (int i = 0; i < 3; ++i) {
        LorvanFileBuilder::Recipe l = LorvanFileBuilder::sample();
        l.json = R"({"tempInfos":[{"toolType":0,"toolIndex":1,"maxTemp":30},)"
                 R"({"toolType":3,"toolIndex":2,"maxTemp":40,"minTemp":20,"avgTemp":30}]})";
        add(name("lorvan"), 7, LorvanFileBuilder::file(l));
    }
    for (int i = 0; i < 3; ++i) {
        AdbCameraJpegBuilder::Recipe a = AdbCameraJpegBuilder::sample(
            "S,0,300,240,320,250,1,L,0,10,10,500,400,1,R,0,50,50,200,150,2,C,0,300,100,450,300,3");
        add(name("adb"), 5, AdbCameraJpegBuilder::file(a));
    }
}

void BM_ReadBytesOnly(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString &path : qAsConst(g_paths)) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray bytes = f.readAll();
            total += bytes.size();
            benchmark::DoNotOptimize(bytes.constData());
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["files"] = g_paths.size();
}

void BM_LoadIntoStore(benchmark::State &state)
{
    MImgManager store;
    for (auto _ : state) {
        store.resetAll();
        const int added = loadImgInfos(g_paths, g_types, store);
        if (added != g_paths.size())
            state.SkipWithError("a file was not read");
        benchmark::DoNotOptimize(store.chartKeyInfos().constData());
    }
    state.counters["files"] = g_paths.size();
}

} // namespace

BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadIntoStore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    makeFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
