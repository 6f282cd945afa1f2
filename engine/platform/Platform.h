#pragma once
// Application services of the platform: folders, version, quality levels, screen, crash-report
// metadata, the service layer and the analytics switch. One process-wide instance; tests reset it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kibo {

struct QualityLevel {
    std::string name;
    int frameRateCap = 60;      // frames per second in the window; 0 = uncapped
    bool smoothTextures = true;  // linear texture filtering
};

enum class ServiceLayerState { Uninitialized, Initializing, Initialized, Failed };

// How a test wants the service layer's start to end.
enum class ServiceLayerOutcome { Succeed, Fail, Throw, Never };

class Platform {
public:
    static Platform& get();
    // Back to defaults (tests).
    static void reset();

    // Folders: XDG data home / product folder, and the XDG documents folder, unless set.
    std::filesystem::path dataFolder() const;
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    std::filesystem::path documentsFolder() const;
    void setDocumentsFolder(std::filesystem::path folder) { documentsFolder_ = std::move(folder); }
    // The packaged raw-asset folder (videos).
    std::filesystem::path rawAssetFolder() const { return rawAssetFolder_; }
    void setRawAssetFolder(std::filesystem::path folder) { rawAssetFolder_ = std::move(folder); }
    void setProductFolderName(std::string name) { productFolder_ = std::move(name); }

    std::string appVersion() const { return appVersion_; }
    void setAppVersion(std::string version) { appVersion_ = std::move(version); }
    bool isMobile() const { return isMobile_; }
    void setMobile(bool mobile) { isMobile_ = mobile; }

    bool runInBackground() const { return runInBackground_; }
    void setRunInBackground(bool run) { runInBackground_ = run; }
    // Seconds before the screen dims; -1 = never sleep.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds);
    static constexpr int kNeverSleep = -1;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) { screenWidth_ = width, screenHeight_ = height; }

    // Quality levels, "Low", "Medium", "High" by default, with "High" current.
    const std::vector<QualityLevel>& qualityLevels() const { return qualityLevels_; }
    std::vector<std::string> qualityNames() const;
    int qualityLevel() const { return qualityIndex_; }
    const QualityLevel& currentQuality() const { return qualityLevels_[static_cast<std::size_t>(qualityIndex_)]; }
    // Clamped to the known levels; listeners (the window) apply it.
    void setQualityLevel(int index, bool applyExpensiveChanges = true);
    void onQualityChanged(std::function<void(const QualityLevel&)> listener) { qualityListeners_.push_back(std::move(listener)); }

    // Crash-report metadata, kept in "crash_metadata.json" in the data folder.
    void setCrashMetadata(const std::string& key, const std::string& value);
    std::string crashMetadata(const std::string& key) const;

    // The engine's service layer: started asynchronously, its state polled.
    void initializeServices();
    ServiceLayerState serviceState();
    void setServiceOutcome(ServiceLayerOutcome outcome, int framesToFinish = 1);
    // Advances a pending start by one frame (the run loop calls it).
    void tickServices();

    bool analyticsEnabled() const { return analyticsEnabled_; }
    void setAnalyticsEnabled(bool enabled) { analyticsEnabled_ = enabled; }
    bool analyticsInitializeOnStartup() const { return analyticsInitOnStartup_; }
    void setAnalyticsInitializeOnStartup(bool enabled) { analyticsInitOnStartup_ = enabled; }

    // Asks the run loop to end after this frame.
    void quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // Opens an address in the user's browser (desktop: xdg-open, started without a shell).
    void openURL(const std::string& url);
    void setOpenURLHandler(std::function<void(const std::string&)> handler) { openURLHandler_ = std::move(handler); }

private:
    Platform();

    std::filesystem::path dataFolder_;
    std::filesystem::path documentsFolder_;
    std::filesystem::path rawAssetFolder_ = "content/raw";
    std::string productFolder_ = "kibo";
    std::string appVersion_ = "1.0.0";
    bool isMobile_ = false;
    bool runInBackground_ = false;
    int sleepTimeout_ = 0;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    std::vector<QualityLevel> qualityLevels_;
    int qualityIndex_ = 2;
    std::vector<std::function<void(const QualityLevel&)>> qualityListeners_;
    mutable std::mutex crashMutex_;
    std::map<std::string, std::string> crashMetadata_;
    ServiceLayerState serviceState_ = ServiceLayerState::Uninitialized;
    ServiceLayerOutcome serviceOutcome_ = ServiceLayerOutcome::Succeed;
    int serviceFramesLeft_ = 1;
    bool analyticsEnabled_ = true;
    bool analyticsInitOnStartup_ = true;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    std::function<void(const std::string&)> openURLHandler_;
};

}  // namespace kibo
