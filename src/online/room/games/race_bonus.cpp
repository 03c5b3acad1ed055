/*
 * Lets a player's car take the pickup once: the tag, the completed flag and the local check come
 * first, then the Race on the root object pays.
 */
#include "online/room/games/race_bonus.h"

#include "online/room/games/race.h"
#include "online/room/games/room_car_at.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace talvyn {

void RaceBonus::OnTriggerEnter(platform::Collider& other) {
  if (!other.object().CompareTag(kPlayerTag) || completed_) return;
  if (!CarOfCollider(other).local) return;
  TakeBonus();
}

void RaceBonus::TakeBonus() {
  if (completed_) return;
  // Set before paying, so a repeated trigger pays nothing until Rearm.
  completed_ = true;
  if (auto* race = transform().root().object().GetComponent<Race>()) race->CompleteBonus(transform(), bonus);
}

}  // namespace talvyn
