#include "content/scenes/themes.h"

#include <utility>

#include "content/tables/table.h"

namespace talvyn::content {

namespace {

// The themed colours, each under the field name of its member.
constexpr std::pair<const char*, platform::Color UITheme::*> kColours[] = {
    {"Panel", &UITheme::Panel},
    {"Button", &UITheme::Button},
    {"Icon", &UITheme::Icon},
    {"ReliefUp", &UITheme::ReliefUp},
    {"ReliefDown", &UITheme::ReliefDown},
    {"SpecPanel", &UITheme::SpecPanel},
    {"LogoText", &UITheme::LogoText},
    {"ButtonText", &UITheme::ButtonText},
    {"ExitButtonColor", &UITheme::ExitButtonColor},
    {"GlossTint", &UITheme::GlossTint},
    {"TuneElement", &UITheme::TuneElement},
    {"BrigthButtonBackGrnd", &UITheme::BrigthButtonBackGrnd},
};

UITheme ThemeOf(TableRow& row) {
  UITheme theme;
  theme.name = row.String("name");
  for (const auto& [field, member] : kColours) theme.*member = row.Colour(field);
  return theme;
}

}  // namespace

std::optional<std::vector<UITheme>> ReadThemes() { return ReadTable<UITheme>(kThemesTable, ThemeOf); }

std::vector<UITheme> GameThemes() {
  // A broken table is already logged; the menus then keep the manager's own default look.
  return ReadThemes().value_or(std::vector<UITheme>{});
}

}  // namespace talvyn::content
