/*
 * Emits, moves and draws particles as one mesh that is rebuilt on every update. Awake makes the
 * mesh and gives it to a MeshRenderer, and Start hands over the material and may begin playing.
 * Update then emits what bursts and rate call for, moves and ages all particles, and writes them
 * into the mesh. Particles are kept in world space and turned into the object's space just for the
 * mesh, which is why they stay behind when the emitter moves.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kGravity = 9.81f;  // m/s²

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::Awake() {
  mesh_ = std::make_shared<Mesh>("particles");
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = &object().AddComponent<MeshRenderer>();
  renderer->sharedMesh = mesh_;
  renderer->castShadows = false;
}

void ParticleSystem::Start() {
  // The creator has set the fields by now.
  if (material) GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Calling this while already playing changes nothing. After a stop it starts over from time 0,
  // with bursts due again.
  if (!playing_) {
    time_ = 0;
    next_burst_ = 0;
    emission_debt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  particles_.clear();
  // Rebuilding now removes the cards at once instead of at the next update. Emission goes on if
  // the system is playing.
  RebuildMesh();
}

void ParticleSystem::Emit(int count) {
  // Particles over the cap are dropped, not postponed: with 995 alive and a cap of 1000, Emit(10)
  // adds 5.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Random& random = world().random();
  Particle particle;
  glm::vec3 local_direction(0, 0, 1);
  glm::vec3 local_offset(0);
  switch (shape) {
    case EmitterShape::kPoint:
      break;
    case EmitterShape::kSphere: {
      glm::vec3 d(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
      float length = glm::length(d);
      // A point almost at the centre has no usable direction, so it flies up. The offset follows
      // the same direction, so particles move away from the centre.
      local_direction = length > 1e-5f ? d / length : glm::vec3(0, 1, 0);
      local_offset = local_direction * shapeRadius * random.Range(0.f, 1.f);
      break;
    }
    case EmitterShape::kCone: {
      float around = random.Range(0.f, 2 * glm::pi<float>());
      // The square root spreads directions evenly over the cone's cross-section instead of
      // crowding its axis. At 45 degrees, a draw of 0.25 gives a spread of 0.5, about 27 degrees
      // off the axis.
      float spread = std::tan(glm::radians(shapeAngle)) * std::sqrt(random.Range(0.f, 1.f));
      local_direction = glm::normalize(glm::vec3(std::cos(around) * spread, std::sin(around) * spread, 1));
      local_offset = glm::vec3(std::cos(around), std::sin(around), 0) * shapeRadius * random.Range(0.f, 1.f);
      break;
    }
    case EmitterShape::kRendererBounds:
    case EmitterShape::kRendererMesh:
      break;
  }
  particle.position = transform().TransformPoint(local_offset);
  particle.velocity = transform().TransformDirection(local_direction) * startSpeed;
  const bool on_renderer = shape == EmitterShape::kRendererBounds || shape == EmitterShape::kRendererMesh;
  // If the renderer isn't set or no longer exists, the particle keeps the defaults above and
  // leaves the object's origin along its +z.
  if (on_renderer && shapeRenderer) StartOnRenderer(particle);
  particle.lifetime = startLifetime;
  particle.size = startSize;
  particles_.push_back(particle);
}

void ParticleSystem::StartOnRenderer(Particle& particle) {
  Random& random = world().random();
  const Mesh* mesh = shapeRenderer->sharedMesh.get();
  if (shape == EmitterShape::kRendererMesh && mesh && mesh->vertexCount() > 0) {
    const auto vertex = static_cast<std::size_t>(random.Range(0, mesh->vertexCount()));
    const Transform& at = shapeRenderer->transform();
    particle.position = at.TransformPoint(mesh->vertices()[vertex]);
    // A mesh may have no normals, in which case its local up serves as the way out.
    const glm::vec3 normal = vertex < mesh->normals().size() ? mesh->normals()[vertex] : glm::vec3(0, 1, 0);
    const glm::vec3 outwards = at.TransformDirection(normal);
    const float length = glm::length(outwards);
    particle.velocity = (length > 1e-5f ? outwards / length : glm::vec3(0, 1, 0)) * startSpeed;
    return;
  }
  // This box is already in world space, so the position needs no transform. The direction is the
  // emitter's own up, not the renderer's.
  Bounds box = shapeRenderer->bounds();
  glm::vec3 low = box.min(), high = box.max();
  particle.position = {random.Range(low.x, high.x), random.Range(low.y, high.y), random.Range(low.z, high.z)};
  particle.velocity = transform().TransformDirection(glm::vec3(0, 1, 0)) * startSpeed;
}

void ParticleSystem::Update() {
  float dt = world().time().deltaTime;
  if (playing_) {
    float before = time_;
    time_ += dt;
    // The scan stops at the first burst not yet due, so bursts must be listed in order of time.
    for (; next_burst_ < bursts.size() && bursts[next_burst_].time <= time_; ++next_burst_) {
      if (bursts[next_burst_].time >= before || next_burst_ == 0) Emit(bursts[next_burst_].count);
    }
    // Fractions of a particle carry over between frames. At 10 per second and 0.016 s a frame,
    // 0.16 is added each time; the seventh frame reaches 1.12, emits one and keeps 0.12.
    emission_debt_ += emissionRate * dt;
    int owed = static_cast<int>(emission_debt_);
    emission_debt_ -= static_cast<float>(owed);
    Emit(owed);
    if (time_ >= duration) {
      if (looping) {
        // Subtracting keeps the overshoot, so loops don't drift: 5.1 s in a 5 s loop becomes 0.1
        // s.
        time_ -= duration;
        next_burst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  // Runs whether or not the system is playing, so particles finish after Stop(). New ones already
  // move and age in the frame they are emitted.
  Simulate(dt);
  RebuildMesh();
}

void ParticleSystem::Simulate(float dt) {
  glm::vec3 fall(0, -kGravity * gravityModifier, 0);
  for (Particle& particle : particles_) {
    particle.velocity += fall * dt;
    particle.position += particle.velocity * dt;
    particle.age += dt;
  }
  // What survives has an age below its lifetime, so the lifetime is above 0 when RebuildMesh
  // divides by it.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleSystem::ColorAt(float life) const {
  // With fadeIn at 0.2, a life of 0.1 has half the start alpha, and 0.6 is halfway from startColor
  // to endColor. A fadeIn of 0 skips this branch and its division; the test below does the same
  // for 1.
  if (life < fadeIn) {
    Color rising = startColor;
    rising.a *= life / fadeIn;
    return rising;
  }
  return fadeIn < 1 ? Mix(startColor, endColor, (life - fadeIn) / (1 - fadeIn)) : startColor;
}

void ParticleSystem::RebuildMesh() {
  if (!mesh_) return;
  // Each particle is a card: four corners at its centre, told apart by their corner offsets (uv2), which
  // the shader turns to face the camera.
  constexpr glm::vec2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  constexpr glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv, corners;
  std::vector<Color> colors;
  std::vector<std::uint32_t> triangles;
  vertices.reserve(particles_.size() * 4);
  for (const Particle& particle : particles_) {
    float life = std::clamp(particle.age / particle.lifetime, 0.f, 1.f);
    // Half the card's side, growing evenly with life: size 0.5 with an end factor of 2 gives 0.25
    // at birth, 0.375 midway and 0.5 at the end.
    float half = 0.5f * particle.size * (1 + (endSizeFactor - 1) * life);
    Color color = ColorAt(life);
    glm::vec3 centre = transform().InverseTransformPoint(particle.position);
    auto first = static_cast<std::uint32_t>(vertices.size());
    for (int k = 0; k < 4; ++k) {
      vertices.push_back(centre);
      uv.push_back(kUv[k]);
      corners.push_back(kCorners[k] * half);
      colors.push_back(color);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The second particle starts at
    // vertex 4 and adds 4, 5, 6 and 4, 6, 7.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetUv(std::move(uv));
  mesh_->SetUv2(std::move(corners));
  mesh_->SetColors(colors);
  mesh_->SetTriangles(std::move(triangles));
  // The cards reach past their centres.
  Bounds bounds = mesh_->bounds();
  // SetVertices has just computed the box from the centres alone, so widening it has to come
  // afterwards. With size 0.5 and factor 2 it grows by 1 on each side, while a full-grown card's
  // corner reaches about 0.71.
  bounds.extents += glm::vec3(startSize * std::max(endSizeFactor, 1.f));
  mesh_->SetBounds(bounds);
}

}  // namespace platform
