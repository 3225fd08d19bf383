#include "videobackend.h"

#include <QDebug>
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>
#include <opencv2/videoio/registry.hpp>

#include <cstring>
#include <kivlog.h>

namespace {

class FfmpegVideoEncoder : public VideoEncoder
{
public:
    ~FfmpegVideoEncoder() override { close(); }

    bool open(const QString &path, int width, int height, int fps) override;
    bool isOpen() const override { return m_opened; }
    bool writeFrame(const uint8_t *y8, const uint8_t *u, const uint8_t *v, qint64 pts) override;
    bool close() override;

private:
    bool writePendingPackets();
    void freeAll();

    int m_width = 0;
    int m_height = 0;
    AVFormatContext *m_format = nullptr;
    AVStream *m_stream = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVFrame *m_frame = nullptr;
    AVFrame *m_i420 = nullptr;
    SwsContext *m_scaler = nullptr;
    bool m_haveVideo = false;
    bool m_opened = false;
};

void FfmpegVideoEncoder::freeAll()
{
    avcodec_free_context(&m_codec);
    av_frame_free(&m_frame);
    av_frame_free(&m_i420);
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    if (m_format) {
        if (!(m_format->oformat->flags & AVFMT_NOFILE) && m_format->pb)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_stream = nullptr;
    m_haveVideo = false;
    m_opened = false;
}

bool FfmpegVideoEncoder::open(const QString &path, int width, int height, int fps)
{
    close();
    m_width = width;
    m_height = height;
    const QByteArray file = QFile::encodeName(path);
    avformat_alloc_output_context2(&m_format, nullptr, nullptr, file.constData());
    if (!m_format) {
        qCDebug(KivLog::video) << "Could not deduce output format from file extension";
        return false;
    }
    const AVOutputFormat *fmt = m_format->oformat;
    if (fmt->video_codec == AV_CODEC_ID_NONE) {
        qCDebug(KivLog::video) << "container has no video codec";
        freeAll();
        return false;
    }
    const AVCodec *codec = avcodec_find_encoder(fmt->video_codec);
    if (!codec) {
        qCDebug(KivLog::video) << "Could not find encoder for" << avcodec_get_name(fmt->video_codec);
        freeAll();
        return false;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = m_stream ? avcodec_alloc_context3(codec) : nullptr;
    if (!m_stream || !m_codec) {
        qCDebug(KivLog::video) << (m_stream ? "Could not alloc an encoding context" : "Could not allocate stream");
        freeAll();
        return false;
    }
    m_stream->id = int(m_format->nb_streams) - 1;
    m_codec->codec_id = fmt->video_codec;
    m_codec->bit_rate = int64_t(width * height / 101376.0 * 400000.0);
    m_codec->width = width;
    m_codec->height = height;
    m_stream->time_base = AVRational{1, fps};
    m_codec->time_base = m_stream->time_base;
    m_codec->framerate = AVRational{fps, 1};
    m_codec->gop_size = 7;
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    if (codec->pix_fmts) {
        // Keep I420 when the encoder takes it, else its first format.
        bool i420 = false;
        for (const AVPixelFormat *p = codec->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
            i420 = i420 || *p == AV_PIX_FMT_YUV420P;
        if (!i420)
            m_codec->pix_fmt = codec->pix_fmts[0];
    }
    if (m_codec->codec_id == AV_CODEC_ID_MPEG2VIDEO)
        m_codec->max_b_frames = 2;
    if (m_codec->codec_id == AV_CODEC_ID_MPEG1VIDEO)
        m_codec->mb_decision = 2;
    if (fmt->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    // Without an encoder nothing could ever be recorded: unlike a silent
    // half-open recorder, the caller learns it at once.
    if (avcodec_open2(m_codec, codec, nullptr) < 0) {
        qCDebug(KivLog::video) << "Could not open video codec";
        freeAll();
        return false;
    }
    m_frame = av_frame_alloc();
    if (m_frame) {
        m_frame->format = m_codec->pix_fmt;
        m_frame->width = width;
        m_frame->height = height;
    }
    if (!m_frame || av_frame_get_buffer(m_frame, 32) < 0) {
        qCDebug(KivLog::video) << "Could not allocate video frame";
        freeAll();
        return false;
    }
    if (m_codec->pix_fmt != AV_PIX_FMT_YUV420P) {
        m_i420 = av_frame_alloc();
        if (m_i420) {
            m_i420->format = AV_PIX_FMT_YUV420P;
            m_i420->width = width;
            m_i420->height = height;
        }
        if (!m_i420 || av_frame_get_buffer(m_i420, 32) < 0) {
            qCDebug(KivLog::video) << "Could not allocate temporary picture\n";
            freeAll();
            return false;
        }
    }
    if (avcodec_parameters_from_context(m_stream->codecpar, m_codec) < 0) {
        qCDebug(KivLog::video) << "Could not copy the stream parameters\n";
        freeAll();
        return false;
    }
    m_haveVideo = true;

    if (!(fmt->flags & AVFMT_NOFILE) && avio_open(&m_format->pb, file.constData(), AVIO_FLAG_WRITE) < 0) {
        qCDebug(KivLog::video) << "avio_open失败";
        freeAll();
        // file-door: the video file this function just created and could not start
        QFile::remove(path);
        return false;
    }
    if (avformat_write_header(m_format, nullptr) < 0) {
        qCDebug(KivLog::video) << "Error occurred when opening output file";
        freeAll();
        // file-door: the video file this function just created and could not start
        QFile::remove(path);
        return false;
    }
    m_opened = true;
    return true;
}

bool FfmpegVideoEncoder::writePendingPackets()
{
    AVPacket *pkt = av_packet_alloc();
    if (!pkt)
        return false;
    bool wrote = false;
    bool ok = true;
    for (;;) {
        const int ret = avcodec_receive_packet(m_codec, pkt);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            break;
        if (ret < 0) {
            qWarning() << "Error during encoding\n";
            ok = false;
            break;
        }
        // Every frame lasts one tick. Without a duration the MP4 muxer ends
        // its edit list at the last frame's start and players drop that frame.
        if (pkt->duration <= 0)
            pkt->duration = 1;
        av_packet_rescale_ts(pkt, m_codec->time_base, m_stream->time_base);
        pkt->stream_index = m_stream->index;
        if (av_interleaved_write_frame(m_format, pkt) < 0) {
            ok = false;
            break;
        }
        wrote = true;
    }
    av_packet_free(&pkt);
    // An encoder that holds frames back (B-frames) yields no packet for
    // some frames; that is no failure.
    Q_UNUSED(wrote);
    return ok;
}

bool FfmpegVideoEncoder::writeFrame(const uint8_t *y8, const uint8_t *u, const uint8_t *v, qint64 pts)
{
    if (!m_opened || !m_frame) {
        qCDebug(KivLog::video) << "get_video_frame is NULL";
        return false;
    }
    if (av_frame_make_writable(m_frame) < 0) {
        qCDebug(KivLog::video) << "av_frame_make_writable failed";
        return false;
    }
    AVFrame *target = m_i420 ? m_i420 : m_frame;
    if (m_i420 && av_frame_make_writable(m_i420) < 0)
        return false;
    const int w = m_width, h = m_height;
    for (int row = 0; row < h; ++row)
        std::memcpy(target->data[0] + row * target->linesize[0], y8 + row * w, size_t(w));
    for (int row = 0; row < h / 2; ++row) {
        std::memcpy(target->data[1] + row * target->linesize[1], u + row * (w / 2), size_t(w / 2));
        std::memcpy(target->data[2] + row * target->linesize[2], v + row * (w / 2), size_t(w / 2));
    }
    if (m_i420) {
        if (!m_scaler) {
            m_scaler = sws_getContext(w, h, AV_PIX_FMT_YUV420P, w, h, m_codec->pix_fmt, SWS_BICUBIC,
                                      nullptr, nullptr, nullptr);
            if (!m_scaler) {
                qCDebug(KivLog::video) << "Could not initialize the conversion context\n";
                return false;
            }
        }
        sws_scale(m_scaler, m_i420->data, m_i420->linesize, 0, h, m_frame->data, m_frame->linesize);
    }
    m_frame->pts = pts;
    if (avcodec_send_frame(m_codec, m_frame) < 0) {
        qCDebug(KivLog::video) << "Error encoding video fram";
        return false;
    }
    return writePendingPackets();
}

bool FfmpegVideoEncoder::close()
{
    if (!m_format)
        return true;
    bool ok = m_opened;
    if (m_opened && m_haveVideo) {
        if (avcodec_send_frame(m_codec, nullptr) < 0) {
            qWarning() << "Error sending a frame for encoding\n";
            ok = false;
        } else if (!writePendingPackets()) {
            ok = false;
        }
    }
    if (m_opened && av_write_trailer(m_format) < 0)
        ok = false;
    if (m_format->pb && !(m_format->oformat->flags & AVFMT_NOFILE)) {
        avio_flush(m_format->pb);
        if (m_format->pb->error < 0)
            ok = false;
    }
    freeAll();
    return ok;
}

} // namespace

extern "C" Q_DECL_EXPORT VideoEncoder *thermviewvideo_newEncoder()
{
    return new FfmpegVideoEncoder;
}

extern "C" Q_DECL_EXPORT bool thermviewvideo_firstFrame(const QString &path, cv::Mat *frame)
{
    try {
        // The local 8-bit encoding of a path is UTF-8 here. Every back-end
        // that reads files is tried, in OpenCV's own order, but two:
        // gphoto2 takes the path for a camera model, searches the USB buses
        // for it and leaks what the search allocates, on every file the
        // others cannot read; GStreamer's pipeline can wait for ever for a
        // damaged file to preroll, which would hold the page (FFmpeg reads
        // every video the cameras write).
        const std::string name = QFile::encodeName(path).toStdString();
        cv::VideoCapture capture;
        bool opened = false;
        for (const cv::VideoCaptureAPIs api : cv::videoio_registry::getStreamBackends()) {
            if (api == cv::CAP_GPHOTO2 || api == cv::CAP_GSTREAMER)
                continue;
            try {
                opened = capture.open(name, api);
            } catch (const cv::Exception &) {
                opened = false;   // as CAP_ANY does: the next back-end tries
            }
            if (opened)
                break;
        }
        if (!opened)
            return false;
        const bool read = capture.read(*frame) && !frame->empty();
        capture.release();
        return read;
    } catch (const cv::Exception &) {
        // A damaged container makes some back-ends throw; it is simply a
        // video without a first frame.
        return false;
    }
}
