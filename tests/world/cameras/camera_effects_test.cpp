// The camera components on small fixtures: the speed blur's values and its accumulation picture, the frame
// counter's colours, the zone that changes the view distance and the matrices kept from the frame before.
#include <gtest/gtest.h>

#include <list>

#include "core/graphics/talvyn_settings.h"
#include "platform/input/input.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/cameras/camera_helpers.h"
#include "world/cameras/desktop_cameras.h"
#include "world/cameras/motion_blur_edge.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

// Notes what an effect draws where, and draws nothing.
struct NotingBlitter : platform::Blitter {
  struct Blit {
    const platform::Texture *source, *destination;
    bool throughMaterial;
  };
  std::vector<Blit> blits;
  void Blit(platform::Texture& source, platform::Texture& destination, const platform::Material* material) override {
    blits.push_back({&source, &destination, material != nullptr});
  }
  platform::Texture& Temporary(int width, int height) override { return temporaries.emplace_back(width, height); }
  // A list, because Temporary() hands out references that must stay valid when more pictures are
  // added; a vector would move its elements as it grows.
  std::list<platform::Texture> temporaries;
};

struct BlurCamera {
  BlurCamera() {
    Object& cam = world.CreateObject("Cam");
    cam.AddComponent<platform::Camera>();
    blur = &cam.AddComponent<MotionBlurEdge>();
    blur->material = std::make_shared<platform::Material>(platform::Shader::FromFile("motion_blur_edge"));
  }
  // Physics steps with the camera moving along its view at `speed`.
  void Drive(float speed, int steps = 3) {
    for (int i = 0; i < steps; ++i) {
      platform::Transform& t = blur->transform();
      // Each step moves the camera by exactly the distance `speed` covers in one physics step, so
      // the blur should measure `speed` back. At 35 m/s and a step of 0.02 s that is 0.7 m.
      t.SetPosition(t.position() + t.forward() * speed * world.time().fixedDeltaTime);
      blur->FixedUpdate();
    }
  }
  // Draws one picture and reads back the share that the blur handed to its material. The value is
  // set during the draw, so reading the material without drawing would give an old one.
  float AccumOrig() {
    platform::Texture source(320, 180), screen(320, 180);
    NotingBlitter blitter;
    blur->OnRenderImage(source, screen, blitter);
    return blur->material->GetFloat("_AccumOrig");
  }

  platform::World world;
  MotionBlurEdge* blur;
};

TEST(MotionBlurEdge, BlursOnlyAboveTheLowerSpeedAndFullyFromTheUpperOne) {
  struct Case {
    float speed, accumOrig;
  };
  // The expected values lie on a straight line from 1 at 10 m/s to 0.2 at 60 m/s and stay level
  // outside it. 35 m/s is halfway, so 1 - 0.5 * 0.8 = 0.6.
  for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{35, 0.6f}, Case{60, 0.2f}, Case{90, 0.2f}}) {
    BlurCamera cam;
    cam.Drive(c.speed);
    EXPECT_NEAR(cam.blur->speed, c.speed, 1e-2);
    EXPECT_EQ(cam.blur->changesPicture(), c.accumOrig < 1) << "the renderer passes it by at rest";
    EXPECT_NEAR(cam.AccumOrig(), c.accumOrig, 1e-4) << c.speed;
  }
  // Sideways travel is not along the view.
  BlurCamera sideways;
  // This step gives the next one a position to measure the sideways move from.
  sideways.blur->FixedUpdate();
  sideways.blur->transform().SetPosition({0.8f, 0, 0});
  sideways.blur->FixedUpdate();
  EXPECT_EQ(sideways.blur->speedFactor, 0);
  // A camera placed far from where it was, when it starts or changes its view, has not travelled.
  for (bool first_step : {true, false}) {
    BlurCamera placed;
    if (!first_step) placed.Drive(30);
    // 500 m within one step has to be taken as a change of place and not as speed, both on the
    // first step and after the camera has been driven.
    placed.blur->transform().SetPosition({0, 0, 500});
    placed.blur->FixedUpdate();
    EXPECT_EQ(placed.blur->speedFactor, 0) << first_step;
    EXPECT_FALSE(placed.blur->changesPicture());
  }
}

