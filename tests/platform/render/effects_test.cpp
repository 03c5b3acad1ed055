// Cameras with listeners and full-screen effects, and the sky behind everything.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/camera_hooks.h"
#include "platform/render/light.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_scene.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using namespace platform;

using Effects = DrawTest;

// Mirrors the picture left to right, as a rear-view mirror does: the projection flips x, which turns every
// face's winding, so culling is inverted while the camera draws.
struct Mirror : Component, CameraListener {
  std::vector<std::string>* calls = nullptr;
  void OnPreCull(Camera& camera) override {
    calls->push_back("cull");
    camera.ResetProjectionMatrix();
    camera.SetProjectionMatrix(camera.projectionMatrix() * glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
    camera.invertCulling = true;
  }
  void OnPreRender(Camera&) override { calls->push_back("render"); }
  void OnPostRender(Camera& camera) override {
    calls->push_back("post");
    camera.invertCulling = false;
  }
};

// Multiplies the picture by a colour, unless it is idle.
struct Tint : Component, ImageEffect {
  std::shared_ptr<Material> material;
  std::vector<std::string>* calls = nullptr;
  bool idle = false;
  void OnRenderImage(Texture& source, Texture& destination, Blitter& blitter) override {
    calls->push_back("image");
    blitter.Blit(source, destination, material.get());
  }
  bool changesPicture() const override { return !idle; }
};

std::shared_ptr<Material> TintMaterial(Color tint) {
  std::string error;
  auto shader = Shader::FromSource("tint", R"(//! property _Tint color 1 1 1 1
#include "common.glsl"
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Tint;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Tint; }
#endif
)",
                                   &error);
  EXPECT_TRUE(shader) << error;
  auto material = std::make_shared<Material>(shader);
  material->SetColor("_Tint", tint);
  return material;
}

TEST_F(Effects, AMirroringListenerFlipsThePictureAndKeepsFrontFaces) {
  World world;
  Camera& camera = AddCamera(world);
  std::vector<std::string> calls;
  camera.object().AddComponent<Mirror>().calls = &calls;
  Place(world, Quad(2, 2), Flat(kRed), {1.5f, 0, 5});
  Texture picture = DrawFrame(world);
  EXPECT_TRUE(Near(At(picture, 0.2f, 0.5f), kRed));
  EXPECT_TRUE(Near(At(picture, 0.8f, 0.5f), kBlack));
  EXPECT_EQ(calls, (std::vector<std::string>{"cull", "render", "post"}));
}

TEST_F(Effects, ImageEffectsChainInComponentOrder) {
  World world;
  Camera& camera = AddCamera(world);
  camera.backgroundColor = {0, 0.5f, 1, 1};
  std::vector<std::string> calls;
  Tint& first = camera.object().AddComponent<Tint>();
  first.material = TintMaterial({1, 1, 0, 1});  // drops blue
  first.calls = &calls;
  Tint& second = camera.object().AddComponent<Tint>();
  second.material = TintMaterial({0.5f, 1, 1, 1});  // halves red
  second.calls = &calls;
  Place(world, Quad(2, 2), Flat({1, 1, 1, 1}), {1.5f, 0, 5});
  Texture picture = DrawFrame(world);
  Keep(picture, "effects");
  EXPECT_TRUE(Near(At(picture, 0.8f, 0.5f), {0.5f, 1, 0, 1}));
  EXPECT_TRUE(Near(At(picture, 0.2f, 0.5f), {0, 0.5f, 0, 1}));
  EXPECT_EQ(calls.size(), 2u);

  // The do-nothing renderer calls the same hooks, so effects that set values as they go behave alike.
  NullRenderer counting;
  calls.clear();
  counting.Render(world);
  EXPECT_EQ(calls.size(), 2u);
}

// Tints through a picture of its own, which it first fills from the source and then shows: no pass reads the
// source while writing the destination, so it may be given one picture for both.
struct TintThroughOwnPicture : Component, ImageEffect {
  std::shared_ptr<Material> material;
  Texture own{8, 8, TextureOptions{.mipmaps = false, .renderTarget = true}};
  bool given_one_picture = false;
  void OnRenderImage(Texture& source, Texture& destination, Blitter& blitter) override {
    given_one_picture = &source == &destination;
    blitter.Blit(source, own, material.get());
    blitter.Blit(own, destination);
  }
  bool writesOverItsSource() const override { return true; }
};

TEST_F(Effects, AnEffectThatWritesOverItsSourceWorksOnTheScreensOwnPicture) {
  World world;
  Camera& camera = AddCamera(world);
  auto& tint = camera.object().AddComponent<TintThroughOwnPicture>();
  tint.material = TintMaterial({1, 0, 0, 1});
  Place(world, Quad(2, 2), Flat({1, 1, 1, 1}), {1.5f, 0, 5});
  Texture picture = DrawFrame(world);
  EXPECT_TRUE(tint.given_one_picture);
  EXPECT_TRUE(Near(At(picture, 0.8f, 0.5f), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(At(picture, 0.2f, 0.5f), kBlack));
}

TEST_F(Effects, AnEffectThatWouldChangeNothingIsPassedBy) {
  World world;
  Camera& camera = AddCamera(world);
  std::vector<std::string> calls;
  Tint& tint = camera.object().AddComponent<Tint>();
  tint.material = TintMaterial({1, 0, 0, 1});
  tint.calls = &calls;
  tint.idle = true;
  Place(world, Quad(2, 2), Flat({1, 1, 1, 1}), {1.5f, 0, 5});
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.8f, 0.5f), {1, 1, 1, 1}));
  EXPECT_TRUE(calls.empty());
  tint.idle = false;
  EXPECT_TRUE(Near(At(DrawFrame(world), 0.8f, 0.5f), {1, 0, 0, 1}));
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Effects, TheSkyFillsWhatNothingCoversAndBrightensTowardsTheSun) {
  World world;
  Camera& camera = AddCamera(world);
  camera.clearFlags = CameraClear::kSkybox;
  camera.transform().LookAt({0, 0.3f, 1});
  Object& sun = world.CreateObject("Sun");
  sun.transform().LookAt({0, -0.35f, -1});  // shining towards the camera, from just above the view's centre
  sun.AddComponent<Light>();
  auto sky = std::make_shared<Material>(LoadShader("sky"));
  RenderScene::Of(world).SetSkybox(sky);
  Place(world, Quad(1, 1), Flat(kRed), {-1.2f, 0.4f, 5});
  Texture picture = DrawFrame(world);
  Keep(picture, "sky");
  EXPECT_TRUE(Near(At(picture, 0.25f, 0.33f), kRed));
  Color top = At(picture, 0.9f, 0.95f), low = At(picture, 0.9f, 0.3f), near_sun = At(picture, 0.5f, 0.54f);
  EXPECT_GT(top.b - top.r, low.b - low.r);  // bluer overhead than at the horizon
  EXPECT_GT(near_sun.r, 0.95f);
}

}  // namespace
}  // namespace render_test
