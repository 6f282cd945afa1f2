#pragma once
// Runs the driver protocol (DriverProtocol.h) over standard input and output: the run advances only
// by "frames" requests. Standard output carries the protocol alone; everything else the process
// writes there goes to standard error.

#include <cstdint>
#include <cstdio>
#include <istream>
#include <string>

#include "app/DriverProtocol.h"

namespace kibo {
class Application;
class Engine;
}  // namespace kibo

namespace kibo::app {

class DriverSession {
public:
    DriverSession(InputPlayer& player, std::istream& in, int answerFd);
    // Moves the process's standard output to standard error and answers on a copy of the old one.
    static int takeStandardOutput();

    // Reads and answers requests until one runs frames or ends the run.
    void beforeFrame(Application& app, Engine& engine);
    void afterFrame(Engine& engine);
    // The run ended (a limit, the game quit): a "frames" request still waiting is answered.
    void finished(Engine& engine);

private:
    void send(const nlohmann::ordered_json& answer);

    DriverProtocol protocol_;
    std::istream& in_;
    int fd_;
    std::uint64_t framesLeft_ = 0;
};

}  // namespace kibo::app
