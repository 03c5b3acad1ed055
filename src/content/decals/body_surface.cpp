/*
 * Maps a texture coordinate to a position and outward normal on a lofted body. The constructor
 * stores each outline's running length as shares of its perimeter; At finds the two rings around
 * v, has Round walk both to the same share u, and blends the results. Sections must come in rising
 * z, because At searches them by bisection.
 */
#include "content/decals/body_surface.h"

#include <algorithm>

#include "content/kit/mesh/polygon.h"

namespace talvyn::content {

BodySurface::BodySurface(std::vector<kit::LoftSection> sections) : sections_(std::move(sections)) {
  for (const kit::LoftSection& section : sections_) {
    Ring ring{.z = section.z, .points = section.outline};
    ring.share = kit::RunningLengths(section.outline, true);
    const float total = std::max(ring.share.back(), 1e-6f);
    for (float& s : ring.share) s /= total;
    rings_.push_back(std::move(ring));
  }
}

std::pair<glm::vec2, glm::vec2> BodySurface::Round(const Ring& ring, float share) {
  const std::size_t n = ring.points.size();
  const auto at = std::upper_bound(ring.share.begin(), ring.share.end(), share);
  // At share 1 the search runs off the end: 4 points have 5 shares, so 5 - 1 = 4 is held to 3, the
  // closing edge back to point 0.
  const std::size_t k = std::min<std::size_t>(std::max<std::ptrdiff_t>(at - ring.share.begin(), 1) - 1, n - 1);
  const glm::vec2 a = ring.points[k], b = ring.points[(k + 1) % n];
  const float span = std::max(ring.share[k + 1] - ring.share[k], 1e-6f);
  const float t = std::clamp((share - ring.share[k]) / span, 0.0f, 1.0f);
  const glm::vec2 along = b - a;
  // The outlines run counter-clockwise, so outward is the way along turned a quarter clockwise.
  const glm::vec2 out = glm::length(along) > 1e-6f ? glm::normalize(glm::vec2(along.y, -along.x)) : glm::vec2(0, 1);
  return {a + t * along, out};
}

SurfacePoint BodySurface::At(float u, float v) const {
  // The clamp of `next` below needs two rings to have a valid range.
  if (rings_.size() < 2) return {};
  const float z = rear() + std::clamp(v, 0.0f, 1.0f) * (front() - rear());
  auto next = std::upper_bound(rings_.begin(), rings_.end(), z, [](float value, const Ring& r) { return value < r.z; });
  // At v = 1 the search returns end(); stepping back to the last ring gives t = 1.
  next = std::clamp(next, rings_.begin() + 1, rings_.end() - 1);
  const Ring& behind = *(next - 1);
  const Ring& ahead = *next;
  const float t = std::clamp((z - behind.z) / std::max(ahead.z - behind.z, 1e-6f), 0.0f, 1.0f);
  const float share = std::clamp(u, 0.0f, 1.0f);
  const auto [p0, n0] = Round(behind, share);
  const auto [p1, n1] = Round(ahead, share);
  const glm::vec2 p = glm::mix(p0, p1, t);
  glm::vec2 n = glm::mix(n0, n1, t);
  // Opposed normals can cancel in the blend, and normalising zero would give NaN.
  n = glm::length(n) > 1e-6f ? glm::normalize(n) : glm::vec2(0, 1);
  return {{p.x, p.y, z}, {n.x, n.y, 0}};
}

}  // namespace talvyn::content
