/*
 * Picks between paired English and Russian texts by the stored language, which is read again on
 * each call.
 */
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr std::string_view kLanguageKey = "Lang";
constexpr std::string_view kEnglish = "EN";
}  // namespace

// Any stored value other than exactly "EN" selects Russian.
bool T4::english() { return GameScope::World().plainSettings().GetString(kLanguageKey, kEnglish) == kEnglish; }

std::string T4::LangStr(std::string_view english_text, std::string_view russian_text) {
  return std::string(english() ? english_text : russian_text);
}

void T4::LangStr(std::string_view english_text, std::string_view russian_text, std::string& chosen) {
  // The result is a new string before it is assigned, so either text may view `chosen` itself.
  chosen = LangStr(english_text, russian_text);
}

}  // namespace talvyn
