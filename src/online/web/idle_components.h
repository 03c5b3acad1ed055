#pragma once
// Two components that older scenes carry beside the user rows, kept so that those scenes still stand. Nothing
// they do is left: the login they once ran belongs to the account pages now, and what they showed to the leader
// page. Their start and frame hooks are the base's, which cost nothing.

#include <string_view>

#include "platform/scene/component.h"

namespace talvyn {

class KorLogin : public platform::Component {
 public:
  void CheckLogin() {}
  void ExitScene(std::string_view /*scene*/) {}
};

class SetResultOrView : public platform::Component {};

}  // namespace talvyn
