/*
 * Turns an audio file into one buffer of float samples through FFmpeg. decodeAudioFile() checks
 * the path and hands it to a Decoder made for that call, whose open() sets up the demuxer, codec
 * and resampler that decodeAll() then runs to the end of the file. Packets go from the demuxer to
 * the codec, receive() takes the decoded frames out, and convert() resamples them and appends them
 * to the output. Failures travel back as text, with an empty string meaning success.
 */
#include "engine/audio/AudioDecoder.h"

#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "engine/audio/AudioStream.h"

namespace kibo {
namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's free functions take the address of a pointer and null it; here that is the functor's
// own copy, which unique_ptr does not look at again.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrFreer {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// open() must succeed before decodeAll(), receive() or convert() runs, since they use the handles,
// stream_ and mono_ without checking them.
class Decoder {
public:
    DecodedAudio run(const std::filesystem::path& file) {
        DecodedAudio out;
        out.error = open(file);
        if (!out.error.empty()) return out;
        out.error = decodeAll(out.samples);
        // A failure part way through drops what was already decoded, so an error never comes with
        // half a clip.
        if (!out.error.empty()) out.samples.clear();
        // Each mono sample is written to both sides: {0.5, -0.25} becomes {0.5, 0.5, -0.25,
        // -0.25}. After a failure the buffer is empty and this does nothing.
        if (mono_) {
            std::vector<float> stereo(out.samples.size() * 2);
            for (std::size_t i = 0; i < out.samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = out.samples[i];
            out.samples = std::move(stereo);
        }
        return out;
    }

private:
    std::string open(const std::filesystem::path& file) {
        AVFormatContext* raw = nullptr;
        if (int rc = avformat_open_input(&raw, file.string().c_str(), nullptr, nullptr); rc < 0)
            return "cannot open: " + avError(rc);
        // Ownership is taken only on success, because avformat_open_input() frees the context
        // itself when it fails.
        format_.reset(raw);
        // Reads ahead for parameters the file header may not carry; the packets read here are kept
        // and still come out of av_read_frame().
        if (int rc = avformat_find_stream_info(format_.get(), nullptr); rc < 0) return "cannot read: " + avError(rc);
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) return "no audio stream";
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_) return "out of memory";
        if (int rc = avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar); rc < 0)
            return "bad codec parameters: " + avError(rc);
        if (int rc = avcodec_open2(codec_.get(), codec, nullptr); rc < 0) return "cannot open decoder: " + avError(rc);
        // Some files give only a channel count. The resampler needs a definite layout to mix from,
        // so the usual one for that count is taken, e.g. left and right for 2.
        if (codec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&codec_->ch_layout, codec_->ch_layout.nb_channels);
        // A mono clip is converted as mono and doubled, so that it plays at full level on both sides.
        mono_ = codec_->ch_layout.nb_channels == 1;
        AVChannelLayout outLayout = mono_ ? AVChannelLayout(AV_CHANNEL_LAYOUT_MONO) : AVChannelLayout(AV_CHANNEL_LAYOUT_STEREO);
        SwrContext* swr = nullptr;
        if (int rc = swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_FLT, AudioStream::kSampleRate, &codec_->ch_layout,
                                         codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
            rc < 0)
            return "cannot convert: " + avError(rc);
        swr_.reset(swr);
        if (int rc = swr_init(swr_.get()); rc < 0) return "cannot convert: " + avError(rc);
        return {};
    }

    std::string decodeAll(std::vector<float>& samples) {
        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        if (!packet || !frame) return "out of memory";
        int rc = 0;
        // The loop ends on any negative code, so the check after it has to tell the normal end of
        // the file from a read error.
        while ((rc = av_read_frame(format_.get(), packet.get())) >= 0) {
            if (packet->stream_index == stream_) {
                if (int sent = avcodec_send_packet(codec_.get(), packet.get()); sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet.get());
                    return "damaged data: " + avError(sent);
                }
                // One packet may yield no frame, one or several. Taking them all out now leaves
                // the codec ready to accept the next packet.
                if (std::string e = receive(frame.get(), samples); !e.empty()) return e;
            }
            av_packet_unref(packet.get());
        }
        if (rc != AVERROR_EOF) return "read failed: " + avError(rc);
        // A null packet tells the codec that no more input comes, which makes it give up the
        // frames it was holding back. Without this the end of the clip could be missing.
        avcodec_send_packet(codec_.get(), nullptr);
        if (std::string e = receive(frame.get(), samples); !e.empty()) return e;
        return convert(nullptr, 0, samples);  // what the resampler still holds
    }

    std::string receive(AVFrame* frame, std::vector<float>& samples) {
        for (;;) {
            int rc = avcodec_receive_frame(codec_.get(), frame);
            // EAGAIN means the codec wants another packet, EOF that it is fully drained; both are
            // a normal end here.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return {};
            if (rc < 0) return "damaged data: " + avError(rc);
            std::string e = convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples, samples);
            av_frame_unref(frame);
            if (!e.empty()) return e;
        }
    }

    std::string convert(const std::uint8_t** in, int inFrames, std::vector<float>& samples) {
        // This is an upper bound that counts samples still buffered in the resampler, so the
        // buffer is grown to it first and cut to the real count afterwards. In stereo, with 960
        // floats present, a bound of 500 frames grows it to 1960, and 480 frames written trim it
        // to 1920.
        int capacity = swr_get_out_samples(swr_.get(), inFrames);
        if (capacity <= 0) return {};
        std::size_t start = samples.size();
        samples.resize(start + static_cast<std::size_t>(capacity) * channels());
        // The output format is interleaved, so a single plane pointer is enough. It is taken after
        // the resize, which may move the buffer.
        auto* dst = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        int written = swr_convert(swr_.get(), &dst, capacity, in, inFrames);
        if (written < 0) {
            samples.resize(start);
            return "cannot convert: " + avError(written);
        }
        samples.resize(start + static_cast<std::size_t>(written) * channels());
        return {};
    }

    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecFreer> codec_;
    std::unique_ptr<SwrContext, SwrFreer> swr_;
    std::size_t channels() const { return mono_ ? 1 : AudioStream::kChannels; }

    int stream_ = -1;
    bool mono_ = false;
};

}  // namespace

DecodedAudio decodeAudioFile(const std::filesystem::path& file) {
    // FFmpeg's own chatter stays out of the console; failures are reported with their detail.
    static std::once_flag quiet;
    // The log level is one setting for the whole process, so it is set once even if several
    // threads decode.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    std::error_code ec;
    // With `ec` the check does not throw; a directory or a path that cannot be examined gets the
    // same message.
    if (!std::filesystem::is_regular_file(file, ec)) return {{}, "no such file"};
    return Decoder().run(file);
}

}  // namespace kibo
