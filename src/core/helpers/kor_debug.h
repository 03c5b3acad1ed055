#pragma once
// The in-game log that the developer console shows, on the object "KorDebug". The first one to wake stays for
// the whole run; a copy that a later scene brings destroys itself as it wakes, so the lines are never cleared.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace talvyn {

class KorDebug : public platform::Component {
 public:
  std::vector<std::string> story;  // in the order added, without a limit

  void Awake() override;

  void AddLine(std::string_view line);
  // Joined by "\n", with none after the last.
  std::string GetLines() const;
};

}  // namespace talvyn