TEST(MotionBlurEdge, ALowerSpeedAboveTheUpperIsBroughtDownAndEqualLimitsOrRadiiBlurNothing) {
  BlurCamera cam;
  // 80 lies above the upper limit of 60. Once it is brought down, both limits are 60 and there is
  // no span left to place a speed in, so even 70 m/s gives a factor of 0.
  cam.blur->minSpeed = 80;
  cam.Drive(70);
  EXPECT_EQ(cam.blur->minSpeed, 60);
  EXPECT_EQ(cam.blur->speedFactor, 0);
  EXPECT_EQ(BlurSpeedFactor(30, 20, 20), 0);

  // Equal radii leave a ring of no width. The centre is still given in pixels, half of 320 × 180,
  // while the two ring terms are 0.
  cam.blur->startRadius = cam.blur->endRadius = 0.4f;
  cam.AccumOrig();
  const glm::vec4 centre = cam.blur->material->GetVector("_CenterPos");
  EXPECT_EQ(centre, glm::vec4(160, 90, 0, 0)) << "no ring, and no division by zero";
  // Radii out of range are brought to the nearest end: -3 becomes 0.01 and 50 becomes 10. The
  // components themselves are changed, not just the values sent to the material.
  cam.blur->startRadius = -3;
  cam.blur->endRadius = 50;
  cam.AccumOrig();
  EXPECT_EQ(cam.blur->startRadius, 0.01f);
  EXPECT_EQ(cam.blur->endRadius, 10);
  // The ring for a 320 × 180 picture at the default radii: from 18 px to 45 px off the centre.
  const glm::vec4 ring = BlurCentre({0.1f, 0}, 0.2f, 0.5f, {320, 180});
  // The offset of 0.1 is a share of the width: 160 + 0.1 * 320 = 192. The radii are shares of half
  // the height, 0.2 * 90 = 18 and 0.5 * 90 = 45, so the scale z is 1 / (45 - 18). A distance r
  // then gives r * z - w, which runs from 0 at the inner radius to 1 at the outer one.
  EXPECT_NEAR(ring.x, 192, 1e-4);
  EXPECT_NEAR(ring.z, 1 / 27.f, 1e-6);
  EXPECT_NEAR(18 * ring.z - ring.w, 0, 1e-6);
  EXPECT_NEAR(45 * ring.z - ring.w, 1, 1e-6);
}

