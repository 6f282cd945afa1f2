/*
 * Alternates between reading requests and letting frames run. Before a frame it blocks on input,
 * answering line by line, until a request sets the count of frames; that count then lets frames
 * pass unread until it reaches zero and the delayed answer is sent.
 */
#include "app/DriverSession.h"

#include <cerrno>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/runtime/Application.h"

namespace kibo::app {

DriverSession::DriverSession(InputPlayer& player, std::istream& in, int answerFd)
    : protocol_(player), in_(in), fd_(answerFd) {}

int DriverSession::takeStandardOutput() {
    // Flushed before the switch, or text still buffered would come out on standard error.
    std::fflush(stdout);
    int copy = ::dup(STDOUT_FILENO);
    // If no copy can be made, nothing is redirected and answers share standard output.
    if (copy < 0) return STDOUT_FILENO;
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    return copy;
}

void DriverSession::send(const nlohmann::ordered_json& answer) {
    std::string line = DriverProtocol::format(answer) + "\n";
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        // A write may take only part of the line, so the loop goes on from where it stopped.
        ssize_t n = ::write(fd_, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the other side is gone; the run ends at the next read
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

void DriverSession::beforeFrame(Application& app, Engine& engine) {
    if (framesLeft_ > 0) return;
    std::string request;
    while (std::getline(in_, request)) {
        // A lone "\r" is a blank line with Windows line ends.
        if (request.empty() || request == "\r") continue;
        DriverReply reply = protocol_.handle(engine, request);
        if (reply.frames > 0) {
            framesLeft_ = reply.frames;
            return;
        }
        send(reply.answer);
        if (reply.quit) {
            app.stop(0);
            return;
        }
    }
    app.stop(0);  // the other side closed the pipe
}

void DriverSession::afterFrame(Engine& engine) {
    if (framesLeft_ == 0) return;
    // With n = 3 the count goes 2, 1, 0, and the answer leaves after the third frame.
    if (--framesLeft_ == 0) send(DriverProtocol::framesAnswer(engine));
}

void DriverSession::finished(Engine& engine) {
    if (framesLeft_ == 0) return;
    framesLeft_ = 0;
    nlohmann::ordered_json answer = DriverProtocol::framesAnswer(engine);
    answer["ended"] = true;
    send(answer);
}

}  // namespace kibo::app
