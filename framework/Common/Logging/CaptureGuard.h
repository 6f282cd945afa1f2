#pragma once
// A per-thread switch that keeps the hub from capturing the console lines its own console logger
// writes. For the logging module only.

namespace KiboUtils::Common::Logging {

class CaptureGuard {
public:
    CaptureGuard() = delete;

    static bool IgnoreCapture() { return _IgnoreCapture; }
    static void SetIgnoreCapture(bool ignore) { _IgnoreCapture = ignore; }

private:
    static inline thread_local bool _IgnoreCapture = false;
};

// Sets the guard for one console write and clears it again, also when the write throws.
class IgnoreCaptureScope {
public:
    IgnoreCaptureScope() { CaptureGuard::SetIgnoreCapture(true); }
    ~IgnoreCaptureScope() { CaptureGuard::SetIgnoreCapture(false); }
    IgnoreCaptureScope(const IgnoreCaptureScope&) = delete;
    IgnoreCaptureScope& operator=(const IgnoreCaptureScope&) = delete;
};

}  // namespace KiboUtils::Common::Logging
