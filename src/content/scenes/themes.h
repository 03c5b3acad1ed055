#pragma once
// The game's colour themes of the menus, in the order the theme button steps through them.
#include <vector>

#include "core/ui/ui_theme.h"

namespace talvyn::content {

std::vector<UITheme> GameThemes();

}  // namespace talvyn::content
