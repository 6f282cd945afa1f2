#pragma once
// The SDL window of a windowed run, for the modules that draw into it or read its events.

#include <functional>
#include <vector>

#include <SDL2/SDL.h>

namespace kibo {

class Window {
public:
    // The open window, or nullptr in a headless run.
    static Window* current();

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const;
    int height() const;
    bool focused() const { return focused_; }

    // Every SDL event of the window, before the frame runs.
    using EventListener = std::function<void(const SDL_Event&)>;
    void addEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    void setFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond; }
    void setSmoothTextures(bool smooth);

private:
    friend class WindowBackend;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool focused_ = true;
    int frameCap_ = 60;
    std::vector<EventListener> listeners_;
};

}  // namespace kibo
