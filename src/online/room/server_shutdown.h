#pragma once
// Finishes closing a room that this game hosts: made from "Utility/ServerShutdown" once the clients have been
// told, it gives them a few seconds to take the notice, then stops the server and takes the garage back to its
// menu, and removes itself.

#include "platform/scene/component.h"

namespace talvyn {

class ServerShutdown : public platform::Component {
 public:
  static constexpr const char* kTemplate = "Utility/ServerShutdown";
  static constexpr double kNeverAgain = 100;  // s the start moves ahead once it has fired

  void Start() override;
  void Update() override;

  double starttime = 0;  // s, game clock
};

}  // namespace talvyn
