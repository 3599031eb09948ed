/*
 * Decides which language the game runs in and which languages an edition holds. One table ties
 * each language to its code and edition, and all lookups search it. The current language starts
 * from the system's, is checked against the built edition, and is then kept for the run.
 */
#include "frame/settings/language.h"

#include "frame/log/debug.h"
#include "platform/base/machine.h"
#include "platform/base/per_run.h"

#include <algorithm>
#include <array>
#include <optional>

namespace casebook {
namespace {

struct Language {
    eLanguage id;
    const char* code;
    ePackage package;
};

/// An edition's first language is its default.
constexpr std::array<Language, 6> languages{{
    {eLanguage::JPN, LanguageParam::LANG_JPN, ePackage::Japan},
    {eLanguage::GBR, LanguageParam::LANG_GBR, ePackage::Worldwide},
    {eLanguage::FRN, LanguageParam::LANG_FRN, ePackage::Worldwide},
    {eLanguage::ESP, LanguageParam::LANG_ESP, ePackage::Worldwide},
    {eLanguage::GER, LanguageParam::LANG_GER, ePackage::Worldwide},
    {eLanguage::ITA, LanguageParam::LANG_ITA, ePackage::Worldwide},
}};

// A miss returns a row with the package Invalid. That matches no real edition, so askTheSystem
// turns it into the default language.
Language languageOf(eLanguage id) {
    const auto found = std::ranges::find(languages, id, &Language::id);
    if (found == languages.end()) {
        Debug::LogWarning("Not ContainKey : {}", id);
        return {eLanguage::Invalid, "", ePackage::Invalid};
    }
    return *found;
}

// French, German, Italian and Spanish systems also give GBR, not their own entries in the table.
eLanguage candidateFor(platform::SystemLanguage system) {
    using enum platform::SystemLanguage;
    switch (system) {
        case English:
        case French:
        case German:
        case Italian:
        case Spanish: return eLanguage::GBR;
        case Japanese: return eLanguage::JPN;
        case Unknown: Debug::LogWarning("Hardware Unknown Language !!!"); break;
        case Other: break;
    }
    return eLanguage::Invalid;
}

// In the Worldwide edition a Japanese system gives JPN, whose package is Japan, so the default GBR
// is used. An Invalid candidate ends the same way, after a warning from languageOf.
eLanguage askTheSystem() {
    const eLanguage candidate = candidateFor(platform::machine().language);
    const bool isSpoken = PackageParam::getPackageType(candidate) == PackageParam::getCurrentPackage();
    return isSpoken ? candidate : PackageParam::getDefaultLanguage();
}

/// The system's language cannot change during a run. It is asked again only until its warnings can be heard.
struct CurrentLanguage {
    std::optional<eLanguage> language;
    bool isHeard = false;
};

} // namespace

eLanguage LanguageParam::getCurrentLanguage() {
    auto& current = platform::perRun<CurrentLanguage>();
    // A value found while the debug flag is off is looked up once more when the flag is first seen
    // on; after that it stays.
    if (!current.language || (!current.isHeard && Debug::isDebugBuild())) {
        current.isHeard = Debug::isDebugBuild();
        current.language = askTheSystem();
    }
    return *current.language;
}

std::string LanguageParam::getLanguageName(eLanguage lang) {
    return languageOf(lang).code;
}

std::string LanguageParam::getCurrentLanguageName() {
    return getLanguageName(getCurrentLanguage());
}

ePackage PackageParam::getPackageType(eLanguage lang) {
    return languageOf(lang).package;
}

// Depends on the table's order: Worldwide gives GBR because that row comes first. An edition
// without rows gives JPN after a warning.
eLanguage PackageParam::getDefaultLanguageByPackage(ePackage pack) {
    const auto first = std::ranges::find(languages, pack, &Language::package);
    if (first == languages.end()) {
        Debug::LogWarning("Not Contain Package Type = {}", pack);
        return eLanguage::JPN;
    }
    return first->id;
}

void PackageParam::getPackageList(ePackage pack_type, std::vector<std::string>& codes) {
    codes.clear();
    for (const Language& language : languages) {
        if (language.package == pack_type) {
            codes.emplace_back(language.code);
        }
    }
    if (codes.empty()) {
        Debug::LogError("Not Contain Package Type = {}", pack_type);
    }
}

} // namespace casebook
