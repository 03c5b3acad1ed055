/*
 * Two functions without state work on parallel arrays indexed by marker: one compares camera
 * distances pair by pair to build a visibility mask, the other scans the centres for the nearest
 * active one. `active` is indexed without a check, so it must be at least as long as `centres`.
 */
#include "garage/upgrades/marker_rules.h"

#include <glm/geometric.hpp>

namespace talvyn {

namespace {

constexpr float kFarAway = 1e9f;  // px, farther than any marker on a screen

}  // namespace

std::vector<bool> MarkersInFront(std::span<const float> camDistances,
                                 const std::function<bool(std::size_t, std::size_t)>& overlap) {
  const std::size_t count = camDistances.size();
  std::vector<bool> visible(count, true);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      // With distances 3, 5, 7 and overlaps 0-1 and 1-2, marker 0 hides 1 and marker 1 hides 2.
      if (!overlap(i, j)) continue;
      if (camDistances[i] < camDistances[j]) visible[j] = false;
      if (camDistances[j] < camDistances[i]) visible[i] = false;
    }
  }
  return visible;
}

std::optional<std::size_t> PickedMarker(std::span<const glm::vec2> centres, const std::vector<bool>& active,
                                        glm::vec2 pointer) {
  if (centres.empty()) return std::nullopt;
  std::size_t best = 0;
  float best_distance = kFarAway;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    if (!active[i]) continue;
    const float distance = glm::distance(centres[i], pointer);
    if (distance < best_distance) {
      best_distance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace talvyn
