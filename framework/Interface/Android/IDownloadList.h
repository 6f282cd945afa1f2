#pragma once
// A list of video files with their sizes, read from a JSON description.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace KiboUtils::Interface::Android {

class IDownloadList : public kibo::Component {
public:
    virtual std::vector<std::string> getFileNames() const = 0;
    virtual std::vector<std::int64_t> getFileSizez() const = 0;
    virtual void parse(const std::string& json) = 0;
};

}  // namespace KiboUtils::Interface::Android
