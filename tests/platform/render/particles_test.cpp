/*
 * Checks particle systems and lens flares, first by their numbers and then by drawn pixels. The
 * number tests step a world in fixed 0.1 s frames and read particle counts, positions, velocities
 * and colours. The drawing tests render a small scene and sample points given as fractions of the
 * picture, so moving an object or the camera means working those points out again.
 */
#include <gtest/gtest.h>

#include "platform/render/lens_flare.h"
#include "platform/render/null_renderer.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using namespace platform;

constexpr float kFrame = 0.1f;  // s

// Automatic play is off, so particles appear only when a test calls Emit() or Play(). The world
// owns the returned system and must outlive the reference.
ParticleSystem& Emitter(World& world, glm::vec3 position = glm::vec3(0)) {
  Object& object = world.CreateObject("Smoke");
  object.transform().SetPosition(position);
  auto& system = object.AddComponent<ParticleSystem>();
  system.material = std::make_shared<Material>(LoadShader("particles"));
  system.playOnAwake = false;
  return system;
}

void RunFor(World& world, float seconds) {
  // Rounds to the nearest whole frame, because a float division that lands just under a whole
  // number would lose a frame if it were cut off.
  int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
}

TEST(ParticleSystem, EmitsByCountRateAndBurstsAndParticlesDieOfAge) {
  World world;
  ParticleSystem& system = Emitter(world);
  system.startLifetime = 1;
  system.emissionRate = 0;
  world.RunFrame(kFrame);
  system.Emit(5);
  EXPECT_EQ(system.particleCount(), 5);
  RunFor(world, 1.05f);
  EXPECT_EQ(system.particleCount(), 0);

  system.emissionRate = 20;
  system.bursts = {{.time = 0, .count = 7}};
  // Particles now outlive the one second run, so the count below includes each one emitted.
  system.startLifetime = 10;
  system.looping = false;
  system.duration = 0.5f;
  system.Play();
  RunFor(world, 1);
  EXPECT_EQ(system.particleCount(), 7 + 10);  // the burst, and 20 a second for the half second it played
  EXPECT_FALSE(system.isPlaying());
  system.maxParticles = 3;
  // Removes the 17 living particles first, so the count shows how many of the ten the new limit
  // lets in.
  system.Clear();
  system.Emit(10);
  EXPECT_EQ(system.particleCount(), 3);
}

TEST(ParticleSystem, ParticlesFlyFromTheEmitterAndFallWithGravity) {
  World world;
  ParticleSystem& system = Emitter(world, {0, 2, 0});
  system.shape = EmitterShape::kPoint;
  system.startSpeed = 3;
  system.gravityModifier = 1;
  system.transform().LookAt({1, 2, 0});  // sends them along +x
  world.RunFrame(kFrame);
  system.Emit(1);
  RunFor(world, 1);
  const auto& particle = system.particles().front();
  EXPECT_NEAR(particle.position.x, 3, 1e-3);
  EXPECT_NEAR(particle.velocity.y, -9.81f, 1e-3);
  // The bound is loose because the fall depends on how frames are stepped: ten frames of 0.1 s
  // give 4.41 or 5.40 units, depending on whether position or velocity moves first, against 4.9
  // exactly.
  EXPECT_LT(particle.position.y, 2 - 4);  // about half of g t² below its start
}

