// The nav chain of a road: built at activation for a manual road, or laid out by the building routines
// while the scene is being edited.

#include <string>

#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_road.h"

namespace talvyn {
namespace {

constexpr float kFarthestNav = 1e7f;    // m², a nav farther than this from the last one never follows it
constexpr float kGroundRayHeight = 10;  // m above a nav point that the grounding ray starts from
constexpr float kGroundRayLength = 20;  // m
constexpr const char* kFirstNav = "Nav0";
constexpr const char* kForwardLane = "LaneForward";
constexpr const char* kSecondBackLane = "LaneBack1";

std::string NavName(int index) { return "Nav" + std::to_string(index); }

}  // namespace

void KorRoad::InitRoad() {
  platform::log::Debug("InitRoad");
  platform::Transform* first = transform().Find(kFirstNav);
  if (!first) {
    platform::log::Error("{}: the road has no \"{}\"", object().name(), kFirstNav);
    return;
  }
  int length = transform().childCount() - first->childCount() + 1;
  Navs.assign(static_cast<std::size_t>(std::max(length, 1)), nullptr);
  Navs[0] = first;
  for (std::size_t i = 1; i < Navs.size(); ++i) {
    if (!Navs[i - 1]) break;
    Navs[i] = FindNearestNav(*Navs[i - 1]);
  }
  ReadLanes();
}

// The nearest child of the road to `from_nav` that is not yet in the chain, by the straight line.
platform::Transform* KorRoad::FindNearestNav(const platform::Transform& from_nav) {
  platform::log::Debug("FindNearestNav.Begin");
  auto placed = [&](const platform::Transform* child) {
    for (std::size_t i = 0; i + 1 < Navs.size(); ++i) {
      if (Navs[i].get() == child) return true;
    }
    return false;
  };
  platform::Transform* nearest = nullptr;
  float nearest_squared = kFarthestNav;
  for (platform::Transform* child : transform().children()) {
    if (child == &from_nav || placed(child)) continue;
    glm::vec3 offset = child->position() - from_nav.position();
    float squared = glm::dot(offset, offset);
    if (squared < nearest_squared) {
      nearest = child;
      nearest_squared = squared;
    }
  }
  platform::log::Debug("FindNearestNav.End");
  return nearest;
}

void KorRoad::ReadLanes() {
  ENavs.assign(Navs.size(), nullptr);
  if (Navs.empty() || !Navs[0]) return;
  platform::Transform& first = *Navs[0];
  lanesCount = first.childCount();
  for (std::size_t i = 0; i < Navs.size(); ++i) {
    if (!Navs[i]) continue;
    KorNav* nav = Navs[i]->object().GetComponent<KorNav>();
    ENavs[i] = nav;
    if (!nav) continue;
    nav->lanes.clear();
    for (int j = 0; j < lanesCount && j < Navs[i]->childCount(); ++j) nav->lanes.emplace_back(&Navs[i]->child(j));
  }
  en1 = ENavs[0];
  forwardlanes = 0;
  for (int j = 0; j < lanesCount; ++j) {
    if (first.Find(kForwardLane + std::to_string(j))) forwardlanes = j;
  }
  TwoWayRoad = first.Find(kSecondBackLane) != nullptr;
  ReadLaneDirections(first);
}

void KorRoad::ReadLaneDirections(const platform::Transform& first) {
  LanesDirection.assign(static_cast<std::size_t>(first.childCount()), -1);
  for (int j = 0; j < lanesCount && j < first.childCount(); ++j) {
    bool forward = first.child(j).object().name().find("Forward") != std::string::npos;
    LanesDirection[static_cast<std::size_t>(j)] = forward ? 1 : -1;
  }
}

// Chains every child of the road from "Nav0", renames them in chain order, grounds them, gives every nav the
// first nav's lane layout and points each at the next.
void KorRoad::RunCreateRoadFromNavs() {
  CreateRoadFromNavs = false;
  platform::Transform* first = transform().Find(kFirstNav);
  if (!first) {
    platform::log::Error("{}: the road has no \"{}\"", object().name(), kFirstNav);
    return;
  }
  Navs.assign(static_cast<std::size_t>(transform().childCount()), nullptr);
  Navs[0] = first;
  for (std::size_t i = 1; i < Navs.size(); ++i) {
    platform::log::Debug("i={}", i);
    Navs[i] = FindNearestNav(*Navs[i - 1]);
    if (!Navs[i]) {
      Navs.resize(i);
      break;
    }
  }
  for (std::size_t i = 0; i < Navs.size(); ++i) {
    Navs[i]->object().SetName(NavName(static_cast<int>(i)));
    SetOnGround(*Navs[i]);
    if (!Navs[i]->object().GetComponent<KorNav>()) Navs[i]->object().AddComponent<KorNav>();
  }
  for (std::size_t i = 1; i < Navs.size(); ++i) {
    DestroyAllChildren(*Navs[i]);
    for (platform::Transform* lane : first->children()) {
      platform::Object& copy = world().CreateObject(lane->object().name(), Navs[i].get());
      copy.transform().SetLocalPositionAndRotation(lane->localPosition(), lane->localRotation());
      SetOnGround(copy.transform());
    }
  }
  for (std::size_t i = 0; i + 1 < Navs.size(); ++i) Navs[i]->LookAt(Navs[i + 1]->position());
  ReadLanes();
  HideNavMarkers();
}

// Takes the navs "Nav0" to "Nav<n>" as they stand, keeping the length of the nav list.
void KorRoad::RunPutNavsInArray() {
  PutNavsInArray = false;
  for (std::size_t i = 0; i < Navs.size(); ++i) Navs[i] = transform().Find(NavName(static_cast<int>(i)));
  ENavs.assign(static_cast<std::size_t>(transform().childCount()), nullptr);
  for (std::size_t i = 0; i < Navs.size() && i < ENavs.size(); ++i) {
    if (Navs[i]) ENavs[i] = Navs[i]->object().GetComponent<KorNav>();
  }
  if (!Navs.empty() && Navs[0]) {
    lanesCount = Navs[0]->childCount();
    ReadLaneDirections(*Navs[0]);
  }
  HideNavMarkers();
}

void KorRoad::SetOnGround(platform::Transform& target) {
  platform::RaycastHit hit;
  glm::vec3 above = target.position() + glm::vec3(0, kGroundRayHeight, 0);
  if (!world().physics().Raycast(above, glm::vec3(0, -1, 0), hit, kGroundRayLength, TerrainLayerMask)) return;
  glm::vec3 grounded = target.position();
  grounded.y = hit.point.y;
  target.SetPosition(grounded);
}

void KorRoad::DestroyAllChildren(platform::Transform& target) {
  while (target.childCount() > 0) world().DestroyImmediate(target.child(target.childCount() - 1).object());
}

void KorRoad::HideNavMarkers() {
  for (platform::Transform* child : transform().children()) {
    if (auto* marker = child->object().GetComponent<platform::MeshRenderer>()) marker->SetEnabled(false);
  }
}

}  // namespace talvyn
