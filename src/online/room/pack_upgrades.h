#pragma once
// Packs a set of flags into bytes read as text: bit j of byte i is flag 8i + j, and flags beyond the last
// whole byte are dropped; a byte beyond ASCII reads as '?'. Its start logs one packed set, to show the packing at work.

#include <span>
#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class PackUpgrades : public platform::Component {
 public:
  void Start() override;

  static std::string BitArrayToStr(std::span<const bool> bits);
};

}  // namespace talvyn
