#pragma once
// A small string store with one Base64 file per key in the data folder.

#include <string>

class AndroidSecondaryStorage {
public:
    AndroidSecondaryStorage() = delete;

    // Keys are trimmed, blanks become "_", and the result must be letters, digits, "_" or "-";
    // other keys raise kibo::FormatError.
    static void SetKey(const std::string& name, const std::string& value);
    static std::string GetKey(const std::string& name, const std::string& defaultValue);
    static bool Exists(const std::string& name);
    static std::string GetStoragePath();
};
