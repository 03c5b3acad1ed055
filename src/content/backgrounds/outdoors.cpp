/*
 * Builds what lies outside an open-air background: sky dome, sun and ambient light, distant
 * ridges, ground, palms and trees, with matching colours for reflections. Sky looks are read once
 * and found by name, and an unknown name gives a logged error in OpenAir and plain colours
 * elsewhere. SkylineAt is the shared outline: Ridge turns it into geometry and OpenReflection
 * tests directions against it, so a reflected ridge has the shape of the drawn one. Compass angles
 * are in degrees, 0 along +z and 90 along +x, and an arc may run through north.
 */
#include "content/backgrounds/outdoors.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/surface.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/tiling_noise.h"
#include "content/sky/sky_dome.h"
#include "content/sky/sky_looks.h"
#include "content/sky/sky_painting.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

// Degrees in a radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 57.29578f;
constexpr float kRidgeStep = 1.5f;                    // degrees of compass between a ridge's columns
// A whole number of cells, 15 degrees each, lets the noise at 360 join the noise at 0 without a
// step.
constexpr int kSkylinePeriod = 24;                    // noise cells round the compass
constexpr const char* kDomeMesh = "Meshes/Sky/dome";  // made by the sky's own content
constexpr float kSunIntensity = 1;

// A failed read leaves an empty list for the rest of the run, so every look is then unknown. The
// list doesn't change after that, which keeps the pointers from FindLook valid.
const std::vector<SkyLook>& Looks() {
  static const std::vector<SkyLook> looks = ReadSkyLooks().value_or(std::vector<SkyLook>{});
  return looks;
}

const SkyLook* FindLook(std::string_view name) {
  for (const SkyLook& look : Looks()) {
    if (look.name == name) return &look;
  }
  return nullptr;
}

// Makes a painter on the first request for a look and keeps it, since reflections ask for many
// directions. Unknown names return null and aren't stored.
const SkyPainter* PainterOf(std::string_view name) {
  static std::map<std::string, std::unique_ptr<SkyPainter>, std::less<>> painters;
  auto it = painters.find(name);
  if (it != painters.end()) return it->second.get();
  const SkyLook* look = FindLook(name);
  if (!look) return nullptr;
  return painters.emplace(std::string(name), std::make_unique<SkyPainter>(*look)).first->second.get();
}

float CompassOf(glm::vec3 d) {
  // atan2 gives -180 to 180, so -x comes out as -90 and is returned as 270.
  float compass = std::atan2(d.x, d.z) * kDegrees;
  return compass < 0 ? compass + 360 : compass;
}

// A leaf that droops from the crown: a strip narrowing to its tip, seen from both sides.
void Frond(kit::MeshData& frond, glm::vec3 crown, glm::vec3 out, float length) {
  constexpr int kSteps = 7;
  const glm::vec3 up{0, 1, 0};
  // Needs an out that isn't vertical, or the cross product is zero and can't be normalised; Palm
  // passes a level one.
  const glm::vec3 side = glm::normalize(glm::cross(up, out));
  // Each face has its own vertices because the two need opposite normals.
  for (int face = 0; face < 2; ++face) {
    const std::uint32_t first = static_cast<std::uint32_t>(frond.positions.size());
    for (int k = 0; k <= kSteps; ++k) {
      const float t = static_cast<float>(k) / kSteps;
      // Rises a little, then droops: the height peaks near t = 0.23 and ends 0.4 of the length
      // below the crown, 1.04 m for a 2.6 m leaf.
      const glm::vec3 spine = crown + out * (length * t) + up * (length * (0.35f * t - 0.75f * t * t));
      // Half the leaf's width. The sine is back at zero from t = 0.83, and the added 0.04 keeps
      // the tip from closing to nothing.
      const float width = 0.42f * std::sin(3.1416f * std::min(t * 1.2f, 1.0f)) + 0.04f;
      const glm::vec3 normal = face == 0 ? up : -up;
      frond.AddVertex(spine - side * width + up * (0.12f * width), normal, {0, t});
      frond.AddVertex(spine + side * width + up * (0.12f * width), normal, {1, t});
    }
    for (int k = 0; k < kSteps; ++k) {
      const std::uint32_t a = first + 2 * k;
      const glm::vec3 facing = face == 0 ? up : -up;
      kit::AddTriangleFacing(frond, 0, a, a + 1, a + 2, facing);
      kit::AddTriangleFacing(frond, 0, a + 1, a + 3, a + 2, facing);
    }
  }
}

}  // namespace

