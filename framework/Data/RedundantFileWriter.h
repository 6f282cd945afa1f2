#pragma once
// Writes a file and reads it back to check it, retrying at the end of the frame (a bounded number of
// times) when the check fails. One per process, on its own surviving scene object.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace KiboUtils::Data {

struct DelayedWriteReference {
    kibo::RoutineHandle delay;
    std::string path;
    std::uint64_t token = 0;
};

class RedundantFileWriter : public kibo::Component {
    KIBO_COMPONENT(RedundantFileWriter)
public:
    static constexpr int MAX_RETRY_COUNT = 3;

    static RedundantFileWriter& getInstance();
    static inline RedundantFileWriter* instance = nullptr;

    void WriteFile(const std::string& path, const std::string& contents, bool testJSON, bool encrypted, int retryCount);

    // Retries not yet run, oldest first.
    const std::vector<DelayedWriteReference>& PendingWrites() const { return writes; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    // True when the written text was read back unchanged (and, if asked, as JSON).
    static bool WriteAndCheck(const std::string& path, const std::string& contents, bool testJSON, bool encrypted);
    kibo::Routine RetryAtEndOfFrame(std::string path, std::string contents, bool testJSON, bool encrypted, int retryCount,
                                    std::uint64_t token);

    std::vector<DelayedWriteReference> writes;
    std::uint64_t nextToken_ = 0;
};

}  // namespace KiboUtils::Data
