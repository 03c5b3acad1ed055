#pragma once
// A running game program: its world, and the window, renderer, sound card and input that serve it. The game
// and the pilot open one; the pilot steps it with a fixed frame time, the game paces it by the clock.

#include <chrono>
#include <memory>
#include <string>

#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace platform {

class Renderer;
class SdlInput;

struct ApplicationOptions {
  WorldOptions world;
  WindowOptions window;
  bool draw = true;   // false: no window, the do-nothing renderer (servers, quick checks)
  bool sound = true;  // false: no sound card is asked for (the game still runs its sounds, silently)
};

class Application {
 public:
  // Null, with one line in `error`, when a window was asked for and none can be had.
  static std::unique_ptr<Application> Open(const ApplicationOptions& options, std::string& error);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  World& world() { return *world_; }
  Renderer& renderer() { return *renderer_; }
  Window* window() { return window_.get(); }

  // One frame of `seconds` of game time: the window's events, then the world's frame, drawing included.
  // False once the game should end (it quit, or the player closed the window).
  bool Step(float seconds);
  // Frames paced by the wall clock until the game ends; the program's exit status.
  int Run();
  // Whether frames are drawn (the pilot draws only the frames it looks at).
  void SetDrawing(bool drawing) { drawing_ = drawing; }

 private:
  Application() = default;
  void FollowScreenSize();
  void ReturnFreedMemoryNowAndThen();

  std::unique_ptr<Window> window_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlInput> sdl_input_;
  bool drawing_ = true;
  int frames_in_scene_ = 0;
  double last_level_time_ = 0;  // s: the level clock at the last frame; it falls back when a scene loads
  std::chrono::steady_clock::time_point last_return_;  // when freed memory was last handed back
};

}  // namespace platform
