/*
 * Lets a real audio thread mix while the test thread creates, changes and destroys sources. An
 * endless stream counts how often it is read, which shows that mixing went on during the changes.
 * The test is skipped where no audio driver can be opened, as there is then no second thread to
 * test against.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"

namespace kibo {
namespace {

// Counts the blocks the device thread pulls.
class CountingStream : public AudioStream {
public:
    // Stereo, so two floats are filled for each frame. It always delivers the full count and never
    // finishes, which keeps the source playing for the whole test.
    std::size_t read(float* out, std::size_t frames) override {
        std::fill(out, out + frames * 2, 0.1f);
        reads.fetch_add(1);
        return frames;
    }
    bool finished() const override { return false; }
    // Atomic because the device thread adds to it while the test thread reads it.
    std::atomic<int> reads{0};
};

// The device's thread mixes while the game thread starts, changes and destroys sources (run this one
// under the thread sanitizer as well).
TEST(AudioDevice, MixesOnItsThreadWhileTheGameChangesSources) {
    Console::setEcho(false);
    EngineOptions options;
    options.headless = false;  // the SDL device, with SDL_AUDIODRIVER=dummy in tests
    Engine engine(options);
    AudioSystem* audio = AudioSystem::of(engine);
    if (!audio->realDevice()) GTEST_SKIP() << "no SDL audio driver";
    auto stream = std::make_shared<CountingStream>();
    auto* streamed = SceneObject::create("STREAM")->addComponent<AudioSource>();
    streamed->setStream(stream);
    streamed->play();
    // 4800 frames, 0.1 s at 48000 a second, shared by the sources of all rounds.
    auto clip = std::make_shared<AudioClip>("c", "", std::vector<float>(2 * 4800, 0.2f));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int round = 0;
    // Goes on until there are both 20 reads and 200 rounds. The deadline turns a stalled device
    // into a failed check instead of an endless loop.
    while ((stream->reads.load() < 20 || round < 200) && std::chrono::steady_clock::now() < deadline) {
        auto object = SceneObject::create("S" + std::to_string(round));
        auto* s = object->addComponent<AudioSource>();
        s->setClip(clip);
        s->setLoop(round % 2 == 0);
        s->play();
        s->setTimeSamples(round * 10);
        s->setVolume(0.5f);
        (void)s->isPlaying();
        if (round % 3 == 0) s->pause();
        engine.step(1.0 / 60.0);
        // Odd rounds destroy their source at once, after one step. Even rounds leave a looping one
        // behind, so the number of voices grows as the device mixes.
        if (round % 2 == 1) SceneObject::destroyNow(object.get());
        ++round;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(stream->reads.load(), 20);
}

}  // namespace
}  // namespace kibo
