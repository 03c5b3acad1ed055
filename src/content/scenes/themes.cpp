#include "content/scenes/themes.h"

#include <array>
#include <cstdint>

namespace talvyn::content {

namespace {

// One theme: its name and its twelve colours as 0xRRGGBBAA, in the order Panel, Button, Icon, ReliefUp,
// ReliefDown, SpecPanel, LogoText, ButtonText, ExitButtonColor, GlossTint, TuneElement, BrigthButtonBackGrnd.
struct ThemeRow {
  const char* name;
  std::array<std::uint32_t, 12> colors;
};

// Each theme keeps its button text readable on its buttons and its logo text on its panels.
constexpr std::array<ThemeRow, 3> kThemes = {{
    {"graphite",
     {0x1A1F29E6, 0xF58F1FFF, 0xEDF0F5FF, 0x333B4AFF, 0x0F1217FF, 0x293040F2, 0xEDF0F5FF, 0x1A1A1FFF, 0xD94038FF,
      0xFFFFFF59, 0x4CBFF2FF, 0x424C61FF}},
    {"sand",
     {0xF2E8D4EB, 0x33736BFF, 0x3D3329FF, 0xFFF7E6FF, 0xC7B89EFF, 0xE6D6BAF2, 0x3D3329FF, 0xFAF7F0FF, 0xBF4733FF,
      0xFFFFFF73, 0xD98026FF, 0xD6C4A6FF}},
    {"ocean",
     {0x0D2B45E6, 0x2EB8C7FF, 0xE0F5FFFF, 0x1A4566FF, 0x051726FF, 0x143B59F2, 0xE0F5FFFF, 0x081F2EFF, 0xE6545CFF,
      0xFFFFFF4C, 0xFAC74CFF, 0x245980FF}},
}};

platform::Color Unpack(std::uint32_t rgba) {
  constexpr float kChannel = 255;
  return {static_cast<float>((rgba >> 24) & 0xFF) / kChannel, static_cast<float>((rgba >> 16) & 0xFF) / kChannel,
          static_cast<float>((rgba >> 8) & 0xFF) / kChannel, static_cast<float>(rgba & 0xFF) / kChannel};
}

UITheme ThemeOf(const ThemeRow& row) {
  UITheme theme;
  theme.name = row.name;
  platform::Color* slots[] = {&theme.Panel,     &theme.Button,      &theme.Icon,
                              &theme.ReliefUp,  &theme.ReliefDown,  &theme.SpecPanel,
                              &theme.LogoText,  &theme.ButtonText,  &theme.ExitButtonColor,
                              &theme.GlossTint, &theme.TuneElement, &theme.BrigthButtonBackGrnd};
  for (std::size_t i = 0; i < row.colors.size(); ++i) *slots[i] = Unpack(row.colors[i]);
  return theme;
}

}  // namespace

std::vector<UITheme> GameThemes() {
  std::vector<UITheme> themes;
  for (const ThemeRow& row : kThemes) themes.push_back(ThemeOf(row));
  return themes;
}

}  // namespace talvyn::content
