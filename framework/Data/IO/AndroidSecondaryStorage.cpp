/*
 * Stores each value as Base64 text in a file named after its cleaned key. SetKey, GetKey and
 * Exists first pass the name through cleanKey and check, so different spellings such as "my key"
 * and "my_key" share one file. A bad key raises an error, whereas file and decoding failures are
 * logged and, when reading, answered with the default value.
 */
#include "framework/Data/IO/AndroidSecondaryStorage.h"

#include <filesystem>
#include <regex>

#include "engine/core/Errors.h"
#include "engine/platform/Console.h"
#include "engine/platform/Platform.h"
#include "framework/Common/StringUtils.h"
#include "framework/Data/IO/IOUtility.h"

using KiboUtils::Common::StringUtils;
using KiboUtils::Data::IO::IOUtility;

namespace {

std::string cleanKey(const std::string& name) {
    std::size_t first = name.find_first_not_of(" \t\r\n\v\f");
    std::size_t last = name.find_last_not_of(" \t\r\n\v\f");
    // A name of blanks alone becomes empty and is then refused by check, whose pattern needs at
    // least one character.
    std::string key = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    // Only spaces inside the name are replaced; an inner tab remains and makes check raise.
    for (char& c : key)
        if (c == ' ') c = '_';
    return key;
}

void check(const std::string& key, const std::string& shown) {
    // Dots and slashes are refused, so a key stays a single file name directly in the data folder.
    static const std::regex allowed("^[a-zA-Z0-9_-]+$");
    if (!std::regex_match(key, allowed))
        throw kibo::FormatError("The key name '" + shown + "' contains non-alphanumeric characters. It must only contain A-Z, a-z, 0-9.");
}

std::filesystem::path fileOf(const std::string& key) { return kibo::Platform::get().dataFolder() / key; }

}  // namespace

std::string AndroidSecondaryStorage::GetStoragePath() { return kibo::Platform::get().dataFolder().string(); }

void AndroidSecondaryStorage::SetKey(const std::string& name, const std::string& value) {
    std::string key = cleanKey(name);
    // Outside the try block, so a malformed key reaches the caller while a failed write is only
    // logged.
    check(key, key);
    std::filesystem::path path = fileOf(key);
    try {
        std::filesystem::create_directories(path.parent_path());
        IOUtility::ReplaceFileAtomically(path, StringUtils::Base64Encode(value));
    } catch (const std::exception& error) {
        kibo::Console::error("Failed to write file " + path.string() + ": " + error.what());
    }
}

std::string AndroidSecondaryStorage::GetKey(const std::string& name, const std::string& defaultValue) {
    std::string key = cleanKey(name);
    check(key, key);
    std::filesystem::path path = fileOf(key);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return defaultValue;
    std::string content;
    try {
        content = IOUtility::ReadWholeFile(path);
    } catch (const std::exception& error) {
        kibo::Console::error("Failed to read file " + path.string() + ": " + error.what());
        return defaultValue;
    }
    try {
        return StringUtils::Base64Decode(content);
    } catch (const kibo::FormatError& error) {
        kibo::Console::error("Failed to decode Base64 content from " + path.string() + ": " + error.what());
        return defaultValue;
    }
}

bool AndroidSecondaryStorage::Exists(const std::string& name) {
    std::string key = cleanKey(name);
    check(key, name);
    std::error_code ec;
    // Tells only that the file is there; GetKey can still return the default if its content does
    // not decode.
    return std::filesystem::exists(fileOf(key), ec);
}
