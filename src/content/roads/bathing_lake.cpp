#include "content/roads/bathing_lake.h"

#include <algorithm>
#include <cmath>

#include "content/game/surface_materials.h"
#include "content/kit/mesh/mesh_data.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"
#include "content/roads/road_assets.h"
#include "content/roads/road_layers.h"
#include "content/roads/roadside.h"
#include "content/roads/scene_parts.h"
#include "platform/math/rotation.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr glm::vec2 kLakeCentre{-95, 330};  // x, z: left of the strip, past the paved square
constexpr float kLakeRadius = 38;           // m of open water

// The jetty runs from the shore on the strip's side towards the middle.
constexpr float kJettyShoreEnd = 1.12f;   // of the radius from the centre, on the land
constexpr float kJettyLakeEnd = 0.45f;    // of the radius: over water more than 2 m deep
constexpr float kJettyWidth = 3.2f;       // m
constexpr float kDeckAboveWater = 0.5f;   // m: within a swimmer's reach
constexpr float kJettyFooting = 3;        // m below the surface: down to the lake bed
constexpr float kPlankThickness = 0.08f;  // m

// The beach: a band of sand round the shore on the strip's side.
constexpr float kBeachInner = 0.6f, kBeachOuter = 1.35f;  // of the radius
constexpr float kBeachFrom = -1.3f, kBeachTo = 1.3f;      // rad about +x, the arc that faces the strip
constexpr int kBeachRings = 14, kBeachSegments = 48;
constexpr float kSandLift = 0.04f;  // m above the land, so the land never shows through
constexpr float kSandFade = 0.25f;  // of the band's width and of its arc over which it fades into the grass

constexpr float kStartFromCentre = 1.45f;  // of the radius: up the beach from the jetty's foot
constexpr float kStartAboveLand = 0.45f;   // m, as the strip's own start
constexpr float kStartAside = 6;           // m beside the jetty, so the car rolls down the beach

constexpr platform::Color kSand{0.86f, 0.78f, 0.58f, 1};
constexpr platform::Color kConcrete{0.62f, 0.62f, 0.6f, 1};
constexpr platform::Color kPlanks{0.47f, 0.33f, 0.2f, 1};

void AddBeach(platform::World& world, const Highway& h, const Lake& lake) {
  kit::MeshData sand;
  for (int ring = 0; ring <= kBeachRings; ++ring) {
    const float r = lake.radius * (kBeachInner + (kBeachOuter - kBeachInner) * ring / kBeachRings);
    for (int k = 0; k <= kBeachSegments; ++k) {
      const float a = kBeachFrom + (kBeachTo - kBeachFrom) * k / kBeachSegments;
      const glm::vec2 p = lake.centre + r * glm::vec2(std::cos(a), std::sin(a));
      // The sand thins into the grass at its outer edge and at the ends of its arc.
      const float edge =
          std::min({1.0f - static_cast<float>(ring) / kBeachRings, static_cast<float>(k) / kBeachSegments,
                    1.0f - static_cast<float>(k) / kBeachSegments});
      const platform::Color colour = platform::Lerp(h.row.grass, kSand, glm::smoothstep(0.0f, kSandFade, edge));
      sand.AddVertex({p.x, h.ground.Height(p.x, p.y) + kSandLift, p.y}, {0, 1, 0}, p / 4.0f, colour);
    }
  }
  const std::uint32_t row = kBeachSegments + 1;
  for (int ring = 0; ring < kBeachRings; ++ring) {
    for (int k = 0; k < kBeachSegments; ++k) {
      const std::uint32_t a = ring * row + k, b = a + 1, c = a + row, d = c + 1;
      // The angle runs clockwise seen from above, as the front faces take their corners.
      sand.AddTriangle(0, a, b, c);
      sand.AddTriangle(0, b, d, c);
    }
  }
  Object& beach = PlaceMesh(world, "Beach", sand, {RoadMaterial(world, kPropsMaterial)});
  beach.GetComponent<platform::MeshRenderer>()->castShadows = false;
}

void AddJetty(platform::World& world, const Lake& lake) {
  const float from = lake.centre.x + kJettyShoreEnd * lake.radius;
  const float to = lake.centre.x + kJettyLakeEnd * lake.radius;
  const float length = from - to;
  const float top = lake.level + kDeckAboveWater;
  const glm::vec3 middle{0.5f * (from + to), top - 0.5f * (kDeckAboveWater + kJettyFooting), lake.centre.y};
  const glm::vec3 size{length, kDeckAboveWater + kJettyFooting, kJettyWidth};
  kit::MeshData jetty;
  AddBox(jetty, glm::mat4(1), middle - glm::vec3(0, 0.5f * size.y, 0), size - glm::vec3(0, kPlankThickness, 0),
         kConcrete);
  AddBox(jetty, glm::mat4(1), {middle.x, top - kPlankThickness, middle.z},
         {length - 0.2f, kPlankThickness, kJettyWidth - 0.2f}, kPlanks);
  Object& body = PlaceMesh(world, "Jetty", jetty, {RoadMaterial(world, kPropsMaterial)});
  // A solid block that cars drive onto, walkers stand on and swimmers hold the edge of.
  Object& block = AddSolidBox(world, "JettyBlock", {middle, size, 0}, kTerrainLayer, &body);
  block.GetComponent<platform::BoxCollider>()->SetSharedMaterial(
      world.resources().Load<platform::PhysicMaterial>(kAsphalt));
}

}  // namespace

Lake PlaceBathingLake(Highway& highway) {
  highway.ground.PlaceLakeAt(kLakeCentre, kLakeRadius);
  return highway.ground.lakes().back();
}

void AddBathingLakeShore(platform::World& world, const Highway& highway, const Lake& lake) {
  AddBeach(world, highway, lake);
  AddJetty(world, lake);
  // A start point on the shore at the jetty's foot, facing the water.
  const glm::vec2 shore = lake.centre + glm::vec2(kStartFromCentre * lake.radius, 0);
  Object& start = world.CreateObject(kBathingLakeStart);
  start.transform().SetPositionAndRotation(
      {shore.x, highway.ground.Height(shore.x, shore.y) + kStartAboveLand, shore.y - kStartAside},
      platform::LookRotation({-1, 0, 0}));
}

}  // namespace talvyn::content
