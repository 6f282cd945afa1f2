#pragma once
// Starts the real `kibo` binary for end-to-end tests: either to run to its end, or in driver mode,
// talking the JSON-lines protocol over pipes.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kibo::test {

struct Finished {
    int status = -1;  // exit status, -1 when killed by a signal
    std::string out, err;
};

// Runs the binary with `args` until it exits.
Finished runKibo(const std::vector<std::string>& args, const std::filesystem::path& workDir);

class DriverClient {
public:
    // Starts `kibo --driver` with `args`; standard error goes to `errFile`.
    DriverClient(const std::vector<std::string>& args, const std::filesystem::path& errFile);
    ~DriverClient();

    // Sends one request line and reads one answer line (a failed read answers a null).
    nlohmann::json ask(const std::string& request);
    // Every line the binary wrote on standard output so far.
    const std::vector<std::string>& outputLines() const { return lines_; }
    // Closes standard input and waits for the exit status.
    int wait();

private:
    std::string readLine();

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
    std::vector<std::string> lines_;
};

}  // namespace kibo::test
