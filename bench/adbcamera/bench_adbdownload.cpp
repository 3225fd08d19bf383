// A 10 MB file downloaded from the loopback adb camera (request, reply on the
// socket thread, streamed to a ".part", renamed) against copying the same
// bytes through a plain loopback TCP socket pair into a file, in the same
// run: a writer thread with blocking write() and a reader with blocking
// read() of 64 KiB into write(). Both end with the file on disk and remove
// it. The download should reach at least 0.5 x the plain copy's throughput.

#include "adbcameraserver.h"
#include "filebrowser/adbpellamfilerequest.h"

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
    for (auto _ : state) {
        QEventLoop loop;
        const auto done = QObject::connect(&request, &KivPellamFileRequest::allFileDownOk, &loop, &QEventLoop::quit);
        written.clear();
        request.downloadFiles({{0, QStringLiteral("big.bin")}}, dir.path());
        loop.exec();
        QObject::disconnect(done);
        if (QFile(written).size() != kFileBytes) {
            state.SkipWithError("download incomplete");
            return;
        }
        QFile::remove(written);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFileBytes);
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

void BM_PlainSocketPairCopy(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("big.bin")).toLocal8Bit();
    const QByteArray &bytes = fileBytes();
    // One connection for the whole run, as the camera link keeps its own,
    // and the same 256 KiB reads.
    int writer = -1;
    int reader = -1;
    if (!connectedPair(writer, reader)) {
        state.SkipWithError("no loopback pair");
        return;
    }
    std::vector<char> buffer(256 * 1024);
    for (auto _ : state) {
        std::thread sender([&] {
            const char *p = bytes.constData();
            qint64 left = bytes.size();
            while (left > 0) {
                const ssize_t n = ::write(writer, p, size_t(left));
                if (n <= 0)
                    break;
                p += n;
                left -= n;
            }
        });
        const int out = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        qint64 total = 0;
        while (total < kFileBytes) {
            const ssize_t n = ::read(reader, buffer.data(), size_t(std::min<qint64>(qint64(buffer.size()), kFileBytes - total)));
            if (n <= 0)
                break;
            if (::write(out, buffer.data(), size_t(n)) != n)
                break;
            total += n;
        }
        ::close(out);
        sender.join();
        if (total != kFileBytes) {
            state.SkipWithError("copy incomplete");
            break;
        }
        ::unlink(path.constData());
    }
    ::close(writer);
    ::close(reader);
    state.SetBytesProcessed(int64_t(state.iterations()) * kFileBytes);
}

} // namespace

BENCHMARK(BM_AdbCameraDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainSocketPairCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    fileBytes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
