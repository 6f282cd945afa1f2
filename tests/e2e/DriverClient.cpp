/*
 * Starts the binary with posix_spawn and collects what it writes, in two ways. A one-shot run
 * sends output to files, waits for the exit and then reads them. A driver session keeps a pipe in
 * each direction and works in lockstep: one request line is written, then one answer line is read.
 * Closing the request pipe tells the child that no more input will come, after which its remaining
 * output is drained and its status collected.
 */
#include "tests/e2e/DriverClient.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace kibo::test {
namespace {

// A read that takes longer than this means the binary hangs: the test fails instead of waiting on.
constexpr int kHangMilliseconds = 60000;

// The pointers refer to the strings in args, which must stay alive and unchanged until the spawn
// call returns. The final null ends the list, as exec-style calls require.
std::vector<char*> argv(std::vector<std::string>& args) {
    std::vector<char*> out;
    for (auto& a : args) out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

int exitStatus(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait, so EINTR means try again. Any other failure gives -1, as
    // does a child that did not exit normally.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Finished runKibo(const std::vector<std::string>& args, const std::filesystem::path& workDir) {
    std::vector<std::string> all{KIBO_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    // Files, unlike pipes, cannot fill up and block a child whose output is read only after it
    // exits. A second run in the same directory overwrites them.
    auto outFile = workDir / "run.out", errFile = workDir / "run.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    auto v = argv(all);
    int failed = posix_spawn(&pid, v[0], &actions, nullptr, v.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + all[0]);
    Finished f;
    f.status = exitStatus(pid);
    f.out = slurp(outFile);
    f.err = slurp(errFile);
    return f;
}

DriverClient::DriverClient(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
    ::signal(SIGPIPE, SIG_IGN);  // a binary that died fails the test, not the test program
    int toChild[2], fromChild[2];
    if (::pipe(toChild) || ::pipe(fromChild)) throw std::runtime_error("no pipes");
    std::vector<std::string> all{KIBO_BINARY, "--driver"};
    all.insert(all.end(), args.begin(), args.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order added, so the duplicates exist before the originals are closed.
    // If the child kept the write end of its own input pipe, it would never see end of file.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    auto v = argv(all);
    int failed = posix_spawn(&pid_, v[0], &actions, nullptr, v.data(), environ);
    // The parent also drops the child's two ends; otherwise its own copy of the output's write end
    // would keep reads from ever reporting end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    if (failed) throw std::runtime_error("cannot start " + all[0]);
}

DriverClient::~DriverClient() {
    if (pid_ > 0) wait();
    if (out_ >= 0) ::close(out_);
}

std::string DriverClient::readLine() {
    for (;;) {
        // A read may bring part of a line or several lines. After "a\nb" arrives, "a" is returned
        // and "b" stays buffered for the next call.
        if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            lines_.push_back(line);
            return line;
        }
        pollfd p{out_, POLLIN, 0};
        // Timeout, error and end of file all give an empty string. The time limit starts anew for
        // each chunk.
        if (::poll(&p, 1, kHangMilliseconds) <= 0) return {};
        char chunk[4096];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) return {};
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

nlohmann::json DriverClient::ask(const std::string& request) {
    std::string line = request + "\n";
    if (::write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return nullptr;
    std::string answer = readLine();
    // Parsing runs with exceptions off, so an empty or malformed answer gives a discarded value
    // instead of throwing.
    return nlohmann::json::parse(answer, nullptr, false);
}

int DriverClient::wait() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    // Whatever else it writes before exiting belongs to the output too.
    while (!readLine().empty()) {
    }
    int status = exitStatus(pid_);
    // Marks the child as collected, so the destructor does not wait for it again.
    pid_ = -1;
    return status;
}

}  // namespace kibo::test
