/*
 * Holds the functions that other modules install and forwards calls to them. There is one
 * screenshot slot, where a later provider replaces the earlier, and a sorted list for screen
 * rectangles.
 */
#include "engine/runtime/Services.h"

#include <algorithm>
#include <vector>

namespace kibo {
namespace {

ScreenshotProvider& screenshotProvider() {
    static auto* provider = new ScreenshotProvider();
    return *provider;
}

std::vector<std::pair<int, ScreenRectProvider>>& rectProviders() {
    static auto* list = new std::vector<std::pair<int, ScreenRectProvider>>();
    return *list;
}

}  // namespace

void setScreenshotProvider(ScreenshotProvider provider) { screenshotProvider() = std::move(provider); }

bool saveScreenshot(const std::filesystem::path& file, std::string& error) {
    // Calling an empty std::function would throw, so an empty slot is reported through error.
    if (!screenshotProvider()) {
        error = "screenshots are not available in this build";
        return false;
    }
    return screenshotProvider()(file, error);
}

void addScreenRectProvider(int priority, ScreenRectProvider provider) {
    auto& list = rectProviders();
    list.emplace_back(priority, std::move(provider));
    // Sorted on every add so lookups can simply walk the list; the stable sort keeps providers of
    // equal priority in the order they were added.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<Rect> screenRectOf(const SceneObject& object) {
    // The first provider that knows a rectangle wins; the rest are not asked.
    for (const auto& [priority, provider] : rectProviders())
        if (auto rect = provider(object)) return rect;
    return std::nullopt;
}

}  // namespace kibo
