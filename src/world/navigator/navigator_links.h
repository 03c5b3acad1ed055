#pragma once
// What the navigator needs of the garage hub above it, found on "garage" by this interface; a scene without
// it skips the step.

#include <string>

namespace talvyn {

// The garage hub, which knows the map of the online room being played.
class OnlineMapSource {
 public:
  virtual ~OnlineMapSource() = default;
  virtual const std::string& OnlineMapName() const = 0;
};

}  // namespace talvyn
