/*
 * Reduces a locale name to its language code and maps that to the languages the game tells apart.
 */
#include "platform/device/system_language.h"

#include <cstdlib>
#include <string>

namespace platform {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "ru_RU.UTF-8" is cut to "ru"; a name with no separator is kept whole.
  std::string language(locale.substr(0, locale.find_first_of("_.@-")));
  for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (language == "ru") return SystemLanguage::kRussian;
  if (language == "uk") return SystemLanguage::kUkrainian;
  if (language == "en" || language == "c" || language == "posix" || language.empty()) return SystemLanguage::kEnglish;
  return SystemLanguage::kOther;
}

SystemLanguage SystemLanguageFromEnvironment() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    std::string_view preferences(value);  // LANGUAGE lists several, most wanted first: "uk:ru:en"
    // The first variable that is set decides, even for a language the game lacks: "de:ru" gives
    // kOther, and Russian is not tried.
    return LanguageOfLocale(preferences.substr(0, preferences.find(':')));
  }
  return SystemLanguage::kEnglish;
}

}  // namespace platform
