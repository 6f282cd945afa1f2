/*
 * Matches by plain comparison, handled tags against message tags: one shared tag is enough, so a
 * logger for {"SAVE"} takes {"UI", "SAVE"}. Untagged messages are refused, and a logger without
 * tags refuses everything.
 */
#include "framework/Common/Logging/FilteredLogger.h"

#include <algorithm>

#include "engine/platform/Console.h"

namespace KiboUtils::Common::Logging {

FilteredLogger::FilteredLogger(Tags handledTags) : handledTags_(std::move(handledTags)) {
    if (handledTags_.empty()) kibo::Console::error("You created a FilteredLogger that can handle no tags!");
}

bool FilteredLogger::CanHandle(const Tags& tags, bool) {
    if (handledTags_.empty() || tags.empty()) return false;
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) {
        return std::find(handledTags_.begin(), handledTags_.end(), tag) != handledTags_.end();
    });
}

}  // namespace KiboUtils::Common::Logging