void OpenAir(platform::Object& root, std::string_view look_name, float far_view) {
  platform::World& world = root.world();
  const SkyLook* look = FindLook(look_name);
  // Returns before anything is changed, so a wrong name leaves the scene's light and sky as they
  // were.
  if (!look) {
    platform::log::Error("backgrounds: no sky preset \"{}\"", look_name);
    return;
  }
  if (auto* background = root.GetComponent<Background>()) {
    background->far_view_distance = far_view;
    background->max_fog_density = 0;
    background->hide_sky = true;
    background->AmbientColor = look->ambient;
  }
  // Set on the scene as well, so the ambient applies even when root has no Background.
  platform::RenderScene::Of(world).settings().ambientLight = look->ambient;

  platform::Object& dome = world.CreateObject("BackgroundSky", &root.transform());
  auto& renderer = dome.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = world.resources().HasAsset<platform::Mesh>(kDomeMesh)
                            ? world.resources().Load<platform::Mesh>(kDomeMesh)
                            : kit::ToMesh(DomeMesh(), "sky_dome");
  auto material = std::make_shared<platform::Material>(SharedShader(world, "sky_dome"));
  const std::string picture = "Textures/Sky/" + look->name;
  if (world.resources().HasAsset<platform::Texture>(picture)) {
    material->SetTexture("_MainTex", world.resources().Load<platform::Texture>(picture));
  }
  material->SetFloat("_a2", 0);
  renderer.SetSharedMaterial(std::move(material));
  // The dome encloses the scene, so as a caster it would stand between the sun and the ground.
  renderer.castShadows = false;
  renderer.receiveShadows = false;

  // DomeDirection points from the scene to the sun's spot in the picture; the light travels the
  // other way, hence the minus.
  AddSun(root, -DomeDirection(look->sunUv), look->light, kSunIntensity, true);
}

// The direction may have any length but zero. An unknown look gives a pale blue.
Color LookSky(std::string_view look, glm::vec3 direction) {
  const SkyPainter* painter = PainterOf(look);
  Color sky = painter ? painter->At(glm::normalize(direction), false) : Color{0.6f, 0.7f, 0.85f, 1};
  sky.a = 1;  // the background's own sky, not the live one
  return sky;
}

// Returns the skyline's elevation in degrees, or -1 outside its arc. An arc from 350 to 20 becomes
// 350 to 380, and compass 10 is read as 370, which lies 10 degrees from the nearer end.
float SkylineAt(const Skyline& line, float compass) {
  float from = line.from, to = line.to;
  if (to < from) to += 360;
  float c = compass;
  if (c < from) c += 360;
  if (c > to) return -1;
  static const kit::TilingNoise noise(5);
  // The seed picks a row of the noise, so seeds with the same remainder by 97 give the same
  // outline.
  const float n = noise.Fractal(compass / 360 * kSkylinePeriod, static_cast<float>(line.seed % 97) + 0.5f,
                                kSkylinePeriod, 4, 0.55f, 128);
  const float edge = std::min(c - from, to - c);
  // Sinks to zero over the last 12 degrees at either end, so 3 degrees inside gives a quarter of
  // the height. A full circle has no ends to fade.
  const float fade = to - from >= 359 ? 1 : std::clamp(edge / 12, 0.0f, 1.0f);
  // Noise up to 0.3 gives low and from 0.7 gives high; with low 2 and high 6, a noise of 0.5 gives
  // 4 degrees.
  return (line.low + (line.high - line.low) * std::clamp((n - 0.3f) * 2.5f, 0.0f, 1.0f)) * fade;
}

