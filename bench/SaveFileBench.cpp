// One flush of a settings-sized save file: render, encrypt, the data-folder file (written, flushed to
// disk, renamed) and the preference store (one committed transaction).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/Crypto.h"
#include "framework/Data/SaveFile.h"

namespace {

void BM_SettingsFlush(benchmark::State& state) {
    kibo::Console::setEcho(false);
    auto folder = std::filesystem::current_path() / "kibo-bench-saves";
    // Clears what an interrupted earlier run may have left, so the save starts without a file.
    std::filesystem::remove_all(folder);
    // The folder and the key are both set before the SaveFile is constructed, so nothing it does
    // can run without them.
    kibo::Platform::get().setDataFolder(folder);
    KiboUtils::Data::Crypto::Configure("K1b0Rev!");
    nlohmann::json settings = {{"RESOLUTION", "1280x720"}, {"QUALITY_LEVEL", 2},        {"SFX_VOLUME", 0.8},
                               {"VOICE_VOLUME", 1.0},      {"BACKGROUND_VOLUME", 0.6}, {"VIDEO_VOLUME", 1.0},
                               {"OFFLINE_VIDEO", false},   {"GGS_ASK_STATE", true},    {"GGS_AUTO_LOGIN", true},
                               {"PROMPT_FOR_UPDATE", true}, {"ACCEPTED_PRIVACY_POLICY", true},
                               {"MOBILE_VIDEO_PLAYBACK_MODE", 0}, {"INTRO_SHOWN", true}, {"VERSION", 10}};
    KiboUtils::Data::SaveFile file("KiboSaves", "settings", true, true, settings, false);
    double volume = 0;
    for (auto _ : state) {
        // Changes one value before each flush (0.001, 0.002 and so on), so every flush has new
        // content to write.
        file["SFX_VOLUME"] = volume += 0.001;
        file.Flush();
    }
    state.SetItemsProcessed(state.iterations());
    std::error_code ec;
    // The error_code overload does not throw, so a failed cleanup cannot end the program.
    std::filesystem::remove_all(folder, ec);
}
// Wall time, because waiting for the disk uses no processor time and would otherwise go uncounted.
BENCHMARK(BM_SettingsFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
