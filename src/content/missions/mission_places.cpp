/*
 * Fills a mission place with its surroundings and with what a menu scene or a driving scene needs
 * on top. Scenery goes under a given root, while the car stand, start points and sky are found
 * again by object name. That makes the order of calls matter: the stand and the mission database
 * must exist before the showcase car is placed, and the sky and the scenery before materials are
 * handed over for the night. Called too early, those two steps return without doing anything.
 */
#include "content/missions/mission_places.h"

#include <array>

#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/scenery.h"
#include "content/hud/hud_canvas.h"
#include "content/roads/scene_parts.h"
#include "content/sky/sky_content.h"
#include "core/helpers/player_point.h"
#include "platform/audio/audio_listener.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/level/game_control.h"
#include "world/missions/factory_database.h"
#include "world/missions/stored_mission.h"
#include "world/sky/sky.h"

namespace talvyn::content {

namespace {

using backgrounds::Finish;
using backgrounds::Skyline;

constexpr float kLandSize = 3000;     // m a side of the grass round a place
constexpr float kLandBelow = -0.04f;  // m: the grass keeps clear of the paving's underside
// More than half the land's side, 3000 / 2 = 1500 m, so from the middle the view reaches the
// nearest edge of the grass.
constexpr float kFarClip = 1600;      // m
constexpr float kCarDrop = 0.5f;      // m above the ground, so that the car settles onto its wheels

const std::array<Skyline, 2> kHills = {{
    {.from = 0, .to = 360, .low = 2, .high = 7, .colour = {0.32f, 0.44f, 0.3f, 1}, .seed = 71},
    {.from = 0, .to = 360, .low = 4, .high = 12, .colour = {0.52f, 0.58f, 0.66f, 1}, .seed = 72},
}};

glm::quat Facing(float heading) { return platform::Euler(0, heading, 0); }

}  // namespace

// The wall piece fills the gap between gate and roof: with a hall 8 m high and a gate of 5 m it is
// 3 m tall and centred at 6.5 m, so it spans 5 to 8 m.
void DrawGateway(backgrounds::Scenery& s, const backgrounds::Enclosure& hall, const Gateway& g) {
  const float x = hall.gate_east ? hall.max.x : hall.min.x;
  const float frame = g.wall_thickness + 0.1f;  // m: the frame stands proud of the wall either side
  s.Box(g.wall, {g.wall_thickness, g.hall_height - g.gate_height, hall.gate_width},
        {x, (g.hall_height + g.gate_height) / 2, hall.gate_z});
  for (float side : {-1.0f, 1.0f}) {
    // Each post is 0.5 m wide and centred on the gate's edge, so it takes 0.25 m off the opening
    // on its side.
    s.Box(g.frame, {frame, g.gate_height, 0.5f}, {x, g.gate_height / 2, hall.gate_z + side * hall.gate_width / 2});
  }
  // Centred on the gate's top, so it hangs 0.25 m into the opening; the extra 0.5 m of length
  // carries it to the posts' outer faces.
  s.Box(g.frame, {frame, 0.5f, hall.gate_width + 0.5f}, {x, g.gate_height, hall.gate_z});
}

backgrounds::Finish NightGlow(const platform::Color& colour, const platform::Color& glow) {
  constexpr float kByDay = 0.25f;  // share of the full glow that shows in daylight
  // `glow` is captured by value because the returned finish keeps this function, which may run
  // after the caller's colour is gone.
  return {.colour = colour, .gloss = 0.3f, .shader = "lamp", .more = [glow](platform::Material& m) {
            m.SetColor("_EmissionColor", glow);
            m.SetFloat("_Intensity", kByDay);
            // Lit to begin with: the sky switches its list only when day and night change, and a scene that
            // starts by day switches it off on its first frame.
            m.SetFloat("_EmissionLM", 1);
          }};
}

void LightAtNight(platform::Object& root, const char* scenery, std::initializer_list<int> slots) {
  platform::World& world = root.world();
  auto* sky = world.Find<Sky>("Sky");
  const platform::Transform* child = root.transform().Find(scenery);
  const auto* renderer = child ? child->object().GetComponent<platform::MeshRenderer>() : nullptr;
  if (!sky || !renderer) return;
  const auto& materials = renderer->sharedMaterials();
  for (const int slot : slots) {
    // A slot beyond the renderer's materials is skipped. The list is only appended to, so handing
    // over the same slot twice lists its material twice.
    if (slot < static_cast<int>(materials.size()))
      sky->night_illum.push_back(materials[static_cast<std::size_t>(slot)]);
  }
}

void AddLandAround(platform::Object& root, const std::string& name) {
  platform::World& world = root.world();
  const std::vector<Finish> grass{
      {.colour = {0.85f, 0.95f, 0.8f, 1}, .picture = backgrounds::BackgroundPicture(world, "grass"), .tiling = {1, 1}}};
  backgrounds::AddScenery(
      root, "Land", "Meshes/" + name + "/land",
      [] {
        return backgrounds::Ground({kLandSize, kLandSize}, kLandBelow, 25);
      },
      grass, false);
  backgrounds::AddScenery(
      root, "Hills", "Meshes/" + name + "/hills",
      [] {
        backgrounds::Scenery s;
        // Both ridges go into slot 0, so the single finish passed below covers them.
        s.Add(0, backgrounds::Ridge(kHills[0], 900, {0.26f, 0.38f, 0.22f, 1}));
        s.Add(0, backgrounds::Ridge(kHills[1], 1400, {0.45f, 0.52f, 0.6f, 1}));
        return std::move(s.mesh());
      },
      {backgrounds::RidgeFinish()}, false);
}

void AddShowcaseCar(platform::World& world) {
  const int next = StoredFactoryMission(world.settings());
  auto* database = world.Find<FactoryDatabase>(FactoryDatabase::kObjectName);
  const FactoryMissionDescription* record = database ? database->Mission(next) : nullptr;
  const platform::Object* stand = world.Find("CarPos");
  // An unknown mission, a missing stand or a car with no template leaves the stand empty. A record
  // can only come from the database, so getting past this line also means `database` is not null
  // for the last step.
  if (!record || !stand || !world.resources().FindTemplate(record->car)) return;
  platform::Object* car = world.Instantiate(record->car, stand->transform().position(), stand->transform().rotation());
  if (!car) return;
  if (auto* controller = car->GetComponent<AxisCarController>()) {
    controller->Init();
    controller->SetMeshes(true, false);
    controller->SetMeshes(false, true);
  }
  // As it will leave the line: in its finish, with its load on the roof.
  database->ApplyCarSettings(next, *car);
}

// `min` must be the smaller corner on both axes, since the loops run upwards from it. The rows lie
// 8, 17 and 26 m out, and as the shift is at most 3 m, no place is nearer to the fence than 5 m.
void AddTreesAround(platform::Object& root, glm::vec2 min, glm::vec2 max) {
  constexpr std::string_view kTrees[] = {"tree2", "fir3", "tree5", "fir4", "tree7", "tree1"};
  constexpr float kClear = 8;     // m from the fence to the first row
  constexpr float kSpacing = 14;  // m between trees along a row
  constexpr int kRows = 3;
  std::vector<glm::vec3> places;
  int k = 0;
  for (int row = 0; row < kRows; ++row) {
    const float out = kClear + 9.0f * static_cast<float>(row);
    const glm::vec2 lo = min - glm::vec2(out), hi = max + glm::vec2(out);
    // 37 leaves 2 when divided by 7, so k = 0, 1, 2, 3 gives -3, -1, 1, 3, and the pattern repeats
    // after seven steps. Nothing here is random: the same fence gets the same places each time. k
    // runs on from row to row instead of starting again.
    auto jitter = [&k] { return static_cast<float>((k * 37) % 7) - 3; };  // m, so the rows do not stand in file
    for (float x = lo.x; x <= hi.x; x += kSpacing, ++k) {
      places.push_back({x + jitter(), kLandBelow, lo.y - jitter()});
      places.push_back({x - jitter(), kLandBelow, hi.y + jitter()});
    }
    // Starts one spacing in and stops short of the far corner, because the rows along x already
    // take in the corners.
    for (float z = lo.y + kSpacing; z < hi.y; z += kSpacing, ++k) {
      places.push_back({lo.x - jitter(), kLandBelow, z + jitter()});
      places.push_back({hi.x + jitter(), kLandBelow, z - jitter()});
    }
  }
  backgrounds::PlantTrees(root, kTrees, places);
}

// `at` is the place on the ground: the drop is added here, so a caller that adds its own would
// lift the car twice.
platform::Object& AddStartPoint(platform::World& world, const char* name, const PlacedCar& at) {
  platform::Object& point = world.CreateObject(name);
  point.transform().SetPositionAndRotation(at.at + glm::vec3(0, kCarDrop, 0), Facing(at.heading));
  return point;
}

void AddLevelPieces(platform::World& world, platform::Object& canvas, const PlacedCar& start,
                    const std::string& caption_en, const std::string& caption_ru) {
  AddStartPoint(world, kDefaultStart, start);
  AddStartPoint(world, "StartPosFactoryMode", start);
  auto& level = world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
  level.caption_en = caption_en;
  level.caption_ru = caption_ru;
  const glm::vec3 ahead = Facing(start.heading) * glm::vec3(0, 0, 1);
  // For a start at the origin with heading 90 the two points are (-6, 2.5, 0) and (20, 0, 0): one
  // behind and above the car, one ahead of it on the ground.
  AddOutdoors(world, start.at - ahead * 6.0f + glm::vec3(0, 2.5f, 0), start.at + ahead * 20.0f, kFarClip);
  PlaceHud(world, canvas);
}

void AddShowcase(platform::World& world, const PlacedCar& car) {
  constexpr float kPivotHeight = 0.9f;                  // m: the middle of a car's side
  constexpr glm::vec3 kCameraOffset{4.2f, 1.6f, 5.4f};  // m from the pivot, before the pivot turns
  platform::Object& car_pos = world.CreateObject("CarPos");
  car_pos.transform().SetPositionAndRotation(car.at, Facing(car.heading));
  platform::Object& pivot = world.CreateObject("CamPivot");
  pivot.transform().SetPositionAndRotation(car.at + glm::vec3(0, kPivotHeight, 0), Facing(car.heading));
  platform::Object& cam_pos = world.CreateObject("CamPos", &pivot.transform());
  // Local to the pivot, so the offset turns with the car: with heading 0 it is 4.2 m along x and
  // 5.4 m along z, with heading 90 it is 5.4 m along x and -4.2 m along z.
  cam_pos.transform().SetLocalPosition(kCameraOffset);
  platform::Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  // Read only after the offset is set. The camera is not a child of the pivot and takes its place
  // once, so turning the pivot later does not by itself carry it along.
  cam.transform().SetPosition(cam_pos.transform().position());
  cam.transform().LookAt(pivot.transform().position());
  auto& camera = cam.AddComponent<platform::Camera>();
  camera.fieldOfView = 55;
  camera.nearClipPlane = 0.3f;
  camera.farClipPlane = kFarClip;
  cam.AddComponent<platform::AudioListener>();
  // `LightAtNight` looks the sky up by this name, so the rename has to come before any lamps are
  // handed over.
  if (platform::Object* sky = world.Instantiate(kSkyTemplate)) sky->SetName("Sky");
}

}  // namespace talvyn::content
