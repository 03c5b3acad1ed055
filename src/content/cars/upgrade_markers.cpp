#include "content/cars/upgrade_markers.h"

#include <glm/vec3.hpp>

#include "content/cars/car_rows.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

// A point's place as shares of the car's half width (x), height (y) and half length (z, front positive) from
// the middle of the car on the road; the wheel and brake points sit on the front wheels instead.
struct MarkerPlace {
  const char* code;
  glm::vec3 share;
};

constexpr MarkerPlace kPlaces[] = {
    {"Engine", {0.0f, 0.78f, 0.62f}},     {"Intake", {0.55f, 0.72f, 0.72f}},  {"Manifold", {-0.5f, 0.62f, 0.5f}},
    {"Xenon", {-0.62f, 0.5f, 0.97f}},     {"Exhaust", {0.45f, 0.22f, -1.0f}}, {"Gearbox", {0.0f, 0.3f, 0.05f}},
    {"Lightening", {0.0f, 1.0f, -0.05f}}, {"Styling", {0.0f, 0.9f, -0.8f}},   {"Suspension", {0.95f, 0.35f, -0.6f}},
    {"Emotor", {0.0f, 0.45f, -0.55f}},    {"Wires", {-0.45f, 0.7f, 0.35f}},   {"Battery", {0.0f, 0.35f, -0.15f}},
};

constexpr float kOutside = 1.05f;  // the wheel markers stand just outside the tyre

}  // namespace

void AddUpgradeMarkers(platform::Object& root, const CarRow& row) {
  const CarDimensions& m = row.measures;
  const glm::vec3 half{m.width * 0.5f, m.height, m.length * 0.5f};
  const float body_middle_z = m.front_axle_z() + m.front_overhang - m.length * 0.5f;
  platform::World& world = root.world();
  const auto place = [&](const char* code, glm::vec3 at) {
    world.CreateObject(code, &root.transform()).transform().SetLocalPosition(at);
  };
  for (const MarkerPlace& marker : kPlaces) {
    place(marker.code, marker.share * half + glm::vec3(0, 0, body_middle_z));
  }
  const float wheel_x = m.track_front * 0.5f + m.wheel_width * kOutside;
  place("Wheel", {-wheel_x, m.wheel_radius, m.front_axle_z()});
  place("Brakes", {wheel_x, m.wheel_radius * 0.8f, m.front_axle_z()});
}

}  // namespace talvyn::content
