#include "content/pilot/hud_kinds.h"

#include <array>
#include <utility>

namespace talvyn::pilot {

std::optional<ceType> HudKindNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, ceType>, 21> kNames{{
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
  for (const auto& [known, kind] : kNames) {
    if (known == name) return kind;
  }
  return std::nullopt;
}

}  // namespace talvyn::pilot