Color OpenReflection(std::string_view look, std::span<const Skyline> skylines, const Color& ground,
                     glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  // Rounding can leave d.y just past 1, where asin would return NaN.
  const float elevation = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kDegrees;
  const Color horizon = LookSky(look, glm::normalize(glm::vec3(d.x, 0.02f, d.z)));
  // Blends into the ground over 6 degrees below the horizon, so -3 is an even mix.
  if (elevation < 0) return platform::Lerp(horizon, ground, std::clamp(-elevation / 6, 0.0f, 1.0f));
  const float compass = CompassOf(d);
  // The first skyline that covers the direction wins, so nearer ones must come first in the span.
  // Elevation is at least 0 here, so a top of -1 or 0 can't match and the division below is by a
  // positive number.
  for (const Skyline& line : skylines) {
    const float top = SkylineAt(line, compass);
    if (elevation < top) return platform::Lerp(line.colour, horizon, 0.25f * (1 - elevation / top));
  }
  return LookSky(look, d);
}

kit::MeshData Ridge(const Skyline& line, float radius, const Color& foot) {
  kit::MeshData mesh;
  float from = line.from, to = line.to;
  if (to <= from) to += 360;
  // At least two columns, since the positions divide by columns - 1. A 90 degree arc gets 61.
  const int columns = std::max(2, static_cast<int>((to - from) / kRidgeStep) + 1);
  for (int k = 0; k < columns; ++k) {
    const float compass = from + (to - from) * k / (columns - 1);
    const float a = compass / kDegrees;
    const glm::vec3 out{std::sin(a), 0, std::cos(a)};
    // The angle can run past 360 and is wrapped for SkylineAt. The floor of 0 keeps its -1 from
    // pulling the top edge below ground level.
    const float top = std::max(SkylineAt(line, std::fmod(compass, 360.0f)), 0.0f);
    // Turns elevation into height as seen from the origin: 5 degrees at a radius of 300 is about
    // 26 m.
    const float height = radius * std::tan(top / kDegrees);
    // The foot goes 8 m below zero so that no gap shows between ridge and ground.
    mesh.AddVertex(out * radius + glm::vec3(0, -8, 0), -out, {0, 0}, foot);
    mesh.AddVertex(out * radius + glm::vec3(0, height, 0), -out, {0, 1}, line.colour);
  }
  for (int k = 0; k + 1 < columns; ++k) {
    const std::uint32_t a = 2 * k;
    // The panel's own middle gives the direction to face, so the wall is seen from inside the
    // ring.
    const float mid = (from + (to - from) * (k + 0.5f) / (columns - 1)) / kDegrees;
    const glm::vec3 inward{-std::sin(mid), 0, -std::cos(mid)};
    kit::AddTriangleFacing(mesh, 0, a, a + 1, a + 2, inward);
    kit::AddTriangleFacing(mesh, 0, a + 1, a + 3, a + 2, inward);
  }
  return mesh;
}

kit::MeshData Ground(glm::vec2 size, float y, float tile) {
  kit::MeshData sheet = kit::Sheet({.size = size, .cells = {1, 1}, .metres_per_tile = tile});
  kit::Transform(sheet, glm::translate(glm::mat4(1), {0, y, 0}));
  return sheet;
}

kit::MeshData GroundBetween(glm::vec2 min, glm::vec2 max, float y, float tile) {
  const glm::vec2 middle = (min + max) / 2.0f;
  kit::MeshData sheet = Ground(max - min, y, tile);
  // Ground has already set the height, so this only moves the sheet sideways; the y of min and max
  // is the world's z.
  kit::Transform(sheet, glm::translate(glm::mat4(1), {middle.x, 0, middle.y}));
  return sheet;
}

