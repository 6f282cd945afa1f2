#pragma once
// A storage layer of a save file: where one copy of its encrypted text lives.

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace KiboUtils::Data::IO::Common {

using FileWriteHandler = std::function<void(bool success)>;

class ISaveFileIO {
public:
    virtual ~ISaveFileIO() = default;

    // Write completion, raised after every write with its success flag.
    virtual kibo::SubscriptionId AddFileWriteCompelte(FileWriteHandler handler) = 0;
    virtual void RemoveFileWriteCompelte(kibo::SubscriptionId handler) = 0;
    // The document text; raises an error when the stored copy is missing or unreadable.
    virtual std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) = 0;
    // Reports failures through the completion event, not as errors (encryption errors aside).
    virtual void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                           bool encrypted) = 0;
    virtual bool SaveFileExists(const std::string& folderName, const std::string& fileName) = 0;
    // The layer's class name, for messages.
    virtual std::string Name() const = 0;
};

}  // namespace KiboUtils::Data::IO::Common
