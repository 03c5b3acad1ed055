#include "content/backgrounds/myachkovo_planes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds {
namespace {

// The shape of one kind, m, in the plane's frame: nose along +z, wheels on the ground.
struct Shape {
  float length, body_height, body_width, span, chord, wing_y, wing_z;
  bool high_wing;
};
constexpr Shape kTrainer{7.8f, 1.2f, 1.1f, 9.3f, 1.7f, 0.85f, 0.7f, false};
constexpr Shape kTourer{8.3f, 1.5f, 1.15f, 11, 1.5f, 2.35f, 0.5f, true};
const Shape& ShapeOf(PlaneKind kind) { return kind == PlaneKind::kTrainer ? kTrainer : kTourer; }

constexpr float kBodyY = 1.35f;  // m, the fuselage's middle above the ground

// Builds in the plane's frame.
struct Frame {
  Scenery& s;
  glm::mat4 place;
  void Add(int slot, const kit::MeshData& part, glm::vec3 at, glm::vec3 scale = glm::vec3(1)) const {
    s.Add(slot, part, place * glm::translate(glm::mat4(1), at) * glm::scale(glm::mat4(1), scale));
  }
  // A part made upright (a cylinder, a cone) laid along the plane's length.
  void AddLengthwise(int slot, const kit::MeshData& part, glm::vec3 at) const {
    s.Add(slot, part,
          place * glm::translate(glm::mat4(1), at) * glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0}));
  }
  void Box(int slot, glm::vec3 size, glm::vec3 at) const { Add(slot, kit::Box(size), at); }
};

void Wheel(const Frame& f, int slot, glm::vec3 at, float radius) {
  f.s.Add(slot, kit::Cylinder(radius, 0.14f, 12),
          f.place * glm::translate(glm::mat4(1), at) * glm::rotate(glm::mat4(1), glm::radians(90.0f), {0, 0, 1}));
}

}  // namespace

void LightPlane(Scenery& s, const PlaneSlots& slots, PlaneKind kind, glm::vec3 at, float heading) {
  const Shape& k = ShapeOf(kind);
  const Frame f{s, Placed(at, heading)};
  const float half = k.length / 2;
  // The fuselage as a stretched ball, the cowling and spinner in front, the canopy or cabin on top.
  f.Add(slots.body, kit::Sphere(1, 20, 10), {0, kBodyY, 0}, {k.body_width / 2, k.body_height / 2, half});
  f.AddLengthwise(slots.trim, kit::Cylinder(0.58f, 0.7f, 16), {0, kBodyY, half - 0.55f});
  f.AddLengthwise(slots.dark, kit::Cone(0.16f, 0.35f, 10), {0, kBodyY, half - 0.2f});
  f.Box(slots.dark, {0.14f, 2.1f, 0.04f}, {0, kBodyY, half + 0.1f});
  if (k.high_wing) {
    f.Add(slots.glass, kit::Sphere(1, 16, 8), {0, kBodyY + 0.3f, 0.6f}, {0.6f, 0.5f, 1.4f});
  } else {
    f.Add(slots.glass, kit::Sphere(1, 16, 8), {0, kBodyY + 0.55f, 0.3f}, {0.42f, 0.38f, 1.5f});
  }
  // Wings, with struts up to a high one; the tail.
  f.Box(slots.body, {k.span, 0.16f, k.chord}, {0, k.wing_y, k.wing_z});
  f.Box(slots.trim, {0.6f, 0.17f, k.chord + 0.02f}, {k.span / 2 - 0.3f, k.wing_y, k.wing_z});
  f.Box(slots.trim, {0.6f, 0.17f, k.chord + 0.02f}, {-k.span / 2 + 0.3f, k.wing_y, k.wing_z});
  if (k.high_wing) {
    for (float side : {-1.0f, 1.0f}) {
      s.Add(slots.dark, kit::Box({0.06f, 1.5f, 0.1f}),
            f.place * glm::translate(glm::mat4(1), {side * 1.6f, 1.55f, k.wing_z}) *
                glm::rotate(glm::mat4(1), glm::radians(side * 50.0f), {0, 0, 1}));
    }
  }
  f.Box(slots.body, {3.2f, 0.1f, 0.9f}, {0, kBodyY + 0.15f, -half + 0.5f});
  f.Box(slots.trim, {0.1f, 1.35f, 1.1f}, {0, kBodyY + 0.75f, -half + 0.55f});
  // The undercarriage: two main wheels and a small one at the tail or under the nose.
  const float track = k.high_wing ? 1.25f : 1.4f;
  for (float side : {-1.0f, 1.0f}) {
    f.Box(slots.dark, {0.08f, 0.9f, 0.12f}, {side * track * 0.8f, 0.6f, 0.9f});
    Wheel(f, slots.dark, {side * track, 0.3f, 0.9f}, 0.3f);
  }
  Wheel(f, slots.dark, k.high_wing ? glm::vec3(0, 0.18f, half - 1.2f) : glm::vec3(0, 0.15f, -half + 0.4f), 0.16f);
}

std::vector<SolidBox> LightPlaneBlocks(PlaneKind kind, glm::vec3 at, float heading) {
  const Shape& k = ShapeOf(kind);
  const glm::mat4 place = Placed(at, heading);
  auto in_world = [&](glm::vec3 local) { return glm::vec3(place * glm::vec4(local, 1)); };
  return {{.size = {k.body_width, k.body_height + 0.4f, k.length}, .centre = in_world({0, kBodyY, 0}), .yaw = heading},
          {.size = {k.span, 0.3f, k.chord}, .centre = in_world({0, k.wing_y, k.wing_z}), .yaw = heading}};
}

}  // namespace talvyn::content::backgrounds
