#pragma once
// The text of a name plate: the player's race place in red before the name, when there is one.

#include <string>

namespace talvyn {

inline std::string PlateText(const std::string& place, const std::string& name) {
  return place.empty() ? name : "<color=red>" + place + ". </color>" + name;
}

}  // namespace talvyn
