#pragma once
// A logger that takes every message, captured or not.

#include "framework/Common/Logging/AbstractLogger.h"

namespace KiboUtils::Common::Logging {

class UnfilteredLogger : public AbstractLogger {
public:
    bool CanHandle(const Tags&, bool) override { return true; }
};

}  // namespace KiboUtils::Common::Logging
