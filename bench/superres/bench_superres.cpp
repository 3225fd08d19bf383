// The four-times enlarger behind ia_imageSuperRes, with the model the build
// trained, against cv::resize of the same 240 x 320 picture to the same size
// (INTER_LANCZOS4 in BM_SuperRes_240x320, and INTER_CUBIC for reference in
// BM_SuperRes_240x320_AgainstCubic). The enlarger and the resize alternate
// round by round in one process, in an order that alternates from round to
// round, timed with this thread's processor clock (pairedrounds.h):
// measured_us, baseline_us and ratio, medians over the rounds, then over
// seven repetitions. OpenCV runs on one thread for all of them, so every
// figure is one core's.
//
// BM_FirstCall runs this program again seven times as a fresh process
// ("--first-call"), whose first work is loading the model and enlarging a
// 240 x 320 picture read from a small file the parent wrote; it times that
// first enlargement, the second, and the median of the five after them
// (steady) with the thread's processor clock, and counts the first call's
// page faults: first_ms, second_ms, steady_ms, first_ratio, second_ratio,
// medians over the seven processes. A first call pays for the memory it
// touches for the first time; later calls of the same size reuse it.
//
// BM_Quality enlarges the whole test set (generated pictures from the test
// seeds, never trained on: thermal scenes and textured pictures at
// 960 x 1280, reduced 4x by area averaging) once and reports the mean PSNR
// of each method against the originals as counters.

#include "freshprocesses.h"
#include "pairedrounds.h"

#include <imagealgo.h>
#include <srscenes.h>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int TestPictures = 24;

struct Model
{
    Model()
    {
        ia_createInstance(&handle, nullptr);
        const std::string folder = THERMVIEW_APP_DIR "/models/SR_x4/";
        loaded = ia_initSuperRes(handle, (folder + "unit_srx4_160_realesr.bin").c_str(),
                                 (folder + "unit_srx4_160_realesr.param.bin").c_str(), 1781, true,
                                 true, false, "cpu");
    }
    ~Model() { ia_deleteInstance(&handle); }
    void *handle = nullptr;
    bool loaded = false;
};

Model &model()
{
    static Model m;
    return m;
}

IaImage describe(const cv::Mat &m)
{
    IaImage in;
    in.width = uint16_t(m.cols);
    in.height = uint16_t(m.rows);
    in.channels = 3;
    in.bytesPerLine = uint16_t(m.step[0]);
    in.pixels = const_cast<uint8_t *>(m.data);
    return in;
}

// One thermal scene of the test set, reduced to the display size.
const cv::Mat &smallPicture()
{
    static const cv::Mat small = srscenes::reduce4(srscenes::setPicture(0, 0));
    return small;
}

// The enlarger against one resize method, round by round: three calls of
// each a round.
void superResAgainst(benchmark::State &state, int interpolation)
{
    if (!model().loaded) {
        state.SkipWithError("model files not found; build superres_models first");
        return;
    }
    const cv::Mat &small = smallPicture();
    const IaImage in = describe(small);
    IaImage out;
    cv::Mat big;
    PairedRounds::run(
        state, 3,
        [&] {
            ia_imageSuperRes(model().handle, &in, &out);
            benchmark::DoNotOptimize(out.pixels);
        },
        [&] {
            cv::resize(small, big, cv::Size(small.cols * 4, small.rows * 4), 0, 0, interpolation);
            benchmark::DoNotOptimize(big.data);
        });
}

void BM_SuperRes_240x320(benchmark::State &state) { superResAgainst(state, cv::INTER_LANCZOS4); }
void BM_SuperRes_240x320_AgainstCubic(benchmark::State &state) { superResAgainst(state, cv::INTER_CUBIC); }

