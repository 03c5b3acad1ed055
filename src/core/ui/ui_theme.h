#pragma once
// A colour theme of the menus: twelve colours, one per kind of interface graphic.

#include <string>

#include "platform/math/color.h"

namespace talvyn {

// The kinds of graphic a theme colours; the first twelve take the theme colour of the same position.
enum class UiColorKind {
  uitPanel = 0,
  uitButton = 1,
  uitIcon = 2,
  uitReliefUp = 3,
  uitReliefDown = 4,
  uitSpecPanel = 5,
  uiLogoText = 6,
  uiButtonText = 7,
  uiExitButton = 8,
  uiGlossTint = 9,
  uiTuneElement = 10,
  uiBrightBackGrnd = 11,
  uiWhite = 12,
};

struct UITheme {
  std::string name;
  platform::Color Panel, Button, Icon, ReliefUp, ReliefDown, SpecPanel, LogoText, ButtonText, ExitButtonColor,
      GlossTint, TuneElement, BrigthButtonBackGrnd;

  // The colour of a themed kind (uitPanel to uiBrightBackGrnd); null for any other.
  const platform::Color* ColorOf(UiColorKind kind) const;
};

}  // namespace talvyn
