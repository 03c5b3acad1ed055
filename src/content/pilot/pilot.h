#pragma once
// The pilot plays the real game from a script, one step a line: it taps and drags with real pointer events,
// presses keys, waits, looks (screenshots, measurements) and checks what it sees. A step that cannot be done
// stops the run with its line number.

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/pilot/script.h"

namespace platform {
class Application;
class Object;
}  // namespace platform

namespace talvyn::pilot {

class Pilot {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  // `out` takes the lines of `state` and `measure`, and nothing else.
  Pilot(platform::Application& app, std::ostream& out);
  ~Pilot();
  Pilot(const Pilot&) = delete;
  Pilot& operator=(const Pilot&) = delete;

  // 0 when every step was done; otherwise 1, with the failing line and the reason in `error`.
  int Run(const std::vector<Step>& steps, std::string& error);

 private:
  class ErrorLines;
  class RandomPlayer;  // pilot_monkey.cpp
  using Handler = void (Pilot::*)(const Step& step);

  static Handler HandlerOf(const std::string& verb);

  void Store(const Step& step);
  void PlainStore(const Step& step);
  void StartGame(const Step& step);
  void FramesUntilScene(const std::string& name);
  void WaitForPage();
  void Wait(const Step& step);
  void WaitReal(const Step& step);
  void Click(const Step& step);
  void Tap(const Step& step);
  void TapHandle(const Step& step);  // the on-screen handle of a gate's lock (gates_state.h)
  void Press(const Step& step);
  void Release(const Step& step);
  void Drag(const Step& step);
  void HudPress(const Step& step);
  void HudRelease(const Step& step);
  void KeyDown(const Step& step);
  void KeyUp(const Step& step);
  void Type(const Step& step);
  void FollowRoad(const Step& step);
  void DriveTo(const Step& step);  // pilot_drive_to.cpp
  void Chase(const Step& step);    // pilot_chase.cpp
  void Shot(const Step& step);
  void Measure(const Step& step);
  void State(const Step& step);
  void ExpectScene(const Step& step);
  void ExpectPage(const Step& step);
  void ExpectText(const Step& step);
  void ExpectState(const Step& step);
  void ExpectStateReal(const Step& step);
  void AwaitState(const Step& step, void (Pilot::*frames)(double seconds));
  void Mark(const Step& step);
  void Monkey(const Step& step);        // pilot_monkey.cpp
  void Share(const Step& step);         // pilot_shared.cpp
  void ExpectShared(const Step& step);  // pilot_shared.cpp

  nlohmann::json StateJson();
  std::vector<std::string> LoggedErrors() const;
  // How far the scene's objects and the process's memory have moved since `mark`; null before one.
  nlohmann::json SinceMark();
  void Frames(double seconds);
  void RealFrames(double seconds);
  platform::Object& VisibleInterfaceObject(const std::string& path);
  platform::Object& VisibleHudElement(const std::string& kind);
  int FingerFor(const std::string& path);
  // Puts a free finger down at the point and remembers it under `held_as`.
  void PutFingerDown(glm::vec2 point, const std::string& held_as);
  void LiftFinger(const std::string& held_as);

  platform::Application& app_;
  std::ostream& out_;
  std::unique_ptr<ErrorLines> errors_;
  std::vector<std::string> held_fingers_;  // the path each finger was put down on, by finger number
  struct Baseline {
    long objects = 0;
    long memory_kb = 0;
  };
  std::optional<Baseline> mark_;
};

}  // namespace talvyn::pilot
