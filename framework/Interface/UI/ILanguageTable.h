#pragma once

#include <string>

namespace KiboUtils::Interface::UI {

// User-facing texts looked up by key.
class ILanguageTable {
public:
    virtual ~ILanguageTable() = default;
    // The text of `token`; the empty text, with a warning, for an unknown key.
    virtual std::string getText(const std::string& token) const = 0;
};

}  // namespace KiboUtils::Interface::UI
