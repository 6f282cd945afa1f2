#pragma once
// The language tables and the one in use (Romanian; nothing switches it).

#include <map>
#include <memory>
#include <string>

#include "framework/Interface/UI/ILanguageTable.h"

namespace KiboUtils::Interface::UI {

class DictionaryLanguageTable : public ILanguageTable {
public:
    explicit DictionaryLanguageTable(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    std::string getText(const std::string& token) const override;

private:
    std::map<std::string, std::string> texts_;
};

class RomanianLanguageProvider : public DictionaryLanguageTable {
public:
    RomanianLanguageProvider();
};

class EnglishLanguageProvider : public DictionaryLanguageTable {
public:
    EnglishLanguageProvider();
};

class LanguageProvider {
public:
    // The table in use, the Romanian one from first use on.
    static ILanguageTable& currentLanguage();
};

}  // namespace KiboUtils::Interface::UI
