// Evacuation, which puts the player's car back on the road, a room car's return from below its map, and the
// level's own way to its exit.

#include "core/helpers/player_point.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"
#include "world/level/level_exits.h"
#include "world/level/level_hooks.h"
#include "world/level/nav_search.h"

namespace talvyn {

namespace {

using platform::Object;

// The same road that NearestNavToPoint searches, so `nav_near_start` and `nav_near_dtp` index the
// same nav points.
constexpr const char* kFirstRoad = "Road1";
constexpr const char* kOnlineStart = "StartPos0";
constexpr float kFarthestExit = 100000;  // m
constexpr float kRoomGravity = 9.8f;     // m/s², straight down
constexpr float kRoomFieldOfView = 60;   // degrees
// A room car this far below the room's start point has left the map and would fall for ever. No room map's
// ground lies more than some 20 m below its start points.
constexpr float kRoomFallDepth = 100;  // m

}  // namespace

void GameControl::RestorePlayer() {
  platform::log::Debug("{}: <color=blue> RestorePlayer before action </color>", world().time().time);
  if (online) {
    RestorePlayerOnline();
  } else {
    RestorePlayerAction();
  }
}

void GameControl::RestorePlayerAction() {
  double clock = world().time().time;
  platform::log::Debug("{}: <color=blue> *** RestorePlayerAction *** </color>", clock);
  if (!car) return;
  const auto* road = world().Find<LevelRoad>(kFirstRoad);
  // A scene without "Road1" has no nav points to return to, so the car goes to the default start
  // point, or stays where it is if that is absent too.
  if (!road) {
    platform::log::Debug("{}: <color=blue> *** RestorePlayerAction, 2 *** </color>", clock);
    if (Object* start = world().Find(kDefaultStart)) {
      car->transform().SetPositionAndRotation(start->transform().position(), start->transform().rotation());
    }
    return;
  }
  platform::log::Debug("{}: <color=blue> *** RestorePlayerAction, 1 *** </color>", clock);
  nav_near_dtp = NearestOpenNav(*road, car->transform().position());
  // A negative result means that no open nav point is near enough; the car is then left where it
  // is.
  if (nav_near_dtp < 0) return;
  RoadPose pose = RestorePoseOnRoad(*road, nav_near_dtp, nav_near_start);
  car->transform().SetPositionAndRotation(pose.position, pose.rotation);
}

void GameControl::RestorePlayerOnline() {
  Object* start = world().Find(kOnlineStart);
  if (!car || !start) return;
  car->transform().SetPositionAndRotation(start->transform().position(), start->transform().rotation());
  // Moving the transform does not stop the body: without this the car would arrive with the speed
  // it had, such as that of a long fall.
  if (auto* body = car->GetComponent<platform::Rigidbody>()) {
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
  // Gravity belongs to the whole physics world, so this resets it for every body in the scene, not
  // just the car.
  world().physics().SetGravity(glm::vec3(0, -kRoomGravity, 0));
  if (auto* camera = platform::RenderScene::Of(world()).mainCamera()) camera->fieldOfView = kRoomFieldOfView;
}

void GameControl::UpdateOnlinePlayerPosition() { RestorePlayerOnline(); }

void GameControl::WatchFallenRoomCar() {
  if (!online || !car) return;
  // The lookup by name is repeated only while the handle is empty, since this runs every frame.
  if (!room_start_) room_start_ = world().Find(kOnlineStart);
  if (!room_start_) return;
  const glm::vec3 at = car->transform().position();
  // With the start at a height of 12 m the limit is -88 m: a car at -87 m is left alone, one at
  // -88 m or lower is put back. Once back it is above the limit, so the next frame does nothing.
  if (at.y > room_start_->transform().position().y - kRoomFallDepth) return;
  platform::log::Info("the car left the room's map at ({:.0f}, {:.0f}, {:.0f}) m and is put back on its start", at.x,
                      at.y, at.z);
  RestorePlayerOnline();
}

void GameControl::GotoNextLevel() {
  const auto* road = world().Find<LevelRoad>(kFirstRoad);
  // An empty road must stop here, or the index below would be -1.
  if (!road || road->NavCount() == 0) return;
  glm::vec3 end = road->NavPosition(road->NavCount() - 1);
  KorTeleporter* nearest = nullptr;
  // Starting from this limit leaves out exits 100000 m away or farther; of two equally near exits
  // the first one found wins.
  float nearest_distance = kFarthestExit;
  for (KorTeleporter* exit : world().FindObjectsOfType<KorTeleporter>()) {
    float distance = glm::distance(end, exit->transform().position());
    if (distance < nearest_distance) {
      nearest_distance = distance;
      nearest = exit;
    }
  }
  // This takes the same path as driving into the exit, so its guards hold here too: nothing
  // happens in factory mode or once the exit is taken.
  if (nearest) nearest->Trigger();
}

}  // namespace talvyn
