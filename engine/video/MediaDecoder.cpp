/*
 * Demuxes a file and decodes its picture and sound tracks on demand, each pulled separately
 * through next(). When the wanted track has no packet, readPacket() reads the file and sorts
 * packets into per-track queues, so asking for one stream also stocks the other. Decoded frames
 * are converted to RGBA or stereo float, stamped in seconds from the file's start, and dropped if
 * they end before the last seek target. open() has to succeed before next() yields anything, and
 * both open() and the destructor release the previous file through close().
 */
#include "engine/video/MediaDecoder.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/audio/AudioStream.h"

namespace kibo {
namespace {

// Packets kept for the stream that is not being decoded; past this, the oldest are dropped so that
// a badly interleaved file cannot fill the memory.
constexpr std::size_t kMaxQueuedPacketBytes = 16u << 20;
// Errors in a row after which a stream is taken as undecodable.
constexpr int kMaxConsecutiveErrors = 200;

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg polls this during blocking input; a non-zero result makes the operation give up. Without
// a flag it never interrupts.
int interruptCallback(void* opaque) {
    const auto* abort = static_cast<const std::atomic<bool>*>(opaque);
    return abort && abort->load() ? 1 : 0;
}

double seconds(std::int64_t value, AVRational base) { return static_cast<double>(value) * av_q2d(base); }

}  // namespace

MediaDecoder::MediaDecoder() : pool_(VideoFramePool::create(8)) {
    // FFmpeg's own chatter stays out of the console; failures are reported with their detail.
    static std::once_flag quiet;
    // The log level is global to the process, so it is set once and not per decoder.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
}

MediaDecoder::~MediaDecoder() {
    close();
    av_frame_free(&frame_);
    av_packet_free(&packet_);
}

void MediaDecoder::close() {
    for (Track* track : {&video_, &audio_}) {
        // The queue holds raw packet pointers that the track owns, so they must be freed before
        // the assignment below wipes the deque.
        dropPackets(*track);
        avcodec_free_context(&track->codec);
        *track = Track{};
    }
    sws_freeContext(scaler_);
    // sws_freeContext() leaves the pointer as it was, unlike the two calls below, which take its
    // address and null it. Without this line the next sws_getCachedContext() would get a freed
    // context.
    scaler_ = nullptr;
    swr_free(&resampler_);
    avformat_close_input(&format_);
}

VideoError MediaDecoder::open(const std::filesystem::path& file, const std::atomic<bool>* abort) {
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        detail_ = "no such file";
        return VideoError::FileNotFound;
    }
    // On failure file_size() returns the largest possible value, not 0, so the error code has to
    // be tested as well, after the call.
    if (std::filesystem::file_size(file, ec) == 0 || ec) {
        detail_ = "the file is empty";
        return VideoError::EmptyFile;
    }

    // The context is allocated by hand so that the callback is already in place while
    // avformat_open_input() runs. FFmpeg keeps the raw `abort` pointer, so the flag must outlive
    // the open file.
    format_ = avformat_alloc_context();
    format_->interrupt_callback.callback = interruptCallback;
    format_->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(abort);
    int rc = avformat_open_input(&format_, file.c_str(), nullptr, nullptr);
    // On failure avformat_open_input() has freed the context and nulled format_, so nothing is
    // left to close.
    if (rc < 0) {
        detail_ = errorText(rc);
        return rc == AVERROR(ENOENT) ? VideoError::FileNotFound : VideoError::InvalidFormat;
    }
    rc = avformat_find_stream_info(format_, nullptr);
    if (rc < 0) {
        detail_ = errorText(rc);
        return VideoError::InvalidFormat;
    }

