#pragma once
// Services that one engine module provides and others use without depending on it: the drawing
// module saves screenshots; the drawing and physics modules tell where an object is on screen.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace kibo {

class SceneObject;

// Saves a PNG of what the current frame shows (drawn offscreen in a headless run). False, with
// `error` set, when it cannot.
using ScreenshotProvider = std::function<bool(const std::filesystem::path& file, std::string& error)>;
void setScreenshotProvider(ScreenshotProvider provider);
bool saveScreenshot(const std::filesystem::path& file, std::string& error);

// The rectangle an object covers on screen, in pixels with the origin at the bottom left, when the
// provider knows it (a collider, a sprite, a widget). Providers are asked in order of priority
// (lower first).
using ScreenRectProvider = std::function<std::optional<Rect>(const SceneObject& object)>;
void addScreenRectProvider(int priority, ScreenRectProvider provider);
std::optional<Rect> screenRectOf(const SceneObject& object);

}  // namespace kibo
