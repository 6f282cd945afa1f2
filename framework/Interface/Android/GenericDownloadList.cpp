/*
 * Turns a JSON text into two parallel lists, where the same index in names and sizes means the
 * same file.
 */
#include "framework/Interface/Android/GenericDownloadList.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace KiboUtils::Interface::Android {

KIBO_REGISTER_COMPONENT(GenericDownloadList, "GenericDownloadList")

void GenericDownloadList::describe(kibo::TypeBuilder<GenericDownloadList>&) {}

void GenericDownloadList::parse(const std::string& json) {
    // With exceptions switched off, a malformed text gives a discarded value, which the check
    // below reports like a wrong shape.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("files") || !doc["files"].is_array())
        throw kibo::FormatError("The download list is not a JSON object with a \"files\" array.");
    std::vector<std::string> names;
    std::vector<std::int64_t> sizes;
    for (const nlohmann::json& file : doc["files"]) {
        // A size of 12.0 or "12" is refused, because neither is stored as a JSON integer.
        if (!file.is_object() || !file.contains("name") || !file["name"].is_string() || !file.contains("size") ||
            !file["size"].is_number_integer())
            throw kibo::FormatError("Every entry of the download list needs a \"name\" and an integer \"size\".");
        names.push_back(file["name"].get<std::string>());
        sizes.push_back(file["size"].get<std::int64_t>());
    }
    // Replaced only after the loop has accepted the last entry, so names and sizes cannot differ
    // in length.
    names_ = std::move(names);
    sizes_ = std::move(sizes);
}

}  // namespace KiboUtils::Interface::Android
