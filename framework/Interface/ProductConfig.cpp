/*
 * Publishes the product's settings to the rest of the program when the start scene creates this
 * component. onCreate makes the object reachable through instance, passes the chapters to the play
 * list and the mixer to the sound manager, then calls the listeners that other modules registered
 * beforehand. It also stays subscribed to sound manager creation, so each new manager receives the
 * stored volumes. undefinedFields and checkContent report gaps in the configuration without
 * changing it.
 */
#include "framework/Interface/ProductConfig.h"

#include <filesystem>

#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Interface/InterfacePlayList/ActionList.h"
#include "framework/Data/SettingsFactory.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Interface {

KIBO_REGISTER_COMPONENT(ProductConfig, "ProductConfig")

namespace {
// Modules register from static initialisers, whose order across source files is not fixed. A
// function-local static exists from the first call on, whichever file comes first, and the list is
// never freed, so it also outlasts static destruction.
std::vector<std::function<void(ProductConfig&)>>& createdListeners() {
    static auto* list = new std::vector<std::function<void(ProductConfig&)>>();
    return *list;
}
}  // namespace

void ProductConfig::describe(kibo::TypeBuilder<ProductConfig>& t) {
    t.field("PRODUCT_NAME", &ProductConfig::PRODUCT_NAME)
        .field("PACKAGE_NAME", &ProductConfig::PACKAGE_NAME)
        .field("PRODUCT_ID", &ProductConfig::PRODUCT_ID)
        .field("VERSION_STRING", &ProductConfig::VERSION_STRING)
        .field("SAVEFILE_FOLDER_NAME", &ProductConfig::SAVEFILE_FOLDER_NAME)
        .field("SETTINGS_FILE_NAME", &ProductConfig::SETTINGS_FILE_NAME)
        .field("STREAMING_URL_BASE", &ProductConfig::STREAMING_URL_BASE)
        .field("DOWNLOAD_URL_BASE", &ProductConfig::DOWNLOAD_URL_BASE)
        .field("CRASH_REPORTING_UUID", &ProductConfig::CRASH_REPORTING_UUID)
        .field("defaultAudioMixer", &ProductConfig::defaultAudioMixer)
        .field("chapters", &ProductConfig::chapters)
        .field("_isDebugConfig", &ProductConfig::_isDebugConfig)
        .field("UPDATER_PACKAGE_SUFFIX", &ProductConfig::UPDATER_PACKAGE_SUFFIX)
        .field("SAVE_FILE_SECRET", &ProductConfig::SAVE_FILE_SECRET)
        .field("showVersionText", &ProductConfig::showVersionText)
        .field("versionDisplayAlignment", &ProductConfig::versionDisplayAlignment);
}

// Must be called before the configuration is created: onCreate goes through the list once, and a
// listener added later is not called for that configuration.
void ProductConfig::addCreatedListener(std::function<void(ProductConfig&)> listener) {
    createdListeners().push_back(std::move(listener));
}

// Returns the suffix without surrounding white space, or nothing if it is absent, blank or
// "undefined" in any letter case. " .Beta " gives ".Beta" with its case kept, while " Undefined "
// gives nothing.
std::optional<std::string> ProductConfig::GetUpdatePackageSuffix(const std::optional<std::string>& suffix) {
    if (!suffix) return std::nullopt;
    const std::string& s = *suffix;
    // The character functions need a value in unsigned char range; a negative char would be
    // undefined behaviour.
    auto first = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    // For blank text the forward search stops at the end and the backward search at the beginning,
    // so first lies past last and no string may be built from them.
    if (first >= last) return std::nullopt;
    std::string trimmed(first, last);
    std::string lower = trimmed;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "undefined") return std::nullopt;
    return trimmed;
}

