#pragma once
// One bonus pickup of the room's race ("bonus1" to "bonus3"): a trigger volume that pays its stars to the local
// player's car. Each client guards only its own take: the pickup stays taken here until the room server moves
// it, while another player may still take it on his own client.

#include "online/room/race_bonus_pickup.h"
#include "platform/scene/component.h"

namespace talvyn {

class RaceBonus : public platform::Component, public RaceBonusPickup {
 public:
  static constexpr const char* kPlayerTag = "Player";

  int bonus = 1;  // stars paid

  void OnTriggerEnter(platform::Collider& other) override;

  // Taken by the local player and not yet moved by the room server.
  bool completed() const override { return completed_; }
  void TakeBonus() override;
  // The room server moved it: it can be taken again.
  void Rearm() { completed_ = false; }

 private:
  bool completed_ = false;
};

}  // namespace talvyn
