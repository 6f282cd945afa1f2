/*
 * Tests make a request, open the video scene through the Navigator and then advance the engine by
 * frames, either until a condition holds or one for each input event. Time moves only when frames
 * are run, so every wait has a limit in frames. The Navigator, play list, movie request, platform
 * folders and debug switch are static, and are therefore reset both before and after each test.
 */
#pragma once
// The real video scene and loading screen in a content folder of their own, with stand-in scenes to
// leave to, a raw-asset folder of short test videos (and broken ones) and a fresh data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "framework/Data/Connectivity/ConnectivityStatus.h"
#include "framework/Interface/Events/NavigationEventSystem.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Interface/Navigation/Navigator.h"
#include "framework/Interface/Video/FullscreenPlayer.h"
#include "framework/Interface/Video/MovieConfig.h"
#include "framework/Interface/Video/VideoSettings.h"
#include "framework/Visual/FadeScreen/LoadingScreen.h"
#include "tests/support/TestEngine.h"

namespace kibo::test {

using namespace KiboUtils::Interface;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;
using InterfacePlayList::InterfaceAction;
using Navigation::Navigator;
using Video::FullscreenPlayer;
using Video::MovieConfig;
using Video::MovieType;

class PlayerFixture : public ::testing::Test {
protected:
    // The one-second test video without sound.
    static std::filesystem::path shortVideo() {
        return std::filesystem::path(KIBO_SOURCE_DIR) / "tests/engine/video/fixtures/mute.mp4";
    }

    // Files come first, then the static state, then the engine, so that the first scene already
    // finds its content and the platform folders.
    PlayerFixture() {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(KIBO_SOURCE_DIR) / "content";
        fs::create_directories(dir.path() / "content" / "scenes");
        // Links let the tests use the real resources and templates without copying them. The
        // scenes folder is a real one, so that test scenes can be written beside the linked video
        // scene.
        fs::create_directory_symlink(source / "resources", dir.path() / "content" / "resources");
        fs::create_directory_symlink(source / "templates", dir.path() / "content" / "templates");
        fs::create_symlink(source / "scenes" / "VideoPlayer.json", dir.path() / "content" / "scenes" / "VideoPlayer.json");
        for (const char* name : {"Start", "Interface", "Interface_Capitol", "cap1game1"}) scene(name, R"({"objects":[{"name":"Root"}]})");
        for (const char* name : {"logo", "cap1part1", "cap1part2", "c1o1b"}) fs::copy_file(shortVideo(), raw() / (std::string(name) + ".mp4"));
        writeFile(raw() / "empty.mp4", "");
        // Has a size but no video format, so it gets past a check for empty files and fails as
        // invalid.
        writeFile(raw() / "damaged.mp4", std::string(4096, 'k'));

        Navigator::ResetInstance();
        ActionList::ResetAll();
        MovieConfig::Consume();
        Video::VideoSettings::Reset();
        // With this left on, a player without a request would play its own test movie.
        FullscreenPlayer::isDebug = false;
        // Resetting the platform comes before setting its folders; the other way round the folders
        // would be lost.
        Platform::reset();
        Platform::get().setDataFolder(data());
        Platform::get().setRawAssetFolder(raw());
        KiboUtils::Data::Connectivity::ConnectivityState::SetStatus(KiboUtils::Data::Connectivity::ConnectivityStatus::NOT_CHECKED);
        engine = std::make_unique<TestEngine>(dir.path() / "content");
        engine->engine().loadSceneNow("Start");
        // Must follow ResetInstance, or the template would be set on a navigator that is then
        // dropped.
        Navigator::getInstance().setLoadingScreenTemplate<KiboUtils::Visual::FadeScreen::LoadingScreen>(TemplateRef{"LoadingScreen"});
    }
    // The engine goes first, while the navigator, the request and the platform that its scenes use
    // are still there.
    ~PlayerFixture() override {
        engine.reset();
        Navigator::ResetInstance();
        ActionList::ResetAll();
        MovieConfig::Consume();
        FullscreenPlayer::isDebug = true;
        Platform::reset();
    }

    // Creates the folder when asked for, so the first video copied in the constructor has
    // somewhere to go.
    std::filesystem::path raw() const {
        std::filesystem::create_directories(dir.path() / "raw");
        return dir.path() / "raw";
    }
    std::filesystem::path data() const { return dir.path() / "data"; }
    void scene(const std::string& name, const std::string& json) { writeFile(dir.path() / "content" / "scenes" / (name + ".json"), json); }
    std::string active() const { return engine->engine().activeSceneName(); }

