#pragma once
// The language the player's system is set to, as far as the game's texts care: they come in English and Russian,
// and Russian is shown to Russian and Ukrainian systems.

#include <string_view>

namespace platform {

enum class SystemLanguage { kEnglish, kRussian, kUkrainian, kOther };

// From a locale name such as "ru_RU.UTF-8", "uk", "en_GB@euro" or "C" (which is English, as is an empty name).
SystemLanguage LanguageOfLocale(std::string_view locale);

// From the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set.
SystemLanguage SystemLanguageFromEnvironment();

}  // namespace platform
