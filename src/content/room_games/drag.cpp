// A drag strip of a room map: the start area, a box painted on the road whose lines take the zone's phase
// colour, with chevrons pointing down the strip, and the finish: a chequered line across the road under a
// chequered gantry that a driver sees from the start.

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/backgrounds/scenery.h"
#include "content/game/layers.h"
#include "content/room_games/room_games.h"
#include "online/room/games/drag_finish.h"
#include "online/room/games/dragzone.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::content::room_games {

namespace {

using backgrounds::Finish;
using backgrounds::Scenery;
using platform::Object;

constexpr float kStartDepth = 14;    // m of road the start area covers
constexpr float kTriggerHeight = 4;  // m
constexpr float kLine = 0.3f;        // m, painted line width
constexpr float kPaint = 0.012f;     // m the paint stands over the road
constexpr float kGantryHeight = 6;   // m, under the beam
constexpr float kPostClear = 1.2f;   // m from the strip's edge to a post
constexpr float kCheck = 0.75f;      // m, one square of the chequer
// The finish counts from its line to this far beyond it, m: another player's car is seen by the positions the
// network brings, which may jump a few metres at speed.
constexpr float kFinishDepth = 12;
constexpr float kFinishOverrun = 10;  // m each side beyond the strip that the finish still counts: a runner who
                                      // drifts off the strip at speed has still crossed the line

enum MarkSlot { kMarking };
enum FinishSlot { kWhite, kBlack, kSteel, kFinishSlots };

glm::quat Heading(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// The start box's outline and three chevrons inside it, all in the zone's own colour.
kit::MeshData StartMarkings(float width) {
  Scenery s;
  const float half = width / 2, depth_half = kStartDepth / 2;
  for (float x : {-half, half}) s.Box(kMarking, {kLine, kPaint, kStartDepth}, {x, kPaint / 2, 0});
  for (float z : {-depth_half, depth_half}) s.Box(kMarking, {width, kPaint, kLine}, {0, kPaint / 2, z});
  const float arm = std::min(width * 0.22f, 2.5f);
  for (int i = 0; i < 3; ++i) {
    const float z = -depth_half + 3 + static_cast<float>(i) * 3.5f;
    for (float side : {-1.0f, 1.0f}) {
      s.Box(kMarking, {kLine * 1.5f, kPaint, arm * 1.4f}, {side * arm * 0.5f, kPaint / 2, z}, side * 45);
    }
  }
  return std::move(s.mesh());
}

// The chequered line across the road and the gantry over it: two posts and a beam with a chequered banner
// facing the start.
kit::MeshData FinishMesh(float width) {
  Scenery s;
  const int squares = static_cast<int>(std::ceil(width / kCheck));
  const float left = -static_cast<float>(squares) * kCheck / 2;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < squares; ++i) {
      const float x = left + (static_cast<float>(i) + 0.5f) * kCheck;
      const float z = (static_cast<float>(row) - 0.5f) * kCheck;
      s.Box((i + row) % 2 == 0 ? kWhite : kBlack, {kCheck, kPaint, kCheck}, {x, kPaint / 2, z});
    }
  }
  const float post_x = width / 2 + kPostClear;
  for (float x : {-post_x, post_x}) s.Post(kSteel, 0.22f, kGantryHeight + 1.6f, {x, 0, 0}, 12);
  s.Box(kSteel, {2 * post_x + 0.6f, 0.25f, 0.4f}, {0, kGantryHeight, 0});
  const int banner = static_cast<int>(std::ceil(2 * post_x / kCheck));
  const float banner_left = -static_cast<float>(banner) * kCheck / 2;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < banner; ++i) {
      const float x = banner_left + (static_cast<float>(i) + 0.5f) * kCheck;
      const float y = kGantryHeight + 0.125f + (static_cast<float>(row) + 0.5f) * kCheck;
      s.Box((i + row) % 2 == 0 ? kWhite : kBlack, {kCheck, kCheck, 0.08f}, {x, y, 0});
    }
  }
  s.Box(kSteel, {2 * post_x + 0.6f, 0.2f, 0.4f}, {0, kGantryHeight + 0.25f + 2 * kCheck, 0});
  return std::move(s.mesh());
}

std::string Rounded(float metres) { return std::to_string(static_cast<int>(std::lround(metres * 10))); }

std::vector<std::shared_ptr<platform::Material>> AddMarkings(Object& zone, float width) {
  // Unlit, so that the phase reads the same in sun and shade.
  Object& marks = backgrounds::AddScenery(
      zone, "Markings", "Race/Meshes/dragzone_start_" + Rounded(width), [width] { return StartMarkings(width); },
      {Finish{.colour = {1, 0, 0, 1}, .shader = "unlit"}}, false);
  return marks.GetComponent<platform::MeshRenderer>()->sharedMaterials();
}

void AddPostColliders(Object& finish, float width) {
  const float post_x = width / 2 + kPostClear;
  for (float x : {-post_x, post_x}) {
    auto& post = finish.AddComponent<platform::BoxCollider>();
    post.SetSize({0.44f, kGantryHeight + 1.6f, 0.44f});
    post.SetCenter({x, (kGantryHeight + 1.6f) / 2, 0});
  }
}

DragFinish& AddFinish(Object& race, int number, const DragStrip& strip) {
  platform::World& world = race.world();
  const glm::quat heading = Heading(strip.heading);
  Object& gantry = world.CreateObject("DragFinish" + std::to_string(number), &race.transform());
  gantry.transform().SetPositionAndRotation(strip.start + heading * glm::vec3(0, 0, strip.length), heading);
  backgrounds::AddScenery(
      gantry, "Gantry", "Race/Meshes/drag_finish_" + Rounded(strip.width),
      [width = strip.width] { return FinishMesh(width); },
      {Finish{.colour = {0.95f, 0.95f, 0.95f, 1}, .gloss = 0.1f}, Finish{.colour = {0.05f, 0.05f, 0.06f, 1}},
       Finish{.colour = {0.6f, 0.62f, 0.66f, 1}, .gloss = 0.5f}});
  AddPostColliders(gantry, strip.width);
  // The line itself, on a child of its own so that the posts stay solid.
  Object& line = world.CreateObject("Line", &gantry.transform());
  line.SetLayer(kExitLayer);
  auto& trigger = line.AddComponent<platform::BoxCollider>();
  trigger.SetSize({strip.width + 2 * kFinishOverrun, kTriggerHeight, kFinishDepth});
  trigger.SetCenter({0, kTriggerHeight / 2, kFinishDepth / 2});
  trigger.SetIsTrigger(true);
  return line.AddComponent<DragFinish>();
}

}  // namespace

void AddDragzone(Object& race, int number, const DragStrip& strip) {
  platform::World& world = race.world();
  Object& start = world.CreateObject("Dragzone" + std::to_string(number), &race.transform());
  start.transform().SetPositionAndRotation(strip.start, Heading(strip.heading));
  start.SetLayer(kExitLayer);
  auto& area = start.AddComponent<platform::BoxCollider>();
  area.SetSize({strip.width, kTriggerHeight, kStartDepth});
  area.SetCenter({0, kTriggerHeight / 2, 0});
  area.SetIsTrigger(true);
  auto& zone = start.AddComponent<Dragzone>();
  zone.cycle = strip.cycle;
  zone.warning_time = strip.warning_time;
  zone.start_time = strip.start_time;
  zone.dz = AddMarkings(start, strip.width);
  DragFinish& finish = AddFinish(race, number, strip);
  finish.dragzone = zone;
  zone.finish = finish;
}

}  // namespace talvyn::content::room_games
