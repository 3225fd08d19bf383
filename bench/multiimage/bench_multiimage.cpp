// Loading a multi-image analysis of 20 camera files of mixed families
// (Ressik, Tavelo, Obrano, Fiskel, Lorvan, the adb camera) into the store:
// read and decode each file, map its tools to values, sort, rebuild the 35
// series and their statistics; against the least any loader does with the
// same files: read into memory the very byte ranges the loader reads (taken
// from one untimed load, by watching this process's read and pread calls on
// the files), one call per range as the loader makes them. Reading every
// byte of the files is reported too, for reference. The two sides of the
// comparison alternate round by round (pairedrounds.h): read ratio,
// measured_us and baseline_us. Files come from the byte-by-byte builders,
// every tool slot filled.

#include "adbcamerajpegbuilder.h"
#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "lorvanfilebuilder.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/mimgmanager.h"
#include "obranofilebuilder.h"
#include "pairedrounds.h"
#include "ressikfilebuilder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <climits>
#include <vector>

// While recording, every read and pread of this process on a file under the
// fixture's folder is noted as (path, position, bytes). The definitions here
// take the place of the C library's for the whole process (the libraries
// that call them resolve to the program's own first); they hand every call
// on to the next definition unchanged.
namespace {

struct ReadRange
{
    QString path;
    qint64 pos = 0;
    qint64 bytes = 0;
};

std::atomic<bool> g_recording{false};
std::vector<ReadRange> g_ranges;
QByteArray g_folder;

void note(int fd, qint64 pos, ssize_t got)
{
    if (!g_recording.load() || got <= 0)
        return;
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return;
    target[n] = 0;
    if (!QByteArray(target).startsWith(g_folder))
        return;
    g_recording = false; // no recording of our own allocations' reads
    g_ranges.push_back({QString::fromLocal8Bit(target), pos, qint64(got)});
    g_recording = true;
}

} // namespace

extern "C" ssize_t read(int fd, void *buf, size_t count)
{
    using Fn = ssize_t (*)(int, void *, size_t);
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "read"));
    const off_t pos = g_recording.load() ? lseek(fd, 0, SEEK_CUR) : 0;
    const ssize_t got = next(fd, buf, count);
    if (pos >= 0)
        note(fd, pos, got);
    return got;
}

namespace {

using PreadFn = ssize_t (*)(int, void *, size_t, off_t);

PreadFn nextPread(const char *symbol)
{
    return reinterpret_cast<PreadFn>(dlsym(RTLD_NEXT, symbol));
}

// A positioned read handed on to the next definition, noted on the way back.
ssize_t notedPread(PreadFn next, int fd, void *buf, size_t count, off_t offset)
{
    const ssize_t got = next(fd, buf, count, offset);
    note(fd, offset, got);
    return got;
}

} // namespace

extern "C" ssize_t pread(int fd, void *buf, size_t count, off_t offset)
{
    static const PreadFn next = nextPread("pread");
    return notedPread(next, fd, buf, count, offset);
}

extern "C" ssize_t pread64(int fd, void *buf, size_t count, off_t offset)
{
    static const PreadFn next = nextPread("pread64");
    return notedPread(next, fd, buf, count, offset);
}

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

void readEveryByte()
{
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

// The loader's ranges, file by file in its order: open, one pread per range
// into memory, close.
void readLoadersRanges()
{
    static QByteArray buffer;
    int fd = -1;
    QString open;
    for (const ReadRange &r : g_ranges) {
        if (r.path != open) {
            if (fd >= 0)
                ::close(fd);
            fd = ::open(QFile::encodeName(r.path).constData(), O_RDONLY | O_CLOEXEC);
            open = r.path;
        }
        if (buffer.size() < r.bytes)
            buffer.resize(int(r.bytes));
        benchmark::DoNotOptimize(::pread(fd, buffer.data(), size_t(r.bytes), off_t(r.pos)));
    }
    if (fd >= 0)
        ::close(fd);
}

void recordLoadersRanges()
{
    MImgManager store;
    g_folder = QFile::encodeName(g_dir->path());
    g_ranges.clear();
    g_recording = true;
    loadImgInfos(g_paths, g_types, store);
    g_recording = false;
}

void BM_ReadBytesOnly(benchmark::State &state)
{
    for (auto _ : state)
        readEveryByte();
    state.counters["files"] = g_paths.size();
}

void BM_LoadIntoStore(benchmark::State &state)
{
    MImgManager store;
    qint64 rangeBytes = 0, fileBytes = 0;
    for (const ReadRange &r : g_ranges)
        rangeBytes += r.bytes;
    for (const QString &path : qAsConst(g_paths))
        fileBytes += QFileInfo(path).size();
    bool failed = false;
    PairedRounds::run(
        state, 3,
        [&] {
            store.resetAll();
            failed = loadImgInfos(g_paths, g_types, store) != g_paths.size() || failed;
            benchmark::DoNotOptimize(store.chartKeyInfos().constData());
        },
        readLoadersRanges);
    if (failed)
        state.SkipWithError("a file was not read");
    state.counters["files"] = g_paths.size();
    state.counters["ranges"] = double(g_ranges.size());
    state.counters["share_of_bytes_read"] = fileBytes > 0 ? double(rangeBytes) / double(fileBytes) : 0;
}

} // namespace

BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadIntoStore)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    makeFiles();
    recordLoadersRanges();
    if (g_ranges.empty()) {
        std::fprintf(stderr, "the loader's reads were not seen\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
