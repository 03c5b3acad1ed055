#pragma once
// The finish of a drag zone: a trigger volume across the road. A runner crossing it in green gets his place
// announced to the runners; the local player's own finish pays stars by the place and the number of runners.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class Dragzone;
class GameControl;

class DragFinish : public platform::Component {
 public:
  static constexpr int kStarsPerPoint = 5;
  static constexpr int kExclaimedPlaces = 3;  // the podium's places end with an exclamation mark

  platform::Handle<Dragzone> dragzone;  // set in the template
  int race_no = 0;                      // the zone's cycle, copied every frame
  platform::Handle<GameControl> gc;

  void OnTriggerEnter(platform::Collider& other) override;

  // Shows `text` in the room's bonus text when the local player is running.
  void ShowMessage(const std::string& text);
  static std::string RacerFinishedString(int place);
  void InitGC();

  // Stars for finishing at `place` (from 1) of `runners`.
  static int FinishStars(int runners, int place);

 private:
  void PayLocalPlayer(int runners, int place);
};

}  // namespace talvyn
