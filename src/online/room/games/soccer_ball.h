#pragma once
// The room's ball. The room server owns it: it moves the ball on its own copy of the map, where the players'
// cars push it, and tells every game where it is. Here the ball's body is pulled towards those positions, so
// that it still meets the cars it rolls into between two of them, and a separate visible ball follows the
// body smoothly.
//
// Without the level's player car (before the own car arrives, or on the server's copy of the map) the ball
// does nothing; without a visible-ball template it shows nothing of its own.

#include <glm/glm.hpp>

#include <string>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class GameControl;

class SoccerBall : public platform::Component, public RoomBall {
 public:
  static constexpr float kPull = 0.6f;           // 1/s: velocity change per metre between body and server position
  static constexpr float kModelCatchUp = 0.05f;  // s after a position for the visible ball to reach the body

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Where the room server says the ball is (m). The first position places the body there at once.
  void GetModelPos(glm::vec3 position) override;

  // --- Set in the template ---
  std::string model;                         // the visible ball's template
  platform::Handle<platform::Rigidbody> rb;  // the ball's body; the one on this object unless set

  // --- State ---
  platform::Handle<platform::Component> networkManager;  // the room client, found when the ball wakes
  platform::Handle<platform::Transform> model_tr;        // the visible ball, made when the ball wakes
  platform::Handle<platform::Transform> tr;              // the body's transform
  float getModelPosTime = -1;  // s, game clock, when the last position arrived; -1 before the first
  glm::vec3 serverPos{0};      // m

 private:
  void FindNetworkManager();
  void FollowServer();
  void FollowBody();

  platform::Handle<GameControl> level_;  // whose car the ball waits for
};

}  // namespace talvyn
