// The gates of the room maps: a striped barrier arm that swings up, a sliding gate that runs aside on its rail
// and a pair of swing gates that open inwards. Each stands between two posts, its moving parts solid (a
// kinematic body, so that closed they stop cars, the ball and chickens), with a lock post beside it whose lamp
// shows whether the way is open and whose handle opens and closes the gate for everyone in the room. A gate may
// carry a fence that runs from one post round to the other.
//
// A gate's own axes: x across the gateway (to the right as a car drives through), y up, z the way through.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/room_games/room_games.h"
#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/games/lock_lamp.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::content::room_games {

namespace {

using backgrounds::Finish;
using backgrounds::Scenery;
using platform::Object;
using platform::World;
using Action = Lock::LockAction;

enum Slot { kSteel, kStripeRed, kStripeWhite, kGatePaint, kFence, kLockBody, kLockBand, kLampRed, kLampGreen, kSlots };

constexpr const char* kMaterialPrefix = "Materials/RoomGates/";
constexpr float kPostSide = 0.25f;      // m, the square posts either side of the gateway
constexpr float kPostGap = 0.2f;        // m from the gateway's edge to a post's centre
constexpr float kBodyThickness = 0.3f;  // m, colliders of the moving parts: thicker than they look, so none
                                        // is passed at speed between two physics steps
constexpr float kLeafMass = 400;        // kg; a kinematic body is moved by its transform alone

// The barrier: its arm pivots on a housing by the left post and rests on a fork by the right one.
constexpr float kArmHeight = 1.0f;      // m, the arm's axis above the ground
constexpr float kArmSection = 0.12f;    // m
constexpr float kStripe = 0.8f;         // m of one red or white stripe
constexpr float kSkirtBottom = 0.15f;   // m above the ground: the hanging bars under the arm
constexpr float kSkirtSpacing = 0.35f;  // m between two bars
constexpr float kArmLift = 80;          // degrees the arm swings up
constexpr float kArmTime = 2.0f;        // s to swing up or down

// The sliding gate: one leaf on a ground rail that runs aside behind the right post.
constexpr float kSlideHeight = 1.8f;  // m
constexpr float kSlideOffset = 0.3f;  // m inwards of the posts, where its rail lies
constexpr float kSlideTime = 3.0f;    // s to run open or shut

// The swing gates: two leaves hung on the posts that open inwards.
constexpr float kSwingHeight = 1.6f;    // m
constexpr float kSwingAngle = 95;       // degrees each leaf turns
constexpr float kSwingTime = 1.6f;      // s
constexpr float kLeavesOverlap = 0.1f;  // m

constexpr float kBarSpacing = 0.2f;  // m between the bars of a gate leaf
constexpr float kTube = 0.06f;       // m, the leaves' frame and bars

// The fence: posts at most this far apart, rails between them, one collider a straight run.
constexpr float kFencePostSpacing = 2.5f;             // m
constexpr float kFenceHeight = 1.25f;                 // m
constexpr float kFenceRails[] = {0.35f, 0.8f, 1.2f};  // m above the ground

constexpr glm::vec3 kLockBodySize{0.4f, 1.2f, 0.3f};  // m
constexpr float kLampSize = 0.14f;                    // m
constexpr float kKeyPanelHeight = 0.72f;              // m above the ground

std::vector<Finish> Finishes() {
  std::vector<Finish> f(kSlots);
  f[kSteel] = {.colour = {0.5f, 0.53f, 0.56f, 1}, .gloss = 0.5f, .shininess = 60};
  f[kStripeRed] = {.colour = {0.85f, 0.1f, 0.08f, 1}, .gloss = 0.3f};
  f[kStripeWhite] = {.colour = {0.95f, 0.95f, 0.93f, 1}, .gloss = 0.3f};
  f[kGatePaint] = {.colour = {0.13f, 0.36f, 0.24f, 1}, .gloss = 0.35f};
  f[kFence] = {.colour = {0.62f, 0.64f, 0.66f, 1}, .gloss = 0.4f};
  f[kLockBody] = {.colour = {0.95f, 0.72f, 0.1f, 1}, .gloss = 0.3f};
  f[kLockBand] = {.colour = {0.1f, 0.1f, 0.11f, 1}};
  f[kLampRed] = {.colour = {1, 0.15f, 0.1f, 1}, .glow = {0.9f, 0.1f, 0.05f, 1}};
  f[kLampGreen] = {.colour = {0.2f, 1, 0.3f, 1}, .glow = {0.1f, 0.85f, 0.2f, 1}};
  return f;
}

// The material of a slot, made once per world and shared by every gate of every map.
std::shared_ptr<platform::Material> SlotMaterial(World& world, Slot slot) {
  const std::string path = std::string(kMaterialPrefix) + std::to_string(static_cast<int>(slot));
  if (!world.resources().HasAsset<platform::Material>(path)) {
    world.resources().AddAsset<platform::Material>(
        path, [&world, slot] { return backgrounds::MakeMaterial(world, Finishes()[static_cast<std::size_t>(slot)]); });
  }
  return world.resources().Load<platform::Material>(path);
}

// A part that draws what `scenery` holds, under `parent` at `at` (the parent's axes).
Object& Drawn(Object& parent, const std::string& name, Scenery& scenery, glm::vec3 at = glm::vec3(0)) {
  World& world = parent.world();
  Object& part = world.CreateObject(name, &parent.transform());
  part.transform().SetLocalPosition(at);
  auto& renderer = part.AddComponent<platform::MeshRenderer>();
  const std::size_t submeshes = scenery.mesh().submeshes.size();
  renderer.sharedMesh = kit::ToMesh(scenery.mesh(), name);
  std::vector<std::shared_ptr<platform::Material>> materials;
  for (std::size_t i = 0; i < std::min<std::size_t>(submeshes, kSlots); ++i) {
    materials.push_back(SlotMaterial(world, static_cast<Slot>(i)));
  }
  renderer.SetSharedMaterials(std::move(materials));
  return part;
}

void AddBox(Object& object, glm::vec3 centre, glm::vec3 size) {
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.SetCenter(centre);
  box.SetSize(size);
}

// A moving part: its door, its solid box and its kinematic body.
Door& MovingPart(Object& part, glm::vec3 box_centre, glm::vec3 box_size, float seconds) {
  AddBox(part, box_centre, box_size);
  auto& body = part.AddComponent<platform::Rigidbody>();
  body.SetMass(kLeafMass);
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  auto& door = part.AddComponent<Door>();
  door.status = Door::DoorStatus::dsClosed;
  door.opening_time = door.closing_time = seconds;
  return door;
}

// A post at `x` across the gateway, solid.
void Post(Object& gate, const std::string& name, float x, float height) {
  Scenery s;
  s.Box(kSteel, {kPostSide, height, kPostSide}, {0, height / 2, 0});
  s.Box(kSteel, {kPostSide + 0.06f, 0.05f, kPostSide + 0.06f}, {0, height + 0.025f, 0});
  Object& post = Drawn(gate, name, s, {x, 0, 0});
  AddBox(post, {0, height / 2, 0}, {kPostSide, height, kPostSide});
}

// A leaf of upright bars in a frame, `length` long along x from its hinge (towards -x when `leftwards`).
Scenery BarredLeaf(float length, float height, bool leftwards) {
  Scenery s;
  const float sign = leftwards ? -1.0f : 1.0f;
  const float middle = sign * length / 2;
  for (float y : {0.12f, height / 2, height - kTube / 2}) s.Box(kGatePaint, {length, kTube, kTube}, {middle, y, 0});
  for (float x : {kTube / 2, length - kTube / 2}) {
    s.Box(kGatePaint, {kTube, height - 0.1f, kTube}, {sign * x, height / 2 + 0.05f, 0});
  }
  for (float x = kBarSpacing; x < length - kBarSpacing / 2; x += kBarSpacing) {
    s.Box(kGatePaint, {kTube / 2, height - 0.2f, kTube / 2}, {sign * x, height / 2 + 0.06f, 0});
  }
  // The brace across the lower half, from the hinge's foot up to the far end.
  const float brace = std::hypot(length, height / 2);
  const float angle = glm::degrees(std::atan2(height / 2 - 0.12f, length));
  s.Add(kGatePaint, kit::Box({brace, kTube, kTube}),
        backgrounds::Placed({middle, height / 4 + 0.06f, 0}) *
            glm::mat4_cast(platform::Euler(0, 0, leftwards ? -angle : angle)));
  return s;
}

void Barrier(Object& gate, const Gate& plan, std::vector<platform::Handle<Door>>& doors) {
  const float half = plan.width / 2;
  const float pivot_x = -half - kPostGap;
  // The housing with the arm's pivot, and the fork the arm rests in.
  {
    Scenery s;
    s.Box(kSteel, {0.45f, kArmHeight + 0.1f, 0.45f}, {0, (kArmHeight + 0.1f) / 2, 0});
    s.Box(kStripeRed, {0.5f, 0.08f, 0.5f}, {0, kArmHeight + 0.14f, 0});
    Object& housing = Drawn(gate, "Housing", s, {pivot_x, 0, 0});
    AddBox(housing, {0, (kArmHeight + 0.1f) / 2, 0}, {0.45f, kArmHeight + 0.1f, 0.45f});
  }
  {
    Scenery s;
    s.Box(kSteel, {0.1f, kArmHeight - 0.05f, 0.1f}, {0, (kArmHeight - 0.05f) / 2, 0});
    for (float z : {-0.09f, 0.09f}) s.Box(kSteel, {0.1f, 0.2f, 0.03f}, {0, kArmHeight, z});
    Object& fork = Drawn(gate, "Rest", s, {half + kPostGap, 0, 0});
    AddBox(fork, {0, kArmHeight / 2, 0}, {0.12f, kArmHeight, 0.12f});
  }
  const float length = plan.width + 2 * kPostGap + 0.15f;
  Scenery s;
  int stripe = 0;
  for (float x = 0.25f; x < length; x += kStripe, ++stripe) {
    const float piece = std::min(kStripe, length - x);
    s.Box(stripe % 2 == 0 ? kStripeRed : kStripeWhite, {piece, kArmSection, kArmSection}, {x + piece / 2, 0, 0});
  }
  s.Box(kSteel, {0.5f, 0.2f, 0.2f}, {0, 0, 0});  // the hub on the pivot
  const float skirt = kArmHeight - kSkirtBottom;
  for (float x = 0.5f; x < length - 0.3f; x += kSkirtSpacing) {
    s.Box(kStripeWhite, {0.025f, skirt, 0.025f}, {x, -skirt / 2, 0});
  }
  s.Box(kStripeWhite, {length - 0.6f, 0.03f, 0.03f}, {0.3f + (length - 0.6f) / 2, -skirt, 0});
  Object& arm = Drawn(gate, "Arm", s, {pivot_x, kArmHeight, 0});
  Door& door = MovingPart(arm, {length / 2 + 0.2f, -skirt / 2 + kArmSection / 2, 0},
                          {length - 0.4f, skirt + kArmSection, kBodyThickness}, kArmTime);
  door.rotateLocalEulerDelta = {0, 0, kArmLift};  // the arm's free end, to the right, goes up
  doors.push_back(&door);
}

void Sliding(Object& gate, const Gate& plan, std::vector<platform::Handle<Door>>& doors) {
  const float half = plan.width / 2;
  Post(gate, "PostLeft", -half - kPostGap, kSlideHeight + 0.1f);
  Post(gate, "PostRight", half + kPostGap, kSlideHeight + 0.1f);
  const float length = plan.width + 2 * kPostGap + 0.2f;
  const float travel = length + 0.3f;
  {
    Scenery rail;
    rail.Box(kSteel, {length + travel, 0.03f, 0.08f}, {(length + travel) / 2, 0.015f, 0});
    // The guide posts that hold the open leaf upright.
    for (float x : {length + travel - 0.2f, length + 0.2f}) {
      rail.Box(kSteel, {0.1f, kSlideHeight + 0.2f, 0.1f}, {x, (kSlideHeight + 0.2f) / 2, 0.14f});
    }
    Drawn(gate, "Rail", rail, {-half - kPostGap - 0.1f, 0, kSlideOffset});
  }
  Scenery leaf = BarredLeaf(length, kSlideHeight, false);
  for (float x : {0.3f, length - 0.3f}) {  // the rollers it runs on
    leaf.Add(kSteel, kit::Cylinder(0.07f, 0.04f, 12),
             backgrounds::Placed({x, 0.07f, 0}) * glm::mat4_cast(platform::Euler(0, 0, 90)));
  }
  Object& part = Drawn(gate, "Leaf", leaf, {-half - kPostGap - 0.1f, 0, kSlideOffset});
  Door& door =
      MovingPart(part, {length / 2, kSlideHeight / 2 + 0.05f, 0}, {length, kSlideHeight, kBodyThickness}, kSlideTime);
  door.rotateLocalPositionDelta = {travel, 0, 0};
  doors.push_back(&door);
}

void Swing(Object& gate, const Gate& plan, std::vector<platform::Handle<Door>>& doors) {
  const float half = plan.width / 2;
  Post(gate, "PostLeft", -half - kPostGap, kSwingHeight + 0.15f);
  Post(gate, "PostRight", half + kPostGap, kSwingHeight + 0.15f);
  const float length = half + kPostGap - kPostSide / 2 - 0.03f;  // two leaves meet in the middle
  for (bool right : {false, true}) {
    Scenery leaf = BarredLeaf(length, kSwingHeight, right);
    const float hinge = (right ? 1.0f : -1.0f) * (half + kPostGap - kPostSide / 2);
    Object& part = Drawn(gate, right ? "LeafRight" : "LeafLeft", leaf, {hinge, 0.02f, 0});
    const float sign = right ? -1.0f : 1.0f;
    // The two boxes overlap in the middle, so that nothing slips through where the leaves meet.
    const float solid = length + kLeavesOverlap;
    Door& door =
        MovingPart(part, {sign * solid / 2, kSwingHeight / 2, 0}, {solid, kSwingHeight, kBodyThickness}, kSwingTime);
    door.rotateLocalEulerDelta = {0, right ? kSwingAngle : -kSwingAngle, 0};  // both swing the way through
    doors.push_back(&door);
  }
}

// A straight run of fence from `a` to `b` (the race's axes).
void FenceRun(Object& fence, int index, glm::vec3 a, glm::vec3 b, Scenery& s) {
  const glm::vec3 along = b - a;
  const float length = glm::length(glm::vec2(along.x, along.z));
  if (length < 0.01f) return;
  const float yaw = glm::degrees(std::atan2(along.x, along.z));
  const int spans = std::max(1, static_cast<int>(std::ceil(length / kFencePostSpacing)));
  for (int i = 0; i <= spans; ++i) {
    const glm::vec3 at = a + along * (static_cast<float>(i) / static_cast<float>(spans));
    s.Box(kFence, {0.08f, kFenceHeight, 0.08f}, at + glm::vec3(0, kFenceHeight / 2, 0), yaw);
  }
  const glm::vec3 middle = (a + b) * 0.5f;
  for (float y : kFenceRails) s.Box(kFence, {0.04f, 0.07f, length}, middle + glm::vec3(0, y, 0), yaw);
  Object& run = fence.world().CreateObject("Run" + std::to_string(index), &fence.transform());
  run.transform().SetLocalPosition(middle);
  run.transform().SetLocalRotation(platform::Euler(0, yaw, 0));
  AddBox(run, {0, kFenceHeight / 2, 0}, {kBodyThickness, kFenceHeight, length});
}

void Fence(Object& race, int number, const Gate& plan, const Object& gate) {
  if (plan.fence.empty()) return;
  const platform::Transform& axes = gate.transform();
  const float post = plan.width / 2 + kPostGap;
  std::vector<glm::vec3> line{axes.TransformPoint({post, 0, 0})};
  line.insert(line.end(), plan.fence.begin(), plan.fence.end());
  line.push_back(axes.TransformPoint({-post, 0, 0}));
  Object& fence = race.world().CreateObject("Fence" + std::to_string(number), &race.transform());
  Scenery s;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) FenceRun(fence, static_cast<int>(i), line[i], line[i + 1], s);
  Drawn(fence, "Look", s);
}

