#pragma once
// Suggested names for a new room: a word of the player's language and a number, such as "Falcon 42".

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace talvyn {

class ServerNames : public platform::Component {
 public:
  static constexpr const char* kObjectName = "ServerNames";
  static constexpr int kHighestNumber = 99;

  std::string GetName();

  std::vector<std::string> names_en, names_ru;
  std::string lang;
};

}  // namespace talvyn
