/*
 * Records synthetic YUV frames to real video files, decodes them again with libavformat and
 * libavcodec, and appends the live trailer behind the finished container. The order matters: the
 * recording is closed first, its size then marks where the trailer starts, and the frame count is
 * compared before and after appending. The RGB to I420 conversion and the refusals for bad
 * arguments, an unknown container and a missing recording are tested on their own.
 */
#include "live/recording/livevideotrailer.h"
#include "live/recording/rgb24toi420.h"
#include "live/recording/videorecord.h"
#include "trywait.h"
#include "voicenote.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <vector>

namespace {

struct Decoded
{
    int width = 0;
    int height = 0;
    int frames = 0;
    bool opened = false;
};

// Reads a video back with libavformat and counts the decoded frames.
Decoded decode(const QString &path)
{
    Decoded d;
    AVFormatContext *fmt = nullptr;
    // On failure avformat_open_input cleans up after itself and leaves fmt null, so there is
    // nothing to close here.
    if (avformat_open_input(&fmt, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return d;
    d.opened = avformat_find_stream_info(fmt, nullptr) >= 0;
    const int index = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d.opened && index >= 0) {
        AVCodecParameters *par = fmt->streams[index]->codecpar;
        d.width = par->width;
        d.height = par->height;
        const AVCodec *codec = avcodec_find_decoder(par->codec_id);
        AVCodecContext *ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx, par);
        // Has to be set before avcodec_open2, where the decoder sets up its threads.
        ctx->thread_count = 1;
        if (avcodec_open2(ctx, codec, nullptr) >= 0) {
            AVPacket *pkt = av_packet_alloc();
            AVFrame *frame = av_frame_alloc();
            // Empties the decoder: receive returns a negative code both when it wants more input
            // and at the end of the stream.
            auto drain = [&] {
                while (avcodec_receive_frame(ctx, frame) >= 0)
                    ++d.frames;
            };
            while (av_read_frame(fmt, pkt) >= 0) {
                if (pkt->stream_index == index) {
                    // A full decoder takes the packet only once its frames are out.
                    while (avcodec_send_packet(ctx, pkt) == AVERROR(EAGAIN))
                        drain();
                    drain();
                }
                // av_read_frame hands over a reference with each packet, those of other streams
                // included; without the unref their buffers would leak.
                av_packet_unref(pkt);
            }
            // The null packet puts the decoder into draining mode. Frames it held back for
            // reordering come out only now, and without this step the count could fall short.
            avcodec_send_packet(ctx, nullptr);
            drain();
            av_frame_free(&frame);
            av_packet_free(&pkt);
        }
        avcodec_free_context(&ctx);
    }
    avformat_close_input(&fmt);
    return d;
}

} // namespace

class TstVideoRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rgbToI420_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        // The figures are those of this converter, not the textbook BT.601 ones: there white has Y
        // 235 and red has V 240, here 237 and 239.
        QTest::newRow("white") << 255 << 255 << 255 << 237 << 128 << 128;
        QTest::newRow("black") << 0 << 0 << 0 << 16 << 128 << 128;
        QTest::newRow("red") << 255 << 0 << 0 << 81 << 90 << 239;
    }
    void rgbToI420()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        // 3 x 3 covers the odd column and the odd row as well as the 2 x 2 block.
        for (int size : {2, 3}) {
            std::vector<uint8_t> rgb(size * size * 3);
            for (int i = 0; i < size * size; ++i) {
                rgb[3 * i] = uint8_t(r);
                rgb[3 * i + 1] = uint8_t(g);
                rgb[3 * i + 2] = uint8_t(b);
            }
            // Chroma planes round up: size 2 gives one sample, size 3 gives 2 x 2 samples, where
            // the last column and row cover a single pixel column or row.
            const int c = (size + 1) / 2;
            std::vector<uint8_t> py(size * size), pu(c * c), pv(c * c);
            QCOMPARE(rgb24ToI420(rgb.data(), size * 3, py.data(), size, pu.data(), c, pv.data(), c,
                                 size, size), 0);
            for (uint8_t value : py)
                QCOMPARE(int(value), y);
            for (int i = 0; i < c * c; ++i) {
                QCOMPARE(int(pu[i]), u);
                QCOMPARE(int(pv[i]), v);
            }
        }
    }

    void rgbToI420RejectsBadArguments()
    {
        uint8_t buf[16] = {};
        // One bad argument per call: a null source, a zero width, a zero height.
        QCOMPARE(rgb24ToI420(nullptr, 6, buf, 2, buf, 1, buf, 1, 2, 2), -1);
        QCOMPARE(rgb24ToI420(buf, 6, buf, 2, buf, 1, buf, 1, 0, 2), -1);
        QCOMPARE(rgb24ToI420(buf, 6, buf, 2, buf, 1, buf, 1, 2, 0), -1);
    }

    void recordsAndAppendsTrailer_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("trailerSize");
        QTest::newRow("avi, standard trailer") << "avi" << 3 << 4062;
        QTest::newRow("mp4, flag-byte trailer") << "mp4" << 9 << 4063;
    }
    void recordsAndAppendsTrailer()
    {
        QFETCH(QString, suffix);
        QFETCH(int, devType);
        QFETCH(int, trailerSize);
        QTemporaryDir dir;
        const QString path = dir.filePath("rec." + suffix);
        const int w = 64, h = 48, frames = 30;
        VideoRecord rec;
        QSignalSpy duration(&rec, &VideoRecord::onDurationChanged);
        // 25 frames a second with a limit of 86400 seconds, so 30 frames come nowhere near the
        // timed end.
        QVERIFY(rec.open(path, w, h, 25, 86400));
        std::vector<uint8_t> py(w * h), pu(w * h / 4, 100), pv(w * h / 4, 150);
        for (int f = 0; f < frames; ++f) {
            for (int i = 0; i < w * h; ++i)
                py[i] = uint8_t((i + f * 3) & 0xFF);
            rec.saveRecordImg(py.data(), pu.data(), pv.data());
        }
        QCOMPARE(duration.count(), frames);
        QCOMPARE(duration.at(24).at(0).toLongLong(), 1LL); // one second after 25 frames
        QVERIFY(rec.close());
        QVERIFY(rec.close()); // a second close does nothing

        // Everything up to this size belongs to the container; the trailer is expected to start
        // exactly here.
        const qint64 containerSize = QFileInfo(path).size();
        QVERIFY(containerSize > 0);
        const Decoded before = decode(path);
        QCOMPARE(before.width, w);
        QCOMPARE(before.height, h);
        // All 30 frames must decode, so close has to write out any frames the encoder is still
        // holding.
        QCOMPARE(before.frames, frames);

        QFile voice(dir.filePath("note.wav"));
        QVERIFY(voice.open(QIODevice::WriteOnly) && voice.write("RIFF") == 4);
        voice.close();
        LiveVideoTrailerInput in;
        in.devType = devType;
        in.notes = QStringLiteral("video note");
        in.header.deviceName = QStringLiteral("MODEL-X");
        in.createdAt = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9));
        in.voicePath = voice.fileName();
        QString err;
        QVERIFY2(LiveVideoTrailer::append(path, in, &err), qPrintable(err));
        QVERIFY(QFileInfo::exists(VoiceNote::pathFor(path)));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QCOMPARE(b.size(), containerSize + trailerSize);
        const qint64 t = containerSize;
        QCOMPARE(b.mid(t, 11), QByteArray("video note\0", 11));
        // Offsets 1476 to 1999 are the parameter and tool area, which a video leaves zero.
        QCOMPARE(b.mid(t + 1476, 524), QByteArray(524, '\0'));
        QCOMPARE(b.mid(t + 3970 + 20, 10), QByteArray("MODEL-X\0\0\0", 10));
        if (trailerSize == 4063)
            QCOMPARE(b.at(t + 4058), '0');
        // The voice note was copied along, so the last four bytes hold 1.
        QCOMPARE(qFromBigEndian<qint32>(b.constData() + b.size() - 4), 1);

        // A client still reads the video with the trailer in place.
        const Decoded after = decode(path);
        QVERIFY(after.opened);
        QCOMPARE(after.width, w);
        QCOMPARE(after.frames, frames);
    }

    void openFailsForUnknownContainer()
    {
        QTemporaryDir dir;
        VideoRecord rec;
        QVERIFY(!rec.open(dir.filePath("rec.nosuchformat"), 64, 48, 25, 10));
        QVERIFY(!rec.isOpen());
        uint8_t plane[64 * 48] = {};
        // A recorder that failed to open has to refuse frames, and it must not have created the
        // file.
        QVERIFY(!rec.write_video_frame(plane, plane, plane));
        QVERIFY(!QFileInfo::exists(dir.filePath("rec.nosuchformat")));
    }

    void timedEndClosesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("timed.avi");
        VideoRecord rec;
        QSignalSpy over(&rec, &VideoRecord::recordOver);
        QVERIFY(rec.open(path, 32, 32, 25, 1));
        std::vector<uint8_t> py(32 * 32, 80), pc(16 * 16, 128);
        // At 25 frames a second the limit of 1 second is reached with frame 25, and that call
        // closes the file itself.
        for (int f = 0; f < 25; ++f)
            rec.saveRecordImg(py.data(), pc.data(), pc.data());
        QVERIFY(!rec.isOpen());
        // wait counts only signals that arrive while it runs, so recordOver has to be delivered
        // through the event loop after the closing saveRecordImg call, not from inside it.
        QVERIFY(over.wait(TestLimit::ms()));
        QCOMPARE(decode(path).frames, 25);
    }

    void appendWithoutRecordingFails()
    {
        QTemporaryDir dir;
        QVERIFY(!LiveVideoTrailer::append(dir.filePath("none.avi"), LiveVideoTrailerInput()));
    }
};

QTEST_GUILESS_MAIN(TstVideoRecord)
#include "tst_videorecord.moc"
