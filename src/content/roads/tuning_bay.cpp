#include "content/roads/tuning_bay.h"

#include <cmath>
#include <string>

#include "content/hud/upgrade_window.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"
#include "content/roads/road_assets.h"
#include "content/roads/road_layers.h"
#include "content/roads/roadside.h"
#include "content/roads/scene_parts.h"
#include "content/roads/station_upgrades.h"
#include "core/helpers/t4.h"
#include "garage/level_upgrades/upgrades_trigger.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;
using platform::World;

// In the station's frame: x across, away from the road, with 0 in the forecourt's middle; z along the road.
constexpr float kAlong = 17.5f;  // m from the station's middle to the bay's, past the canopy and the shop
constexpr float kAcross = -1.5f;
constexpr float kWidth = 7;                        // m across
constexpr float kLength = 9;                       // m along
constexpr float kLine = 0.18f;                     // m, the painted lines' width
constexpr float kPaint = 0.02f;                    // m the paint stands above the forecourt
constexpr float kZoneHeight = 3;                   // m: a car's roof stays inside
constexpr float kGantryHeight = 4.8f;              // m to the beam's underside
constexpr float kBoardHeight = 1.3f;               // m
constexpr float kGantryZ = 0.5f * kLength - 0.6f;  // m: over the bay's far end

constexpr Color kLineYellow{0.96f, 0.78f, 0.12f, 1};
constexpr Color kBayBlue{0.16f, 0.3f, 0.58f, 1};
constexpr Color kSteel{0.55f, 0.56f, 0.58f, 1};
constexpr Color kBoardBlue{0.1f, 0.28f, 0.62f, 1};

struct Bay {
  glm::mat4 frame;  // on the forecourt at the bay's middle, x away from the road
  glm::vec3 middle;
  float yaw;  // degrees of the road's heading
};

Bay PlaceBay(const Highway& h) {
  const CourseFrame f = h.course.At(h.station_s + kAlong);
  const float side = h.station_side;
  glm::vec3 middle = f.Beside(side * (h.half_width + 0.5f * Highway::kStationDepth + kAcross));
  middle.y = f.position.y;  // the forecourt lies level across, at the road's height
  return {Frame(middle, f.forward) * glm::scale(glm::mat4(1), {side, 1, 1}), middle,
          glm::degrees(std::atan2(f.forward.x, f.forward.z))};
}

// The blue floor inside a yellow border, with a stop line across its far end.
void PaintFloor(Scenery& out, const Bay& bay) {
  AddBox(out.mesh, bay.frame, {0, 0, 0}, {kWidth, kPaint, kLength}, kBayBlue);
  const float top = kPaint, thick = kPaint;
  for (const float x : {-0.5f * kWidth, 0.5f * kWidth})
    AddBox(out.mesh, bay.frame, {x, top, 0}, {kLine, thick, kLength}, kLineYellow);
  for (const float z : {-0.5f * kLength, 0.5f * kLength - 1.2f})
    AddBox(out.mesh, bay.frame, {0, top, z}, {kWidth, thick, 2 * kLine}, kLineYellow);
  // Chevrons at the mouth point the way in.
  for (const float z : {-3.f, -1.6f}) {
    for (const float s : {-1.f, 1.f}) {
      const glm::mat4 arm = bay.frame * glm::translate(glm::mat4(1), {0.55f * s, top, z}) *
                            glm::rotate(glm::mat4(1), glm::radians(-35.f * s), glm::vec3(0, 1, 0));
      AddBox(out.mesh, arm, {0, 0, 0}, {kLine * 1.4f, thick, 1.5f}, kLineYellow);
    }
  }
}

// Two posts beyond the bay's sides and a beam over its far end carrying the lit board.
void BuildGantry(Scenery& out, const Bay& bay) {
  const float z = kGantryZ;
  const float span = kWidth + 1.4f;
  for (const float x : {-0.5f * span, 0.5f * span}) {
    AddBox(out.mesh, bay.frame, {x, -0.5f, z}, {0.35f, kGantryHeight + kBoardHeight + 0.8f, 0.35f}, kSteel);
    out.solids.push_back({glm::vec3(bay.frame * glm::vec4(x, 2.5f, z, 1)), {0.4f, 5, 0.4f}, bay.yaw});
  }
  AddBox(out.mesh, bay.frame, {0, kGantryHeight, z}, {span + 0.35f, 0.3f, 0.3f}, kSteel);
  AddBox(out.glow, bay.frame, {0, kGantryHeight + 0.3f, z}, {span - 1.2f, kBoardHeight, 0.22f}, kBoardBlue);
  AddBox(out.glow, bay.frame, {0, kGantryHeight - 0.12f, z - 0.05f}, {span - 1.6f, 0.08f, 0.5f},
         {1, 0.95f, 0.8f, 1});  // the lamp over the bay
}

