/*
 * Turns a graphic's kind into a pointer to the matching colour inside the theme itself, not a
 * copy.
 */
#include "core/ui/ui_theme.h"

#include <array>

namespace talvyn {

const platform::Color* UITheme::ColorOf(UiColorKind kind) const {
  using Member = platform::Color UITheme::*;
  // The order must follow the enum's values: uiExitButton, 8, picks ExitButtonColor.
  static constexpr std::array<Member, 12> kByKind = {
      &UITheme::Panel,           &UITheme::Button,    &UITheme::Icon,        &UITheme::ReliefUp,
      &UITheme::ReliefDown,      &UITheme::SpecPanel, &UITheme::LogoText,    &UITheme::ButtonText,
      &UITheme::ExitButtonColor, &UITheme::GlossTint, &UITheme::TuneElement, &UITheme::BrigthButtonBackGrnd};
  const auto index = static_cast<std::size_t>(kind);
  return index < kByKind.size() ? &(this->*kByKind[index]) : nullptr;
}

}  // namespace talvyn