void Palm(Scenery& scenery, int trunk, int leaves, glm::vec3 base, float height, float lean, float yaw) {
  constexpr int kRings = 9;
  const glm::quat turn = platform::AngleAxis(yaw, {0, 1, 0});
  glm::vec3 at = base;
  for (int k = 0; k < kRings; ++k) {
    const float t = (k + 0.5f) / kRings;
    // The lean grows towards the top, so the trunk bends like a palm's.
    const float tilt = lean * (0.4f + 0.9f * t);
    const glm::quat pose = turn * platform::AngleAxis(tilt, {1, 0, 0});
    const float piece = height / kRings;
    const float radius = 0.2f - 0.07f * t;
    const glm::vec3 axis = pose * glm::vec3(0, 1, 0);
    const glm::mat4 place = glm::translate(glm::mat4(1), at + axis * (piece / 2)) * glm::mat4_cast(pose);
    // Made 2% too long so that neighbouring pieces overlap where the trunk bends.
    scenery.Add(trunk, kit::Cylinder(radius, piece * 1.02f, 8), place);
    scenery.Add(trunk, kit::Cylinder(radius + 0.035f, 0.06f, 8),
                glm::translate(glm::mat4(1), at + axis * piece) * glm::mat4_cast(pose));
    at += axis * piece;
  }
  kit::MeshData crown;
  constexpr int kFronds = 10;
  for (int k = 0; k < kFronds; ++k) {
    // The extra 13 degrees on odd leaves makes the gaps alternate between 49 and 23, which breaks
    // up the even star.
    const float a = (k * 36.0f + (k % 2) * 13) / kDegrees;
    const glm::vec3 out = glm::normalize(glm::vec3(std::sin(a), (k % 3) * 0.12f - 0.05f, std::cos(a)));
    Frond(crown, at, glm::normalize(glm::vec3(out.x, 0, out.z)), 2.6f + 0.3f * (k % 3));
  }
  // The leaves were built round the trunk's final end point, so they need no placement of their
  // own.
  scenery.Add(leaves, crown);
  scenery.Add(trunk, kit::Sphere(0.28f, 8, 5), glm::translate(glm::mat4(1), at));
}

void PlantTrees(platform::Object& root, std::span<const std::string_view> names, std::span<const glm::vec3> places) {
  platform::World& world = root.world();
  for (std::size_t k = 0; k < places.size(); ++k) {
    // Names are dealt out in turn, so names must not be empty when there are places. A missing
    // plant is skipped without moving the others, as name and turn depend on k alone.
    const std::string path = "Plants/" + std::string(names[k % names.size()]);
    if (!world.resources().FindTemplate(path)) continue;
    platform::Object* tree = world.Instantiate(path);
    if (!tree) continue;
    tree->transform().SetParent(&root.transform(), false);
    tree->transform().SetPosition(places[k]);
    // Steps of 137 degrees give 0, 137, 274, 51 and so on: varied, yet the same on each run.
    tree->transform().SetEulerAngles({0, static_cast<float>((k * 137) % 360), 0});
  }
}

// Cuts the arc into count equal sectors and puts one place at a random spot in each, so places
// spread out without clumping. With 4 over a full circle, the second falls between 90 and 180
// degrees. The same seed gives the same places, and equal from and to mean the whole circle.
std::vector<glm::vec3> RingPlaces(int count, float inner, float outer, float from, float to, std::uint32_t seed) {
  std::vector<glm::vec3> places;
  std::uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  if (to <= from) to += 360;
  for (int k = 0; k < count; ++k) {
    const float compass = (from + (to - from) * (k + next()) / count) / kDegrees;
    // Draws after the compass; swapping the two draws would move the places of existing seeds.
    const float r = inner + (outer - inner) * next();
    places.push_back({std::sin(compass) * r, 0, std::cos(compass) * r});
  }
  return places;
}

Finish SeaFinish(std::string_view look_name) {
  Finish sea{.colour = {0.03f, 0.22f, 0.32f, 1}, .gloss = 0.9f, .shininess = 200, .shader = "paint"};
  const SkyLook* look = FindLook(look_name);
  const Color top = look ? look->zenith : Color{0.25f, 0.45f, 0.85f, 1};
  const Color horizon = look ? look->horizon : Color{0.8f, 0.87f, 0.95f, 1};
  // Captures the colours by value, so the setup doesn't depend on this call's locals when it runs
  // later.
  sea.more = [top, horizon](platform::Material& m) {
    m.SetFloat("_Reflection", 0.45f);
    m.SetColor("_SkyTopColor", top);
    m.SetColor("_SkyHorizonColor", horizon);
    m.SetColor("_GroundColor", horizon);
  };
  return sea;
}

Finish RidgeFinish() {
  Finish ridge{.shader = "unlit"};
  // Ridge stores its foot and skyline colours in the vertices, and this keyword makes the material
  // use them.
  ridge.more = [](platform::Material& m) { m.EnableKeyword("VERTEX_COLOR"); };
  return ridge;
}

}  // namespace talvyn::content::backgrounds
