// --audio-capture FILE.wav: a headless run also writes its mix, in game time, to that file.

#include <string>

#include "app/CommandLine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"

namespace kibo::app {
namespace {

bool isWavPath(const std::string& value) {
    // The name needs something before the extension: ".wav" alone has 4 characters and is refused,
    // "a.wav" passes. Case counts, so "a.WAV" is refused.
    return value.size() > 4 && value.compare(value.size() - 4, 4, ".wav") == 0;
}

const OptionRegistrar option{{"--audio-capture", "FILE.wav", "write the mix of a headless run to a WAV file", isWavPath}};

const ModuleRegistrar module{[](const CommandLine& cl, Application& application) {
    if (!cl.has("--audio-capture")) return;
    std::string file = cl.value("--audio-capture");
    Application::Hooks hooks;
    // The name is captured by copy because this hook runs after the installer has returned and its
    // local string is gone.
    hooks.beforeFirstScene = [file](Application&, Engine& engine) {
        // Without an audio system the capture is skipped silently.
        if (AudioSystem* audio = AudioSystem::of(engine)) audio->startCapture(file);
    };
    hooks.finished = [](Application&, Engine& engine) {
        if (AudioSystem* audio = AudioSystem::of(engine)) audio->stopCapture();
    };
    application.addHooks(std::move(hooks));
}};

}  // namespace
}  // namespace kibo::app
