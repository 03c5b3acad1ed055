#pragma once
// The two rules of the upgrade screen's markers, apart from the objects that carry them: which markers stay
// visible where they cover one another, and which marker a tap on the empty screen picks.

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace talvyn {

// Of every pair of overlapping markers the farther from the camera is hidden; at equal distances both stay. A
// hidden marker still hides those behind it. `overlap(i, j)` tells whether markers i and j overlap.
std::vector<bool> MarkersInFront(std::span<const float> camDistances,
                                 const std::function<bool(std::size_t, std::size_t)>& overlap);

// The active marker whose centre lies nearest to the pointer (the earlier one on equal distances); the first
// marker when none is active; nothing without markers.
std::optional<std::size_t> PickedMarker(std::span<const glm::vec2> centres, const std::vector<bool>& active,
                                        glm::vec2 pointer);

}  // namespace talvyn