// The child's side of BM_FirstCall: its first work is loading the model
// and enlarging the picture it reads from picturePath (raw RGB bytes,
// 240 x 320, written by the parent, so that making the picture touches no
// memory the enlargement could reuse). Prints "first second steady faults"
// in seconds: the first and second calls, the median of the five after
// them, and the page faults of the first call.
int firstCallChild(const char *picturePath)
{
    QFile file(QString::fromLocal8Bit(picturePath));
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    QByteArray bytes = file.readAll();
    if (bytes.size() != 240 * 320 * 3 || !model().loaded)
        return 2;
    IaImage in;
    in.width = 240;
    in.height = 320;
    in.channels = 3;
    in.bytesPerLine = 240 * 3;
    in.pixels = reinterpret_cast<uint8_t *>(bytes.data());
    IaImage out;
    std::vector<double> times;
    long faults = 0;
    for (int i = 0; i < 7; ++i) {
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        const double start = PairedRounds::threadSeconds();
        ia_imageSuperRes(model().handle, &in, &out);
        times.push_back(PairedRounds::threadSeconds() - start);
        getrusage(RUSAGE_THREAD, &after);
        if (i == 0)
            faults = after.ru_minflt - before.ru_minflt;
    }
    const double first = times[0], second = times[1];
    times.erase(times.begin(), times.begin() + 2);
    std::printf("%.9f %.9f %.9f %ld\n", first, second, PairedRounds::median(times), faults);
    return 0;
}

void BM_FirstCall(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.rgb"));
    if (!FreshProcesses::writeRawPicture(smallPicture(), picture)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<std::vector<double>> columns; // first, second, steady, faults
    for (auto _ : state) {
        if (!FreshProcesses::run({QStringLiteral("--first-call"), picture}, 7, 4, &columns)) {
            state.SkipWithError("the child run failed (model files built?)");
            return;
        }
    }
    std::vector<double> firstRatios, secondRatios;
    for (size_t i = 0; i < columns[2].size(); ++i) {
        if (columns[2][i] > 0) {
            firstRatios.push_back(columns[0][i] / columns[2][i]);
            secondRatios.push_back(columns[1][i] / columns[2][i]);
        }
    }
    state.counters["first_ms"] = PairedRounds::median(columns[0]) * 1e3;
    state.counters["second_ms"] = PairedRounds::median(columns[1]) * 1e3;
    state.counters["steady_ms"] = PairedRounds::median(columns[2]) * 1e3;
    state.counters["first_ratio"] = PairedRounds::median(firstRatios);
    state.counters["second_ratio"] = PairedRounds::median(secondRatios);
    state.counters["first_call_page_faults"] = PairedRounds::median(columns[3]);
}

void BM_Quality(benchmark::State &state)
{
    if (!model().loaded) {
        state.SkipWithError("model files not found");
        return;
    }
    double method = 0, cubic = 0, lanczos = 0;
    for (auto _ : state) {
        method = cubic = lanczos = 0;
        for (int i = 0; i < TestPictures; ++i) {
            const cv::Mat original = srscenes::setPicture(0, i);
            const cv::Mat small = srscenes::reduce4(original);
            const IaImage in = describe(small);
            IaImage out;
            ia_imageSuperRes(model().handle, &in, &out);
            const cv::Mat enlarged(out.height, out.width, CV_8UC3, out.pixels, out.bytesPerLine);
            cv::Mat c, l;
            cv::resize(small, c, original.size(), 0, 0, cv::INTER_CUBIC);
            cv::resize(small, l, original.size(), 0, 0, cv::INTER_LANCZOS4);
            method += srscenes::psnr(enlarged, original);
            cubic += srscenes::psnr(c, original);
            lanczos += srscenes::psnr(l, original);
        }
    }
    state.counters["psnr_method_dB"] = method / TestPictures;
    state.counters["psnr_cubic_dB"] = cubic / TestPictures;
    state.counters["psnr_lanczos4_dB"] = lanczos / TestPictures;
    state.counters["gain_over_cubic_dB"] = (method - cubic) / TestPictures;
    state.counters["pictures"] = TestPictures;
}

} // namespace

BENCHMARK(BM_SuperRes_240x320)->Iterations(10)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SuperRes_240x320_AgainstCubic)->Iterations(10)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstCall)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Quality)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    cv::setNumThreads(0); // one core for every method
    if (argc == 3 && std::string(argv[1]) == "--first-call")
        return firstCallChild(argv[2]);
    QCoreApplication app(argc, argv); // for the program's own path
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
