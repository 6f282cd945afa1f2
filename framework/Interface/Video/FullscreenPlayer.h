#pragma once
// Plays the pending video request in the video scene: opens the movie (directly from the packaged
// raw-asset folder or through a temporary copy), drives the control bar and the navigation buttons,
// and hands every way out of the video to its VideoPlayerNavigator.

#include <future>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "framework/Data/IO/IOUtility.h"
#include "framework/Events/MouseEventSystem.h"
#include "framework/Interface/Navigation/SceneInitMonitor.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Interface/Video/VideoPlayerNavigator.h"

namespace KiboUtils::Interface::Video {

class FullscreenPlayer : public kibo::Component, public IVideoRequestReader {
    KIBO_COMPONENT(FullscreenPlayer)
public:
    // Cleared by the bootstrap; while set, a player opened on its own plays a test request.
    static inline bool isDebug = true;
    static constexpr float kInitTimeout = 10.0f;

    kibo::Ref<kibo::Image> buttonFrame;
    kibo::Ref<kibo::Button> playButton;
    kibo::Ref<kibo::Button> pauseButton;
    kibo::Ref<kibo::Button> stopButton;
    kibo::Ref<KiboUtils::Events::MouseEventSystem> backButton;
    kibo::Ref<KiboUtils::Events::MouseEventSystem> skipButton;
    kibo::Ref<kibo::Slider> volumeSlider;
    kibo::Ref<kibo::Slider> seekBar;
    kibo::Ref<kibo::Button> continueButton;
    kibo::Ref<kibo::Button> restartButton;
    kibo::Ref<kibo::VideoDisplay> display;
    kibo::Ref<VideoPlayerNavigator> navigator;
    kibo::Ref<Navigation::SceneInitMonitor> SceneInitMonitor;

    void Play();
    void Pause();
    void Stop();
    void LoadVideo(std::shared_ptr<MovieConfig> config);
    void SetControlUIVisibility(bool state);
    void SetNavigator(VideoPlayerNavigator* navigator);
    void GetConfig() override;

    const std::shared_ptr<MovieConfig>& config() const { return config_; }
    // The opened media once it is ready to play; none before and after.
    kibo::MediaPlayer* mediaPlayer() const { return mediaPlayer_; }
    bool canClick() const { return canClick_; }
    bool seeking() const { return seeking_; }
    bool sceneLoadFinished() const { return sceneLoadFinished_; }
    // The temporary copy being played, "" when the movie is opened from the packaged folder.
    const std::string& tempCopy() const { return tempCopy_; }
    bool UsesTempFiles = false;

    void describeState(nlohmann::json& out) const override;

protected:
    void onStart() override;
    void update() override;
    void onDestroy() override;

private:
    // A handler that does nothing once the player is gone (widgets may outlive it by a frame).
    template <class F>
    auto guarded(F f) {
        return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }
    std::string movieName() const { return config_ ? config_->targetMovie : std::string(); }
    void bindControls();
    void subscribeVideoEvents();
    void onMediaReady();
    void onMediaError(kibo::VideoError error);
    void videoDone();
    void initDone();
    void UnloadCurrentVideo();
    void openDirect();
    kibo::Routine finishTempCopy(std::uint64_t generation);
    void waitForCopy();
    void deleteTempCopies();
    void setActive(kibo::Component* component, bool active);
    void showTransport(bool playing);
    void onBack(kibo::SceneObject*, KiboUtils::Events::MouseEventType type);
    void onSkip(kibo::SceneObject*, KiboUtils::Events::MouseEventType type);
    bool navigationFree() const;
    void updateSeeking();

    kibo::Ref<kibo::VideoPlayer> video_;
    kibo::MediaPlayer* mediaPlayer_ = nullptr;
    std::shared_ptr<MovieConfig> config_;
    bool canClick_ = false;
    bool seeking_ = false;
    float lastSeek_ = -1;
    bool sceneLoadFinished_ = false;
    bool buttonsBound_ = false;
    std::string tempCopy_;
    bool madeTempCopy_ = false;
    std::future<Data::IO::StreamingAssetsLoadResult> copy_;
    kibo::RoutineHandle copyRoutine_;
    std::shared_ptr<bool> alive_;
    std::uint64_t loadGeneration_ = 0;
    kibo::SubscriptionId readySub_ = 0, firstFrameSub_ = 0, finishedSub_ = 0, errorSub_ = 0;
};

}  // namespace KiboUtils::Interface::Video
