#pragma once
// The product's own settings, entered in the start scene. Lives for the whole run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/MixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Interface/InterfacePlayList/InterfaceAction.h"

namespace KiboUtils::Sound {
class SoundManager;
}

namespace KiboUtils::Interface {

enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

class ProductConfig : public kibo::Component {
    KIBO_COMPONENT(ProductConfig)
public:
    static ProductConfig* getInstance() { return instance; }
    static inline ProductConfig* instance = nullptr;

    bool isDebugConfig() const { return _isDebugConfig; }
    std::optional<std::string> GetUpdatePackageSuffix() const { return GetUpdatePackageSuffix(std::optional(UPDATER_PACKAGE_SUFFIX)); }
    static std::optional<std::string> GetUpdatePackageSuffix(const std::optional<std::string>& suffix);

    // The text fields still "UNDEFINED", by field name in declaration order, then "chapters" when empty.
    std::vector<std::string> undefinedFields() const;

    // Every lesson video of the play lists must be packaged.
    void checkContent(std::vector<std::string>& problems) const override;

    // Runs for every module that needs the configuration once it exists (sound, save files).
    static void addCreatedListener(std::function<void(ProductConfig&)> listener);

    std::string PRODUCT_NAME = "UNDEFINED";
    std::string PACKAGE_NAME = "UNDEFINED";
    std::string PRODUCT_ID = "UNDEFINED";
    std::string VERSION_STRING = "UNDEFINED";
    std::string SAVEFILE_FOLDER_NAME = "UNDEFINED";
    std::string SETTINGS_FILE_NAME = "UNDEFINED";
    std::string STREAMING_URL_BASE = "UNDEFINED";
    std::string DOWNLOAD_URL_BASE = "UNDEFINED";
    std::string CRASH_REPORTING_UUID = "UNDEFINED";
    // Output group of every sound; none plays straight to the device.
    std::shared_ptr<kibo::MixerGroup> defaultAudioMixer;
    std::vector<InterfacePlayList::CapitolList> chapters;
    bool _isDebugConfig = false;
    std::string UPDATER_PACKAGE_SUFFIX = "UNDEFINED";
    // The eight characters the save files are enciphered with.
    std::string SAVE_FILE_SECRET = "UNDEFINED";
    bool showVersionText = true;
    VersionDisplayAlignment versionDisplayAlignment = VersionDisplayAlignment::BottomRight;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // Applies the stored volumes to a new sound manager's layers.
    static void SoundManagerCreated(Sound::SoundManager& manager);
    kibo::SubscriptionId soundManagerCreated_ = 0;
};

}  // namespace KiboUtils::Interface

template <>
struct kibo::EnumNames<KiboUtils::Interface::VersionDisplayAlignment> {
    using E = KiboUtils::Interface::VersionDisplayAlignment;
    static constexpr std::pair<E, const char*> names[] = {
        {E::TopLeft, "TopLeft"}, {E::TopRight, "TopRight"}, {E::BottomLeft, "BottomLeft"}, {E::BottomRight, "BottomRight"}};
};
