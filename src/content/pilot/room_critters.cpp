/*
 * Reads the live scene on every call and packs three independent readings into one JSON object:
 * the chickens, the ball and the sound sources kept under the audio manager.
 */
#include "content/pilot/room_critters.h"

#include "online/room/games/audio_manager.h"
#include "online/room/games/chicken.h"
#include "online/room/games/soccer_ball.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/text/json.h"

namespace talvyn::pilot {

namespace {

nlohmann::json Position(glm::vec3 at) { return {at.x, at.y, at.z}; }

}  // namespace

nlohmann::json RoomCritters(platform::World& world) {
  nlohmann::json chickens = nlohmann::json::array();
  for (Chicken* chicken : world.FindObjectsOfType<Chicken>()) {
    const platform::Transform& at = chicken->transform();
    chickens.push_back({{"id", chicken->id}, {"position", Position(at.position())}, {"heading", at.eulerAngles().y}});
  }
  nlohmann::json ball = nullptr, shown = nullptr;
  if (const SoccerBall* found = world.FindObjectOfType<SoccerBall>()) {
    ball = Position(found->transform().position());
    // The body and the model are read separately, so a ball without a model gives a `ball` but
    // leaves `ball_shown` null.
    if (const platform::Transform* model = found->model_tr.get()) shown = Position(model->position());
  }
  nlohmann::json sounds = nlohmann::json::array();
  if (const auto* manager = world.Find<AudioManager>(AudioManager::kObjectName)) {
    for (const platform::Transform* audio : manager->transform().children()) {
      // The manager's children are filtered by name, so anything else parented there stays out;
      // without a manager the list is an empty array, not null.
      if (audio->object().name() == AudioManager::kSourceName) sounds.push_back(Position(audio->position()));
    }
  }
  return {{"chickens", std::move(chickens)},
          {"ball", std::move(ball)},
          {"ball_shown", std::move(shown)},
          {"sounds", std::move(sounds)}};
}

}  // namespace talvyn::pilot
