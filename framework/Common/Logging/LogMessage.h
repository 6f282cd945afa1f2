#pragma once
// What the loggers receive: any object's text form, a missing message reading "null", the tags that
// route it, and the exception records of LogException.

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kibo {
class Object;
}

namespace KiboUtils::Common::Logging {

using Tags = std::vector<std::string>;
// The scene object or component a message concerns; only the console is told of it.
using LogContext = const kibo::Object*;

class LogMessage {
public:
    LogMessage(std::nullptr_t) {}
    LogMessage(const char* text) {
        if (text) text_ = text;
    }
    LogMessage(std::string text) : text_(std::move(text)) {}
    LogMessage(std::string_view text) : text_(std::string(text)) {}
    LogMessage(const std::optional<std::string>& text) : text_(text) {}
    // Anything the standard streams can print (numbers, paths ...).
    template <class T, class = std::enable_if_t<!std::is_convertible_v<T, std::string_view> &&
                                                !std::is_pointer_v<std::decay_t<T>> &&
                                                !std::is_same_v<std::decay_t<T>, std::optional<std::string>>>,
              class = decltype(std::declval<std::ostream&>() << std::declval<const T&>())>
    LogMessage(const T& value) {
        std::ostringstream out;
        out << value;
        text_ = out.str();
    }

    bool isNull() const { return !text_; }
    // The string form; "null" for a missing message.
    std::string ToString() const { return text_ ? *text_ : "null"; }

private:
    std::optional<std::string> text_;
};

// An exception as the loggers see it: its type, message and the call stack where it was taken, and a
// data dictionary the loggers may annotate (DefaultLogger stores the tags under "Tags").
class LoggedException {
public:
    LoggedException(std::string typeName, std::string message, std::string stackTrace = {})
        : typeName_(std::move(typeName)), message_(std::move(message)), stackTrace_(std::move(stackTrace)) {}

    // Records a caught exception with the current call stack.
    static std::shared_ptr<LoggedException> From(const std::exception& error);

    const std::string& TypeName() const { return typeName_; }
    const std::string& Message() const { return message_; }
    const std::string& StackTrace() const { return stackTrace_; }
    std::map<std::string, Tags>& Data() { return data_; }
    const std::map<std::string, Tags>& Data() const { return data_; }
    // Type, message and stack.
    std::string ToString() const;

private:
    std::string typeName_;
    std::string message_;
    std::string stackTrace_;
    std::map<std::string, Tags> data_;
};

using LoggedExceptionPtr = std::shared_ptr<LoggedException>;

// "[A][B] text", or the bare text when there are no tags; `upperCase` converts the tags.
std::string FormatTagged(const Tags& tags, const LogMessage& message, bool upperCase);

}  // namespace KiboUtils::Common::Logging
