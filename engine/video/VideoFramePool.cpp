/*
 * Recycles picture buffers through the deleter of the shared pointers it hands out: the last owner
 * to let go returns the buffer.
 */
#include "engine/video/VideoFramePool.h"

namespace kibo {

std::shared_ptr<VideoFramePool> VideoFramePool::create(std::size_t keep) {
    auto pool = std::make_shared<VideoFramePool>(keep);
    pool->self_ = pool;
    return pool;
}

std::shared_ptr<VideoFrame> VideoFramePool::take() {
    std::unique_ptr<VideoFrame> frame;
    {
        std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            frame = std::move(free_.back());
            free_.pop_back();
        }
    }
    if (!frame) frame = std::make_unique<VideoFrame>();
    // A weak reference keeps pictures from holding the pool alive.
    std::weak_ptr<VideoFramePool> owner = self_;
    // A reused frame still has its old size, times and pixels, so the taker must overwrite them.
    return std::shared_ptr<VideoFrame>(frame.release(), [owner](VideoFrame* done) {
        if (auto pool = owner.lock()) pool->give(done);
        else delete done;
    });
}

void VideoFramePool::give(VideoFrame* frame) {
    // Declared before the lock, so a surplus buffer is freed after the mutex is released.
    std::unique_ptr<VideoFrame> owned(frame);
    std::lock_guard lock(mutex_);
    if (free_.size() < keep_) free_.push_back(std::move(owned));
}

}  // namespace kibo