TEST(MotionBlurEdge, KeepsOneAccumulationPictureAndStartsItAfreshWhenTheScreenChangesSizeOrAFrameWasNotDrawn) {
  BlurCamera cam;
  NotingBlitter blitter;
  platform::Texture frame(320, 180), screen(320, 180);
  // Frames at speed: the test sets the share of blur that a moving camera would give.
  auto draw = [&](platform::Texture& source, platform::Texture& destination, float factor = 0.5f) {
    // Every draw belongs to a frame of its own, which lets the blur tell whether the frame before
    // was drawn. The factor is set after RunFrame, since the camera stands still and steps run in
    // that frame would measure no speed.
    cam.world.RunFrame(0.02f);
    cam.blur->speedFactor = factor;
    cam.blur->OnRenderImage(source, destination, blitter);
  };
  draw(frame, screen);
  const platform::Texture* accumulation = cam.blur->accumTexture.get();
  ASSERT_EQ(blitter.blits.size(), 3u);
  // Started from the frame, the frame laid over it through the blur, the sum shown.
  EXPECT_EQ(blitter.blits[0].destination, accumulation);
  EXPECT_FALSE(blitter.blits[0].throughMaterial);
  EXPECT_TRUE(blitter.blits[1].throughMaterial);
  EXPECT_EQ(blitter.blits[2].source, accumulation);
  EXPECT_EQ(blitter.blits[2].destination, &screen);
  EXPECT_TRUE(cam.blur->material->IsKeywordEnabled("MOTIONBLUREDGE_NORMAL"));

  blitter.blits.clear();
  draw(frame, screen);
  // The two that remain are the frame laid over the sum and the sum shown on the screen.
  EXPECT_EQ(blitter.blits.size(), 2u) << "the next frame at the same size keeps what was laid down";
  EXPECT_EQ(cam.blur->accumTexture.get(), accumulation);

  blitter.blits.clear();
  // This frame runs without a draw, so the sum is one frame out of date when the next draw comes.
  // The picture is kept and only its contents are started again.
  cam.world.RunFrame(0.02f);
  draw(frame, screen);
  ASSERT_EQ(blitter.blits.size(), 3u) << "a frame left undrawn starts it again from this one";
  EXPECT_EQ(blitter.blits[0].source, &frame);
  EXPECT_EQ(cam.blur->accumTexture.get(), accumulation);

  // At rest the frame is shown as it is, and the sum starts again with the next blurred frame.
  blitter.blits.clear();
  // A factor of 0 needs one plain copy from the frame to the screen and leaves the accumulation
  // out.
  draw(frame, screen, 0);
  ASSERT_EQ(blitter.blits.size(), 1u);
  EXPECT_EQ(blitter.blits[0].destination, &screen);
  blitter.blits.clear();
  draw(frame, screen);
  EXPECT_EQ(blitter.blits.size(), 3u);

  platform::Texture wider(400, 180), wider_screen(400, 180);
  blitter.blits.clear();
  cam.blur->debugView = true;
  // The new width forces a new accumulation picture, which is why the copy that starts the sum is
  // back and the count is 3 again.
  draw(wider, wider_screen);
  ASSERT_EQ(blitter.blits.size(), 3u);
  EXPECT_EQ(cam.blur->accumTexture->width(), 400);
  EXPECT_EQ(blitter.blits[0].source, &wider);
  EXPECT_TRUE(cam.blur->material->IsKeywordEnabled("MOTIONBLUREDGE_DEBUG"));
  EXPECT_FALSE(cam.blur->material->IsKeywordEnabled("MOTIONBLUREDGE_NORMAL"));

  // The debug view shows the blurred region at rest too.
  blitter.blits.clear();
  draw(wider, wider_screen, 0);
  EXPECT_TRUE(cam.blur->changesPicture());
  // The frame before was drawn at the same size, so the sum goes on without a starting copy, and
  // the first blit is already the one through the material.
  ASSERT_EQ(blitter.blits.size(), 2u);
  EXPECT_TRUE(blitter.blits[0].throughMaterial);

  // Disabling the component gives the accumulation picture up.
  cam.blur->SetEnabled(false);
  EXPECT_FALSE(cam.blur->accumTexture);
}

TEST(KorFPS, ColoursItsCountByHowSlowTheGameRuns) {
  EXPECT_EQ(KorFPS::CounterColor(8), platform::Color(1, 0, 0, 1));
  // The middle colour is for a count between the red at 8 and the white from 16 on.
  EXPECT_EQ(KorFPS::CounterColor(12), platform::Color(1, 235.f / 255, 4.f / 255, 1));
  EXPECT_EQ(KorFPS::CounterColor(16), platform::Color(1, 1, 1, 1));
  EXPECT_EQ(KorFPS::CounterColor(30), platform::Color(1, 1, 1, 1));
  platform::World world;
  auto& counter = world.CreateObject("fps").AddComponent<KorFPS>();
  // 13 frames of 1/25 s make 0.52 s of game time, by which the counter has a rate to show.
  for (int frame = 0; frame < 13; ++frame) world.RunFrame(1 / 25.f);
  EXPECT_NEAR(counter.fps(), 25, 1e-3);
  EXPECT_EQ(counter.text(), "25.00 FPS");
}

TEST(CameraFarPlane, SetsTheNearestCutDistanceWhereTheSceneHasGraphicsSettings) {
  platform::World world;
  Object& zone = world.CreateObject("valley");
  auto& collider = zone.AddComponent<platform::BoxCollider>();
  auto& far = zone.AddComponent<CameraFarPlane>();
  far.FarPlane = 1600;
  far.OnTriggerEnter(collider);  // without the settings: nothing to change, nothing goes wrong
  // The settings appear only after the first entry, so the second entry must look for them anew
  // and not rely on the failed search.
  auto& settings = world.CreateObject("TalvynSettings").AddComponent<TalvynSettings>();
  far.OnTriggerEnter(collider);
  EXPECT_EQ(settings.mincutdistance, 1600);
}

