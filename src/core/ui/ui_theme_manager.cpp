/*
 * Keeps the active theme's index in the settings store and answers colour requests from that
 * theme, with c as the fallback when the index or the kind has no themed colour.
 */
#include "core/ui/ui_theme_manager.h"

#include "core/ui/ui_color_element.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr const char* kThemeKey = "ActiveThemeIndex";
constexpr const char* kCanvasObject = "Canvas";
}  // namespace

void UIThemeManager::Awake() { ActiveThemeIndex = world().settings().GetInt(kThemeKey, 0); }

platform::Color UIThemeManager::GetColor(UiColorKind kind) {
  if (kind == UiColorKind::uiWhite) return platform::kWhite;
  const bool valid = ActiveThemeIndex >= 0 && ActiveThemeIndex < static_cast<int>(Themes.size());
  if (!valid) return c;
  if (const platform::Color* themed = Themes[ActiveThemeIndex].ColorOf(kind)) c = *themed;
  return c;
}

void UIThemeManager::NextTheme() {
  const int count = static_cast<int>(Themes.size());
  // With three themes, index 2 gives (2 + 1) % 3 = 0. An empty list must skip the modulo, which
  // would divide by zero.
  ActiveThemeIndex = count > 0 ? (ActiveThemeIndex + 1) % count : 0;
  world().settings().SetInt(kThemeKey, ActiveThemeIndex);
  platform::Object* canvas = world().Find(kCanvasObject);
  if (!canvas) return;
  for (UIColorElement* element : canvas->GetComponentsInChildren<UIColorElement>(true)) element->UpdateColor();
}

}  // namespace talvyn