    const AVCodec* videoCodec = nullptr;
    // The result is a stream index or a negative error. "Stream not found" means there is no
    // picture at all; any other negative value is reported as a missing decoder.
    video_.index = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
    if (video_.index == AVERROR_STREAM_NOT_FOUND) {
        detail_ = "the file has no picture";
        return VideoError::NoVideoStream;
    }
    if (video_.index < 0 || !videoCodec) {
        detail_ = "no decoder for the picture";
        return VideoError::UnsupportedCodec;
    }
    AVStream* vs = format_->streams[video_.index];
    video_.codec = avcodec_alloc_context3(videoCodec);
    avcodec_parameters_to_context(video_.codec, vs->codecpar);
    video_.codec->thread_count = 1;
    if ((rc = avcodec_open2(video_.codec, videoCodec, nullptr)) < 0) {
        detail_ = errorText(rc);
        return VideoError::UnsupportedCodec;
    }
    if (video_.codec->width <= 0 || video_.codec->height <= 0) {
        detail_ = "the picture has no size";
        return VideoError::InvalidFormat;
    }
    video_.timeBase = av_q2d(vs->time_base);
    width_ = video_.codec->width;
    height_ = video_.codec->height;
    AVRational rate = av_guess_frame_rate(format_, vs, nullptr);
    // An unknown rate comes back as 0/1 and leaves frameDuration_ as it was. A rate of 30000/1001
    // gives 1001/30000, about 0.0334 seconds.
    if (rate.num > 0 && rate.den > 0) frameDuration_ = av_q2d(av_inv_q(rate));

    // A sound track we cannot decode leaves the picture playing on its own.
    const AVCodec* audioCodec = nullptr;
    // Passing the video index makes FFmpeg prefer sound that belongs with the chosen picture
    // stream.
    int audioIndex = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, video_.index, &audioCodec, 0);
    if (audioIndex >= 0 && audioCodec) {
        AVStream* as = format_->streams[audioIndex];
        // The context stays local until codec and resampler both work. Only then is audio_ filled
        // in, so hasAudio() being true means that convertSound() has a resampler to use.
        AVCodecContext* ctx = avcodec_alloc_context3(audioCodec);
        avcodec_parameters_to_context(ctx, as->codecpar);
        if (avcodec_open2(ctx, audioCodec, nullptr) >= 0) {
            // Some files give only a channel count. The resampler needs a real layout, so the
            // default one for that count is taken, such as stereo for 2.
            if (ctx->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
                av_channel_layout_default(&ctx->ch_layout, std::max(1, ctx->ch_layout.nb_channels));
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_FLT, AudioStream::kSampleRate, &ctx->ch_layout,
                                    ctx->sample_fmt, ctx->sample_rate, 0, nullptr) >= 0 &&
                swr_init(resampler_) >= 0) {
                audio_.index = audioIndex;
                audio_.codec = ctx;
                audio_.timeBase = av_q2d(as->time_base);
            } else {
                swr_free(&resampler_);
                avcodec_free_context(&ctx);
            }
        } else {
            avcodec_free_context(&ctx);
        }
    }

    // Files need not start at time zero. The container start, in microseconds, is kept in seconds
    // (1,400,000 becomes 1.4); frameTime() subtracts it and seek() adds it back.
    origin_ = format_->start_time != AV_NOPTS_VALUE ? static_cast<double>(format_->start_time) / AV_TIME_BASE : 0;
    if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
        duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
    else if (vs->duration != AV_NOPTS_VALUE)
        duration_ = seconds(vs->duration, vs->time_base);
    skipBefore_ = 0;
    nextSoundTime_ = 0;
    demuxEnded_ = false;
    readFailed_ = false;
    picturesProduced_ = 0;
    return VideoError::None;
}

void MediaDecoder::dropPackets(Track& track) {
    for (AVPacket* p : track.packets) av_packet_free(&p);
    track.packets.clear();
    track.bytes = 0;
}

// Moves at most one packet from the file into a queue. True only means that reading may go on: the
// packet may have gone to the other track or been discarded, so next() checks its queue again.
bool MediaDecoder::readPacket() {
    int rc = av_read_frame(format_, packet_);
    if (rc < 0) {
        // A cut or damaged file ends in an error instead of the end: either way nothing more comes.
        if (rc != AVERROR_EOF) {
            readFailed_ = true;
            detail_ = errorText(rc);
        } else if (cutShort()) {
            readFailed_ = true;
            detail_ = "the file ends before its last sample";
        }
        demuxEnded_ = true;
        return false;
    }
    Track* track = packet_->stream_index == video_.index   ? &video_
                   : packet_->stream_index == audio_.index ? &audio_
                                                           : nullptr;
    // Packets of other streams, such as subtitles, are released at once. A missing sound track has
    // index -1, which no packet carries.
    if (!track) {
        av_packet_unref(packet_);
        return true;
    }
    AVPacket* copy = av_packet_alloc();
    av_packet_move_ref(copy, packet_);
    track->bytes += static_cast<std::size_t>(copy->size);
    track->packets.push_back(copy);
    // The newest packet is kept even when it alone is over the limit, so the queue is never
    // emptied here.
    while (track->bytes > kMaxQueuedPacketBytes && track->packets.size() > 1) {
        AVPacket* oldest = track->packets.front();
        track->packets.pop_front();
        track->bytes -= static_cast<std::size_t>(oldest->size);
        av_packet_free(&oldest);
    }
    return true;
}

