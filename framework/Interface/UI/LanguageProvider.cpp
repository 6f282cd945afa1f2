/*
 * Looks up label texts by token; an unknown token logs a warning and gives an empty string, so
 * callers get a usable value either way.
 */
#include "framework/Interface/UI/LanguageProvider.h"

#include "engine/platform/Console.h"

namespace KiboUtils::Interface::UI {

std::string DictionaryLanguageTable::getText(const std::string& token) const {
    auto it = texts_.find(token);
    if (it != texts_.end()) return it->second;
    kibo::Console::warning("Invalid language label!");
    return {};
}

ILanguageTable& LanguageProvider::currentLanguage() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static RomanianLanguageProvider romanian;
    return romanian;
}

}  // namespace KiboUtils::Interface::UI
