/*
 * Turns the process arguments into a parsed command line, answers mistakes and help requests
 * itself, and otherwise lets every registered module install itself into the Application before
 * run supplies the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/runtime/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kibo::app::ParseResult parsed = kibo::app::parseCommandLine(args);
    if (!parsed.commandLine) {
        std::fprintf(stderr, "kibo: %s\n\n%s", parsed.error.c_str(), kibo::app::usageText().c_str());
        return 2;
    }
    kibo::app::CommandLine& cl = *parsed.commandLine;
    if (cl.showHelp) {
        std::fputs(kibo::app::usageText().c_str(), stdout);
        return 0;
    }
    bool contentGiven = false;
    // A prefix test, so "--content=dir" counts as well as a bare "--content".
    for (const auto& a : args)
        if (a.rfind("--content", 0) == 0) contentGiven = true;
    if (!contentGiven) cl.app.contentDir = kibo::app::defaultContentDir(argv[0]);
    kibo::Application application(cl.app);
    for (const auto& install : kibo::app::ModuleRegistrar::all()) install(cl, application);
    return application.run();
}
