/*
 * Turns program arguments into a CommandLine and keeps the two lists that the app's modules fill.
 * Registrar objects append their option or installer during static initialization, so both lists
 * are complete before arguments are parsed. Parsing looks each argument up among the core options
 * and the registered ones: core options write straight into the ApplicationOptions, while
 * registered ones are kept as text in `given`, where installers find them. The usage text is built
 * from the same two lists, so an option that parses is also listed.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>

namespace kibo::app {
namespace {

// Here `apply` both checks and stores the value; returning false makes the parser report it as
// malformed.
struct CoreOption {
    OptionSpec spec;
    std::function<bool(CommandLine&, const std::string&)> apply;
};

// The whole text must be one number: "12" passes, while "12x", " 12", "+12" and a value too large
// for T are refused. After a refusal `out` may still have changed, as "12x" leaves 12 in it.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The split is at the first 'x': "1280x720" gives 1280 and 720, "1280x720x2" fails because "720x2"
// is not a number, and "0x720" fails the check for positive sizes.
bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

const std::vector<CoreOption>& coreOptions() {
    // The text options assign first and then test what they assigned, so an empty value such as
    // "--scene=" is refused. Switches return the true they have just assigned.
    static const std::vector<CoreOption> specs = {
        {{"--headless", "", "run without a window, sound device or wall clock (a fixed step per frame)"},
         [](CommandLine& c, const std::string&) { return c.app.headless = true; }},
        {{"--data-dir", "DIR", "the data folder (settings, logs); default: $XDG_DATA_HOME/kibo"},
         [](CommandLine& c, const std::string& v) { return !(c.app.dataDir = v).empty(); }},
        {{"--documents-dir", "DIR", "the documents folder; default: the XDG documents folder"},
         [](CommandLine& c, const std::string& v) { return !(c.app.documentsDir = v).empty(); }},
        {{"--content", "DIR", "the content folder (scenes, templates, resources, raw assets)"},
         [](CommandLine& c, const std::string& v) { return !(c.app.contentDir = v).empty(); }},
        {{"--scene", "NAME", "start in this scene instead of the start scene"},
         [](CommandLine& c, const std::string& v) { return !(c.app.startScene = v).empty(); }},
        {{"--seed", "N", "seed of the random generator (default 1)"},
         [](CommandLine& c, const std::string& v) { return parseNumber(v, c.app.seed); }},
        {{"--max-seconds", "S", "stop after S seconds of game time"},
         [](CommandLine& c, const std::string& v) {
             double s = 0;
             if (!parseNumber(v, s) || s < 0) return false;
             c.app.maxSeconds = s;
             return true;
         }},
        {{"--max-frames", "N", "stop after N frames"},
         [](CommandLine& c, const std::string& v) {
             std::uint64_t n = 0;
             if (!parseNumber(v, n)) return false;
             c.app.maxFrames = n;
             return true;
         }},
        {{"--window-size", "WxH", "size of the window, or of the headless screen (default 1280x720)"},
         [](CommandLine& c, const std::string& v) { return parseSize(v, c.app.windowWidth, c.app.windowHeight); }},
        {{"--fullscreen", "", "open the window fullscreen"},
         [](CommandLine& c, const std::string&) { return c.app.fullscreen = true; }},
        {{"--help", "", "print this text"}, [](CommandLine& c, const std::string&) { return c.showHelp = true; }},
    };
    return specs;
}

std::vector<OptionSpec>& moduleOptions() {
    // Created on first use, so a registrar in another source file can append whatever the order of
    // static initialization. It is never deleted, which keeps it usable during shutdown too.
    static auto* list = new std::vector<OptionSpec>();
    return *list;
}

std::vector<ModuleInstaller>& installers() {
    static auto* list = new std::vector<ModuleInstaller>();
    return *list;
}

}  // namespace

OptionRegistrar::OptionRegistrar(OptionSpec spec) { moduleOptions().push_back(std::move(spec)); }

ModuleRegistrar::ModuleRegistrar(ModuleInstaller installer) { installers().push_back(std::move(installer)); }
const std::vector<ModuleInstaller>& ModuleRegistrar::all() { return installers(); }

std::string usageText() {
    std::string out = "Usage: kibo [options]\n\nOptions:\n";
    auto line = [&](const OptionSpec& o) {
        std::string left = "  " + o.name + (o.argument.empty() ? "" : " " + o.argument);
        // Short names are padded to 28 characters to line up the help column; longer ones are left
        // whole and push their help to the right.
        if (left.size() < 28) left.resize(28, ' ');
        out += left + " " + o.help + (o.repeatable ? " (repeatable)" : "") + "\n";
    };
    for (const auto& o : coreOptions()) line(o.spec);
    for (const auto& o : moduleOptions()) line(o);
    return out;
}

// The first fault ends the parse and drops everything read so far, so a caller gets either a full
// result or an error.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--scene=a=b" gives the value "a=b". Arguments without the
        // leading dashes are left whole.
        if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const CoreOption* core = nullptr;
        for (const auto& o : coreOptions())
            if (o.spec.name == arg) core = &o;
        const OptionSpec* module = nullptr;
        for (const auto& o : moduleOptions())
            if (o.name == arg) module = &o;
        // A core option wins over a registered one of the same name.
        const OptionSpec* spec = core ? &core->spec : module;
        if (!spec) return {std::nullopt, "unknown option: " + args[i]};
        if (!spec->argument.empty() && !inlineValue) {
            if (i + 1 >= args.size()) return {std::nullopt, "option " + arg + " needs " + spec->argument};
            // The next argument is taken as the value whatever it looks like: "--scene --headless"
            // asks for a scene named "--headless".
            value = args[++i];
        } else if (spec->argument.empty() && inlineValue) {
            return {std::nullopt, "option " + arg + " takes no value"};
        }
        // A registered option without a `valid` function accepts every value.
        bool ok = core ? core->apply(result, value) : (!module->valid || module->valid(value));
        if (!ok) return {std::nullopt, "malformed value for " + arg + ": \"" + value + "\""};
        if (module && module->refusal) {
            if (std::string why = module->refusal(value); !why.empty()) return {std::nullopt, arg + ": " + why};
        }
        // Tested before the value is recorded below, so the first use passes. Core options are
        // never recorded: repeating one is allowed and its last value stays.
        if (module && !module->repeatable && result.has(arg)) return {std::nullopt, "option " + arg + " given twice"};
        // The run's options change only after the value has passed all checks.
        if (module && module->adjust) module->adjust(result.app, value);
        // A switch records one empty string, which is enough for has() to be true.
        result.given[arg].push_back(value);
    }
    return {result, {}};
}

std::string defaultContentDir(const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are resolved first, so a program started through a link looks for its content beside
    // the real file.
    fs::path program = fs::weakly_canonical(fs::path(programPath), ec);
    // For /opt/k/bin/kibo the order is /opt/k/bin/content, /opt/k/content, then the source tree.
    for (fs::path candidate : {program.parent_path() / "content", program.parent_path().parent_path() / "content",
                               fs::path(KIBO_SOURCE_DIR) / "content"}) {
        // A folder counts only if it holds "scenes", so an unrelated "content" folder is passed
        // over. The error code keeps an unreadable path from throwing.
        if (fs::is_directory(candidate / "scenes", ec)) return candidate.string();
    }
    // With no match, the path is relative to the working directory.
    return "content";
}

}  // namespace kibo::app
