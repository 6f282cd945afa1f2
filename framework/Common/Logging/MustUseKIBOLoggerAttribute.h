#pragma once
// A marker a class derives from to declare that it logs only through KIBOLogger, never straight to the
// console. It has no effect at run time.

namespace KiboUtils::Common::Logging {

struct MustUseKIBOLoggerAttribute {};

}  // namespace KiboUtils::Common::Logging
