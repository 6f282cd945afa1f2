#pragma once
// The one pending video request: which movie, where to go afterwards, which controls to show.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/FieldCodecs.h"

namespace KiboUtils::Interface::Video {

enum class MovieType { NORMAL = 0, STREAMING_ASSETS = 1, FORCED_TEMP_FILE = 2 };

enum class MobileVideoPlaybackMode { FROM_STREAMING_ASSETS = 0, FROM_FILE_SYSTEM = 1 };

class MovieConfig {
public:
    // Makes the request pending, replacing any earlier one.
    static std::shared_ptr<MovieConfig> Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                                               bool skipable, bool useLoadingScreen, bool showControlUI,
                                               bool showRestartAndContinue, bool useActionListForNavigation,
                                               MovieType type = MovieType::NORMAL, bool hideBackButton = false);
    // The pending request, which is no longer pending afterwards; none when there is none.
    static std::shared_ptr<MovieConfig> Consume();
    static bool Exists() { return lastInstance != nullptr; }

    // The request's fields as one line of JSON (logs).
    std::string toString() const;

    std::string targetMovie;
    std::string targetScene;
    std::string prevScene;
    bool showRestartAndContinue = false;
    bool useLoadingScreen = false;
    bool useActionListForNavigation = false;
    bool showControlUI = false;
    bool skipable = true;
    MovieType type = MovieType::NORMAL;
    bool hideBackButton = false;

    static inline std::shared_ptr<MovieConfig> lastInstance;
};

// What the video scene offers to the play list: reading a new request while it is on screen, so
// consecutive videos play without a scene change.
class IVideoRequestReader {
public:
    virtual ~IVideoRequestReader() = default;
    virtual void GetConfig() = 0;
};

}  // namespace KiboUtils::Interface::Video

template <>
struct kibo::EnumNames<KiboUtils::Interface::Video::MovieType> {
    using E = KiboUtils::Interface::Video::MovieType;
    static constexpr std::pair<E, const char*> names[] = {
        {E::NORMAL, "NORMAL"}, {E::STREAMING_ASSETS, "STREAMING_ASSETS"}, {E::FORCED_TEMP_FILE, "FORCED_TEMP_FILE"}};
};

template <>
struct kibo::EnumNames<KiboUtils::Interface::Video::MobileVideoPlaybackMode> {
    using E = KiboUtils::Interface::Video::MobileVideoPlaybackMode;
    static constexpr std::pair<E, const char*> names[] = {{E::FROM_STREAMING_ASSETS, "FROM_STREAMING_ASSETS"},
                                                          {E::FROM_FILE_SYSTEM, "FROM_FILE_SYSTEM"}};
};
