#pragma once
// The game's colour themes of the menus, in the order the theme button steps through them. They are the rows
// of the themes table: a name and the twelve themed colours. Each theme keeps its button text readable on its
// buttons and its logo text on its panels.
#include <optional>
#include <vector>

#include "core/ui/ui_theme.h"

namespace talvyn::content {

inline constexpr const char* kThemesTable = "themes.json";

// The themes, or nothing (with the fault logged) when the table is broken.
std::optional<std::vector<UITheme>> ReadThemes();
// The themes, none when the table is broken.
std::vector<UITheme> GameThemes();

}  // namespace talvyn::content
