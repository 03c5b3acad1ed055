/*
 * Hangs the hole's pull and glow in the sky, and a moon with a halo roughly opposite.
 * AddBlackHolePull puts one object out along the hole's direction, adds the physic to it and
 * builds three balls from a single sphere mesh. The physic is then handed the glow's material with
 * its colour steps, and the renderers of moon and halo, so those must exist first.
 */
#include "content/backgrounds/blackhole_pull.h"

#include <cmath>
#include <memory>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/tiling_noise.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/props/black_hole_physic.h"

namespace talvyn::content::backgrounds {

namespace {

using platform::Color;
using platform::Object;

// Far enough that the deck, 230 m round its middle, stays outside the reach where gravity bends (1200 m), and
// near enough that the pull still tugs a car towards the hole's side of the deck.
constexpr float kHoleDistance = 1450;                     // m
// From the deck's middle, 420 m at 1450 m looks about 0.29 radians, twice the 0.15 of the dark
// disc painted on the sky. Change it along with kHoleDistance to keep that overlap.
constexpr float kGlowRadius = 420;                        // m
constexpr float kMoonDistance = 2300;                     // m
constexpr float kMoonRadius = 70;                         // m
constexpr float kMoonHaloRadius = 115;                    // m
constexpr float kMoonCompass = 205, kMoonElevation = 16;  // degrees: behind a car that faces the hole
constexpr const char* kSphereMesh = "Backgrounds/blackhole/Meshes/ball";
constexpr const char* kMoonPicture = "Backgrounds/blackhole/Textures/moon";
constexpr int kMoonPictureSize = 256;

// Unit vector with compass 0 along +z and 90 along +x. The moon's 205 and 16 give about (-0.41,
// 0.28, -0.87), so at 2300 m it hangs near (-934, 634, -2004).
glm::vec3 Direction(float compass, float elevation) {
  const float a = glm::radians(compass), e = glm::radians(elevation);
  return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

// Grey maria and bright highlands, with a scatter of craters.
kit::Picture MoonPicture() {
  const kit::TilingNoise noise(43);
  kit::Picture picture(kMoonPictureSize, kMoonPictureSize);
  for (int y = 0; y < kMoonPictureSize; ++y) {
    for (int x = 0; x < kMoonPictureSize; ++x) {
      const float u = static_cast<float>(x) / kMoonPictureSize, v = static_cast<float>(y) / kMoonPictureSize;
      const float maria = noise.Fractal(u * 4, v * 4, 4, 4);
      const kit::TilingNoise::Cell crater = noise.Cells(u * 16, v * 16, 16);
      // Shade runs from 0.55 to 1, and a crater's middle takes a quarter off, so levels lie
      // between 96 and 235 and blue ends at 243 at most.
      float shade = 0.55f + 0.45f * glm::smoothstep(0.45f, 0.6f, maria);
      if (crater.id < 0.3f) shade *= 0.75f + 0.25f * glm::smoothstep(0.2f, 0.45f, crater.distance);
      const auto level = static_cast<std::uint8_t>(std::clamp(shade * 235.0f, 0.0f, 255.0f));
      picture.At(x, y) = {level, level, static_cast<std::uint8_t>(std::min(255, level + 8)), 255};
    }
  }
  return picture;
}

platform::MeshRenderer& Ball(Object& parent, const char* name, glm::vec3 at, float radius,
                             std::shared_ptr<platform::Material> material) {
  platform::World& world = parent.world();
  // The first ball registers the mesh and later ones find it by name. Its radius is 1, so the
  // scale below is the ball's radius.
  if (!world.resources().HasAsset<platform::Mesh>(kSphereMesh)) {
    world.resources().AddAsset<platform::Mesh>(kSphereMesh,
                                               [] { return kit::ToMesh(kit::Sphere(1, 32, 16), "sky_ball"); });
  }
  Object& ball = world.CreateObject(name, &parent.transform());
  ball.transform().SetLocalPosition(at);
  ball.transform().SetLocalScale(glm::vec3(radius));
  auto& renderer = ball.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = world.resources().Load<platform::Mesh>(kSphereMesh);
  renderer.SetSharedMaterial(std::move(material));
  // The sun shines from the hole's direction, so a glow ball that cast shadows would stand between
  // it and the deck.
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  return renderer;
}

// Makes a new material on each call, so recolouring the hole's glow leaves the moon's halo alone.
std::shared_ptr<platform::Material> Glow(platform::World& world, Color tint, float falloff, float hollow = 0) {
  auto material = std::make_shared<platform::Material>(SharedShader(world, "hole_glow"));
  material->SetColor("_TintColor", tint);
  material->SetFloat("_Falloff", falloff);
  material->SetFloat("_Hollow", hollow);
  return material;
}

std::shared_ptr<platform::Material> MoonSurface(platform::World& world) {
  if (!world.resources().HasAsset<platform::Texture>(kMoonPicture)) {
    world.resources().AddAsset<platform::Texture>(kMoonPicture, [] { return kit::ToTexture(MoonPicture()); });
  }
  auto material = std::make_shared<platform::Material>(SharedShader(world, "unlit"));
  material->SetColor({0.95f, 0.94f, 0.9f, 1});
  material->SetMainTexture(world.resources().Load<platform::Texture>(kMoonPicture));
  return material;
}

}  // namespace

void AddBlackHolePull(Object& root, glm::vec3 hole) {
  platform::World& world = root.world();
  Object& centre = world.CreateObject("BlackHole", &root.transform());
  // Needs a unit vector, or the distance is wrong. For compass and elevation 12 the centre is near
  // (295, 301, 1387), about 1212 m from the nearest barrier corner: only 12 m beyond the bending
  // reach.
  centre.transform().SetLocalPosition(hole * kHoleDistance);
  auto& physic = centre.AddComponent<BlackHolePhysic>();
  // The glow round the hole: a dull ember from the deck's far side, hot and white as a car falls towards it.
  auto glow = Glow(world, {1, 0.42f, 0.12f, 0.25f}, 1.5f, 1);
  Ball(centre, "HoleGlow", {0, 0, 0}, kGlowRadius, glow);
  // Steps are in rising order, and the last sits just past 1 so that 1 itself still falls between
  // two of them.
  physic.materials.push_back({glow,
                              {{0, {0.8f, 0.3f, 0.08f, 0.15f}},
                               {0.2f, {1, 0.42f, 0.12f, 0.3f}},
                               {0.4f, {1, 0.6f, 0.3f, 0.6f}},
                               {0.7f, {1, 0.85f, 0.7f, 1}},
                               {1.01f, {1, 1, 1, 1.5f}}}});
  const glm::vec3 moon = Direction(kMoonCompass, kMoonElevation) * kMoonDistance;
  physic.moon.emplace_back(Ball(root, "Moon", moon, kMoonRadius, MoonSurface(world)));
  physic.moon.emplace_back(Ball(root, "MoonHalo", moon, kMoonHaloRadius, Glow(world, {0.55f, 0.6f, 0.75f, 0.35f}, 4)));
}

}  // namespace talvyn::content::backgrounds
