/*
 * Gives the data tests a common fixture and a guard that makes file writes fail. SetUp points the
 * process-wide platform at folders of the test's own, and the log helpers look only at lines
 * recorded since then. A derived fixture that overrides SetUp or TearDown must call the ones here.
 */
#pragma once
// A temporary data and documents folder, the product's secret configured, the console recorded.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Data/Crypto.h"
#include "framework/Data/IO/IOUtility.h"
#include "tests/support/TestEngine.h"

namespace datatest {

inline const std::string kSecret = "K1b0Rev!";

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        kibo::Console::setEcho(std::getenv("KIBO_TEST_ECHO") != nullptr);
        kibo::Platform::get().setDataFolder(data.path());
        kibo::Platform::get().setDocumentsFolder(documents.path());
        KiboUtils::Data::Crypto::Configure(kSecret);
        // Taken last, so that lines logged during the setup are not counted.
        firstLine = kibo::Console::lineCount();
    }
    void TearDown() override { KiboUtils::Data::Crypto::ResetConfiguration(); }

    std::vector<std::string> lines(kibo::LogType type) const {
        std::vector<std::string> out;
        for (const auto& line : kibo::Console::history(firstLine))
            if (line.type == type) out.push_back(line.text);
        return out;
    }
    // Compares the whole text and ignores the log type; a message with a variable ending needs
    // lines() and a prefix check.
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& line : kibo::Console::history(firstLine))
            if (line.text == text) ++n;
        return n;
    }
    static std::string read(const std::filesystem::path& file) { return KiboUtils::Data::IO::IOUtility::ReadWholeFile(file); }
    // Takes the secret as an argument, so a test can also make copies that the configured secret
    // cannot read.
    static std::string encrypt(const std::string& text, const std::string& secret = kSecret) {
        return KiboUtils::Data::Crypto(secret).Encrypt(text);
    }
    static std::string decrypt(const std::string& text) { return KiboUtils::Data::Crypto(kSecret).Decrypt(text); }

    kibo::test::TempDir data;
    kibo::test::TempDir documents;
    std::size_t firstLine = 0;
};

// Files may grow only to `bytes` while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        // Writing past the limit raises SIGXFSZ, which by default ends the process; with the
        // signal ignored, the write returns an error that the tested code can handle.
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previous_);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered, because an unprivileged process cannot raise its hard
        // limit again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal action, so no write can meet the low limit while
        // the default action is in force.
        setrlimit(RLIMIT_FSIZE, &old_);
        sigaction(SIGXFSZ, &previous_, nullptr);
    }

private:
    rlimit old_{};
    struct sigaction previous_ {};
};

}  // namespace datatest
