#include "content/kit/mesh/wheel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace talvyn::kit {
namespace {

// Spokes stand this share of the dish proud of the face, so they read against the dark face behind them.
constexpr float kSpokeDepthShare = 0.7f;
const platform::Color kTyreColour{0.09f, 0.09f, 0.1f, 1.0f};
const platform::Color kRimColour{0.82f, 0.83f, 0.85f, 1.0f};
const platform::Color kRimFaceColour{0.16f, 0.16f, 0.17f, 1.0f};  // the shadowed gaps between spokes

// The tyre's cross-section as (radius, height along the axle), tread outermost, its inner face on the rim.
MeshData Tyre(const WheelShape& s) {
  const float h = 0.5f * s.width, shoulder = std::min(0.035f, 0.25f * (s.radius - s.rim_radius));
  const float wall = h + s.sidewall_bulge;
  const float mid = 0.5f * (s.radius + s.rim_radius);
  std::vector<glm::vec2> profile = {{s.rim_radius, -h * 0.92f},
                                    {mid, -wall},
                                    {s.radius - shoulder, -wall * 0.97f},
                                    {s.radius - 0.3f * shoulder, -h + 0.35f * shoulder},
                                    {s.radius, -h + shoulder},
                                    {s.radius, h - shoulder},
                                    {s.radius - 0.3f * shoulder, h - 0.35f * shoulder},
                                    {s.radius - shoulder, wall * 0.97f},
                                    {mid, wall},
                                    {s.rim_radius, h * 0.92f}};
  return Lathe({.profile = profile, .closed_profile = true, .segments = s.segments, .crease_degrees = 60.0f});
}

// The rim: a barrel inside the tyre and a face dished in from the outer side, closed at the back.
MeshData Rim(const WheelShape& s) {
  const float h = 0.5f * s.width, face = h - s.dish, lip = 0.012f;
  std::vector<glm::vec2> profile = {{0.0f, -0.6f * h},
                                    {s.rim_radius - lip, -h * 0.95f},
                                    {s.rim_radius + lip, -h * 0.95f},
                                    {s.rim_radius + lip, h * 0.95f},
                                    {s.rim_radius - lip, h * 0.95f},
                                    {s.rim_radius - 2.0f * lip, face},
                                    {s.hub_radius, face},
                                    {s.hub_radius, face + 0.02f},
                                    {0.0f, face + 0.025f}};
  MeshData rim = Lathe({.profile = profile,
                        .segments = s.segments,
                        .materials = std::vector<int>(profile.size(), kWheelRim),
                        .crease_degrees = 40.0f});
  PaintVertices(rim, kRimColour);
  for (std::size_t i = 0; i < rim.positions.size(); ++i) {
    const glm::vec3 p = rim.positions[i];
    const float radius = std::hypot(p.x, p.z);
    const bool on_face = rim.normals[i].y > 0.9f && std::abs(p.y - face) < 1e-4f;
    if (on_face && radius > s.hub_radius + 1e-4f) rim.colours[i] = kRimFaceColour;
  }
  return rim;
}

// Spokes stand on the dished face, from the hub out to the rim.
void AddSpokes(MeshData& wheel, const WheelShape& s) {
  const float length = s.rim_radius - s.hub_radius, depth = kSpokeDepthShare * s.dish;
  const float face = 0.5f * s.width - s.dish;
  for (int k = 0; k < s.spokes; ++k) {
    MeshData spoke = Box({s.spoke_width, length, depth});
    PaintVertices(spoke, kRimColour);
    const glm::mat4 place =
        glm::translate(glm::mat4(1.0f), {0.0f, face + 0.5f * depth, 0.0f}) *
        glm::mat4_cast(platform::AngleAxis(360.0f * static_cast<float>(k) / s.spokes, platform::kUp)) *
        glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, s.hub_radius + 0.5f * length}) *
        glm::mat4_cast(platform::AngleAxis(90.0f, platform::kRight));
    Append(wheel, Transformed(std::move(spoke), place), kWheelRim);
  }
}

}  // namespace

MeshData BuildWheel(const WheelShape& shape) {
  MeshData wheel = Tyre(shape);
  PaintVertices(wheel, kTyreColour);
  MeshData rim = Rim(shape);
  Append(wheel, rim);
  AddSpokes(wheel, shape);
  // Built about +y; the axle turns onto +x, the outer face with it.
  Transform(wheel, glm::mat4_cast(platform::AngleAxis(-90.0f, glm::vec3(0.0f, 0.0f, 1.0f))));
  return wheel;
}

}  // namespace talvyn::kit
