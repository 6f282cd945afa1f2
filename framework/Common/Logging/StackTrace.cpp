#include "framework/Common/Logging/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace KiboUtils::Common::Logging {
namespace {

constexpr int kMaxFrames = 64;

class FrameNames {
public:
    const std::string& lineFor(void* address) {
        {
            std::shared_lock lock(mutex_);
            if (auto it = names_.find(address); it != names_.end()) return it->second;
        }
        std::string line = resolve(address);
        std::unique_lock lock(mutex_);
        return names_.emplace(address, std::move(line)).first->second;
    }

private:
    static std::string resolve(void* returnAddress) {
        // A return address points after its call; one byte back lies inside the calling frame.
        void* address = static_cast<char*>(returnAddress) - 1;
        Dl_info info{};
        if (dladdr(address, &info) == 0) return "at ?? [" + hex(reinterpret_cast<std::uintptr_t>(returnAddress)) + "]";
        if (info.dli_sname) {
            int status = 0;
            char* readable = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            std::string name = status == 0 && readable ? readable : info.dli_sname;
            std::free(readable);
            return "at " + name;
        }
        std::string module = info.dli_fname ? std::filesystem::path(info.dli_fname).filename().string() : "??";
        auto offset = reinterpret_cast<std::uintptr_t>(returnAddress) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        return "at " + module + "+" + hex(offset);
    }

    static std::string hex(std::uintptr_t value) {
        char text[2 + 2 * sizeof(value) + 1];
        std::snprintf(text, sizeof text, "0x%jx", static_cast<std::uintmax_t>(value));
        return text;
    }

    std::shared_mutex mutex_;
    // Entries are never removed, so references handed out stay valid.
    std::unordered_map<void*, std::string> names_;
};

FrameNames& frameNames() {
    static auto* names = new FrameNames();  // never destroyed: threads may log during exit
    return *names;
}

bool isLoggingFrame(const std::string& line) {
    if (line.rfind(StackTrace::LOGGING_FRAME_PREFIX, 0) == 0) return true;
    // The std::function glue that calls a lambda of the logging module.
    return line.rfind("at std::", 0) == 0 && line.find("KiboUtils::Common::Logging::") != std::string::npos;
}

// "at module+0x..." or "at ?? [...]": a frame whose function has no exported name.
bool isUnnamedFrame(const std::string& line) {
    return line.rfind("at ?? ", 0) == 0 || (line.find(' ', 3) == std::string::npos && line.find("+0x") != std::string::npos);
}

}  // namespace

void StackTrace::Warm() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* frames[kMaxFrames];
        int count = backtrace(frames, kMaxFrames);
        for (int i = 0; i < count; ++i) frameNames().lineFor(frames[i]);
    });
}

std::string StackTrace::Current() {
    Warm();
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    FrameNames& names = frameNames();
    std::vector<const std::string*> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) lines.push_back(&names.lineFor(frames[i]));

    // The innermost frames are the logging module's. Frames without a name among them (the module's
    // own lambdas and helpers) go with them, up to the outermost frame that is named as the module's.
    // Frames inside this very query (an interceptor of the unwinder, as under sanitizers) come
    // before the first frame of the module and are left out with it.
    std::size_t first = 0;
    while (first < lines.size() && !isLoggingFrame(*lines[first])) ++first;
    if (first == lines.size()) first = 0;
    std::size_t firstKept = first;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (isLoggingFrame(*lines[i])) firstKept = i + 1;
        else if (!isUnnamedFrame(*lines[i])) break;
    }
    std::string text;
    for (std::size_t i = firstKept; i < lines.size(); ++i) {
        if (isLoggingFrame(*lines[i])) continue;
        if (!text.empty()) text += '\n';
        text += *lines[i];
    }
    return text;
}

}  // namespace KiboUtils::Common::Logging
