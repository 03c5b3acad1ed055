/*
 * Update compares the player's position with the reach and, when it is exceeded, moves the world
 * root by the opposite offset, adds that to the running total and has the lightmap follow.
 */
#include "world/props/world_align.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/night/global_lightmap.h"

namespace talvyn {

glm::vec2 WorldShift(glm::vec3 position, float reach) {
  // The result's y carries world z. A player at (2100, 5, -300) gives (2100, 0): the root moves
  // 2100 m towards negative x and height is untouched.
  return {std::abs(position.x) > reach ? position.x : 0.0f, std::abs(position.z) > reach ? position.z : 0.0f};
}

void WorldAlign::Start() {
  deltaPos = glm::vec3(0);
  if (platform::Object* player = world().Find(kPlayerName)) trPlayer = player->transform();
  trWorld = transform();
  lm = GetComponent<GlobalLightmap>();
}

void WorldAlign::Update() {
  platform::Transform* player = trPlayer.get();
  platform::Transform* root = trWorld.get();
  if (!player || !root) return;
  const glm::vec2 shift = WorldShift(player->position());
  if (shift.x != 0) dx = shift.x;
  if (shift.y != 0) dz = shift.y;
  move = shift.x != 0 || shift.y != 0;
  if (!move) return;
  const glm::vec3 by{shift.x, 0, shift.y};
  deltaPos -= by;
  root->SetPosition(root->position() - by);
  // The lights' places on the map follow at once; the texture itself waits for its next rebuild.
  if (GlobalLightmap* lightmap = lm.get()) lightmap->UpdateWhole();
}

}  // namespace talvyn
