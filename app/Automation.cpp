// The automation options: --input-script FILE plays timed input, --record FILE writes the input of
// the run in the same format, --driver plays the run from another program over standard input and
// output (DriverProtocol.h).

#include <iostream>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/DriverSession.h"
#include "app/InputPlayer.h"
#include "app/Recorder.h"
#include "app/ScreenPoints.h"
#include "engine/core/Engine.h"
#include "engine/platform/Console.h"

namespace kibo::app {
namespace {

bool nonEmpty(const std::string& v) { return !v.empty(); }

const OptionRegistrar inputScriptOption{{"--input-script", "FILE",
                                         "play the timed input of FILE (JSON lines by frame number)", nonEmpty, false,
                                         [](const std::string& file) {
                                             // The file is read here just to report its fault as a
                                             // refused command line; the result is dropped and the
                                             // module below reads the file again for the run.
                                             std::string error;
                                             return readInputScript(file, error) ? std::string() : error;
                                         }}};

const OptionRegistrar recordOption{{"--record", "FILE", "write the input of the run to FILE, to replay with --input-script",
                                    nonEmpty, false, [](const std::string& file) {
                                        // Append mode tests that the file can be written without
                                        // emptying one that already exists. A missing file is
                                        // created by the test.
                                        std::ofstream probe(file, std::ios::binary | std::ios::app);
                                        return probe ? std::string() : "cannot write " + file;
                                    }}};

// The adjustment happens while the command line is parsed, so the run is already headless when the
// modules are installed.
const OptionRegistrar driverOption{{"--driver", "", "run headless, driven by JSON requests on standard input", {}, false,
                                    {}, [](ApplicationOptions& options, const std::string&) { options.headless = true; }}};

// Everything the options set up for one run, kept alive by the hooks that use it.
struct AutomationRun {
    // Both the script and the driver put their actions in this one player. The driver keeps a
    // reference to it, so the player is declared first and is destroyed last.
    InputPlayer player;
    std::optional<InputScript> script;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<DriverSession> driver;
};

// Differences only warn: the script still plays, whatever does not match.
void warnOnDifferences(const SessionInfo& recorded, const ApplicationOptions& options) {
    if (recorded.seed && *recorded.seed != options.seed)
        Console::warning("The input script was recorded with seed " + std::to_string(*recorded.seed) + ", this run has seed " +
                         std::to_string(options.seed) + ": it may not replay the same.");
    ScreenSize screen = currentScreen();
    // The height is read whenever a width is present, so a session must carry both or neither.
    if (recorded.screenWidth && (*recorded.screenWidth != screen.width || *recorded.screenHeight != screen.height))
        Console::warning("The input script was recorded on a " + std::to_string(*recorded.screenWidth) + "x" +
                         std::to_string(*recorded.screenHeight) + " screen, this one is " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height) + ": its points land elsewhere.");
    if (!recorded.scene.empty() && recorded.scene != options.startScene)
        Console::warning("The input script was recorded from the scene '" + recorded.scene + "', this run starts in '" +
                         options.startScene + "'.");
}

const ModuleRegistrar automation{[](const CommandLine& cl, Application& application) {
    if (!cl.has("--input-script") && !cl.has("--record") && !cl.has("--driver")) return;
    // Each hook below holds a copy of this pointer, so the run's state lives as long as the last
    // hook that uses it.
    auto run = std::make_shared<AutomationRun>();
    std::string error;
    if (cl.has("--input-script")) {
        run->script = readInputScript(cl.value("--input-script"), error);
        if (!run->script) {
            Console::error("--input-script: " + error);
            // Stopping with status 2 and returning here adds no hooks, so a half-prepared run
            // never reaches its first scene with automation attached.
            application.stop(2);
            return;
        }
        run->player.add(*run->script);
    }
    if (cl.has("--record")) {
        run->recorder = std::make_unique<Recorder>();
        if (!run->recorder->open(cl.value("--record"), error)) {
            Console::error("--record: " + error);
            application.stop(2);
            return;
        }
    }
    // From this call on, ordinary writes to standard output go to standard error, and the session
    // gets the descriptor on which it answers.
    if (cl.has("--driver")) run->driver = std::make_unique<DriverSession>(run->player, std::cin, DriverSession::takeStandardOutput());

    Application::Hooks hooks;
    hooks.beforeFirstScene = [run](Application& app, Engine& engine) {
        const ApplicationOptions& options = app.options();
        if (run->script && run->script->session) warnOnDifferences(*run->script->session, options);
        if (run->recorder) {
            ScreenSize screen = currentScreen();
            // The recorder gets the same four facts that warnOnDifferences compares on replay:
            // seed, screen width, screen height and start scene.
            run->recorder->start(engine, {options.seed, screen.width, screen.height, options.startScene});
        }
    };
    hooks.beforeFrame = [run](Application& app, Engine& engine) {
        // The driver must come before the player. It blocks on requests and queues their actions
        // for frameCount + 1, the frame applied just below: at count 41 a tap is queued for frame
        // 42, then applyFrame(42) finds it. In the other order the frame would already have been
        // applied.
        if (run->driver) run->driver->beforeFrame(app, engine);
        // A step returned by the player replaces the length of the coming frame, so a replay can
        // follow the recorded timing.
        if (std::optional<double> step = run->player.applyFrame(engine, engine.timeState().frameCount + 1))
            app.setNextFrameStep(*step);
    };
    hooks.afterFrame = [run](Application& app, Engine& engine) {
        // The count is passed without the + 1 used before the frame, since the frame it names is
        // now done.
        if (run->recorder) run->recorder->frameDone(engine.timeState().frameCount, app.lastFrameStep());
        if (run->driver) run->driver->afterFrame(engine);
    };
    hooks.finished = [run](Application&, Engine& engine) {
        // A driver still waiting for its frames is answered before the recording is closed.
        if (run->driver) run->driver->finished(engine);
        if (run->recorder) run->recorder->finish();
    };
    application.addHooks(std::move(hooks));
}};

}  // namespace
}  // namespace kibo::app
