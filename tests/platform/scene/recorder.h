#pragma once
// A component that writes each callback it receives into a shared journal, for tests of the frame order.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace scene_test {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (on_update) on_update();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override {
    Note("OnDisable");
    if (on_disable) on_disable();
  }
  void OnDestroy() override { Note("OnDestroy"); }

  std::function<void()> on_update;
  std::function<void()> on_disable;

 private:
  void Note(const char* callback) { journal_.push_back(name_ + "." + callback); }

  Journal& journal_;
  std::string name_;
};

// Runs before components of the default order in every phase.
class EarlyRecorder : public Recorder {
 public:
  static constexpr int kExecutionOrder = -10;
  using Recorder::Recorder;
};

// Has no per-step callbacks at all.
class Quiet : public platform::Component {};

}  // namespace scene_test
