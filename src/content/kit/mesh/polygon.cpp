#include "content/kit/mesh/polygon.h"

#include <algorithm>

namespace talvyn::kit {
namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Whether the corner at ring[k] of the counter-clockwise ring is an ear: convex, with no other point inside.
bool IsEar(const std::vector<glm::vec2>& outline, const std::vector<int>& ring, std::size_t k) {
  const std::size_t n = ring.size();
  const glm::vec2 a = outline[ring[(k + n - 1) % n]], b = outline[ring[k]], c = outline[ring[(k + 1) % n]];
  // A repeated point goes at no cost; a point on a straight edge waits to be a corner of a real triangle.
  const float turn = Cross(b - a, c - b);
  if (turn == 0.0f) return a == b || b == c;
  if (turn < 0.0f) return false;
  for (std::size_t m = 0; m < n; ++m) {
    if (m == k || m == (k + 1) % n || m == (k + n - 1) % n) continue;
    const glm::vec2 p = outline[ring[m]];
    if (p != a && p != b && p != c && InsideTriangle(p, a, b, c)) return false;
  }
  return true;
}

}  // namespace

float SignedArea(const std::vector<glm::vec2>& outline) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& outline) {
  const bool counter_clockwise = SignedArea(outline) >= 0.0f;
  std::vector<int> ring;
  ring.reserve(outline.size());
  for (int i = 0; i < static_cast<int>(outline.size()); ++i)
    ring.push_back(counter_clockwise ? i : static_cast<int>(outline.size()) - 1 - i);
  std::vector<std::array<int, 3>> triangles;
  while (ring.size() >= 3) {
    const std::size_t n = ring.size();
    std::size_t ear = 0;
    while (ear < n && !IsEar(outline, ring, ear)) ++ear;
    if (ear == n) ear = 0;  // only rounding noise is left: clip anyway rather than stop with a hole
    std::array<int, 3> triangle{ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]};
    if (!counter_clockwise) std::swap(triangle[1], triangle[2]);
    triangles.push_back(triangle);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return triangles;
}

std::vector<float> RunningLengths(const std::vector<glm::vec2>& points, bool closed) {
  std::vector<float> lengths(points.size() + (closed ? 1 : 0), 0.0f);
  for (std::size_t i = 1; i < lengths.size(); ++i) {
    lengths[i] = lengths[i - 1] + glm::distance(points[i - 1], points[i % points.size()]);
  }
  return lengths;
}

std::vector<int> ReversedSegmentValues(const std::vector<int>& values, int points, bool closed) {
  const int segments = closed ? points : std::max(points - 1, 0);
  std::vector<int> reversed(segments, 0);
  for (int k = 0; k < segments; ++k) {
    // Reversed segment k joins old points n-1-k and n-2-k, which is old segment n-2-k (n-1 when closed and k = n-1).
    const int from = closed ? (2 * points - 2 - k) % points : points - 2 - k;
    if (from < static_cast<int>(values.size())) reversed[k] = values[from];
  }
  return reversed;
}

}  // namespace talvyn::kit
