#pragma once
// Particles: camera-facing cards that an emitter sends out, which fly, fall, fade and die. They live in the
// world (moving the emitter leaves them behind) and are drawn by the MeshRenderer on the same object, which
// the system adds when it wakes, through its material (the "particles" shader or one like it), which it
// hands to the renderer when it starts.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class Material;
class Mesh;
class MeshRenderer;

// kRendererMesh starts each particle on a vertex of the renderer's mesh, flying out along its normal; a
// renderer without a mesh falls back to its box.
enum class EmitterShape { kPoint, kSphere, kCone, kRendererBounds, kRendererMesh };

struct ParticleBurst {
  float time = 0;  // s after the system starts playing
  int count = 0;
};

class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};  // m/s
    float age = 0;          // s
    float lifetime = 1;     // s
    float size = 1;         // m
  };

  // Every particle starts with these.
  float startLifetime = 2;  // s
  float startSpeed = 2;     // m/s
  float startSize = 0.5f;   // m
  float endSizeFactor = 2;  // its size at the end of its life, times the start size
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};  // faded out by the end
  // The share of its life over which a particle first fades in from clear to startColor; from there its
  // colour goes on to endColor.
  float fadeIn = 0;
  float gravityModifier = 0;  // times 9.81 m/s² downwards
  float emissionRate = 10;    // particles per s while playing
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  bool looping = true;
  float duration = 5;  // s, one loop
  bool playOnAwake = true;
  EmitterShape shape = EmitterShape::kCone;
  float shapeRadius = 0.2f;            // m, sphere and cone base
  float shapeAngle = 20;               // degrees, the cone's half-angle around the object's +z
  Handle<MeshRenderer> shapeRenderer;  // kRendererBounds: particles start inside its box; kRendererMesh: on it
  std::shared_ptr<Material> material;

  void Play();
  void Stop();  // emits no more; the living particles finish
  void Clear();
  bool isPlaying() const { return playing_; }
  // Sends out `count` particles at once, playing or not.
  void Emit(int count);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's colour `life` of the way from its birth (0) to its end (1).
  Color ColorAt(float life) const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void EmitOne();
  // Where a particle of the two renderer shapes starts, and which way it flies.
  void StartOnRenderer(Particle& particle);
  void Simulate(float delta_seconds);
  void RebuildMesh();

  std::vector<Particle> particles_;
  std::shared_ptr<Mesh> mesh_;
  bool playing_ = false;
  float time_ = 0;           // s since playing started, within the loop
  float emission_debt_ = 0;  // particles owed by the rate
  std::size_t next_burst_ = 0;
};

}  // namespace platform
