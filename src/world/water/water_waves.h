#pragma once
// The cheaper moving water: materials whose ripples run on a seed, wave sprites that roll in to the shore and
// fade, foam and caustic pictures stepping through their frames, and a plane whose vertices heave with noise.
// They only animate materials, meshes and objects; the water queries know nothing of them.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
class Material;
class Mesh;
}  // namespace platform

namespace talvyn {

class Sky;

// The frame of a 65-frame picture strip (0 … 64): steps at most once a frame, and only once more than 1/`fps`
// seconds of game time have passed since the last step. With `fps` 0 it never steps. True when it stepped.
bool StepWaterFrame(float fps, double now, double& last_next_frame_time, int& dx);
inline constexpr int kWaterFrames = 64;  // the last frame's number

// The seed that a material's ripples run on, back to 0 once it passes 10 s.
class Water5Ctrl : public platform::Component {
 public:
  void Update() override;

  std::shared_ptr<platform::Material> water;
  float seed = 0;
};

// The same at its own rate, for the open sea, which also mirrors the sky at full strength.
class Water5Ocean : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  std::shared_ptr<platform::Material> water;
  float seed = 0;
  float delta = 1;  // seed seconds per second
  platform::Handle<Sky> sky;
};

// A wave that rolls in: it slides from `distance` above its place down to it over `MovingTime` seconds,
// fading in over the first 90 % and out, with its sound, over the last 10 %, and starts again.
class Water5Wave : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  std::shared_ptr<platform::Material> water;
  float seed = 0;
  float delta = 1;
  float distance = 10;    // m along its up axis to where it starts
  float MovingTime = 10;  // s of one roll
  glm::vec3 startPos{0}, endPos{0};
  platform::Handle<platform::Transform> tr;
  float startScale = 1;
  double start_moving_time = 0;  // s, game clock
  double moving_time = 0;        // s into the roll
  float n = 0;                   // 0..1 through the roll
  float alpha = 0;
  float scale = 1;
  float fps = 15;
  double last_next_frame_time = 0;
  int dx = 0;
  platform::Handle<platform::AudioSource> audio;
};

// Caustic light on a sea floor, stepping through its frames.
class CausticAnimator : public platform::Component {
 public:
  void Update() override;

  std::shared_ptr<platform::Material> caustic_floor;
  float fps = 15;
  double last_next_frame_time = 0;
  int dx = 0;
};

// Foam, stepping through its frames on its own renderer's material.
class Pena : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  std::shared_ptr<platform::Material> water;
  float fps = 15;
  double last_next_frame_time = 0;
  int dx = 0;
  float startScale = 1;
};

// Noise waves on a mesh lying in its local x-y plane: ten vertices a frame take their new height (local z),
// and the mesh takes the new shape once every vertex has had its turn.
class PlaneWave : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  std::shared_ptr<platform::Mesh> mesh;
  std::vector<glm::vec3> vertices;
  float WaveHeight = 0.5f;  // m
  float dx1 = 0, dx2 = 0, dx3 = 0, dy1 = 0, dy2 = 0, dy3 = 0;
  int v = 0;
};

// The height PlaneWave gives a vertex at local (x, y) with the phases summed.
float PlaneWaveHeight(float waveHeight, glm::vec2 local, glm::vec2 phase);

}  // namespace talvyn
