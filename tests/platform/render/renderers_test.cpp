// The do-nothing renderer and the GL one walk the same scene: what one counts, the other draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/draw_list.h"
#include "platform/render/lod_group.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_scene.h"
#include "render_fixture.h"
#include "support/logged_errors.h"

namespace render_test {
namespace {

using namespace platform;

// Five cubes in a row in front of the camera, one behind it, one on a layer the camera skips and one on a
// layer it only draws up to 10 m; a second camera draws the row into a texture. Three of the row are
// repeats of one mesh and material, drawn in one instanced call.
void BuildScene(World& world) {
  Camera& camera = AddCamera(world);
  camera.cullingMask = ~(1u << 3);
  camera.layerCullDistances[4] = 10;
  auto material = Flat(kRed);
  auto repeated = Cube();
  for (int i = 0; i < 3; ++i) Place(world, repeated, material, {static_cast<float>(i) - 2, 0, 8});
  for (int i = 3; i < 5; ++i) Place(world, Cube(), material, {static_cast<float>(i) - 2, 0, 8});
  Place(world, Cube(), material, {0, 0, -5});
  Place(world, Cube(), material, {0, 1, 8}).object().SetLayer(3);
  Place(world, Cube(), material, {0, -1, 20}).object().SetLayer(4);
  Camera& mirror = AddCamera(world);
  mirror.object().SetTag("Untagged");
  mirror.targetTexture = std::make_shared<Texture>(16, 16, TextureOptions{.mipmaps = false, .renderTarget = true});
}

constexpr int kVisiblePerCamera = 5;
constexpr int kCallsPerCamera = 3;  // the three repeats in one call
constexpr int kTrianglesPerCube = 12;

TEST(NullRenderer, CountsWhatTheCamerasWouldDraw) {
  World world;
  BuildScene(world);
  NullRenderer renderer;
  DrawEachFrame(world, renderer);
  world.RunFrame(1.f / 60);
  EXPECT_EQ(renderer.stats().cameras, 2);
  // The mirror sees the same row; the layers masked or too far for the main camera are seen by the mirror.
  int mirror_extra = 2;
  EXPECT_EQ(renderer.stats().drawCalls, 2 * kCallsPerCamera + mirror_extra);
  EXPECT_EQ(renderer.stats().triangles, (2 * kVisiblePerCamera + mirror_extra) * kTrianglesPerCube);
  EXPECT_EQ(renderer.ReadScreen().width(), 1280);
}

// Opaque things are drawn in runs that one instanced call can take, the run with the nearest member first, so
// that near things hide far ones from the depth test; a run is never split, and the sky comes after them all.
TEST(NullRenderer, OpaqueRunsGoNearestFirstAndWhole) {
  World world;
  Camera& camera = AddCamera(world);
  auto trees = Cube(), dashboard = Cube(), hill = Cube();
  auto leaves = Flat(kGreen), paint = Flat(kRed), grass = Flat(kBlue);
  Place(world, trees, leaves, {0, 0, 30});
  MeshRenderer& far_tree = Place(world, trees, leaves, {0, 0, 60});
  MeshRenderer& near_tree = Place(world, trees, leaves, {1, 0, 10});
  MeshRenderer& hill_renderer = Place(world, hill, grass, {0, 0, 20});
  MeshRenderer& dash = Place(world, dashboard, paint, {0, 0, 2});
  MeshRenderer& sky = Place(world, Cube(), Flat(kWhite, "sky_dome"), {0, 0, 1});
  std::vector<const MeshRenderer*> order;
  for (const DrawItem& item : BuildDrawList(RenderScene::Of(world), camera)) order.push_back(item.renderer);
  ASSERT_EQ(order.size(), 6u);
  EXPECT_EQ(order[0], &dash);
  EXPECT_EQ(order[1], &near_tree);
  EXPECT_EQ(order[3], &far_tree);
  EXPECT_EQ(order[4], &hill_renderer);
  EXPECT_EQ(order[5], &sky);
}

struct Watcher : Component, VisibilityListener {
  std::vector<std::string> heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

TEST(NullRenderer, RenderersHearWhenTheyComeIntoAndLeaveTheView) {
  World world;
  AddCamera(world);
  MeshRenderer& renderer = Place(world, Cube(), Flat(kRed), {0, 0, 5});
  Watcher& watcher = renderer.object().AddComponent<Watcher>();
  NullRenderer drawing;
  drawing.Render(world);
  drawing.Render(world);
  EXPECT_TRUE(renderer.isVisible());
  renderer.transform().SetPosition({0, 0, -5});  // behind the camera
  drawing.Render(world);
  renderer.transform().SetPosition({0, 0, 5});
  drawing.Render(world);
  renderer.SetEnabled(false);
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
  EXPECT_FALSE(renderer.isVisible());
}

// Renderers are kept binned by place: one that moves from a far cell into view, changes layer, gets its mesh
// after it was enabled, or is disabled and enabled again is drawn exactly when the plain tests say.
TEST(NullRenderer, WhatIsDrawnFollowsMovesLayersMeshesAndSwitching) {
  World world;
  Camera& camera = AddCamera(world);
  camera.cullingMask = ~(1u << 3);
  MeshRenderer& mover = Place(world, Cube(), Flat(kRed), {500, 0, -500});
  MeshRenderer& late = Place(world, Cube(), Flat(kRed), {0, 0, 6});
  late.sharedMesh = nullptr;
  auto drawn = [&] {
    std::vector<DrawItem> items = BuildDrawList(RenderScene::Of(world), camera);
    std::vector<const MeshRenderer*> renderers;
    for (const DrawItem& item : items) renderers.push_back(item.renderer);
    return renderers;
  };
  using List = std::vector<const MeshRenderer*>;
  EXPECT_EQ(drawn(), List{});
  mover.transform().SetPosition({0, 0, 5});
  late.sharedMesh = Cube();
  EXPECT_EQ(drawn().size(), 2u);
  mover.object().SetLayer(3);
  EXPECT_EQ(drawn(), List{&late});
  late.SetEnabled(false);
  mover.object().SetLayer(0);
  EXPECT_EQ(drawn(), List{&mover});
  late.SetEnabled(true);
  mover.transform().SetPosition({0, 0, -5});  // behind the camera, same cell
  EXPECT_EQ(drawn(), List{&late});
}

TEST(NullRenderer, ADetailGroupDrawsTheLevelThatFitsItsSizeOnScreen) {
  World world;
  Camera& camera = AddCamera(world);
  Object& tree = world.CreateObject("Tree");
  MeshRenderer& fine = Place(world, Cube(), Flat(kGreen), {0, 0, 0});
  MeshRenderer& coarse = Place(world, Cube(), Flat(kGreen), {0, 0, 0});
  fine.transform().SetParent(&tree.transform());
  coarse.transform().SetParent(&tree.transform());
  auto& group = tree.AddComponent<LodGroup>();
  group.size = 1;  // m
  group.SetLevels(
      {{.screenRelativeHeight = 0.2f, .renderers = {&fine}}, {.screenRelativeHeight = 0.05f, .renderers = {&coarse}}});
  NullRenderer drawing;
  // At 60 degrees the view is 1.15 m high per metre away: 1 m fills 0.2 of it at 4.3 m, 0.05 at 17 m.
  for (auto [distance, level] : {std::pair{3.f, 0}, {10.f, 1}, {40.f, -1}}) {
    tree.transform().SetPosition({0, 0, distance});
    drawing.Render(world);
    EXPECT_EQ(group.LevelFor(camera), level) << distance;
    EXPECT_EQ(fine.isVisible(), level == 0) << distance;
    EXPECT_EQ(coarse.isVisible(), level == 1) << distance;
  }
  // The lowest quality level takes the thing's share of the view at about a third: coarse at 3 m, gone at 10.
  drawing.SetQuality(0);
  for (auto [distance, level] : {std::pair{3.f, 1}, {10.f, -1}}) {
    tree.transform().SetPosition({0, 0, distance});
    drawing.Render(world);
    EXPECT_EQ(group.LevelFor(camera, LodBiasAt(0)), level) << distance;
    EXPECT_EQ(fine.isVisible(), false) << distance;
    EXPECT_EQ(coarse.isVisible(), level == 1) << distance;
  }
}

TEST(Camera, ScreenPointsAndRaysMatchWhatIsDrawn) {
  World world;
  Camera& camera = AddCamera(world, {1, 2, -3});
  camera.transform().LookAt({1, 2, 10});
  camera.SetPixelSize({200, 100});
  glm::vec3 on_screen = camera.WorldToScreenPoint({3, 2, 7});
  EXPECT_GT(on_screen.x, 100);  // +x is to the right of the middle
  EXPECT_NEAR(on_screen.y, 50, 1e-3);
  EXPECT_NEAR(on_screen.z, 10, 1e-3);
  glm::vec3 back = camera.ScreenToWorldPoint(on_screen);
  EXPECT_NEAR(glm::length(back - glm::vec3(3, 2, 7)), 0, 1e-3);
  Camera::Ray ray = camera.ScreenPointToRay(glm::vec2(on_screen));
  glm::vec3 hit = ray.origin + ray.direction * glm::length(glm::vec3(3, 2, 7) - ray.origin);
  EXPECT_NEAR(glm::length(hit - glm::vec3(3, 2, 7)), 0, 1e-3);
  EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
}

using GlRendererTest = DrawTest;

TEST_F(GlRendererTest, DrawsWhatTheNullRendererCountsAndSavesScreenshots) {
  World world;
  BuildScene(world);
  NullRenderer counting({kSize, kSize});
  counting.Render(world);
  renderer_->Render(world);
  EXPECT_EQ(renderer_->stats().drawCalls, counting.stats().drawCalls);
  EXPECT_EQ(renderer_->stats().triangles, counting.stats().triangles);

  auto path = std::filesystem::temp_directory_path() / "talvyn-screenshot-test.png";
  ASSERT_TRUE(renderer_->SaveScreenshot(path.string()));
  auto saved = Texture::LoadPng(path.string());
  ASSERT_TRUE(saved);
  Texture screen = renderer_->ReadScreen();
  EXPECT_EQ(saved->width(), kSize);
  EXPECT_TRUE(std::equal(screen.pixels().begin(), screen.pixels().end(), saved->pixels().begin()));
  std::filesystem::remove(path);
}

TEST_F(GlRendererTest, AShaderThatDoesNotBuildIsReportedOnceAndSkipped) {
  World world;
  AddCamera(world);
  auto broken = Shader::FromSource("broken", "#ifdef FRAGMENT\nthis is not glsl\n#endif\n");
  ASSERT_TRUE(broken);
  Place(world, Quad(2, 2), std::make_shared<Material>(broken), {0, 0, 3});
  renderer_->Render(world);
  renderer_->Render(world);
  auto errors = test_support::CurrentErrors().Take();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken"), std::string::npos);
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

// Assets of a newer build may declare state that this one cannot read: the shader does not load, the error is
// logged once, and what uses it is left out of the picture while the rest is drawn.
TEST_F(GlRendererTest, AShaderWithAnUnknownHeaderLineIsLoggedAndItsMaterialLeftOut) {
  World world;
  AddCamera(world);
  auto newer = Shader::FromSource("newer", "//! queue 2000\n//! reflections on\n#ifdef FRAGMENT\n#endif\n");
  EXPECT_FALSE(newer);
  EXPECT_THAT(test_support::CurrentErrors().Take(),
              testing::ElementsAre(testing::HasSubstr("shader newer: unknown header in \" reflections on\"")));

  auto material = std::make_shared<Material>(newer);
  Place(world, Quad(2, 2), material, {0, 0, 3});
  Place(world, Quad(0.5f, 0.5f), Flat(kRed), {1, 0, 3});
  NullRenderer counting({kSize, kSize});
  counting.Render(world);
  Texture picture = DrawFrame(world);
  EXPECT_EQ(counting.stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_TRUE(Near(At(picture, 0.5f, 0.5f), kBlack));
  EXPECT_TRUE(test_support::CurrentErrors().Take().empty());
}

TEST_F(GlRendererTest, TheScreenFollowsTheWindowsSize) {
  World world;
  AddCamera(world);
  window_->SetSize({kSize * 2, kSize});
  Texture picture = DrawFrame(world);
  EXPECT_EQ(picture.width(), window_->drawableSize().x);
  EXPECT_EQ(picture.height(), window_->drawableSize().y);
  window_->SetSize({kSize, kSize});
}

TEST_F(GlRendererTest, OnlyTheTopQualityLevelsSmoothEdgesInSoftware) {
  World world;
  AddCamera(world);
  Place(world, Quad(2, 2), Flat(kRed), {0, 0, 5}, glm::angleAxis(glm::radians(30.f), glm::vec3(0, 0, 1)));
  auto blended_pixels = [&](int quality) {
    renderer_->SetQuality(quality);
    Texture picture = DrawFrame(world);
    return std::count_if(picture.pixels().begin(), picture.pixels().end(),
                         [](Color32 c) { return c.r != 0 && c.r != 255; });
  };
  EXPECT_EQ(blended_pixels(4), 0);
  EXPECT_GT(blended_pixels(6), 10);
  renderer_->SetQuality(4);
}

TEST(Window, WithoutADisplayOpeningFailsWithOneLine) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  std::string kept = before ? before : "";
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  std::string error;
  auto window = Window::Open({}, error);
  if (before)
    setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(window);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace render_test
