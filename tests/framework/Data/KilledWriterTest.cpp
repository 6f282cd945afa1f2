/*
 * Forks a child that rewrites the same save document without pause, kills it after a random 2 to
 * 40 milliseconds and examines what it left on disk. This is repeated for twelve rounds in one
 * folder, each child counting on from the stored number. The copies must still parse, and the
 * count in the file must not fall from one round to the next.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/platform/PreferenceStore.h"
#include "framework/Data/IO/AndroidSaveFileIO.h"
#include "framework/Data/IO/AndroidSecondaryStorage.h"
#include "framework/Data/SaveFile.h"
#include "tests/framework/Data/DataFixture.h"

namespace datatest {
namespace {

using nlohmann::json;

// Goes on counting from the stored document, flushing it to both layers and the secondary storage
// until it is killed.
[[noreturn]] void flushForever() {
    KiboUtils::Data::SaveFile file("KiboSaves", "settings", true, false, json{{"COUNT", 0}}, false);
    for (int i = file["COUNT"].get<int>() + 1;; ++i) {
        file["COUNT"] = i;
        // The length varies from 0 to 3999, so successive versions differ in size and a mixture of
        // two would be unlikely to parse.
        file["PADDING"] = std::string(static_cast<std::size_t>(i % 4000), 'p');
        file.Flush();
        AndroidSecondaryStorage::SetKey("counter", std::to_string(i));
    }
}

TEST_F(DataTest, AWriterKilledAtAnyInstantLeavesReadableCopies) {
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set KIBO_KILL_SEED to repeat)");
    if (const char* forced = std::getenv("KIBO_KILL_SEED")) seed = static_cast<unsigned>(std::stoul(forced));
    std::mt19937 random(seed);
    int lastCount = 0;
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must not return from here: it would run the rest of the test and then the
        // fixture's destructors, which remove the shared folder.
        if (child == 0) flushForever();
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the writer is gone before its files are read; the status then shows
        // that it was killed and did not end by itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        KiboUtils::Data::IO::AndroidSaveFileIO fileLayer;
        // A child may be killed before its first flush, so a missing file is accepted here; the
        // check after the loop demands that some round got through.
        if (fileLayer.SaveFileExists("KiboSaves", "settings")) {
            json document = json::parse(fileLayer.ReadFile("KiboSaves", "settings", true));
            // Each round goes on from what the last one left.
            EXPECT_GE(document.at("COUNT").get<int>(), lastCount) << "round " << round;
            lastCount = document.at("COUNT").get<int>();
        }
        // Opens the store from its file instead of using the shared instance, to see what the
        // child really left.
        kibo::PreferenceStore store(data.path() / kibo::PreferenceStore::FILE_NAME);
        if (auto stored = store.getString("settings")) {
            EXPECT_TRUE(json::accept(decrypt(*stored))) << "round " << round;
        }
        // A torn value would decode to the default or to wrong text, and stoi throws if that is no
        // number.
        std::string counter = AndroidSecondaryStorage::GetKey("counter", "0");
        EXPECT_GE(std::stoi(counter), 0) << "round " << round;
    }
    EXPECT_GT(lastCount, 0);
    EXPECT_TRUE(lines(kibo::LogType::Warning).empty());
}

}  // namespace
}  // namespace datatest