TEST(CameraInfo, KeepsTheMatricesOfTheFrameBefore) {
  platform::World world;
  Object& cam = world.CreateObject("Cam");
  auto& camera = cam.AddComponent<platform::Camera>();
  cam.AddComponent<CameraInfo>();
  world.RunFrame(0.02f);
  // A copy, not a reference: the static matrix is overwritten by the next frame.
  const glm::mat4 first = CameraInfo::ViewProjectionMatrix;
  EXPECT_EQ(first, camera.projectionMatrix() * camera.worldToCameraMatrix());
  // The camera moves between the two frames, so the current and the previous view matrices must
  // differ.
  cam.transform().SetPosition({0, 0, 5});
  world.RunFrame(0.02f);
  EXPECT_EQ(CameraInfo::PrevViewProjMatrix, first);
  EXPECT_NE(CameraInfo::ViewMatrix, CameraInfo::PrevViewMatrix);
}

TEST(CameraInfo, OnADirect3DDeviceTheProjectionIsTurnedUpsideDownWithItsDepthIn0To1) {
  platform::World world;
  // Named before the first frame, because the device name decides which form the projection takes.
  world.device().ReportGraphicsDeviceName("Direct3D 11");
  Object& cam = world.CreateObject("Cam");
  auto& camera = cam.AddComponent<platform::Camera>();
  cam.AddComponent<CameraInfo>();
  world.RunFrame(0.02f);
  const glm::mat4 p = camera.projectionMatrix();
  const glm::mat4& d = CameraInfo::ProjectionMatrix;
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(d[column][0], p[column][0]);
    EXPECT_EQ(d[column][1], -p[column][1]);
    // glm indexes by column first, so [column][2] walks along the depth row. Half of depth plus
    // half of w maps -1..1 to 0..1: at the near plane depth is -w and gives 0, at the far plane it
    // is w and gives 1.
    EXPECT_EQ(d[column][2], p[column][2] * 0.5f + p[column][3] * 0.5f);
    EXPECT_EQ(d[column][3], p[column][3]);
  }
  // A point on the near plane lands at depth 0, one on the far plane at 1.
  const auto depth = [&](float z) {
    // The camera looks along negative z in its own space, so a point z ahead of it lies at -z.
    const glm::vec4 clip = d * glm::vec4(0, 0, -z, 1);
    return clip.z / clip.w;
  };
  EXPECT_NEAR(depth(camera.nearClipPlane), 0, 1e-4);
  EXPECT_NEAR(depth(camera.farClipPlane), 1, 1e-3);
  EXPECT_EQ(CameraInfo::ViewProjectionMatrix, d * camera.worldToCameraMatrix());
}

TEST(DesktopCameras, TheOrbitSettlesAtItsDistanceLookingAtTheTargetAndTheWalkerStandsOnTheGround) {
  platform::World world;
  Object& centre = world.CreateObject("target");
  centre.transform().SetPosition({5, 2, 5});
  auto& orbit = world.CreateObject("orbit").AddComponent<CamMouseOrbit>();
  orbit.target = centre.transform();
  orbit.distance = 100;  // beyond the farthest it goes
  // 200 frames of 0.02 s give the orbit 4 s to settle before its position is compared.
  for (int frame = 0; frame < 200; ++frame) world.RunFrame(0.02f);
  EXPECT_EQ(orbit.distance, 50);
  const platform::Transform& eye = orbit.transform();
  EXPECT_NEAR(glm::distance(eye.position(), glm::vec3(5, 2, 5)), 50, 0.01f);
  EXPECT_NEAR(glm::dot(eye.forward(), glm::normalize(glm::vec3(5, 2, 5) - eye.position())), 1, 1e-4);

  Object& land = world.CreateObject("land");
  land.SetLayer(10);
  land.transform().SetPosition({0, -3, 0});
  // The box is 2 high and centred at y = -3, so its top is at -2, where the walker must be put.
  land.AddComponent<platform::BoxCollider>().SetSize({100, 2, 100});
  auto& walker = world.CreateObject("walker").AddComponent<FirstPersonController>();
  walker.transform().SetPosition({1, 0.5f, 1});
  walker.SetOnGround(walker.transform());
  EXPECT_NEAR(walker.transform().position().y, -2, 1e-4);
}

