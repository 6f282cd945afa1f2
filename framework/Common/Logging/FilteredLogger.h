#pragma once
// A logger that takes only messages carrying one of its tags (exact, case-sensitive).

#include "framework/Common/Logging/AbstractLogger.h"

namespace KiboUtils::Common::Logging {

class FilteredLogger : public AbstractLogger {
public:
    explicit FilteredLogger(Tags handledTags);

    const Tags& HandledTags() const { return handledTags_; }
    void SetHandledTags(Tags tags) { handledTags_ = std::move(tags); }

    bool CanHandle(const Tags& tags, bool isCapture) override;

private:
    Tags handledTags_;
};

}  // namespace KiboUtils::Common::Logging
