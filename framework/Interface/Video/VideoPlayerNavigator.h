#pragma once
// Decides where the application goes when a video is done, skipped, left or replayed.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/Interface/Video/MovieConfig.h"

namespace KiboUtils::Interface::Video {

class VideoPlayerNavigator : public kibo::Component {
public:
    std::shared_ptr<MovieConfig> config;

    virtual void doSkip() = 0;
    virtual void goBack() = 0;
    virtual void doContinue() = 0;
    virtual void doRestart() = 0;
    virtual void loadScene(const std::string& levelName) = 0;
    virtual void videoDone() = 0;
};

}  // namespace KiboUtils::Interface::Video
