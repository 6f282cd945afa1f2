#pragma once
// The test a decrypted stored copy must pass to become a save-file document: JSON, and an object.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace KiboUtils::Data {

inline std::optional<nlohmann::json> ParseSaveFileDocument(const std::string& text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return document;
}

}  // namespace KiboUtils::Data