// A mesh emitter starts its particles on the mesh's own points, wherever the mesh stands and whatever
// its box holds, and blows them out along the surface's normals.
TEST(ParticleSystem, AMeshEmitterBlowsFromTheMeshSurfaceAlongItsNormals) {
  World world;
  auto panel = std::make_shared<Mesh>("panel");
  panel->SetVertices({{0, 1, 0}, {0, -1, 0}, {0, 0, 3}});
  panel->SetNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  Object& door = world.CreateObject("Door");
  // The quarter turn about y takes local +x to world -z and local +z to world +x, so the mesh
  // point (0, 0, 3) stands at (8, 0, 0). The emitter itself is placed far from all three points.
  door.transform().SetPositionAndRotation({5, 0, 0}, glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
  auto& renderer = door.AddComponent<MeshRenderer>();
  renderer.sharedMesh = panel;
  ParticleSystem& system = Emitter(world, {-4, 7, 1});
  system.shape = EmitterShape::kRendererMesh;
  system.shapeRenderer = renderer;
  system.startSpeed = 0.6f;
  world.RunFrame(kFrame);
  // No frame runs after this, so the particles are still where they were born.
  system.Emit(30);
  // Without this the loop below would pass on an empty list.
  ASSERT_EQ(system.particleCount(), 30);
  for (const auto& particle : system.particles()) {
    bool on_a_point = false;
    for (const glm::vec3& point : panel->vertices()) {
      on_a_point = on_a_point || glm::distance(particle.position, door.transform().TransformPoint(point)) < 1e-4f;
    }
    EXPECT_TRUE(on_a_point) << particle.position.x << " " << particle.position.y << " " << particle.position.z;
    EXPECT_NEAR(glm::distance(particle.velocity, glm::vec3(0, 0, -0.6f)), 0, 1e-4f);  // the door's +x, turned
  }
}

TEST(ParticleSystem, AParticleFadesInOverItsFirstShareOfLifeThenTowardsItsEndColour) {
  World world;
  ParticleSystem& system = Emitter(world);
  system.startColor = {1, 0, 0, 1};
  system.endColor = {1, 0, 0, 0};
  EXPECT_FLOAT_EQ(system.ColorAt(0).a, 1);  // without a fade-in a particle is born at its start colour
  system.fadeIn = 0.2f;
  // Alpha climbs as life / 0.2 during the fade-in, so 0.1 gives 0.5. The way to the end colour
  // then starts at 0.2 and not at birth: at 0.6 it is (0.6 - 0.2) / 0.8 = 0.5 done.
  const std::pair<float, float> alpha_at[] = {{0, 0}, {0.1f, 0.5f}, {0.2f, 1}, {0.6f, 0.5f}, {1, 0}};
  for (const auto& [life, alpha] : alpha_at) EXPECT_NEAR(system.ColorAt(life).a, alpha, 1e-5f) << "life " << life;
  // The fade-in scales alpha alone; the red is not darkened.
  EXPECT_FLOAT_EQ(system.ColorAt(0.05f).r, 1);
}

using ParticleDrawing = DrawTest;

TEST_F(ParticleDrawing, CardsFaceTheCameraAndFade) {
  World world;
  Camera& camera = AddCamera(world, {0, 0, -4});
  camera.transform().LookAt({0, 0, 0});
  ParticleSystem& system = Emitter(world);
  system.shape = EmitterShape::kPoint;
  system.startSpeed = 0;
  system.startSize = 1.5f;
  system.endSizeFactor = 1;
  // With a long life, constant size and unchanging colour, the particle's age does not affect the
  // samples.
  system.startLifetime = 100;
  system.endColor = system.startColor;
  world.RunFrame(kFrame);
  system.Emit(1);
  // Seen from the side, a flat card would vanish; the particle's card turns to the camera.
  system.transform().LookAt({1, 0, 0});
  world.RunFrame(kFrame);
  Texture picture = DrawFrame(world);
  Keep(picture, "particle");
  // In a 60 degree view the picture is about 4.6 units high at this distance, so 0.12 above the
  // centre is about 0.55 units, still within the card's half side of 0.75. The corner sample
  // further down lies well outside it.
  Color centre = At(picture, 0.5f, 0.5f), edge = At(picture, 0.5f, 0.62f);
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_GT(centre.r, edge.r + 0.2f);  // soft towards the card's edge
  EXPECT_TRUE(Near(At(picture, 0.9f, 0.9f), kBlack));
}

TEST_F(ParticleDrawing, ALensFlareGlowsBrighterWithBrightnessAndNearerThingsHideIt) {
  World world;
  AddCamera(world);
  Object& lamp = world.CreateObject("Lamp");
  lamp.transform().SetPosition({-0.8f, 0, 4});
  auto& flare = lamp.AddComponent<LensFlare>();
  flare.material = std::make_shared<Material>(LoadShader("flare"));
  flare.color = {1, 0.8f, 0.5f, 1};
  flare.size = 2;
  Object& hidden = world.CreateObject("Hidden lamp");
  hidden.transform().SetPosition({0.8f, 0, 6});
  auto& hidden_flare = hidden.AddComponent<LensFlare>();
  hidden_flare.material = flare.material;
  // Seen from the origin in a 60 degree view, the quad spans about 0.59 to 0.88 of the picture's
  // width and the second lamp sits near 0.62, so its centre is covered.
  Place(world, Quad(1, 1), Flat(kBlue), {0.8f, 0, 3});  // in front of the second lamp
  auto glow_at_lamp = [&](float brightness) {
    flare.brightness = brightness;
    world.RunFrame(kFrame);
    Texture picture = DrawFrame(world);
    Keep(picture, fmt::format("flare-{}", brightness));
    return At(picture, 0.3f, 0.5f).r;
  };
  float dim = glow_at_lamp(0.3f), bright = glow_at_lamp(1);
  EXPECT_GT(bright, dim + 0.2f);
  // This call also leaves the first lamp at zero brightness for the last picture, which checks the
  // quad in front of the hidden lamp.
  EXPECT_NEAR(glow_at_lamp(0), 0, 0.01f);
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.7f, 0.5f), kBlue));
}

}  // namespace
}  // namespace render_test
