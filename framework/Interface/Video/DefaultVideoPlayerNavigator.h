#pragma once
// The usual way on from a video: the request's scenes, or the current chapter's play list.
//
// A step asked for while the scene navigator is still busy with a change (a very short video ending
// under the loading screen, a video failing while the screen fades) would be refused by it and lost,
// leaving the child in front of a finished video. Such a step waits here and runs as soon as the
// navigator is idle; only the first one is kept.

#include <functional>

#include "engine/core/TypeRegistry.h"
#include "framework/Interface/Video/VideoPlayerNavigator.h"

namespace KiboUtils::Interface::Video {

class DefaultVideoPlayerNavigator : public VideoPlayerNavigator {
    KIBO_COMPONENT(DefaultVideoPlayerNavigator)
public:
    void doSkip() override;
    void goBack() override;
    void doContinue() override;
    void doRestart() override;
    void loadScene(const std::string& levelName) override;
    void videoDone() override;

    // A step is waiting for the scene navigator.
    bool hasPendingStep() const { return static_cast<bool>(pending_); }

protected:
    void update() override;

private:
    bool usesPlayList() const;
    void whenIdle(std::function<void()> step);
    void openScene(const std::string& levelName);

    std::function<void()> pending_;
};

}  // namespace KiboUtils::Interface::Video
