/*
 * Turns exceptions and tagged messages into the text that loggers write; a missing message after
 * tags reads "[A] null".
 */
#include "framework/Common/Logging/LogMessage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "framework/Common/Logging/StackTrace.h"

namespace KiboUtils::Common::Logging {
namespace {

// The demangler allocates its result with malloc, hence free, which also accepts the null of a
// failure; the raw name is then used.
std::string demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

}  // namespace

// typeid on a reference yields the dynamic type, so a std::runtime_error caught as std::exception
// keeps its own name.
std::shared_ptr<LoggedException> LoggedException::From(const std::exception& error) {
    return std::make_shared<LoggedException>(demangle(typeid(error).name()), error.what(), StackTrace::Current());
}

std::string LoggedException::ToString() const {
    std::string text = typeName_ + ": " + message_;
    if (!stackTrace_.empty()) text += "\n" + stackTrace_;
    return text;
}

std::string FormatTagged(const Tags& tags, const LogMessage& message, bool upperCase) {
    if (tags.empty()) return message.ToString();
    std::string text;
    for (const std::string& tag : tags) {
        text += '[';
        // Converts ASCII letters only; other bytes, including UTF-8 sequences, pass unchanged.
        for (char c : tag) text += upperCase && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        text += ']';
    }
    return text + " " + message.ToString();
}

}  // namespace KiboUtils::Common::Logging
