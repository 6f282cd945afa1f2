/*
 * Writes a file, verifies it by reading it back, and keeps at most one pending retry per path.
 * WriteFile drops an older retry for the same path and tries at once; on failure it starts
 * RetryAtEndOfFrame, which calls WriteFile again with a higher count. The `writes` list links the
 * two, and each entry carries a token by which its routine finds it.
 */
#include "framework/Data/RedundantFileWriter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/Console.h"
#include "framework/Data/Crypto.h"
#include "framework/Data/IO/IOUtility.h"

namespace KiboUtils::Data {

KIBO_REGISTER_COMPONENT(RedundantFileWriter, "RedundantFileWriter")

void RedundantFileWriter::describe(kibo::TypeBuilder<RedundantFileWriter>&) {}

RedundantFileWriter& RedundantFileWriter::getInstance() {
    if (!instance) kibo::SceneObject::create("REDUNDANT_FILE_WRITER")->addComponent<RedundantFileWriter>();
    // Relies on onCreate having set `instance` by the time addComponent returns.
    return *instance;
}

void RedundantFileWriter::onCreate() {
    instance = this;
    sceneObject().keepAcrossScenes();
}

void RedundantFileWriter::onDestroy() {
    // Another writer may have taken over `instance` by now, and its pointer must stay.
    if (instance == this) instance = nullptr;
    writes.clear();
}

bool RedundantFileWriter::WriteAndCheck(const std::string& path, const std::string& contents, bool testJSON, bool encrypted) {
    try {
        std::string written = encrypted ? Crypto().Encrypt(contents) : contents;
        IO::IOUtility::ReplaceFileAtomically(path, written);
        std::string readBack = IO::IOUtility::ReadWholeFile(path);
        if (testJSON && !nlohmann::json::accept(encrypted ? Crypto().Decrypt(readBack) : readBack)) return false;
        // Compares the stored form, so encrypted text is matched as ciphertext.
        return readBack == written;
    } catch (const std::exception&) {
        return false;
    }
}

void RedundantFileWriter::WriteFile(const std::string& path, const std::string& contents, bool testJSON, bool encrypted,
                                    int retryCount) {
    // A retry left running would later put its older contents over the ones written now.
    for (const DelayedWriteReference& pending : writes)
        if (pending.path == path) stopRoutine(pending.delay);
    std::erase_if(writes, [&](const DelayedWriteReference& pending) { return pending.path == path; });

    if (WriteAndCheck(path, contents, testJSON, encrypted)) return;
    // Starting from 0, failures at counts 0 to 3 each schedule a retry, and a failure at 4 is
    // final: five attempts in all.
    if (retryCount <= MAX_RETRY_COUNT) {
        kibo::Console::warning("Write to: " + path + " failed temporaraly, will retry next frame.(retry count: " +
                               std::to_string(retryCount) + ")");
        std::uint64_t token = ++nextToken_;
        kibo::RoutineHandle handle = startRoutine(RetryAtEndOfFrame(path, contents, testJSON, encrypted, retryCount + 1, token));
        writes.push_back({handle, path, token});
    } else {
        kibo::Console::error("Write to: " + path + " failed permenantly!");
    }
}

// The strings are taken by value because the routine resumes after the caller's references may be
// gone.
kibo::Routine RedundantFileWriter::RetryAtEndOfFrame(std::string path, std::string contents, bool testJSON, bool encrypted,
                                                     int retryCount, std::uint64_t token) {
    co_await kibo::EndOfFrame{};
    // The entry must go before WriteFile runs, which would otherwise find it by path and stop the
    // very routine it is called from.
    std::erase_if(writes, [&](const DelayedWriteReference& pending) { return pending.token == token; });
    WriteFile(path, contents, testJSON, encrypted, retryCount);
}

}  // namespace KiboUtils::Data
