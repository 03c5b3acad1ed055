/*
 * Switches the gravity of the whole physics world between two fixed vectors.
 */
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr glm::vec3 kRoomGravity{0, -9.8f, 0};  // m/s²
}  // namespace

void T4::TurnGravity(bool on) {
  platform::log::Info("*** T4. Turn Gravity ({})", on ? "True" : "False");
  // Off means zero gravity; the earlier value is not remembered for a later switch on.
  GameScope::World().physics().SetGravity(on ? kRoomGravity : glm::vec3(0));
}

}  // namespace talvyn
