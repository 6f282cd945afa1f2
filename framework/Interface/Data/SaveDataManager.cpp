/*
 * Keeps the user's settings as keyed entries of one save file, whose document is held in memory
 * and written out after each change. The constructor brings the file to the current version first,
 * so the getters find a complete set of entries. Reads look an entry up and convert it, falling
 * back to zero or false when it is missing or of another type. Setting writes meet in one method
 * that assigns, flushes and then raises the change event, while custom values are flushed without
 * an event.
 */
#include "framework/Interface/Data/SaveDataManager.h"

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/Crypto.h"
#include "framework/Interface/ProductConfig.h"
#include "framework/Sound/SoundLayer.h"
#include "framework/Sound/SoundManager.h"

namespace KiboUtils::Interface::Data {
namespace {

// Returned by reference so that getInstance and dropInstance can replace the pointer itself.
SaveDataManager*& instanceSlot() {
    static SaveDataManager* instance = nullptr;
    return instance;
}

const char* key(SettingsType type) { return KiboUtils::Data::settingsKey(type); }

}  // namespace

SaveDataManager& SaveDataManager::getInstance() {
    SaveDataManager*& slot = instanceSlot();
    if (!slot) {
        ProductConfig* config = ProductConfig::getInstance();
        if (!config) throw kibo::InvalidOperationError("The settings cannot be opened before the product configuration exists.");
        // Has to precede the constructor call below, which opens the encrypted file. A secret
        // configured earlier is left in place.
        if (!KiboUtils::Data::Crypto::IsConfigured() && KiboUtils::Data::Crypto::IsValidSecret(config->SAVE_FILE_SECRET))
            KiboUtils::Data::Crypto::Configure(config->SAVE_FILE_SECRET);
        // Kept for the whole run.
        slot = new SaveDataManager(config->SAVEFILE_FOLDER_NAME, config->SETTINGS_FILE_NAME);
    }
    return *slot;
}

// References obtained from getInstance before this call dangle afterwards. With no instance it
// does nothing, since deleting null is harmless.
void SaveDataManager::dropInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

// A new file receives the defaults, including version 10, so the check that follows skips the
// upgrade. A file without a version entry reads as 0 and goes through every upgrade step.
SaveDataManager::SaveDataManager(const std::string& folderName, const std::string& fileName) {
    saveFile_ = std::make_unique<KiboUtils::Data::SaveFile>(folderName, fileName, true, false, std::nullopt, false);
    if (saveFile_->IsNewSaveFile()) writeDefaults();
    int version = readInt(SettingsType::VERSION);
    // The limit is one below SETTINGS_FILE_VERSION and has to move together with it.
    if (version <= 9) upgrade(version);
}

// Assigns the entries directly instead of through store(), which gives one flush for the whole set
// and raises no events.
void SaveDataManager::writeDefaults() {
    auto& s = *saveFile_;
    s[key(SettingsType::RESOLUTION)] = Common::StringUtils::resolutionToString(getActualCurrentResolution());
    s[key(SettingsType::BACKGROUND_VOLUME)] = 0.126f;
    s[key(SettingsType::SFX_VOLUME)] = 0.7f;
    s[key(SettingsType::VOICE_VOLUME)] = 1.0f;
    s[key(SettingsType::MOVIE_VOLUME)] = 1.0f;
    s[key(SettingsType::QUALITY)] = kibo::Platform::get().qualityLevel();
    s[key(SettingsType::PLAYED_INTRO)] = false;
    s[key(SettingsType::GGS_ASK_STATE)] = true;
    s[key(SettingsType::GGS_AUTO_LOGIN)] = true;
    s[key(SettingsType::VERSION)] = SETTINGS_FILE_VERSION;
    s[key(SettingsType::PROMPT_FOR_UPDATE)] = true;
    s[key(SettingsType::ACCEPTED_PRIVACY_POLICY)] = false;
    s[key(SettingsType::OFFLINE_VIDEO)] = false;
    s[key(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE)] = 0;
    s.Flush();
}

// The steps are cumulative, each covering files up to its version. A file at version 5 gets the
// update prompt, privacy policy and playback mode entries, and keeps the first three as they are;
// one at version 9 only gets its number raised. A new setting needs a step here as well as a
// default.
void SaveDataManager::upgrade(int storedVersion) {
    auto& s = *saveFile_;
    if (storedVersion <= 1) s[key(SettingsType::OFFLINE_VIDEO)] = false;
    if (storedVersion <= 2) s[key(SettingsType::GGS_ASK_STATE)] = true;
    if (storedVersion <= 3) s[key(SettingsType::GGS_AUTO_LOGIN)] = true;
    if (storedVersion <= 5) s[key(SettingsType::PROMPT_FOR_UPDATE)] = true;
    if (storedVersion <= 7) s[key(SettingsType::ACCEPTED_PRIVACY_POLICY)] = false;
    if (storedVersion <= 8) s[key(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE)] = 0;
    s[key(SettingsType::VERSION)] = SETTINGS_FILE_VERSION;
    s.Flush();
    kibo::Console::log("Performed SaveFileUpdate");
}

const nlohmann::json* SaveDataManager::stored(SettingsType type) const {
    const nlohmann::json& doc = saveFile_->Document();
    auto it = doc.find(key(type));
    return it == doc.end() ? nullptr : &*it;
}

// A number or boolean converts; any other JSON type would make get() throw, so it reads as 0, like
// a missing entry.
float SaveDataManager::readFloat(SettingsType type) const {
    const nlohmann::json* v = stored(type);
    return v && (v->is_number() || v->is_boolean()) ? v->get<float>() : 0.0f;
}

int SaveDataManager::readInt(SettingsType type) const {
    const nlohmann::json* v = stored(type);
    return v && (v->is_number() || v->is_boolean()) ? v->get<int>() : 0;
}

bool SaveDataManager::readBool(SettingsType type) const {
    const nlohmann::json* v = stored(type);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    // get<bool>() throws on a number, so numbers are compared with zero instead: 1 reads as true,
    // 0 as false.
    return v->is_number() && v->get<double>() != 0.0;
}

// The event comes last, so handlers that read the setting back already see the new value. Storing
// an unchanged value writes and notifies again.
void SaveDataManager::store(SettingsType type, const nlohmann::json& value) {
    (*saveFile_)[key(type)] = value;
    saveFile_->Flush();
    settingsChanged_.raise(type);
}

void SaveDataManager::setVolume(SettingsType type, const char* layer, float value) {
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= 0.0f && value <= 1.0f)) throw kibo::ArgumentError("Invalid value, must be between 0f and 1f!");
    store(type, value);
    // Without a layer of that name the volume is still stored; only the immediate effect is
    // skipped.
    if (auto found = Sound::SoundManager::getInstance()->getLayerByName(layer)) found->setVolume(value);
}

