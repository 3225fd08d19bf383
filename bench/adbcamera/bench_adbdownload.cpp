// A 10 MB file downloaded from the loopback adb camera (request, reply on the
// socket thread, streamed to a ".part", renamed) against copying the same
// bytes through a plain loopback TCP socket pair into a file: a writer
// thread with blocking write() and a reader with blocking read() of 256 KiB
// into write(). Each side keeps one connection for the whole run, as the
// camera link keeps its own; both end with the file on disk and remove it.
// The download should reach at least 0.5 x the plain copy's throughput.
//
// The two alternate round by round in one process, in an order that
// alternates from round to round: a round is one download and one copy,
// each timed on the wall clock (both use a second thread and wait on the
// socket). Reported, medians over the rounds (pairedrounds.h): measured_us
// (the download) and baseline_us (the copy), download_MBps and plain_MBps,
// and throughput_ratio, the median over the rounds of the download's
// throughput over the copy's (ratio is its inverse, download / copy time).
// Seven repetitions of twenty rounds.

#include "adbcameraserver.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "pairedrounds.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kFileBytes = 10 * 1000 * 1000;

QByteArray content()
{
    QByteArray bytes(kFileBytes, Qt::Uninitialized);
    quint32 x = 12345;
    for (int i = 0; i < kFileBytes; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

const QByteArray &fileBytes()
{
    static const QByteArray bytes = content();
    return bytes;
}

bool connectedPair(int &writer, int &reader)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(listener);
        return false;
    }
    writer = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(writer, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(listener);
        return false;
    }
    reader = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    return reader >= 0;
}

// The plain copy's side: one connection for the whole run and the same
// 256 KiB reads.
class PlainCopy
{
public:
    PlainCopy()
        : m_buffer(256 * 1024)
    {
        m_path = m_dir.filePath(QStringLiteral("big.bin")).toLocal8Bit();
        m_ready = connectedPair(m_writer, m_reader);
    }
    ~PlainCopy()
    {
        if (m_writer >= 0)
            ::close(m_writer);
        if (m_reader >= 0)
            ::close(m_reader);
    }
    bool ready() const { return m_ready; }

    // One file through the pair and onto disk; false when it came short.
    bool copyOnce()
    {
        const QByteArray &bytes = fileBytes();
        std::thread sender([&] {
            const char *p = bytes.constData();
            qint64 left = bytes.size();
            while (left > 0) {
                const ssize_t n = ::write(m_writer, p, size_t(left));
                if (n <= 0)
                    break;
                p += n;
                left -= n;
            }
        });
        const int out = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        qint64 total = 0;
        while (total < kFileBytes) {
            const ssize_t n = ::read(m_reader, m_buffer.data(),
                                     size_t(std::min<qint64>(qint64(m_buffer.size()), kFileBytes - total)));
            if (n <= 0)
                break;
            if (::write(out, m_buffer.data(), size_t(n)) != n)
                break;
            total += n;
        }
        ::close(out);
        sender.join();
        ::unlink(m_path.constData());
        return total == kFileBytes;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    std::vector<char> m_buffer;
    int m_writer = -1;
    int m_reader = -1;
    bool m_ready = false;
};

void BM_AdbCameraDownload(benchmark::State &state)
{
    QTemporaryDir dir;
    AdbCameraServer server;
    if (!server.listen()) {
        state.SkipWithError("no loopback port");
        return;
    }
    server.addFile("big.bin", fileBytes());
    KivPellamFileRequest request;
    AdbLinkConfig config;
    config.localPort = server.port();
    request.setConfig(config);
    if (!request.connectToDevice(dir.path())) {
        state.SkipWithError("no connection");
        return;
    }
    QString written;
    QObject::connect(&request, &KivPellamFileRequest::sendChangItemInfo,
                     [&written](int, const QString &path) { written = path; });
    PlainCopy plain;
    if (!plain.ready()) {
        state.SkipWithError("no loopback pair");
        return;
    }

    // Each returns the wall time of its one file, or a negative time when
    // the file came short.
    auto download = [&] {
        PairedRounds::cleanVectorState();
        const double start = PairedRounds::wallSeconds();
        QEventLoop loop;
        const auto done = QObject::connect(&request, &KivPellamFileRequest::allFileDownOk, &loop, &QEventLoop::quit);
        written.clear();
        request.downloadFiles({{0, QStringLiteral("big.bin")}}, dir.path());
        loop.exec();
        QObject::disconnect(done);
        const bool whole = QFile(written).size() == kFileBytes;
        QFile::remove(written);
        const double seconds = PairedRounds::wallSeconds() - start;
        return whole ? seconds : -1.0;
    };
    auto copy = [&] {
        PairedRounds::cleanVectorState();
        const double start = PairedRounds::wallSeconds();
        const bool whole = plain.copyOnce();
        const double seconds = PairedRounds::wallSeconds() - start;
        return whole ? seconds : -1.0;
    };

    PairedRounds::Rounds rounds;
    std::vector<double> downloadRates, plainRates, throughputRatios;
    bool downloadFirst = true;
    for (auto _ : state) {
        const auto [d, c] = PairedRounds::inTurn(downloadFirst, download, copy);
        if (d <= 0 || c <= 0) {
            state.SkipWithError(d <= 0 ? "download incomplete" : "copy incomplete");
            return;
        }
        rounds.add(d, c);
        downloadRates.push_back(kFileBytes / d / 1e6);
        plainRates.push_back(kFileBytes / c / 1e6);
        throughputRatios.push_back(c / d);
    }
    rounds.report(state);
    state.counters["download_MBps"] = PairedRounds::median(downloadRates);
    state.counters["plain_MBps"] = PairedRounds::median(plainRates);
    state.counters["throughput_ratio"] = PairedRounds::median(throughputRatios);
}

} // namespace

BENCHMARK(BM_AdbCameraDownload)->Iterations(20)->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    fileBytes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
