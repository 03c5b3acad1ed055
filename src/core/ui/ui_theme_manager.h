#pragma once
// The scene's theme manager, on the object "ThemeManager": the themes and the player's choice among them.

#include <vector>

#include "core/ui/ui_theme.h"
#include "platform/scene/component.h"

namespace talvyn {

class UIThemeManager : public platform::Component {
 public:
  static constexpr const char* kObjectName = "ThemeManager";

  std::vector<UITheme> Themes;
  int ActiveThemeIndex = 0;
  platform::Color c;  // the colour handed out last

  void Awake() override;

  // The active theme's colour of the kind; white for uiWhite; the last colour for anything else.
  platform::Color GetColor(UiColorKind kind);
  // Moves to the next theme (after the last, the first), stores the choice and recolours the whole canvas,
  // hidden pages too.
  void NextTheme();
};

}  // namespace talvyn
