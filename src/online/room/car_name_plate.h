#pragma once
// What the networked car asks of the name plate it makes over another player's car (the templates
// "GUI/Avatar3D" and "GUI/UserAvatar"): to follow the car of a player, and to show a race place before the name.

#include <string>

namespace talvyn {

class CarNamePlate {
 public:
  virtual ~CarNamePlate() = default;
  // Names the plate after the player and finds the player's car and row.
  virtual void InitAvatar(int id) = 0;
  virtual void SetTextWithPlace(const std::string& place) = 0;
};

}  // namespace talvyn
