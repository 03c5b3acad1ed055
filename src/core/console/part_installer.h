#pragma once
// What the console needs of the current car's parts: install or remove one of the part objects under the
// car's "Upgradable" child, as the player's own change. The car's part holder implements it; the console
// finds it on the scene object "Upgradable" or above it.

namespace platform {
class Object;
}

namespace talvyn {

class PartInstaller {
 public:
  virtual ~PartInstaller() = default;
  // Replaces installed parts of the same kind, stores the part as owned and installed, and applies it.
  virtual void InstallUpgrade(platform::Object& part, bool remotely) = 0;
  // Stores the part as not installed and reverts it; nothing when it is not installed.
  virtual void UnistallUpgrade(platform::Object& part, bool remotely) = 0;
};

}  // namespace talvyn
