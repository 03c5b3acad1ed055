#pragma once
// A small scene with a sky: the object "Sky" with its sun "Sunlight" and a dome "sky_sphere", one preset in
// each list (their pictures named after the list), a main camera, and dome, horizon and reflective materials.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/render/material.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace world_test {

struct SkySetUp {
  std::optional<float> storedDayTime;  // h; none: nothing stored
  // Changes the sky before it wakes.
  std::function<void(talvyn::Sky&)> sky;
  // Adds to the scene before the sky is placed.
  std::function<void(platform::World&)> scene;
};

// A preset whose colours are all `shade` grey, with this fog amount and sun turned this way.
talvyn::SkySample Preset(const char* texture, float shade, float fogginess = 0.5f,
                         glm::quat sun = glm::quat(1, 0, 0, 0));

class SkyWorld {
 public:
  explicit SkyWorld(SkySetUp setUp = {});

  void Frame(float seconds = 0.02f) { world.RunFrame(seconds); }

  // A fixed device clock: the sky seeds its draws from it.
  platform::World world{{.clock = [] { return std::chrono::system_clock::time_point{}; }}};
  talvyn::Sky* sky = nullptr;
  platform::Object* camera = nullptr;
  std::shared_ptr<platform::Material> reflection;
  std::shared_ptr<platform::Material> glow;
};

}  // namespace world_test
