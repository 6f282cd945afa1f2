#pragma once
// Picture buffers used again once everyone has let go of them (the queue, the display, the renderer),
// so that playing does not allocate and free a large buffer for every picture. The pictures handed out
// may outlive the pool; they are then simply freed.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/video/VideoFrame.h"

namespace kibo {

class VideoFramePool {
public:
    static std::shared_ptr<VideoFramePool> create(std::size_t keep);
    std::shared_ptr<VideoFrame> take();

    explicit VideoFramePool(std::size_t keep) : keep_(keep) {}

private:
    void give(VideoFrame* frame);

    const std::size_t keep_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<VideoFrame>> free_;
    std::weak_ptr<VideoFramePool> self_;
};

}  // namespace kibo
