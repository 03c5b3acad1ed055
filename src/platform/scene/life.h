#pragma once
// Lives of objects and components, for handles that read as empty once their target is gone.
// A slot's generation grows each time it is freed, so an old id never matches a new occupant.

#include <cstdint>

namespace platform {

struct LifeId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is never alive

  friend bool operator==(const LifeId&, const LifeId&) = default;
};

// Main thread only, like everything that handles point at.
namespace lives {
LifeId Begin();
void End(LifeId id);
bool Alive(LifeId id);
}  // namespace lives

}  // namespace platform
