#include "content/roads/night_lights.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/kit/mesh/upload.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"
#include "content/roads/road_assets.h"
#include "content/roads/roadside.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "world/night/global_lightmap.h"
#include "world/night/illumination.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;
using Mode = GlobalLightmap::LightSourceMode;

// A kind of pool of light: its reach, colour and strength on the map.
struct Pool {
  float radius;  // m
  Color colour;
  float strength;
};

constexpr Pool kStreetLamp{13, {1.0f, 0.8f, 0.52f, 1}, 0.9f};       // sodium-warm, under each lamp's glass
constexpr Pool kWindowLight{6, {1.0f, 0.72f, 0.42f, 1}, 0.55f};     // before a house's lit front
constexpr Pool kForecourt{17, {0.92f, 0.96f, 1.0f, 1}, 1.0f};       // the station's canopy, cold white
constexpr Pool kPools[] = {kStreetLamp, kWindowLight, kForecourt};  // the lightmap's stamps, in this order
enum Stamp { kLampStamp, kWindowStamp, kForecourtStamp };

constexpr float kMapMargin = 1.02f;       // the map reaches a little past the walls, so nothing wraps onto the road
constexpr float kPoolsBrightness = 1.6f;  // the pools' full white on the ground's light
constexpr float kWindowGlow = 0.95f;      // "_EmissionLM" of a lit pane
constexpr float kPaneProud = 0.02f;       // m: the lit pane stands this far before the window glass
constexpr float kPoolBeforeHouse = 2.5f;  // m before the front where a house's window light falls
// Where the station's light comes from, across the forecourt from the asphalt's edge (its canopy, and before
// the shop's glass front).
constexpr float kCanopyAcross = -2, kShopFrontAcross = 3;  // m in the station's frame

// Warm lamps, a cooler screen's light now and then; a few windows stay dark.
constexpr Color kPaneColours[] = {
    {1.0f, 0.72f, 0.34f, 1}, {1.0f, 0.62f, 0.28f, 1}, {0.98f, 0.8f, 0.5f, 1}, {0.55f, 0.66f, 0.95f, 1}};
constexpr int kDarkWindowEvery = 4;

LightObject& AddSource(Object& parent, const char* name, glm::vec3 at, Stamp stamp) {
  Object& object = parent.world().CreateObject(name, &parent.transform());
  object.transform().SetPosition(at);
  auto& light = object.AddComponent<LightObject>();
  light.light_tex = stamp;
  light.intensive = kPools[stamp].strength;
  light.lightSourceMode = Mode::night_only;
  return light;
}

std::shared_ptr<platform::Material> PaneMaterial() {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("lamp"));
  material->EnableKeyword("VERTEX_COLOR");
  material->SetColor("_SpecColor", {0.2f, 0.2f, 0.2f, 1});
  material->SetFloat("_EmissionLM", kWindowGlow);
  return material;
}

// The house's lit panes, shown from when its own lights come on until morning.
void AddHouseLights(Object& parent, const House& house, int index, const std::shared_ptr<platform::Material>& panes) {
  const glm::mat4 m = Frame(house.position, {0, 0, 1}, house.yaw);
  kit::MeshData mesh;
  const std::vector<glm::vec3> windows = WindowPanes(house);
  for (std::size_t k = 0; k < windows.size(); ++k) {
    const int pick = index * 7 + static_cast<int>(k) * 3;
    if (pick % kDarkWindowEvery == 0) continue;
    const glm::vec3 pane = windows[k] + glm::vec3(0, 0, kPaneProud);
    AddBox(mesh, m, pane, kWindowPane - glm::vec3(0.05f, 0.05f, 0.02f), kPaneColours[pick % std::size(kPaneColours)]);
  }
  if (mesh.VertexCount() == 0) return;  // nobody home
  const glm::vec3 front = glm::vec3(m * glm::vec4(0, 0, 0.5f * house.size.z + kPoolBeforeHouse, 1));
  Object& lights = AddSource(parent, "HouseLights", front, kWindowStamp).object();
  // The panes are placed in the world's frame, beside the light rather than under it.
  Object& glass = parent.world().CreateObject("Windows", &parent.transform());
  auto& renderer = glass.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = kit::ToMesh(mesh, "night_windows");
  renderer.SetSharedMaterial(panes);
  renderer.castShadows = false;
  glass.SetActive(false);
  lights.AddComponent<nstolb>().lights = {glass};
}

void AddStationLights(Object& parent, const Highway& h) {
  if (h.row.station <= 0) return;
  const glm::mat4 m = Frame(StationPosition(h), h.course.At(h.station_s).forward);
  for (const float across : {kCanopyAcross, kShopFrontAcross}) {
    AddSource(parent, "StationLight", glm::vec3(m * glm::vec4(h.station_side * across, 0, 0, 1)), kForecourtStamp);
  }
}

}  // namespace

void AddNightLights(platform::World& world, const Highway& h) {
  Object& root = world.CreateObject("NightLights");
  auto& map = root.AddComponent<GlobalLightmap>();
  // One texture over the whole walled box: a pool never repeats on a far part of the road.
  const glm::vec4 box = h.walk_box;
  const float span = kMapMargin * std::max(box.z - box.x, box.w - box.y);
  map.kn = 1 / span;
  map.strength = kPoolsBrightness;
  const float texel = span / night::kLightmapSize;
  for (const Pool& pool : kPools) map.add_textures.push_back(night::RoundStamp(pool.radius, pool.colour, texel));
  for (const char* path : {kAsphaltMaterial, kVergeMaterial, kGrassMaterial, kPaintMaterial, kPropsMaterial}) {
    map.lmMaterials.push_back(RoadMaterial(world, path));
  }
  for (const glm::vec3& head : LampHeads(h)) AddSource(root, "LampLight", head, kLampStamp);
  AddStationLights(root, h);
  const auto panes = PaneMaterial();
  for (std::size_t k = 0; k < h.houses.size(); ++k) AddHouseLights(root, h.houses[k], static_cast<int>(k), panes);
}

}  // namespace talvyn::content