// A board the word stands on, both faces, in bay coordinates.
struct Board {
  glm::vec3 centre;
  float character_size;  // m
};
constexpr Board kGantryBoard{{0, kGantryHeight + 0.3f + 0.5f * kBoardHeight, kGantryZ}, 0.95f};
// By the asphalt's edge ahead of the bay, where drivers on the road read it in passing.
constexpr Board kRoadsideBoard{{-11, 3.6f, -0.5f * kLength - 1}, 0.7f};
constexpr glm::vec2 kRoadsidePlate{3.4f, 1.1f};  // m

void BuildRoadsideSign(Scenery& out, const Bay& bay) {
  const glm::vec3 at = kRoadsideBoard.centre;
  AddBox(out.mesh, bay.frame, {at.x, -0.5f, at.z}, {0.16f, at.y + 0.5f, 0.16f}, kSteel);
  AddBox(out.glow, bay.frame, {at.x, at.y - 0.5f * kRoadsidePlate.y, at.z}, {kRoadsidePlate.x, kRoadsidePlate.y, 0.12f},
         kBoardBlue);
  out.solids.push_back({glm::vec3(bay.frame * glm::vec4(at.x, 1, at.z, 1)), {0.25f, 2, 0.25f}, bay.yaw});
}

// The word on both faces of a board, in the player's language, each face reading for the driver before it.
void Letter(World& world, Object& parent, const Bay& bay, const Board& board) {
  const std::string word = T4::LangStr("TUNING", "ТЮНИНГ");
  const glm::vec3 centre = glm::vec3(bay.frame * glm::vec4(board.centre, 1));
  const glm::vec3 forward = glm::normalize(glm::vec3(bay.frame[2]));
  for (const float face : {-1.f, 1.f}) {
    Object& text = world.CreateObject("BayWord", &parent.transform());
    const glm::vec3 at = centre + face * 0.14f * forward;  // just off the board
    text.transform().SetPosition(at);
    text.transform().LookAt(at + (face < 0 ? forward : -forward));
    auto& letters = text.AddComponent<platform::TextMesh>();
    letters.SetFontSize(64);
    letters.SetCharacterSize(board.character_size);
    letters.SetFontStyle(platform::typeset::FontStyle::kBold);
    letters.SetAnchor(platform::typeset::TextAnchor::kMiddleCenter);
    letters.SetAlignment(platform::TextAlignment::kCenter);
    letters.SetColor({1, 1, 1, 1});
    letters.SetText(word);
  }
}

void AddZone(World& world, const Bay& bay) {
  const glm::vec3 centre = bay.middle + glm::vec3(0, 0.5f * kZoneHeight, 0);
  Object& zone = AddSolidBox(world, "UpgradesZone", {centre, {kWidth, kZoneHeight, kLength}, bay.yaw}, kExitLayer);
  zone.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
  zone.AddComponent<level_upgrades::UpgradesTrigger>();
}

}  // namespace

void AddTuningBay(World& world, const Highway& h) {
  if (h.row.station <= 0) return;
  auto* level = world.Find<GameControl>(GameControl::kObjectName);
  if (level) level->upgrades = StationUpgradesOf(h.row.name);
  PlaceUpgradeWindow(world);
  const Bay bay = PlaceBay(h);
  Scenery look;
  PaintFloor(look, bay);
  BuildGantry(look, bay);
  BuildRoadsideSign(look, bay);
  Object& group = PlaceMesh(world, "TuningBay", look.mesh, {RoadMaterial(world, kPropsMaterial)});
  PlaceMesh(world, "Glow", look.glow, {RoadMaterial(world, kGlowMaterial)}, &group);
  for (const SolidBox& box : look.solids) AddSolidBox(world, "Solid", box, kTerrainLayer, &group);
  for (const Board& board : {kGantryBoard, kRoadsideBoard}) Letter(world, group, bay, board);
  AddZone(world, bay);
}

}  // namespace talvyn::content
