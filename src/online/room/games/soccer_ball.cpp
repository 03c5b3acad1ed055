/*
 * Keeps two balls in step with the room server's: each frame the physics body is pushed towards
 * the last reported position, then the visible ball closes on the body. After the first position,
 * GetModelPos only records a target and its arrival time; Update does the moving, once the level
 * has a car.
 */
#include "online/room/games/soccer_ball.h"

#include "online/room/talvyn_network_manager.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn {

void SoccerBall::Awake() {
  tr = &transform();
  if (!rb) rb = GetComponent<platform::Rigidbody>();
  // The visible ball is an object of its own, not a child, so that it moves only as it is told.
  if (!model.empty() && world().resources().FindTemplate(model)) {
    if (platform::Object* shown = world().Instantiate(model, tr->position(), tr->rotation())) {
      model_tr = &shown->transform();
    }
  }
  FindNetworkManager();
}

void SoccerBall::Start() {
  FindNetworkManager();
  // The handle is typed as a plain component, hence the cast; with no manager found the ball stays
  // unregistered.
  if (auto* client = dynamic_cast<TalvynNetworkManager*>(networkManager.get())) client->RegisterBall(*this);
  // The garage keeps its level controller hidden until room play starts.
  level_ = world().FindObjectOfType<GameControl>(true);
}

void SoccerBall::FindNetworkManager() {
  if (!networkManager) {
    networkManager = world().Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName);
  }
}

void SoccerBall::GetModelPos(glm::vec3 position) {
  // Tested before the time is stored, since -1 is what marks the first position.
  if (getModelPosTime == -1) tr->SetPosition(position);
  getModelPosTime = static_cast<float>(world().time().time);
  serverPos = position;
}

void SoccerBall::Update() {
  if (!level_ || !level_->car) return;
  FollowServer();
  FollowBody();
}

void SoccerBall::FollowServer() {
  if (rb) rb->AddForce((serverPos - tr->position()) * kPull, platform::ForceMode::kVelocityChange);
}

void SoccerBall::FollowBody() {
  platform::Transform* shown = model_tr.get();
  if (!shown) return;
  const float since = static_cast<float>(world().time().time) - getModelPosTime;
  // The share of the remaining gap closed this frame: 0.02 s after a position it is 0.4, and from
  // 0.05 s on it is 1, which puts the visible ball exactly on the body.
  const float t = platform::Clamp01(since / kModelCatchUp);
  shown->SetPositionAndRotation(platform::Lerp(shown->position(), tr->position(), t),
                                platform::Slerp(shown->rotation(), tr->rotation(), t));
}

void SoccerBall::OnDestroy() {
  if (platform::Transform* shown = model_tr.get()) world().Destroy(shown->object());
}

}  // namespace talvyn
