/*
 * Plays one requested movie and hands the way on to a navigator. onStart() wires the monitor, the
 * controls and the media events; then GetConfig() takes the request and LoadVideo() opens it,
 * directly or through a temporary copy. Media events lead to onMediaReady(), videoDone() or
 * onMediaError(). mediaPlayer_ stays null until the video is ready, which the controls and
 * update() read as nothing to play yet. canClick_ lets one navigation choice through per load, and
 * loadGeneration_ ties a copy routine to the load that started it.
 */
#include "framework/Interface/Video/FullscreenPlayer.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "engine/ui/EventSystem.h"
#include "framework/Common/Logging/KIBOLogger.h"
#include "framework/Data/IO/IOUtility.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/GlobalInit.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Video/DefaultVideoPlayerNavigator.h"
#include "framework/Interface/Video/VideoSettings.h"

namespace KiboUtils::Interface::Video {

using KiboUtils::Events::MouseEventType;
using Navigation::Navigator;

KIBO_REGISTER_COMPONENT(FullscreenPlayer, "FullscreenPlayer")

void FullscreenPlayer::describe(kibo::TypeBuilder<FullscreenPlayer>& t) {
    t.field("buttonFrame", &FullscreenPlayer::buttonFrame)
        .field("playButton", &FullscreenPlayer::playButton)
        .field("pauseButton", &FullscreenPlayer::pauseButton)
        .field("stopButton", &FullscreenPlayer::stopButton)
        .field("backButton", &FullscreenPlayer::backButton)
        .field("skipButton", &FullscreenPlayer::skipButton)
        .field("volumeSlider", &FullscreenPlayer::volumeSlider)
        .field("seekBar", &FullscreenPlayer::seekBar)
        .field("continueButton", &FullscreenPlayer::continueButton)
        .field("restartButton", &FullscreenPlayer::restartButton)
        .field("display", &FullscreenPlayer::display)
        .field("navigator", &FullscreenPlayer::navigator)
        .field("SceneInitMonitor", &FullscreenPlayer::SceneInitMonitor);
}

namespace {

// Colours of the display: black from unloading until the next video is ready, white from then on.
const kibo::Color kWaiting{0, 0, 0, 1};
const kibo::Color kShowing{1, 1, 1, 1};

// For the log only: 12.5 becomes "12.50 s". snprintf() cuts a longer result to fit the buffer.
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

// Without a current engine the answer is no, so the copy is then polled frame by frame.
bool headless() {
    kibo::Engine* engine = kibo::Engine::current();
    return engine && engine->headless();
}

}  // namespace

void FullscreenPlayer::onStart() {
    // Created before the first guarded() call below and released first in onDestroy().
    alive_ = std::make_shared<bool>(true);
    UsesTempFiles = true;
    // A monitor assigned in the scene is preferred to the shared instance. With neither, there is
    // no timeout and initDone() does nothing.
    Navigation::SceneInitMonitor* monitor = SceneInitMonitor ? SceneInitMonitor.get() : Navigation::SceneInitMonitor::Instance;
    if (monitor) {
        SceneInitMonitor = kibo::Ref<Navigation::SceneInitMonitor>(monitor);
        monitor->SetTimeout(kInitTimeout);
        monitor->TimedOut.subscribe(guarded([this] {
            kibo::Console::error("SceneInitMonitor timed out!");
            // Goes to the navigator directly, not through this class's videoDone(), which would
            // also report the initialisation as done after the timeout.
            if (VideoPlayerNavigator* n = navigator.get()) n->videoDone();
        }));
    }
    if (isDebug) {
        GlobalInit::installSettings();
        // Debug runs create their own request, which GetConfig() consumes at the end of this
        // method, so it has to exist before that.
        MovieConfig::Create("cap1part2.mp4", "Interface", "Interface", true, true, true, true, false, MovieType::NORMAL, false);
    }
    // An assigned navigator is kept. It must be in place before GetConfig(), which hands it the
    // request and may call it at once.
    if (!navigator) navigator = kibo::Ref<VideoPlayerNavigator>(sceneObject().addComponent<DefaultVideoPlayerNavigator>());
    video_ = kibo::Ref<kibo::VideoPlayer>(sceneObject().getComponent<kibo::VideoPlayer>());
    if (!video_) {
        kibo::Console::error("FullscreenPlayer: no VideoPlayer on \"" + sceneObject().name() + "\"; adding one.");
        video_ = kibo::Ref<kibo::VideoPlayer>(sceneObject().addComponent<kibo::VideoPlayer>());
    }
    bindControls();
    // Subscribed before GetConfig() opens the video, so that no event of the new video is missed.
    subscribeVideoEvents();
    // Fetching the navigator registers it with this scene's event system, so its completion reaches us.
    Navigator& scenes = Navigator::getInstance();
    // If no change is under way now, no completion event needs to arrive for the skip keys in
    // update() to work.
    sceneLoadFinished_ = !scenes.isLoading();
    Events::NavigationEventSystem::getInstance().subscribeComplete(
        guarded([this](Events::NavigationEventParamsPtr) { sceneLoadFinished_ = true; }));
    GetConfig();
}

void FullscreenPlayer::bindControls() {
    if (kibo::Slider* volume = volumeSlider.get()) {
        // Set without notifying, so that showing the stored volume does not count as a change by
        // the user.
        volume->setValueWithoutNotify(VideoSettings::MovieVolume());
        volume->onValueChanged.subscribe(guarded([this](float value) {
            VideoSettings::SetMovieVolume(value);
            // The new volume goes to the component as well as to the running media, so it also
            // holds when the media is not ready yet.
            if (video_) video_->volume = value;
            if (mediaPlayer_) mediaPlayer_->setVolume(value);
        }));
    }
    if (kibo::Button* b = playButton.get()) b->onClick.subscribe(guarded([this] { Play(); }));
    if (kibo::Button* b = pauseButton.get()) b->onClick.subscribe(guarded([this] { Pause(); }));
    if (kibo::Button* b = stopButton.get()) b->onClick.subscribe(guarded([this] { Stop(); }));
    if (auto* b = backButton.get())
        b->subscribe(guarded([this](kibo::SceneObject* target, MouseEventType type) { onBack(target, type); }));
    if (auto* b = skipButton.get())
        b->subscribe(guarded([this](kibo::SceneObject* target, MouseEventType type) { onSkip(target, type); }));
    // Builds the click handler for a navigator step given as a member pointer. The navigator is
    // looked up at click time, so one set later by SetNavigator() is used.
    auto choice = [this](void (VideoPlayerNavigator::*step)()) {
        return guarded([this, step] {
            // A click during a scene change is ignored without using up canClick_, so the child
            // can press again afterwards.
            if (!canClick_ || !navigationFree()) return;
            canClick_ = false;
            if (VideoPlayerNavigator* n = navigator.get()) (n->*step)();
        });
    };
    if (kibo::Button* b = continueButton.get()) b->onClick.subscribe(choice(&VideoPlayerNavigator::doContinue));
    if (kibo::Button* b = restartButton.get()) b->onClick.subscribe(choice(&VideoPlayerNavigator::doRestart));
}

void FullscreenPlayer::subscribeVideoEvents() {
    kibo::MediaPlayer& media = video_->media();
    // Ready and first frame both lead to onMediaReady(), so that method has to stand being run
    // twice for one video. The four ids are kept for unsubscribing in onDestroy().
    readySub_ = media.onReady.subscribe(guarded([this] {
        kibo::Console::log("Video ready: " + movieName() + " (" + seconds(video_->media().duration()) + ")");
        onMediaReady();
    }));
    firstFrameSub_ = media.onFirstFrameReady.subscribe(guarded([this] {
        kibo::Console::log("Video first frame: " + movieName());
        onMediaReady();
    }));
    finishedSub_ = media.onFinished.subscribe(guarded([this] {
        kibo::Console::log("Video finished: " + movieName() + " at " + seconds(video_->media().time()));
        videoDone();
    }));
    errorSub_ = media.onError.subscribe(guarded([this](kibo::VideoError error) { onMediaError(error); }));
}

void FullscreenPlayer::GetConfig() {
    // Consuming takes the request away, so it serves one player only; a later use of this video
    // relies on config_.
    config_ = MovieConfig::Consume();
    if (VideoPlayerNavigator* n = navigator.get()) n->config = config_;
    canClick_ = true;
    if (!config_) {
        // Nothing to wait for: let the loading screen go so that the way out is not held up.
        initDone();
        if (VideoPlayerNavigator* n = navigator.get()) n->loadScene("Interface");
        kibo::Console::error("No MovieConfig was found, it was either already consumed, or never created!");
        return;
    }
    LoadVideo(config_);
    // Follows LoadVideo(), so with a video still loading only the frame is switched; the play and
    // pause buttons are set once Play() runs.
    SetControlUIVisibility(config_->showControlUI);
    // The two layouts exclude each other: either restart and continue, or back and, if the movie
    // allows it, skip.
    if (config_->showRestartAndContinue) {
        setActive(backButton.get(), false);
        setActive(skipButton.get(), false);
        setActive(continueButton.get(), true);
        setActive(restartButton.get(), true);
    } else {
        setActive(backButton.get(), true);
        setActive(skipButton.get(), config_->skipable);
        setActive(continueButton.get(), false);
        setActive(restartButton.get(), false);
    }
    // Comes last because the branch above may just have shown the back button.
    if (config_->hideBackButton) setActive(backButton.get(), false);
}

void FullscreenPlayer::LoadVideo(std::shared_ptr<MovieConfig> config) {
    canClick_ = true;
    // The old video, its copy and its files go first; cleaning up after the new copy had started
    // could delete the new file.
    UnloadCurrentVideo();
    if (!config) {
        kibo::Console::error("FullscreenPlayer: there is no video request to open.");
        return;
    }
    config_ = std::move(config);
    // A copy routine compares its own number with this one, so a routine from load 1 gives up once
    // load 2 has begun.
    ++loadGeneration_;
    // A forced type makes a copy in every playback mode; other types do so only when temporary
    // files are enabled and the mode plays from the file system.
    bool tempCopy = (UsesTempFiles && VideoSettings::PlaybackMode() == MobileVideoPlaybackMode::FROM_FILE_SYSTEM) ||
                    config_->type == MovieType::FORCED_TEMP_FILE;
    if (!tempCopy) {
        // Opening directly needs no waiting, so the loading screen may go at once. With a copy,
        // initDone() is held back until the copy has ended.
        initDone();
        openDirect();
        return;
    }
    // Remembered because a forced copy would otherwise escape deleteTempCopies() when the playback
    // mode does not use copies.
    madeTempCopy_ = true;
    copy_ = Data::IO::IOUtility::GetRawFileFromStreamingAsset(config_->targetMovie);
    copyRoutine_ = startRoutine(finishTempCopy(loadGeneration_));
}

kibo::Routine FullscreenPlayer::finishTempCopy(std::uint64_t generation) {
    // The copy's continuation runs on the main thread, on a later frame; a headless run waits for it
    // there so that the same frames always see the same state.
    co_await kibo::NextFrame{};
    // A zero wait only asks whether the copy has ended, so the main thread is not blocked between
    // frames.
    while (copy_.valid() && copy_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (headless()) {
            copy_.wait();
            break;
        }
        co_await kibo::NextFrame{};
    }
    // The load may have been replaced or dropped while this routine was waiting; copy_ would then
    // be empty or belong to another video.
    if (generation != loadGeneration_ || !copy_.valid()) co_return;
    // Taking the result empties copy_, so a later waitForCopy() returns at once.
    Data::IO::StreamingAssetsLoadResult result = copy_.get();
    if (result.Success && result.FileName) {
        tempCopy_ = *result.FileName;
        video_->open(tempCopy_, true);
        initDone();
        co_return;
    }
    // A failed copy is not the end: the movie is opened from its original place instead, and the
    // loading screen is released all the same.
    Common::Logging::KIBOLogger::LogError("Failed to load video from streaming assets!");
    initDone();
    openDirect();
}

void FullscreenPlayer::openDirect() {
    video_->volume = VideoSettings::MovieVolume();
    video_->open(config_->targetMovie, true);
}

void FullscreenPlayer::waitForCopy() {
    // Blocks until the copy has ended. It leaves the result in copy_, so callers that drop the
    // copy clear it themselves.
    if (copy_.valid()) copy_.wait();
}

void FullscreenPlayer::UnloadCurrentVideo() {
    // The routine is stopped first, so it cannot open the copy that is about to be dropped.
    if (copyRoutine_) stopRoutine(copyRoutine_);
    copyRoutine_ = {};
    // A running copy ends before its file is deleted or its name used again.
    waitForCopy();
    copy_ = {};
    // Closed before the files are deleted, as the media may still be reading the temporary copy.
    if (video_) video_->media().close();
    mediaPlayer_ = nullptr;
    seeking_ = false;
    deleteTempCopies();
    if (kibo::VideoDisplay* d = display.get()) d->setColor(kWaiting);
    // An empty range from 0 to 0 keeps the bar at its start until onMediaReady() knows the
    // duration.
    if (kibo::Slider* bar = seekBar.get()) {
        bar->setMinValue(0);
        bar->setMaxValue(0);
        bar->setValueWithoutNotify(0);
    }
}

void FullscreenPlayer::deleteTempCopies() {
    bool modeUsesCopies = UsesTempFiles && VideoSettings::PlaybackMode() == MobileVideoPlaybackMode::FROM_FILE_SYSTEM;
    // Either reason is enough: this player made a copy, possibly a forced one, or the current mode
    // works with copies, in which case the cleanup runs even if none was made here.
    if (!madeTempCopy_ && !modeUsesCopies) return;
    try {
        Data::IO::IOUtility::CleanTempFiles(true);
    } catch (const std::exception& e) {
        // A failed deletion is only logged, so that unloading and destruction go on; the flags
        // below are reset in that case too.
        kibo::Console::warning(std::string("Temporary videos could not be deleted: ") + e.what());
    }
    madeTempCopy_ = false;
    tempCopy_.clear();
}

void FullscreenPlayer::onMediaReady() {
    // Set before Play() is called below; with a null pointer Play() would load the video again
    // instead of starting it.
    mediaPlayer_ = &video_->media();
    if (kibo::Slider* bar = seekBar.get()) {
        bar->setMinValue(0);
        // The bar counts in the media's own time, so its value can be passed to seek() without
        // conversion.
        bar->setMaxValue(static_cast<float>(mediaPlayer_->duration()));
    }
    mediaPlayer_->setVolume(VideoSettings::MovieVolume());
    if (kibo::VideoDisplay* d = display.get()) d->setColor(kShowing);
    Play();
}

void FullscreenPlayer::onMediaError(kibo::VideoError error) {
    // Marks the video as not playable, so update() stops reading its time and looking for skip
    // keys.
    mediaPlayer_ = nullptr;
    // The loading screen must not wait for a video that will never come.
    initDone();
    if (VideoPlayerNavigator* n = navigator.get()) n->loadScene("Interface");
    kibo::Console::error(std::string("Error playing video:") + kibo::videoErrorName(error));
}

void FullscreenPlayer::videoDone() {
    // Releases the loading screen before moving on, for a video that ends while the screen is
    // still up.
    initDone();
    if (VideoPlayerNavigator* n = navigator.get()) n->videoDone();
}

void FullscreenPlayer::initDone() {
    if (Navigation::SceneInitMonitor* monitor = SceneInitMonitor.get()) monitor->InitDone();
}

void FullscreenPlayer::Play() {
    // No ready media means that the video was stopped, failed or is still loading. The request is
    // loaded afresh, and onMediaReady() calls back here once it can play. Without a request,
    // LoadVideo() only logs an error.
    if (!mediaPlayer_) {
        LoadVideo(config_);
        return;
    }
    mediaPlayer_->play();
    if (config_ && config_->showControlUI) showTransport(true);
}

void FullscreenPlayer::Pause() {
    if (mediaPlayer_) mediaPlayer_->pause();
    // The buttons change even when no media is ready, so the play button is then on offer.
    if (config_ && config_->showControlUI) showTransport(false);
}

void FullscreenPlayer::Stop() {
    if (mediaPlayer_) {
        mediaPlayer_->stop();
        // Stopping also unloads, so the next Play() starts from the beginning and makes a new
        // temporary copy where one is used.
        UnloadCurrentVideo();
    }
    if (config_ && config_->showControlUI) showTransport(false);
}

void FullscreenPlayer::SetControlUIVisibility(bool state) {
    setActive(buttonFrame.get(), state);
    // Without ready media the play and pause buttons keep their state, since there is nothing to
    // ask whether it is playing.
    if (state && mediaPlayer_) showTransport(mediaPlayer_->isPlaying());
}

void FullscreenPlayer::SetNavigator(VideoPlayerNavigator* next) {
    navigator = kibo::Ref<VideoPlayerNavigator>(next);
    // The request already taken is passed on, because GetConfig() gave it to the previous
    // navigator only.
    if (next) next->config = config_;
}

// Shows exactly one of the two buttons, the one that changes the current state.
void FullscreenPlayer::showTransport(bool playing) {
    setActive(pauseButton.get(), playing);
    setActive(playButton.get(), !playing);
}

void FullscreenPlayer::setActive(kibo::Component* component, bool active) {
    // Switches the whole scene object, not just the component; an unassigned control arrives as
    // null and is skipped.
    if (component) component->sceneObject().setActive(active);
}

bool FullscreenPlayer::navigationFree() const { return !Navigator::getInstance().isLoading(); }

void FullscreenPlayer::onBack(kibo::SceneObject*, MouseEventType type) {
    // Other mouse events on the button arrive here as well, and only a click counts. canClick_ is
    // shared with skip, continue, restart and the skip keys, so the first choice shuts out the
    // rest until the next load.
    if (type != MouseEventType::CLICK || !canClick_ || !navigationFree()) return;
    canClick_ = false;
    if (VideoPlayerNavigator* n = navigator.get()) n->goBack();
}

void FullscreenPlayer::onSkip(kibo::SceneObject*, MouseEventType type) {
    if (type != MouseEventType::CLICK || !canClick_ || !navigationFree()) return;
    canClick_ = false;
    if (VideoPlayerNavigator* n = navigator.get()) n->doSkip();
}

void FullscreenPlayer::update() {
    // Before the video is ready neither the skip keys nor the seek bar respond.
    if (!mediaPlayer_) return;
    using kibo::Input;
    using kibo::KeyCode;
    // Escape (the back key) and Return both count as the one skip a movie allows.
    if (config_ && config_->skipable && sceneLoadFinished_ && canClick_ &&
        (Input::getKeyDown(KeyCode::Escape) || Input::getKeyDown(KeyCode::Return))) {
        canClick_ = false;
        // A key skip takes the same way as a video that has ended, unlike the skip button, which
        // calls the navigator's doSkip().
        videoDone();
        // Moving on may have unloaded the video, and the seeking code below needs it.
        if (!mediaPlayer_) return;
    }
    kibo::Slider* bar = seekBar.get();
    if (bar && Input::getMouseButtonDown(0)) {
        kibo::EventSystem* events = kibo::EventSystem::current();
        // A press counts as seeking only if the bar is the selected object, so clicks elsewhere
        // leave playback alone.
        if (events && events->currentSelectedGameObject() == &bar->sceneObject()) {
            kibo::Console::log("should start seeking!");
            seeking_ = true;
            // The bar starts at 0, so -1 differs from any position on it and the first
            // updateSeeking() call always seeks.
            lastSeek_ = -1;
        }
    }
    // Runs before the release is checked, so the last dragged position is sought before Play()
    // resumes.
    updateSeeking();
    if (seeking_ && Input::getMouseButtonUp(0)) {
        kibo::Console::log("should stop seeking!");
        seeking_ = false;
        Play();
    }
}

void FullscreenPlayer::updateSeeking() {
    kibo::Slider* bar = seekBar.get();
    if (!bar || !mediaPlayer_) return;
    if (!seeking_) {
        // While not seeking, the bar follows the video, without notifying, since this is no input
        // by the user.
        bar->setValueWithoutNotify(static_cast<float>(mediaPlayer_->time()));
        return;
    }
    // Paused during the drag, so that the video does not run on from each position; releasing the
    // button starts it again, even if it was paused before.
    if (mediaPlayer_->isPlaying()) mediaPlayer_->pause();
    // Seeks only when the bar has moved: held at 12 for several frames, it causes one seek.
    if (bar->value() != lastSeek_) {
        lastSeek_ = bar->value();
        mediaPlayer_->seek(lastSeek_);
    }
}

void FullscreenPlayer::onDestroy() {
    // Released before anything else, ahead of the wait below, while callbacks are still
    // subscribed.
    alive_.reset();
    stopAllRoutines();
    cancelInvoke();
    // The copy must have ended before deleteTempCopies() below, or it could write its file after
    // the cleanup.
    waitForCopy();
    copy_ = {};
    // The video component may already be gone, in which case there is nothing left to unsubscribe
    // from.
    if (kibo::VideoPlayer* v = video_.get()) {
        kibo::MediaPlayer& media = v->media();
        media.onReady.unsubscribe(readySub_);
        media.onFirstFrameReady.unsubscribe(firstFrameSub_);
        media.onFinished.unsubscribe(finishedSub_);
        media.onError.unsubscribe(errorSub_);
    }
    deleteTempCopies();
}

void FullscreenPlayer::describeState(nlohmann::json& out) const {
    // An absent request is reported as an empty movie name. tempCopy holds a path only after a
    // copy has been opened, and it is empty for a direct video.
    out["player"] = {{"movie", config_ ? config_->targetMovie : std::string()},
                     {"ready", mediaPlayer_ != nullptr},
                     {"canClick", canClick_},
                     {"seeking", seeking_},
                     {"tempCopy", tempCopy_}};
}

}  // namespace KiboUtils::Interface::Video