std::vector<std::string> ProductConfig::undefinedFields() const {
    std::vector<std::string> out;
    const std::pair<const char*, const std::string*> texts[] = {
        {"PRODUCT_NAME", &PRODUCT_NAME},
        {"PACKAGE_NAME", &PACKAGE_NAME},
        {"PRODUCT_ID", &PRODUCT_ID},
        {"VERSION_STRING", &VERSION_STRING},
        {"SAVEFILE_FOLDER_NAME", &SAVEFILE_FOLDER_NAME},
        {"SETTINGS_FILE_NAME", &SETTINGS_FILE_NAME},
        {"STREAMING_URL_BASE", &STREAMING_URL_BASE},
        {"DOWNLOAD_URL_BASE", &DOWNLOAD_URL_BASE},
        {"CRASH_REPORTING_UUID", &CRASH_REPORTING_UUID},
        {"UPDATER_PACKAGE_SUFFIX", &UPDATER_PACKAGE_SUFFIX},
        {"SAVE_FILE_SECRET", &SAVE_FILE_SECRET},
    };
    // The match is exact, so an empty field or one in another letter case is not reported.
    for (const auto& [name, value] : texts)
        if (*value == "UNDEFINED") out.push_back(name);
    if (chapters.empty()) out.push_back("chapters");
    return out;
}

// Listeners run last and therefore find instance set, the chapters added and the mixer handed
// over.
void ProductConfig::onCreate() {
    kibo::Console::log("VERSION:" + VERSION_STRING);
    sceneObject().keepAcrossScenes();
    instance = this;
    kibo::Platform::get().setAppVersion(VERSION_STRING);

    std::vector<std::string> undefined = undefinedFields();
    // An object named "CONFIG_DEBUG" may keep undefined fields without a warning.
    if (!undefined.empty() && sceneObject().name() != "CONFIG_DEBUG") {
        std::string joined;
        for (const auto& name : undefined) joined += (joined.empty() ? "" : ",") + name;
        kibo::Console::warning("The following are/is UNDEFINED: " + joined);
    }
    // The play list gets its own copy of the actions, so later edits to chapters do not reach it.
    for (const auto& chapter : chapters)
        InterfacePlayList::ActionList::AddCapitol(std::make_shared<std::vector<InterfacePlayList::InterfaceAction>>(chapter.elements));
    soundManagerCreated_ = Sound::SoundManager::OnSoundManagerCreated.subscribe(&ProductConfig::SoundManagerCreated);
    Sound::SoundManager::setMixer(defaultAudioMixer);
    for (auto& listener : createdListeners()) listener(*this);
}

void ProductConfig::SoundManagerCreated(Sound::SoundManager& manager) {
    kibo::Console::log("Sound Manager recreated aplying volume!");
    // Before the start-up installed the settings there are no stored volumes to apply yet.
    KiboUtils::Data::ISettings* settings = KiboUtils::Data::SettingsFactory::Settings();
    if (!settings) return;
    const std::pair<const char*, float> volumes[] = {{Sound::SoundManager::SFX, settings->sfxVolume()},
                                                     {Sound::SoundManager::VOICE, settings->voiceVolume()},
                                                     {Sound::SoundManager::BACKGROUND, settings->backgroundVolume()}};
    // A manager without a layer of that name is accepted, and the layer is skipped.
    for (const auto& [layer, volume] : volumes)
        if (auto found = manager.getLayerByName(layer)) found->setVolume(volume);
}

// The subscription id has to be given back here, and instance is cleared only if no later
// configuration has replaced it.
void ProductConfig::onDestroy() {
    Sound::SoundManager::OnSoundManagerCreated.unsubscribe(soundManagerCreated_);
    if (instance == this) instance = nullptr;
}

// Looks only at MOVIE actions: a target of "intro" needs the file raw/intro.mp4. Chapters are
// counted from 1 in the message, so index 0 is reported as chapter 1.
void ProductConfig::checkContent(std::vector<std::string>& problems) const {
    const std::filesystem::path raw = kibo::Engine::get().contentDir() / "raw";
    for (std::size_t c = 0; c < chapters.size(); ++c)
        for (const auto& action : chapters[c].elements) {
            if (action.type != InterfacePlayList::ActionType::MOVIE) continue;
            // With an error code the file test reports an unreadable path as missing instead of
            // throwing, and the check goes on to the next video.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(raw / (action.target + ".mp4"), ec))
                problems.push_back("field \"chapters\": chapter " + std::to_string(c + 1) + ": video \"" + action.target +
                                   ".mp4\" is not in the raw asset folder");
        }
}

}  // namespace KiboUtils::Interface