    // The request as the play list or the bootstrap makes it, then the video scene through the navigator.
    static void request(const std::string& movie, MovieType type = MovieType::NORMAL, bool skipable = true, bool playList = false,
                        bool restartAndContinue = false, bool controls = false, bool hideBack = false) {
        // The order differs from that of request(): controls come before restartAndContinue and
        // playList. A play-list request names no scenes; any other names Interface for both.
        MovieConfig::Create(movie, playList ? "" : "Interface", playList ? "" : "Interface", skipable, true, controls,
                            restartAndContinue, playList, type, hideBack);
    }
    // Returns once the player component has started, not merely when the scene is active. A failed
    // ASSERT leaves only this helper, so the calling test runs on.
    void openPlayer() {
        ASSERT_TRUE(Navigator::getInstance().LoadLevel("VideoPlayer"));
        ASSERT_TRUE(runUntil([this] { return player() != nullptr; }, 120)) << "the video scene did not open";
    }
    // Frames until `done` holds (at most `limit`); whether it did.
    template <class F>
    bool runUntil(F done, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs none, and
        // once more after the last frame.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine->frames(1);
        }
        return done();
    }
    // A scene can be active while its loading is still going on, so both conditions must hold.
    bool reachScene(const std::string& name, int limit = 600) {
        return runUntil([&] { return active() == name && !Navigator::getInstance().isLoading(); }, limit);
    }
    bool playing() {
        FullscreenPlayer* p = player();
        return p && p->mediaPlayer() && p->mediaPlayer()->isPlaying();
    }
    // Null until the video scene is active and the component has started. Look it up again after a
    // change of scene, since the old pointer belongs to the scene that was left.
    FullscreenPlayer* player() const {
        if (active() != "VideoPlayer") return nullptr;
        SceneObject* o = SceneObject::find("Player");
        auto* p = o ? o->getComponent<FullscreenPlayer>() : nullptr;
        return p && p->started() ? p : nullptr;
    }
    // False both for a path that finds nothing and for an object that is inactive itself or below
    // an inactive parent.
    static bool shown(const std::string& path) {
        SceneObject* o = Engine::get().findByPath(path);
        return o && o->activeInHierarchy();
    }
    // Index of the first log line containing the text, or npos; two results can be compared to
    // check the order of events.
    std::size_t firstLine(const std::string& text) const {
        auto lines = engine->lines();
        auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return it == lines.end() ? std::string::npos : static_cast<std::size_t>(it - lines.begin());
    }
    std::vector<std::filesystem::path> tempFiles() const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        // The error code makes a missing data folder give an empty list instead of an exception.
        // rfind with position 0 matches only at the start of the name.
        for (const auto& e : std::filesystem::directory_iterator(data(), ec))
            if (e.path().filename().string().rfind("kibo_tmp", 0) == 0) out.push_back(e.path());
        return out;
    }

    // Adds a chapter and makes it the current one through the index that AddCapitol returns.
    ActionList& chapter(std::vector<InterfaceAction> actions) {
        ActionList::currentChapterIndex = ActionList::AddCapitol(std::make_shared<std::vector<InterfaceAction>>(std::move(actions)));
        return *ActionList::currentChapter();
    }

    // Real pointer input on a world object or an interface element, one frame per event.
    void pointer(InputEvent::Type type, Vec2 screen) {
        InputEvent e;
        e.type = type;
        e.position = screen;
        // The event is queued first and handled in the frame that follows, so its effect can be
        // checked on return.
        Input::push(e);
        engine->frames(1);
    }
    static Vec2 worldPoint(const std::string& path) { return worldToScreen(Engine::get().findByPath(path)->transform().position()); }
    // along runs from the left edge, 0, to the right edge, 1: on an element at x 100 with width
    // 200, 0.75 gives x 250. The height is always the middle.
    static Vec2 elementPoint(const std::string& path, float along = 0.5f) {
        SceneObject* o = Engine::get().findByPath(path);
        Canvas* canvas = Canvas::of(*o);
        Rect r = canvas->screenRectOf(*o).value();
        return {r.x + r.width * along, r.y + r.height / 2};
    }
    // The pointer moves to the spot before it presses, so the element is under it in time. A tap
    // takes three frames.
    void tap(Vec2 screen) {
        pointer(InputEvent::Type::PointerMove, screen);
        pointer(InputEvent::Type::PointerDown, screen);
        pointer(InputEvent::Type::PointerUp, screen);
    }
    // Press and release fall in separate frames, so the key is seen held for one frame.
    void key(KeyCode k) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = k;
        Input::push(e);
        engine->frames(1);
        e.type = InputEvent::Type::KeyUp;
        Input::push(e);
        engine->frames(1);
    }

    // Declared before the engine, so the folder is still there when the engine is destroyed.
    TempDir dir;
    std::unique_ptr<TestEngine> engine;
};

}  // namespace kibo::test