// Compares the last index entry of each track with the file size: an entry at 900 with 200 bytes
// ends at 1,100, so a file of 1,000 bytes was cut. An unknown size or a track without an index
// proves nothing and does not count as cut.
bool MediaDecoder::cutShort() const {
    std::int64_t size = avio_size(format_->pb);
    if (size <= 0) return false;
    for (const Track* track : {&video_, &audio_}) {
        if (track->index < 0) continue;
        AVStream* stream = format_->streams[track->index];
        int count = avformat_index_get_entries_count(stream);
        if (count <= 0) continue;
        const AVIndexEntry* last = avformat_index_get_entry(stream, count - 1);
        if (last && last->pos + last->size > size) return true;
    }
    return false;
}

// Each pass first asks the decoder for a finished frame, and only if there is none feeds it: a
// queued packet if there is one, else a fresh read, and at the end of the file a flush. The loop
// repeats until a frame is kept, the track ends or too many errors pile up.
MediaDecoder::Result MediaDecoder::next(Stream stream, std::shared_ptr<VideoFrame>& picture, AudioChunk& sound) {
    Track& track = stream == Stream::Video ? video_ : audio_;
    if (!track.codec || track.ended) return Result::Ended;
    for (;;) {
        int rc = avcodec_receive_frame(track.codec, frame_);
        if (rc == 0) {
            consecutiveErrors_ = 0;
            bool kept = stream == Stream::Video ? convertPicture(frame_, picture) : convertSound(frame_, sound);
            av_frame_unref(frame_);
            // A frame from before the seek target, or one that gave no output, is not returned;
            // decoding simply goes on.
            if (kept) return Result::Produced;
            continue;
        }
        if (rc == AVERROR_EOF) {
            track.ended = true;
            return Result::Ended;
        }
        // EAGAIN only means that the decoder wants more input, so it does not count as an error.
        if (rc != AVERROR(EAGAIN) && ++consecutiveErrors_ > kMaxConsecutiveErrors) {
            detail_ = errorText(rc);
            track.ended = true;
            return Result::Failed;
        }
        if (track.packets.empty() && !demuxEnded_) {
            readPacket();
            continue;
        }
        if (!track.packets.empty()) {
            AVPacket* p = track.packets.front();
            track.packets.pop_front();
            track.bytes -= static_cast<std::size_t>(p->size);
            rc = avcodec_send_packet(track.codec, p);
            av_packet_free(&p);
            // A damaged packet is skipped; the decoder conceals what it can.
            if (rc < 0 && rc != AVERROR(EAGAIN) && ++consecutiveErrors_ > kMaxConsecutiveErrors) {
                detail_ = errorText(rc);
                track.ended = true;
                return Result::Failed;
            }
            continue;
        }
        // A null packet tells the decoder that no input follows, so it hands out the frames it
        // still holds back for reordering and then reports the end. flushSent makes sure this
        // happens once per run.
        if (!track.flushSent) {
            track.flushSent = true;
            avcodec_send_packet(track.codec, nullptr);
            continue;
        }
        // Reached when the flushed decoder gives neither a frame nor its end mark; stopping here
        // keeps the loop from spinning forever.
        track.ended = true;
        return Result::Ended;
    }
}

// Example: timestamp 270,000 at 1/90,000 is 3 s, and with an origin of 1.4 the result is 1.6. A
// missing timestamp gives -1, and callers treat any negative time alike.
double MediaDecoder::frameTime(const Track& track, const AVFrame* frame) const {
    std::int64_t ts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    if (ts == AV_NOPTS_VALUE) return -1;
    return static_cast<double>(ts) * track.timeBase - origin_;
}