// Keys that stand for the mouse and the stick: a held key gives its axis 1 from its first frame.
void KeyAxes(platform::Input& input) {
  for (auto [name, key] : {std::pair{"Mouse X", "L"}, {"Mouse Y", "I"}, {"Vertical", "W"}, {"Horizontal", "D"}}) {
    // With a sensitivity of 1e6 a frame of 0.02 s would move the axis by 20000, so it is at its
    // limit of 1 at once. The equally large gravity drops it back to 0 as quickly when the key is
    // released.
    input.SetAxis({.name = name, .positiveKey = key, .gravity = 1e6f, .sensitivity = 1e6f});
  }
}
void Key(platform::World& world, const char* key, bool down) {
  using Type = platform::InputEvent::Type;
  world.input().Feed({.type = down ? Type::kKeyDown : Type::kKeyUp, .text = key});
}

TEST(DesktopCameras, EscapeTakesTheFlyingCameraInHandAndLetsItGo) {
  platform::World world;
  KeyAxes(world.input());
  auto& fly = world.CreateObject("fly").AddComponent<FPSController>();
  platform::Transform& eye = fly.transform();
  Key(world, "W", true);
  world.RunFrame(0.1f);
  EXPECT_EQ(eye.position(), glm::vec3(0)) << "idle until Escape";
  Key(world, "Escape", true);
  world.RunFrame(0.1f);
  // The key has to come up here, or the press further down would not count as a new one.
  Key(world, "Escape", false);
  EXPECT_TRUE(fly.active);
  // Taken after the frame that switched the camera on, in which the held W may already have moved
  // it. The ten frames of 0.1 s that follow make 1 s, hence 3 m.
  const glm::vec3 from = eye.position();
  for (int frame = 0; frame < 10; ++frame) world.RunFrame(0.1f);
  EXPECT_NEAR(glm::distance(eye.position(), from + glm::vec3(0, 0, 3)), 0, 1e-4) << "3 m/s ahead";
  Key(world, "W", false);
  Key(world, "L", true);
  for (int frame = 0; frame < 10; ++frame) world.RunFrame(0.1f);
  // Ten frames with the axis at 1 turn it by 10 * 3 = 30 degrees, whatever the frame time.
  EXPECT_NEAR(eye.eulerAngles().y, 30, 1e-2) << "3 degrees for each unit of the mouse";
  Key(world, "Escape", true);
  world.RunFrame(0.1f);
  EXPECT_FALSE(fly.active);
  const float heading = eye.eulerAngles().y;
  // L is still held, so an unchanged heading shows that the camera no longer takes input.
  world.RunFrame(0.1f);
  EXPECT_EQ(eye.eulerAngles().y, heading);
}

TEST(DesktopCameras, TheSmoothedMouseLookEasesToItsPitchLimitAndItsSpeed) {
  platform::World world;
  KeyAxes(world.input());
  auto& look = world.CreateObject("look").AddComponent<MouseLookAdvanced>();
  Key(world, "L", true);
  world.RunFrame(0.02f);
  // With the key up, the axis is 0 in the next frame, and any further turn comes from the
  // smoothing alone.
  Key(world, "L", false);
  const float heading = look.transform().eulerAngles().y;
  world.RunFrame(0.02f);
  EXPECT_GT(look.transform().eulerAngles().y, heading) << "still easing round after the mouse stopped";
  Key(world, "I", true);
  for (int frame = 0; frame < 200; ++frame) world.RunFrame(0.02f);
  // A forward vector with a y of 1 or -1 points straight up or down. Had the pitch run on past the
  // limit over these 200 frames, it would be unlikely to end exactly there.
  EXPECT_NEAR(std::abs(look.transform().forward().y), 1, 1e-3) << "held at 90 degrees";
  Key(world, "I", false);
  Key(world, "D", true);
  // The speed eases in as well, so 4 s pass before one frame's travel is measured: 100 m/s for
  // 0.02 s is 2 m.
  for (int frame = 0; frame < 200; ++frame) world.RunFrame(0.02f);
  const glm::vec3 before = look.transform().position();
  world.RunFrame(0.02f);
  EXPECT_NEAR(glm::distance(look.transform().position(), before), 100 * 0.02f, 1e-3) << "full speed";
}

}  // namespace
}  // namespace world_test