// The lock's post at `at`, facing the gateway, with its lamp; it works `doors` open and shut.
void LockPost(Object& gate, const Gate& plan, std::vector<platform::Handle<Door>> doors) {
  World& world = gate.world();
  // The lock's own point is its key panel, where the handle shows.
  Object& post = world.CreateObject("LockPost", &gate.transform());
  post.transform().SetPosition(plan.lock + glm::vec3(0, kKeyPanelHeight, 0));
  const glm::vec3 towards = gate.transform().position() - plan.lock;
  post.transform().SetRotation(platform::Euler(0, glm::degrees(std::atan2(towards.x, towards.z)), 0));
  Scenery body;
  body.Box(kLockBody, kLockBodySize, {0, kLockBodySize.y / 2, 0});
  body.Box(kLockBand, {kLockBodySize.x + 0.02f, 0.12f, kLockBodySize.z + 0.02f}, {0, kLockBodySize.y - 0.1f, 0});
  body.Box(kLockBand, {0.2f, 0.12f, 0.03f}, {0, kKeyPanelHeight, kLockBodySize.z / 2});
  Object& look = Drawn(post, "Body", body, {0, -kKeyPanelHeight, 0});
  AddBox(look, {0, kLockBodySize.y / 2, 0}, kLockBodySize);
  auto lamp = [&](const char* name, Slot slot, float x) -> Object& {
    Scenery s;
    s.Box(slot, glm::vec3(kLampSize), {0, 0, 0});
    return Drawn(post, name, s, {x, kLockBodySize.y + kLampSize / 2 - kKeyPanelHeight, 0});
  };
  auto& light = post.AddComponent<LockLamp>();
  light.openLight = &lamp("LampOpen", kLampGreen, 0.09f);
  light.closedLight = &lamp("LampClosed", kLampRed, -0.09f);
  light.door = doors.front();
  light.openLight->SetActive(false);

  auto& lock = post.AddComponent<Lock>();
  lock.doors = std::move(doors);
  lock.program = {Action::Open, Action::endAction, Action::Close, Action::endAction, Action::cmdBack4pos};
  lock.OnlineMode = Lock::LockOnlineMode::Online;
}

}  // namespace

void AddGate(platform::Object& race, int number, const Gate& gate) {
  World& world = race.world();
  Object& root = world.CreateObject("Gate" + std::to_string(number), &race.transform());
  root.transform().SetPosition(gate.at);
  root.transform().SetRotation(platform::Euler(0, gate.heading, 0));
  std::vector<platform::Handle<Door>> doors;
  switch (gate.kind) {
    case Gate::Kind::kBarrier:
      Barrier(root, gate, doors);
      break;
    case Gate::Kind::kSliding:
      Sliding(root, gate, doors);
      break;
    case Gate::Kind::kSwing:
      Swing(root, gate, doors);
      break;
  }
  Fence(race, number, gate, root);
  LockPost(root, gate, std::move(doors));
}

}  // namespace talvyn::content::room_games