bool MediaDecoder::convertPicture(AVFrame* frame, std::shared_ptr<VideoFrame>& out) {
    double time = frameTime(video_, frame);
    if (time < 0) time = 0;
    // A picture still on screen at the target is kept. For a target of 2.0 and a duration of 0.04,
    // one at 1.96 ends at 2.00 and is dropped, while one at 1.97 stays. The small margin absorbs
    // rounding.
    if (time + frameDuration_ <= skipBefore_ + 1e-6) return false;
    // The scaler is reused while size and pixel format stay the same and rebuilt when a frame
    // arrives with others.
    scaler_ = sws_getCachedContext(scaler_, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                   frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                   nullptr);
    if (!scaler_) return false;
    std::shared_ptr<VideoFrame> picture = pool_->take();
    picture->width = frame->width;
    picture->height = frame->height;
    picture->time = time;
    picture->duration = frameDuration_;
    picture->rgba.resize(static_cast<std::size_t>(frame->width) * static_cast<std::size_t>(frame->height) * 4);
    std::uint8_t* planes[4] = {picture->rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {frame->width * 4, 0, 0, 0};
    sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, planes, strides);
    out = std::move(picture);
    ++picturesProduced_;
    return true;
}

bool MediaDecoder::convertSound(AVFrame* frame, AudioChunk& out) {
    double time = frameTime(audio_, frame);
    if (time < 0) time = nextSoundTime_;
    // This is an upper bound that includes samples still held in the resampler. The buffer is
    // sized for it, two floats per frame, and shrunk afterwards to what really came out.
    int capacity = swr_get_out_samples(resampler_, frame->nb_samples);
    if (capacity <= 0) return false;
    out.samples.resize(static_cast<std::size_t>(capacity) * 2);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.samples.data());
    int got = swr_convert(resampler_, &dst, capacity, const_cast<const std::uint8_t**>(frame->extended_data),
                          frame->nb_samples);
    if (got <= 0) return false;
    out.samples.resize(static_cast<std::size_t>(got) * 2);
    double end = time + static_cast<double>(got) / AudioStream::kSampleRate;
    // Updated before the skip test, so that a later frame without a timestamp continues from the
    // right place even if this one is dropped.
    nextSoundTime_ = end;
    if (end <= skipBefore_ + 1e-6) return false;
    if (time < skipBefore_) {
        // With a target of 2.0 and a chunk starting at 1.99, 0.01 s or 480 frames are cut, which
        // is 960 floats, and the chunk then starts at 2.0.
        auto cut = static_cast<std::size_t>(std::llround((skipBefore_ - time) * AudioStream::kSampleRate));
        cut = std::min(cut, out.frames());
        out.samples.erase(out.samples.begin(), out.samples.begin() + static_cast<std::ptrdiff_t>(cut * 2));
        time = skipBefore_;
    }
    out.time = time;
    return !out.samples.empty();
}

void MediaDecoder::seek(double seconds) {
    if (!format_) return;
    seconds = std::clamp(seconds, 0.0, std::max(0.0, duration_));
    // Stream -1 takes the target in microseconds of file time: 10 s with an origin of 1.4 becomes
    // 11,400,000.
    auto target = static_cast<std::int64_t>((seconds + origin_) * AV_TIME_BASE);
    av_seek_frame(format_, -1, target, AVSEEK_FLAG_BACKWARD);
    for (Track* track : {&video_, &audio_}) {
        dropPackets(*track);
        // The decoder still holds frames from the old position, and once flushed to its end it
        // takes no packets until this reset. Clearing the two flags lets an ended track run again.
        if (track->codec) avcodec_flush_buffers(track->codec);
        track->flushSent = false;
        track->ended = false;
    }
    // Closing and initialising again throws away buffered samples of the old position but keeps
    // the conversion settings.
    if (resampler_) {
        swr_close(resampler_);
        swr_init(resampler_);
    }
    // Reading resumes at a key frame that may lie well before the target; the convert methods use
    // this to drop what comes in between.
    skipBefore_ = seconds;
    nextSoundTime_ = seconds;
    demuxEnded_ = false;
    readFailed_ = false;
    consecutiveErrors_ = 0;
}

}  // namespace kibo
