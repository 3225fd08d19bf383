// srtrain: learns the filters of the four-times enlarger and writes the two
// model files the super-resolution services ship with.
//
//   srtrain --out <folder> [--pictures N] [--patch P] [--angles A]
//           [--strengths S] [--coherences C] [--shrink K]
//           [--backprojection N] [--gain G] [--evaluate M]
//
// The pictures come from srscenes with training seeds; on one machine and
// library set the same arguments write the same bytes. --evaluate M enlarges M test pictures (test seeds,
// never trained on) and prints the PSNR of the method and of bicubic
// interpolation.

#include "srscenes.h"

#include <superres.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QStringList>

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <vector>

namespace {

const char ModelName[] = "unit_srx4_160_realesr.bin";
const char ParamName[] = "unit_srx4_160_realesr.param.bin";

struct Options
{
    QString out;
    int pictures = 24;
    sr::Params params;
    double shrink = 5; // samples' worth of pull towards the global filter
    int evaluate = 0;
};

float quantile(std::vector<float> values, double q)
{
    if (values.empty())
        return 0;
    const size_t k = std::min(values.size() - 1, size_t(q * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(k), values.end());
    return values[k];
}

// Normal equations of one class, summed over its samples.
struct Normal
{
    std::vector<double> ata; // taps x taps
    std::vector<double> atb; // taps x phases
    double count = 0;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "srtrain: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool parse(const QStringList &args, Options *o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (!hasValue)
            return false;
        const QString v = args[++i];
        if (a == QLatin1String("--out"))
            o->out = v;
        else if (a == QLatin1String("--pictures"))
            o->pictures = v.toInt();
        else if (a == QLatin1String("--patch"))
            o->params.patch = v.toUInt();
        else if (a == QLatin1String("--angles"))
            o->params.angleBins = v.toUInt();
        else if (a == QLatin1String("--strengths"))
            o->params.strengthBins = v.toUInt();
        else if (a == QLatin1String("--coherences"))
            o->params.coherenceBins = v.toUInt();
        else if (a == QLatin1String("--shrink"))
            o->shrink = v.toDouble();
        else if (a == QLatin1String("--backprojection"))
            o->params.backProjection = v.toUInt();
        else if (a == QLatin1String("--gain"))
            o->params.backProjectionGain = v.toFloat();
        else if (a == QLatin1String("--evaluate"))
            o->evaluate = v.toInt();
        else
            return false;
    }
    const sr::Params &p = o->params;
    return !o->out.isEmpty() && o->pictures > 0 && p.patch % 2 == 1 && p.patch <= sr::MaxPatch
           && p.angleBins >= 1 && p.angleBins <= sr::MaxAngleBins && p.strengthBins >= 1
           && p.strengthBins <= sr::MaxStrengthBins && p.coherenceBins >= 1
           && p.coherenceBins <= sr::MaxCoherenceBins && p.backProjection <= sr::MaxBackProjection;
}

void evaluate(int count, const sr::Params &params, const std::vector<float> &weights)
{
    double sumMethod[2] = {}, sumCubic[2] = {};
    int n[2] = {};
    qint64 ms = 0;
    for (int i = 0; i < count; ++i) {
        const cv::Mat original = srscenes::setPicture(0, i);
        const cv::Mat small = srscenes::reduce4(original);
        QElapsedTimer timer;
        timer.start();
        const cv::Mat method = sr::enlarge(small, params, weights);
        ms += timer.elapsed();
        cv::Mat cubic;
        cv::resize(small, cubic, original.size(), 0, 0, cv::INTER_CUBIC);
        const double pm = srscenes::psnr(method, original), pc = srscenes::psnr(cubic, original);
        sumMethod[i % 2] += pm;
        sumCubic[i % 2] += pc;
        ++n[i % 2];
        std::printf("picture %2d %-8s method %6.2f dB  cubic %6.2f dB  gain %+5.2f\n", i,
                    i % 2 == 0 ? "thermal" : "textured", pm, pc, pm - pc);
    }
    for (int k = 0; k < 2; ++k) {
        if (n[k])
            std::printf("%-8s mean: method %.3f dB, cubic %.3f dB, gain %+.3f dB\n",
                        k == 0 ? "thermal" : "textured", sumMethod[k] / n[k], sumCubic[k] / n[k],
                        (sumMethod[k] - sumCubic[k]) / n[k]);
    }
    std::printf("all mean gain %+.3f dB over %d pictures; %.1f ms per enlargement\n",
                (sumMethod[0] + sumMethod[1] - sumCubic[0] - sumCubic[1]) / count, count,
                double(ms) / count);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), &o)) {
        std::fprintf(stderr, "usage: srtrain --out <folder> [--pictures N] [--patch P] [--angles A] "
                             "[--strengths S] [--coherences C] [--shrink K] [--backprojection N] "
                             "[--gain G] [--evaluate M]\n");
        return 2;
    }
    sr::Params &params = o.params;
    const int taps = params.taps(), phases = params.phases(), scale = int(params.scale);
    const int r = int(params.patch) / 2;

    QElapsedTimer timer;
    timer.start();
    std::vector<cv::Mat> originals, smalls, lumas;
    for (int i = 0; i < o.pictures; ++i) {
        originals.push_back(srscenes::setPicture(srscenes::TrainingSeedBase, i));
        smalls.push_back(srscenes::reduce4(originals.back()));
        lumas.push_back(sr::luma(smalls.back()));
    }

    // Thresholds at the quantiles of the training pictures' features, so
    // every class gets a fair share of samples.
    std::vector<float> strengths, coherences;
    for (const cv::Mat &l : lumas) {
        cv::Mat a, s, c;
        sr::hashFeatures(l, params.patch, &a, &s, &c);
        for (int y = 0; y < s.rows; y += 2) {
            for (int x = 0; x < s.cols; x += 2) {
                strengths.push_back(s.at<float>(y, x));
                coherences.push_back(c.at<float>(y, x));
            }
        }
    }
    params.strengthThresholds.clear();
    params.coherenceThresholds.clear();
    for (uint32_t k = 1; k < params.strengthBins; ++k)
        params.strengthThresholds.push_back(quantile(strengths, double(k) / params.strengthBins));
    for (uint32_t k = 1; k < params.coherenceBins; ++k)
        params.coherenceThresholds.push_back(quantile(coherences, double(k) / params.coherenceBins));

    const int classes = params.classCount();
    std::vector<Normal> normals(static_cast<size_t>(classes));
    for (Normal &n : normals) {
        n.ata.assign(size_t(taps) * taps, 0.0);
        n.atb.assign(size_t(taps) * phases, 0.0);
    }
    std::vector<double> p(static_cast<size_t>(taps)), t(static_cast<size_t>(phases));
    for (size_t i = 0; i < originals.size(); ++i) {
        const cv::Mat cls = sr::classMap(lumas[i], params);
        cv::Mat padded;
        cv::copyMakeBorder(smalls[i], padded, r, r, r, r, cv::BORDER_REPLICATE);
        const cv::Mat &hr = originals[i];
        for (int y = 0; y < cls.rows; ++y) {
            for (int x = 0; x < cls.cols; ++x) {
                Normal &n = normals[cls.at<uint16_t>(y, x)];
                for (int c = 0; c < 3; ++c) {
                    for (int dy = 0; dy < int(params.patch); ++dy) {
                        const uint8_t *row = padded.ptr<uint8_t>(y + dy);
                        for (int dx = 0; dx < int(params.patch); ++dx)
                            p[size_t(dy) * params.patch + dx] = row[3 * (x + dx) + c];
                    }
                    for (int py = 0; py < scale; ++py) {
                        const uint8_t *row = hr.ptr<uint8_t>(y * scale + py);
                        for (int px = 0; px < scale; ++px)
                            t[size_t(py) * scale + px] = row[3 * (x * scale + px) + c];
                    }
                    for (int a = 0; a < taps; ++a) {
                        double *ata = n.ata.data() + size_t(a) * taps;
                        double *atb = n.atb.data() + size_t(a) * phases;
                        const double pa = p[size_t(a)];
                        for (int b = 0; b < taps; ++b)
                            ata[b] += pa * p[size_t(b)];
                        for (int q = 0; q < phases; ++q)
                            atb[q] += pa * t[size_t(q)];
                    }
                    n.count += 1;
                }
            }
        }
    }

    // The global filter, then each class pulled towards it in proportion to
    // how few samples it had.
    cv::Mat globalAta(taps, taps, CV_64F, cv::Scalar(0)), globalAtb(taps, phases, CV_64F, cv::Scalar(0));
    double total = 0;
    for (Normal &n : normals) {
        globalAta += cv::Mat(taps, taps, CV_64F, n.ata.data());
        globalAtb += cv::Mat(taps, phases, CV_64F, n.atb.data());
        total += n.count;
    }
    const double meanDiag = cv::trace(globalAta)[0] / (double(taps) * total);
    cv::Mat globalFilter;
    cv::solve(globalAta + cv::Mat::eye(taps, taps, CV_64F) * (1e-6 * meanDiag * total), globalAtb,
              globalFilter, cv::DECOMP_CHOLESKY);

    std::vector<float> weights(size_t(classes) * taps * phases);
    const double mu = o.shrink * meanDiag;
    int empty = 0;
    for (int k = 0; k < classes; ++k) {
        Normal &n = normals[size_t(k)];
        if (n.count == 0)
            ++empty;
        const cv::Mat a = cv::Mat(taps, taps, CV_64F, n.ata.data()) + cv::Mat::eye(taps, taps, CV_64F) * mu;
        const cv::Mat b = cv::Mat(taps, phases, CV_64F, n.atb.data()) + globalFilter * mu;
        cv::Mat f;
        cv::solve(a, b, f, cv::DECOMP_CHOLESKY);
        for (int tap = 0; tap < taps; ++tap)
            for (int q = 0; q < phases; ++q)
                weights[(size_t(k) * taps + tap) * phases + q] = float(f.at<double>(tap, q));
    }
    std::printf("srtrain: %d pictures, %.0f samples, %d classes (%d empty), %lld ms\n", o.pictures,
                total, classes, empty, static_cast<long long>(timer.elapsed()));

    if (!QDir().mkpath(o.out))
        return 1;
    const QDir dir(o.out);
    if (!writeFile(dir.filePath(QLatin1String(ParamName)), sr::encodeParams(params))
        || !writeFile(dir.filePath(QLatin1String(ModelName)), sr::encodeModel(params, weights)))
        return 1;

    if (o.evaluate > 0)
        evaluate(o.evaluate, params, weights);
    return 0;
}
