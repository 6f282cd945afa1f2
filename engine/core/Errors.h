#pragma once
// The error hierarchy for authoring errors and misuse. The message is the text callers match on.

#include <stdexcept>
#include <string>

namespace kibo {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public Error {
public:
    ArgumentError(const std::string& message, std::string paramName = {})
        : Error(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName)
        : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
    // For callers whose message says more than the parameter's name.
    ArgumentNullError(std::string paramName, const std::string& message) : ArgumentError(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class FormatError : public Error {
public:
    using Error::Error;
};

class IOError : public Error {
public:
    using Error::Error;
};

class CryptographicError : public Error {
public:
    using Error::Error;
};

// A reference to a scene object or component that has been destroyed was used.
class MissingReferenceError : public Error {
public:
    using Error::Error;
};

}  // namespace kibo