void SaveDataManager::setBackgroundVolume(float value) {
    setVolume(SettingsType::BACKGROUND_VOLUME, Sound::SoundManager::BACKGROUND, value);
}
void SaveDataManager::setSfxVolume(float value) { setVolume(SettingsType::SFX_VOLUME, Sound::SoundManager::SFX, value); }
void SaveDataManager::setVoiceVolume(float value) { setVolume(SettingsType::VOICE_VOLUME, Sound::SoundManager::VOICE, value); }

// Repeats the range check because there is no sound layer to update, so setVolume does not fit.
void SaveDataManager::setMovieVolume(float value) {
    if (!(value >= 0.0f && value <= 1.0f)) throw kibo::ArgumentError("Invalid value, must be between 0f and 1f!");
    store(SettingsType::MOVIE_VOLUME, value);
}

Common::Resolution SaveDataManager::resolution() const {
    const nlohmann::json* v = stored(SettingsType::RESOLUTION);
    return Common::StringUtils::stringToResolution(v && v->is_string() ? v->get<std::string>() : std::string());
}

void SaveDataManager::setResolution(Common::Resolution value) {
    store(SettingsType::RESOLUTION, Common::StringUtils::resolutionToString(value));
}

void SaveDataManager::setQualityLevel(int value) {
    const int count = static_cast<int>(kibo::Platform::get().qualityLevels().size());
    if (value < 0 || value >= count)
        throw kibo::ArgumentError("Invalid value, must be between 0 and " + std::to_string(count) + "!");
    store(SettingsType::QUALITY, value);
}

// The stored level may lie outside the names the platform reports now; with three names, level 3
// gives an empty string.
std::string SaveDataManager::QualityLevelName() const {
    std::vector<std::string> names = kibo::Platform::get().qualityNames();
    int level = QualityLevel();
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : std::string();
}

Common::Resolution SaveDataManager::getActualCurrentResolution() const {
    const kibo::Platform& platform = kibo::Platform::get();
    return {platform.screenWidth(), platform.screenHeight()};
}

// Custom names share the document with the settings, so a name equal to a setting's key would
// overwrite that setting.
void SaveDataManager::SetCustomValue(const std::string& name, const nlohmann::json& value) {
    (*saveFile_)[name] = value;
    saveFile_->Flush();
}

bool SaveDataManager::GetCustomValue(const std::string& name, nlohmann::json& value) {
    // Checked first because at() throws on a missing key. On false, the caller's value is left
    // untouched.
    if (!saveFile_->HasFlag(name)) {
        kibo::Console::warning("Custom flag was not defined, returning null/0/false");
        return false;
    }
    value = saveFile_->Document().at(name);
    return true;
}

}  // namespace KiboUtils::Interface::Data
