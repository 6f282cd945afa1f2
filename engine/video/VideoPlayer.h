#pragma once
// The video player component: a MediaPlayer on a scene object. With `url` set it opens that file
// when it starts (playing at once when `playOnAwake`).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/video/MediaPlayer.h"

namespace kibo {

class VideoPlayer : public Component {
    KIBO_COMPONENT(VideoPlayer)
public:
    std::string url;
    bool playOnAwake = false;
    float volume = 1;

    MediaPlayer& media() { return media_; }
    const MediaPlayer& media() const { return media_; }
    void open(const std::string& path, bool autoplay = true);

    void describeState(nlohmann::json& out) const override;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    MediaPlayer media_;
};

}  // namespace kibo
