#pragma once
// The running game, for the static helpers (T4, T4C, LocalUserR) that have no object to ask for their world.
// A program or a test opens one scope for its world; scopes nest, and the innermost one is current.

namespace platform {
class World;
}

namespace talvyn {

class GameScope {
 public:
  explicit GameScope(platform::World& world);
  ~GameScope();
  GameScope(const GameScope&) = delete;
  GameScope& operator=(const GameScope&) = delete;

  // The world of the innermost open scope. Calling it with none open is a bug.
  static platform::World& World();
  static bool IsOpen();

 private:
  platform::World* previous_;
};

}  // namespace talvyn
