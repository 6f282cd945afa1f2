/*
 * Runs the engine in an SDL window: opens it with a renderer, feeds its events to input and
 * listeners, measures real time between frames and shows each frame under a rate cap. One Window
 * object holds the shared state; the backend fills it and other modules reach it through
 * Window::current(). The clock reading kept by frameStep also serves present, which works out from
 * it how long to wait.
 */
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/Window.h"

namespace kibo {
namespace {
Window* gWindow = nullptr;
}

Window* Window::current() { return gWindow; }

int Window::width() const {
    int w = 0, h = 0;
    // Output pixels, which on a high-density display can outnumber the window's own units. Without
    // a renderer the size is 0.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// SDL reads this hint when a texture is created, so existing textures keep their filtering.
void Window::setSmoothTextures(bool smooth) { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smooth ? "linear" : "nearest"); }

class WindowBackend : public Backend {
public:
    ~WindowBackend() override {
        // Cleared first so Window::current() cannot return a window that is being destroyed; the
        // comparison leaves another backend's window alone.
        if (gWindow == &window_) gWindow = nullptr;
        if (window_.renderer_) SDL_DestroyRenderer(window_.renderer_);
        if (window_.window_) SDL_DestroyWindow(window_.window_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool open(const ApplicationOptions& options) override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Console::error(std::string("The window cannot be opened: ") + SDL_GetError());
            return false;
        }
        // Set as soon as SDL is up, so the destructor balances the init even when a later step
        // here fails.
        initialised_ = true;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_.window_ = SDL_CreateWindow("Kibo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                           options.windowHeight, flags);
        if (!window_.window_) {
            Console::error(std::string("The window cannot be opened: ") + SDL_GetError());
            return false;
        }
        window_.renderer_ = SDL_CreateRenderer(window_.window_, -1, SDL_RENDERER_ACCELERATED);
        if (!window_.renderer_) window_.renderer_ = SDL_CreateRenderer(window_.window_, -1, SDL_RENDERER_SOFTWARE);
        if (!window_.renderer_) {
            Console::error(std::string("No renderer for the window: ") + SDL_GetError());
            return false;
        }
        SDL_SetRenderDrawBlendMode(window_.renderer_, SDL_BLENDMODE_BLEND);
        // Published only now that window and renderer both exist.
        gWindow = &window_;
        Platform& platform = Platform::get();
        platform.setScreenSize(window_.width(), window_.height());
        auto applyQuality = [this](const QualityLevel& q) {
            window_.setFrameCap(q.frameRateCap);
            window_.setSmoothTextures(q.smoothTextures);
        };
        applyQuality(platform.currentQuality());
        platform.onQualityChanged(applyQuality);
        // Starts the clock here, so the first frameStep does not count from 0.
        lastTicks_ = SDL_GetPerformanceCounter();
        return true;
    }

    bool headless() const override { return false; }

    bool pollEvents(Engine&) override {
        SDL_Event event;
        bool open = true;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.window_, &ww, &wh);
        int dw = window_.width(), dh = window_.height();
        // SDL gives mouse positions in window units, while sizes here are in output pixels: a
        // window 1280 units wide with 2560 pixels gives 2. A size of 0 is replaced by 1 to avoid
        // dividing by zero.
        float sx = static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1);
        float sy = static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1);
        while (SDL_PollEvent(&event)) {
            translateSdlEvent(event, sx, sy, dw, dh);
            // Closing only sets a flag; the queue is still drained, so listeners see the remaining
            // events.
            if (event.type == SDL_QUIT) open = false;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) window_.focused_ = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) window_.focused_ = false;
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Platform::get().setScreenSize(window_.width(), window_.height());
            }
            for (auto& listener : window_.listeners_) listener(event);
        }
        return open;
    }

    bool shouldAdvance() const override { return window_.focused_ || Platform::get().runInBackground(); }

    double frameStep() override {
        Uint64 now = SDL_GetPerformanceCounter();
        double seconds = static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
        lastTicks_ = now;
        // A stall (a breakpoint, a dragged window) counts as a third of a second at most.
        return std::clamp(seconds, 0.0, 1.0 / 3.0);
    }

    void present(Engine&) override {
        SDL_RenderPresent(window_.renderer_);
        SDL_SetRenderDrawColor(window_.renderer_, 0, 0, 0, 255);
        SDL_RenderClear(window_.renderer_);
        if (window_.frameCap_ > 0) {
            double frame = 1.0 / window_.frameCap_;
            // Time since frameStep last read the clock, so the frame's own work counts against the
            // cap. At 60 per second with 10 ms spent, 6.67 ms remain and the cast makes it a 6 ms
            // delay.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastTicks_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
            if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
        }
        // In the background, sleeps up to 100 ms or until an event arrives instead of spinning;
        // the null pointer leaves that event queued for pollEvents.
        if (!shouldAdvance()) SDL_WaitEventTimeout(nullptr, 100);
    }

private:
    Window window_;
    bool initialised_ = false;
    Uint64 lastTicks_ = 0;
};

std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<WindowBackend>(); }

}  // namespace kibo
