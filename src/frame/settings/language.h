#pragma once

#include <string>
#include <vector>

namespace casebook {

enum class eLanguage { Invalid = -1, JPN, GBR, FRN, ESP, GER, ITA, Max };
enum class ePackage { Invalid = -1, Japan, Worldwide, Max };
enum class eROM { JPNStarter, JPNComplete, WorldWideStarter, MAX };

/// The languages, whose codes end the names of all scenes that hold text.
struct LanguageParam {
    static constexpr auto LANG_JPN = "JPN";
    static constexpr auto LANG_GBR = "GBR";
    static constexpr auto LANG_FRN = "FRN";
    static constexpr auto LANG_ESP = "ESP";
    static constexpr auto LANG_GER = "GER";
    static constexpr auto LANG_ITA = "ITA";

    /// The system's language if this edition speaks it, or else the edition's default.
    static eLanguage getCurrentLanguage();
    /// The language's code; empty for a value that is no language.
    static std::string getLanguageName(eLanguage lang);
    static std::string getCurrentLanguageName();
};

/// The editions of the game, and which languages each holds.
struct PackageParam {
    static constexpr ePackage CurrentPackageType = ePackage::Worldwide;

    static ePackage getCurrentPackage() { return CurrentPackageType; }
    static eROM getROMType() { return eROM::WorldWideStarter; }
    static ePackage getPackageType(eLanguage lang);
    static eLanguage getDefaultLanguageByPackage(ePackage pack);
    static eLanguage getDefaultLanguage() { return getDefaultLanguageByPackage(CurrentPackageType); }
    /// Replaces the content of `codes` by the edition's language codes.
    static void getPackageList(ePackage pack_type, std::vector<std::string>& codes);
};

} // namespace casebook
