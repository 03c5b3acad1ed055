/*
 * Animates water by sending a few numbers a frame to materials, meshes and transforms. Seeds and
 * picture numbers live in the components and run on even without a material; only the sending is
 * skipped. Several components share one helper that wraps seeds and one that paces picture strips,
 * while the vertex plane spreads its work over many frames. Awake and Start fetch the materials,
 * rest positions and random offsets that Update relies on.
 */
#include "world/water/water_waves.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/math/noise.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

constexpr float kSeedWrap = 10;  // s
constexpr float kCausticStep = 0.625f;
constexpr float kFadeOutFrom = 0.9f;  // of a wave's roll
constexpr float kScaleFollowsStart = 0.8f;
constexpr float kStartScaleMin = 1, kStartScaleMax = 1.3f;
constexpr int kVerticesPerFrame = 10;
constexpr float kNoiseScale = 50;    // noise cells per local metre
constexpr float kPlaneWaveDrop = 4;  // m the surface sits under its mesh's plane
// The phases' rates, per second.
constexpr float kRateX1 = 0.35f, kRateX2 = 0.26f, kRateX3 = -0.18f;
constexpr float kRateY1 = 0.25f, kRateY2 = -0.31f, kRateY3 = 0.23f;

std::shared_ptr<platform::Material> OwnMaterial(platform::Object& object) {
  auto* renderer = object.GetComponent<platform::MeshRenderer>();
  return renderer ? renderer->material() : nullptr;
}

// The seed runs on at `rate` and starts again past 10 s.
float RunSeed(float seed, float step) {
  // The overshoot is dropped, not carried over: 9.99 + 0.02 gives 0, not 0.01. Exactly 10 is still
  // kept.
  seed += step;
  return seed > kSeedWrap ? 0 : seed;
}

}  // namespace

bool StepWaterFrame(float fps, double now, double& last_next_frame_time, int& dx) {
  if (fps <= 0 || now - last_next_frame_time <= 1.0 / fps) return false;
  // Counting from now, not from when the step was due, drops the remainder: a long pause moves the
  // strip on by one picture, and the rate stays at or below fps.
  last_next_frame_time = now;
  dx = dx >= kWaterFrames ? 0 : dx + 1;
  return true;
}

void Water5Ctrl::Update() {
  // This one starts again before it would pass 10 s.
  const float next = seed + world().time().deltaTime;
  seed = next > kSeedWrap ? 0 : next;
  if (water) water->SetFloat("_Seed", seed);
}

void Water5Ocean::Start() { sky = world().Find<Sky>("Sky"); }

void Water5Ocean::Update() {
  seed = RunSeed(seed, world().time().deltaTime * delta);
  if (!water) return;
  water->SetFloat("_Seed", seed);
  water->SetColor("_Reflection", {1, 1, 1, 1});
}

void Water5Wave::Awake() {
  audio = object().GetComponent<platform::AudioSource>();
  tr = transform();
  startScale = world().random().Range(kStartScaleMin, kStartScaleMax);
  // The place the object was given in the scene is the end of the roll, so it must be read before
  // Update first moves the object.
  endPos = transform().position();
  startPos = endPos + transform().up() * distance;
}

void Water5Wave::Start() {
  if (!water) water = OwnMaterial(object());
  // A start up to one whole roll in the past puts waves at different points, so that they do not
  // all come in together.
  start_moving_time = world().time().time - world().random().Range(0.0f, MovingTime);
}

void Water5Wave::Update() {
  const double now = world().time().time;
  if (StepWaterFrame(fps, now, last_next_frame_time, dx) && water) {
    water->SetFloat("_CausticX", static_cast<float>(dx) / kWaterFrames);
  }
  seed = RunSeed(seed, world().time().deltaTime * delta);
  moving_time = now - start_moving_time;
  // A roll of no length counts as finished, which avoids dividing by zero.
  n = MovingTime > 0 ? static_cast<float>(moving_time / MovingTime) : 1;
  if (n < kFadeOutFrom) {
    alpha = n / kFadeOutFrom;
  } else {
    // Falls from 1 to 0 over the last tenth and meets the other branch at 0.9: n = 0.95 gives 0.5,
    // as n = 0.45 does above.
    alpha = (1 - n) * 10;
    if (platform::AudioSource* sound = audio.get(); sound && !sound->isPlaying()) sound->Play();
  }
  if (moving_time > MovingTime) start_moving_time = now;
  // Four fifths startScale and one fifth alpha: 1.2 and 0.5 give 0.96 + 0.1 = 1.06.
  scale = alpha + (startScale - alpha) * kScaleFollowsStart;
  transform().SetLocalScale(glm::vec3(scale));
  if (water) {
    water->SetFloat("_Seed", seed);
    water->SetFloat("_Alpha", alpha);
  }
  const float along = MovingTime > 0 ? static_cast<float>(moving_time / MovingTime) : 1;
  transform().SetPosition(startPos + (endPos - startPos) * along);
}

void CausticAnimator::Update() {
  if (StepWaterFrame(fps, world().time().time, last_next_frame_time, dx) && caustic_floor) {
    caustic_floor->SetVector("_CausticXY", {static_cast<float>(dx) * kCausticStep, 0, 0, 0});
  }
}

void Pena::Awake() {
  water = OwnMaterial(object());
  startScale = world().random().Range(kStartScaleMin, kStartScaleMax);
}

void Pena::Start() {
  // A second try, for a renderer that Awake did not find.
  if (!water) water = OwnMaterial(object());
}

void Pena::Update() {
  if (StepWaterFrame(fps, world().time().time, last_next_frame_time, dx) && water) {
    water->SetFloat("_CausticX", static_cast<float>(dx) / kWaterFrames);
  }
}

float PlaneWaveHeight(float waveHeight, glm::vec2 local, glm::vec2 phase) {
  const glm::vec2 at = local * kNoiseScale + phase;
  const float noise = platform::PerlinNoise(at.x, at.y);
  // The sine keeps the height within waveHeight of the lowered plane: 0.5 gives -4.5 to -3.5.
  return waveHeight * std::sin(noise) - kPlaneWaveDrop;
}

void PlaneWave::Start() {
  auto* renderer = object().GetComponent<platform::MeshRenderer>();
  if (!renderer || !renderer->sharedMesh) return;
  // Its own copy, as it changes the shape.
  mesh = std::make_shared<platform::Mesh>(*renderer->sharedMesh);
  renderer->sharedMesh = mesh;
  vertices = mesh->vertices();
}

void PlaneWave::Update() {
  const float dt = world().time().deltaTime;
  dx1 += dt * kRateX1;
  dx2 += dt * kRateX2;
  dx3 += dt * kRateX3;
  dy1 += dt * kRateY1;
  dy2 += dt * kRateY2;
  dy3 += dt * kRateY3;
  if (!mesh || vertices.empty()) return;
  const glm::vec2 phase{dx1 + dx2 + dx3, dy1 + dy2 + dy3};
  for (int i = 0; i < kVerticesPerFrame; ++i) {
    glm::vec3& vertex = vertices[static_cast<std::size_t>(v)];
    vertex.z = PlaneWaveHeight(WaveHeight, {vertex.x, vertex.y}, phase);
    // With 25 vertices the third frame handles 20 to 24, uploads the shape and goes on with 0 to
    // 4, so v must outlive the frame.
    if (++v >= static_cast<int>(vertices.size())) {
      v = 0;
      mesh->SetVertices(vertices);
    }
  }
}

}  // namespace talvyn
