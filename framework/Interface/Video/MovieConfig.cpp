/*
 * Keeps a single pending video request in a static slot: Create fills it, Consume empties it. Both
 * hand out shared ownership of the same object, so a request stays usable after it has left the
 * slot.
 */
#include "framework/Interface/Video/MovieConfig.h"

#include <nlohmann/json.hpp>

namespace KiboUtils::Interface::Video {

std::shared_ptr<MovieConfig> MovieConfig::Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                                                 bool skipable, bool useLoadingScreen, bool showControlUI,
                                                 bool showRestartAndContinue, bool useActionListForNavigation, MovieType type,
                                                 bool hideBackButton) {
    auto config = std::make_shared<MovieConfig>();
    config->targetMovie = std::move(targetMovie);
    config->targetScene = std::move(targetScene);
    config->prevScene = std::move(prevScene);
    config->skipable = skipable;
    config->useLoadingScreen = useLoadingScreen;
    config->showControlUI = showControlUI;
    config->showRestartAndContinue = showRestartAndContinue;
    config->useActionListForNavigation = useActionListForNavigation;
    config->type = type;
    config->hideBackButton = hideBackButton;
    // The slot and the caller share one object, so a field the caller changes before Consume is
    // also changed for the reader.
    lastInstance = config;
    return config;
}

std::string MovieConfig::toString() const {
    // The ordered JSON type keeps the keys in the order written here. The strings must be valid
    // UTF-8, because dump throws on other bytes.
    nlohmann::ordered_json j{{"targetMovie", targetMovie},
                             {"targetScene", targetScene},
                             {"prevScene", prevScene},
                             {"showRestartAndContinue", showRestartAndContinue},
                             {"useLoadingScreen", useLoadingScreen},
                             {"useActionListForNavigation", useActionListForNavigation},
                             {"showControlUI", showControlUI},
                             {"skipable", skipable},
                             {"type", kibo::FieldCodec<MovieType>::write(type).get<std::string>()},
                             {"hideBackButton", hideBackButton}};
    return j.dump();
}

// Reading and clearing in one exchange means a request is handed out once: a second call without a
// new Create returns null.
std::shared_ptr<MovieConfig> MovieConfig::Consume() { return std::exchange(lastInstance, nullptr); }

}  // namespace KiboUtils::Interface::Video
