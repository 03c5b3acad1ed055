/*
 * A click moves the theme manager on to its next theme and then rewrites the button's label from
 * the manager's state.
 */
#include "content/scenes/theme_button.h"

#include <fmt/format.h>

#include "core/helpers/t4.h"
#include "core/ui/ui_theme_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::content {

void ThemeButton::OnClick() {
  if (auto* manager = world().Find<UIThemeManager>(UIThemeManager::kObjectName)) manager->NextTheme();
  // Must follow NextTheme, since the label is read from the active index.
  ShowTheme();
}

void ThemeButton::ShowTheme() {
  if (!label) return;
  const auto* manager = world().Find<UIThemeManager>(UIThemeManager::kObjectName);
  // With no themes to count, the label is just the plain word.
  if (!manager || manager->Themes.empty()) {
    label->SetText(T4::LangStr("Theme", "Тема"));
    return;
  }
  // Index 0 of three themes reads "Theme 1 of 3".
  const int shown = manager->ActiveThemeIndex + 1;  // the player counts from 1
  const auto count = manager->Themes.size();
  std::string text =
      T4::english() ? fmt::format("Theme {} of {}", shown, count) : fmt::format("Тема {} из {}", shown, count);
  if (label->text() != text) label->SetText(std::move(text));
}

}  // namespace talvyn::content
