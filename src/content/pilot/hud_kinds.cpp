/*
 * Translates HUD element kinds to script names and back through one table, which both lookups scan
 * from the front. A name or kind that has no row gives an empty result, not an error.
 */
#include "content/pilot/hud_kinds.h"

#include <array>
#include <utility>

namespace talvyn::pilot {

namespace {

// The row count is part of the type, so a new kind needs it raised along with its row.
constexpr std::array<std::pair<std::string_view, ceType>, 21> kNames{{
    {"ceAccelerator", ceType::ceAccelerator},
    {"ceBrake", ceType::ceBrake},
    {"ceRule", ceType::ceRule},
    {"ceTilt", ceType::ceTilt},
    {"ceCamera", ceType::ceCamera},
    {"ceLight", ceType::ceLight},
    {"ceExit", ceType::ceExit},
    {"ceHandbrake", ceType::ceHandbrake},
    {"ceGearBoxUp", ceType::ceGearBoxUp},
    {"ceGearBoxDown", ceType::ceGearBoxDown},
    {"ceGearboxAll", ceType::ceGearboxAll},
    {"ceIgnitionKey", ceType::ceIgnitionKey},
    {"ceEvacuate", ceType::ceEvacuate},
    {"ceGearBoxHandle", ceType::ceGearBoxHandle},
    {"ceAutomaticGearbox", ceType::ceAutomaticGearbox},
    {"ceLeft", ceType::ceLeft},
    {"ceRight", ceType::ceRight},
    {"ceChat", ceType::ceChat},
    {"ceCarExit", ceType::ceCarExit},
    {"ceCarEnter", ceType::ceCarEnter},
    {"ceManControl", ceType::ceManControl},
}};

}  // namespace

// The match is exact, case included: "ceGearboxAll" is found, "ceGearBoxAll" is not.
std::optional<ceType> HudKindNamed(std::string_view name) {
  for (const auto& [known, kind] : kNames) {
    if (known == name) return kind;
  }
  return std::nullopt;
}

std::string_view HudKindName(ceType kind) {
  for (const auto& [name, known] : kNames) {
    if (known == kind) return name;
  }
  return {};
}

}  // namespace talvyn::pilot
