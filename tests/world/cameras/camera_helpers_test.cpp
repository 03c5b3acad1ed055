// The scene cameras' helpers on small fixtures: the mirrored camera, the per-layer view distances, the mesh
// turned half round, the live reflection cube and the debug view of two render textures.
#include "world/cameras/camera_helpers.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/camera_hooks.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "world/cameras/generate_2d_reflection.h"
#include "world/cameras/scene_fixtures.h"
#include "world/cameras/texture_debug_view.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

// Notes, after the mirror has had its say, what the camera draws with.
struct CameraWatch : platform::Component, platform::CameraListener {
  // Stays the identity matrix until the first draw calls back.
  glm::mat4 projection{1};
  // Both flags start at the opposite of what the test expects, so a callback that never comes
  // fails it.
  bool cullingInvertedWhileDrawing = false, cullingInvertedAfter = true;
  void OnPreRender(platform::Camera& camera) override {
    projection = camera.projectionMatrix();
    cullingInvertedWhileDrawing = camera.invertCulling;
  }
  void OnPostRender(platform::Camera& camera) override { cullingInvertedAfter = camera.invertCulling; }
};

// A mirror made by a scale of -1 in x turns every triangle's winding round, so without inverted
// culling the front faces would be dropped and the back ones shown. The inversion has to end with
// this camera's drawing, or whatever draws next would be inside out.
TEST(LRMirror, ShowsThePictureMirroredEveryFrameAndInvertsCullingOnlyWhileItsCameraDraws) {
  platform::World world;
  platform::Camera& camera = MainCamera(world);
  camera.object().AddComponent<LRMirror>();
  // Added after the mirror, because its readings are of use only when the mirror has already
  // changed the camera.
  auto& watch = camera.object().AddComponent<CameraWatch>();
  // 400 by 200 pixels give the aspect ratio 2 that the expected projection below is built with.
  platform::NullRenderer renderer({400, 200});
  const glm::vec4 on_the_right(3, 0, 10, 1);  // in the camera's view, which looks along +z
  // Rebuilt from the camera's settings instead of read from the camera, so a mirrored matrix left
  // behind there cannot slip into the expectation.
  const glm::mat4 plain =
      glm::perspective(glm::radians(camera.fieldOfView), 2.f, camera.nearClipPlane, camera.farClipPlane);
  // The second frame catches a mirror that multiplies onto its own last result: -1 times -1 would
  // show the picture the right way round again.
  for (int frame = 0; frame < 2; ++frame) {
    world.RunFrame(0.02f);
    renderer.Render(world);
    EXPECT_EQ(watch.projection, plain * glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)))
        << "mirrored once, frame " << frame;
    // Dividing x by w gives the place across the screen, from -1 to 1, so the mirrored point must
    // land at the same distance from the middle with the sign changed.
    const glm::vec4 seen = watch.projection * camera.worldToCameraMatrix() * on_the_right;
    const glm::vec4 unmirrored = plain * camera.worldToCameraMatrix() * on_the_right;
    EXPECT_NEAR(seen.x / seen.w, -unmirrored.x / unmirrored.w, 1e-5) << "right shows on the left";
    EXPECT_TRUE(watch.cullingInvertedWhileDrawing);
    EXPECT_FALSE(watch.cullingInvertedAfter);
  }
}

TEST(LODcam, GivesTheMainCameraItsViewDistancePerLayerEveryFrame) {
  platform::World world;
  platform::Camera& camera = MainCamera(world);
  // One house on each side of the distance of 100 set below, both straight ahead of the camera at
  // the origin.
  for (float distance : {50.f, 150.f}) {
    Object& house = world.CreateObject("house");
    house.SetLayer(12);
    house.transform().SetPosition({0, 0, distance});
    auto& renderer = house.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = platform::Cube();
    renderer.SetSharedMaterial(AnyMaterial());
  }
  auto& lod = world.CreateObject("lod").AddComponent<LODcam>();
  lod.lodDistances[12] = 100;
  platform::NullRenderer renderer;
  world.RunFrame(0.02f);
  EXPECT_EQ(camera.layerCullDistances[12], 100);
  // A layer without a distance of its own keeps 0.
  EXPECT_EQ(camera.layerCullDistances[0], 0);
  renderer.Render(world);
  // A cube is 6 faces of 2 triangles, so 12 means that exactly one of the two houses was drawn.
  EXPECT_EQ(renderer.stats().triangles, 12) << "the far house is left out";
  // A distance set elsewhere lasts only until its next frame.
  camera.layerCullDistances[12] = 1000;
  // With 20 both houses are too far, so none of their triangles remain. Had the 1000 written to
  // the camera survived the frame, both would be drawn.
  lod.lodDistances[12] = 20;
  world.RunFrame(0.02f);
  renderer.Render(world);
  EXPECT_EQ(renderer.stats().triangles, 0);
}

TEST(RotatePivot180, TurnsItsOwnCopyOfTheMeshHalfRoundAboutTheVertical) {
  platform::World world;
  auto mesh = std::make_shared<platform::Mesh>("ramp");
  // The ramp lies wholly on one side of the vertical axis, with z from 1 to 2, so a half turn
  // moves every vertex and the bounds as well.
  mesh->SetVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 2}});
  mesh->SetTriangles({0, 2, 1});
  mesh->RecalculateNormals();
  // Copied before the component is added, as the value to compare with.
  const glm::vec3 normal = mesh->normals()[0];
  Object& stand = world.CreateObject("stand");
  auto& renderer = stand.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = mesh;
  Object& other = world.CreateObject("other");
  other.AddComponent<platform::MeshRenderer>().sharedMesh = mesh;
  // The turning is done by the time AddComponent returns: no frame runs before the checks.
  stand.AddComponent<RotatePivot180>();

  // Read through the renderer again, since the component puts another mesh in the place of the one
  // assigned above.
  const platform::Mesh& turned = *renderer.sharedMesh;
  ASSERT_NE(&turned, mesh.get()) << "other objects keep the mesh as it was";
  // Half a turn about the vertical negates x and z and keeps y: (1, 0, 1) becomes (-1, 0, -1).
  const std::vector<glm::vec3> expected{{0, 0, -1}, {-1, 0, -1}, {0, 1, -2}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(glm::distance(turned.vertices()[i], expected[i]), 0, 1e-5) << i;
  }
  EXPECT_NEAR(glm::distance(turned.normals()[0], glm::vec3(-normal.x, normal.y, -normal.z)), 0, 1e-5);
  // The bounds must follow the vertices: z now runs from -2 to -1, with its middle at -1.5. Bounds
  // left as they were would still say 1.5.
  EXPECT_NEAR(turned.bounds().center.z, -1.5f, 1e-5);
  EXPECT_EQ(mesh->vertices()[1], glm::vec3(1, 0, 1));
  EXPECT_EQ(other.GetComponent<platform::MeshRenderer>()->sharedMesh, mesh);
}

// A car with a reflection component and a main camera for it to follow. The tests change the
// component's fields after construction and before the first frame, so it has to read them no
// earlier than that frame.
struct ShinyScene {
  ShinyScene() {
    platform::Camera& main = MainCamera(world);
    // Away from the origin and turned, so that a pose copied from here cannot be mistaken for a
    // default one.
    main.transform().SetPositionAndRotation({3, 2, 1}, glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
    reflection = &world.CreateObject("car").AddComponent<Generate2DReflection>();
    reflection->reflectingMaterial = paint;
    reflection->staticCubemap = still;
    reflection->mask = 1u << 9;
  }
  // Taking the requests also clears them, so each call counts those made since the last one. That
  // is why a second frame again gives 1 and not 2.
  std::size_t CubesAsked() { return platform::RenderScene::Of(world).TakeCubeRequests().size(); }

  platform::World world;
  // The member initialisers run before the constructor's body, which hands this material and the
  // cube below to the component.
  std::shared_ptr<platform::Material> paint = AnyMaterial();
  std::shared_ptr<platform::Texture> still =
      std::make_shared<platform::Texture>(8, 8, platform::TextureOptions{.cube = true});
  // Owned by `world`, and set only in the constructor's body.
  Generate2DReflection* reflection;
};

TEST(Generate2DReflection, ShowsTheFixedCubeUntilTheLiveOneIsAskedFor) {
  ShinyScene scene;
  scene.world.RunFrame(0.02f);
  EXPECT_EQ(scene.paint->GetTexture("_Cube"), scene.still);
  EXPECT_EQ(scene.CubesAsked(), 0u);
  EXPECT_EQ(scene.world.Find("CubemapCamera"), nullptr);
}

TEST(Generate2DReflection, TakesTheSurroundingsFromTheMainCamerasPlaceEveryFrameAndLetsGoWhenSwitchedOff) {
  ShinyScene scene;
  scene.reflection->useRealtimeReflection = true;
  scene.reflection->textureSize = 64;
  scene.world.RunFrame(0.02f);
  // A reference of the test's own keeps the texture alive after the component lets go of it, and
  // shows later that the second frame made no new one.
  const std::shared_ptr<platform::Texture> live = scene.reflection->rtex;
  ASSERT_TRUE(live);
  EXPECT_TRUE(live->isCube());
  EXPECT_TRUE(live->isRenderTarget());
  EXPECT_EQ(live->width(), 64);
  EXPECT_EQ(scene.paint->GetTexture("_Cube"), live);
  auto* cube_camera = scene.world.Find<platform::Camera>("CubemapCamera");
  ASSERT_NE(cube_camera, nullptr);
  EXPECT_FALSE(cube_camera->enabled()) << "it draws only when asked";
  // The test sets no far plane, so 150 is the component's own choice, while the mask below comes
  // from the fixture.
  EXPECT_EQ(cube_camera->farClipPlane, 150);
  EXPECT_EQ(cube_camera->cullingMask, 1u << 9);
  EXPECT_EQ(scene.CubesAsked(), 1u);

  platform::Transform& eye = platform::RenderScene::Of(scene.world).mainCamera()->transform();
  // Only the place changes and the turn of 30 degrees stays, so both parts of the pose are checked
  // against the main camera.
  eye.SetPosition({-40, 3, 8});
  scene.world.RunFrame(0.02f);
  EXPECT_EQ(cube_camera->transform().position(), glm::vec3(-40, 3, 8));
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(cube_camera->transform().rotation(), eye.rotation())), 1, 1e-6);
  EXPECT_EQ(scene.CubesAsked(), 1u) << "one cube a frame";
  EXPECT_EQ(scene.reflection->rtex, live) << "made once";

  // No frame runs after this: switching off must itself drop the live cube and give the material
  // its fixed one back.
  scene.reflection->SetEnabled(false);
  EXPECT_FALSE(scene.reflection->rtex);
  EXPECT_EQ(scene.paint->GetTexture("_Cube"), scene.still);
}

TEST(SimpleTextureDrawing, ShowsItsTwoTexturesThroughItsMaterialInSquaresDownTheScreensRightEdge) {
  platform::World world;
  platform::UiSystem& ui = platform::UiSystem::Of(world);
  ui.SetScreenSize({1280, 720});
  auto& view = world.CreateObject("debug view").AddComponent<SimpleTextureDrawing>();
  // Neither texture has the size of its square, and the second is not even square: both are
  // stretched to 300 by 300.
  view.texture1 = std::make_shared<platform::Texture>(128, 128, platform::TextureOptions{.renderTarget = true});
  view.texture2 = std::make_shared<platform::Texture>(64, 32, platform::TextureOptions{.renderTarget = true});
  view.material = std::make_shared<platform::Material>(platform::Shader::FromFile("blit"));
  for (int frame = 0; frame < 2; ++frame) {
    world.RunFrame(0.02f);
    // The quads are copied out, so they do not depend on how long the draw lists last.
    const std::vector<platform::UiQuad> quads = ui.BuildDrawLists().back().quads;
    ASSERT_EQ(quads.size(), 2u) << "drawn afresh each frame, frame " << frame;
    // Corners bottom-left and top-right, in pixels from the bottom left: the first reaches 2 px above the
    // screen's top edge, the second starts 302 px below it.
    EXPECT_EQ(quads[0].position[0], glm::vec2(980, 422));
    EXPECT_EQ(quads[0].position[2], glm::vec2(1280, 722));
    EXPECT_EQ(quads[1].position[0], glm::vec2(980, 118));
    EXPECT_EQ(quads[1].position[2], glm::vec2(1280, 418));
    EXPECT_EQ(quads[0].picture, view.texture1);
    EXPECT_EQ(quads[1].picture, view.texture2);
    for (const platform::UiQuad& quad : quads) EXPECT_EQ(quad.material, view.material);
  }
  // Without its second texture the view must skip that square and still draw the first.
  view.texture2.reset();
  world.RunFrame(0.02f);
  EXPECT_EQ(ui.BuildDrawLists().back().quads.size(), 1u) << "a texture not yet given is left out";
}

// Two cameras that draw only their clear colours into textures of their own, and the view that shows them.
TEST(SimpleTextureDrawing, OnTheScreenTheTwoPicturesStandOneAboveTheOtherAtTheRightEdge) {
  // The final 0 keeps a driver already set in the environment. SDL picks its driver when video
  // starts, so this has to come before the window is opened.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto window = platform::Window::Open({.size = {1280, 720}, .vsync = false}, error);
  ASSERT_TRUE(window) << error;
  platform::GlRenderer renderer(*window);
  platform::World world;
  // The same size as the window, so that the view's pixels are the screen's pixels in the checks
  // below.
  platform::UiSystem::Of(world).SetScreenSize({1280, 720});
  platform::Camera& main = MainCamera(world);
  main.clearFlags = platform::CameraClear::kSolidColor;
  main.backgroundColor = {0, 0, 0, 1};
  auto& view = world.CreateObject("debug view").AddComponent<SimpleTextureDrawing>();
  view.material = std::make_shared<platform::Material>(platform::Shader::FromFile("blit"));
  // The pairs hold pointers to the view's two fields, so assigning through `texture` gives the
  // view the very texture its camera draws into.
  for (auto [texture, colour] :
       {std::pair{&view.texture1, platform::Color{1, 0, 0, 1}}, {&view.texture2, {0, 1, 0, 1}}}) {
    *texture =
        std::make_shared<platform::Texture>(64, 64, platform::TextureOptions{.mipmaps = false, .renderTarget = true});
    auto& camera = world.CreateObject("mirror camera").AddComponent<platform::Camera>();
    camera.clearFlags = platform::CameraClear::kSolidColor;
    camera.backgroundColor = colour;
    camera.targetTexture = *texture;
    camera.depth = -1;
  }
  // The frame lets the view put out its squares, and only then can the renderer draw them.
  world.RunFrame(0.02f);
  renderer.Render(world);
  const platform::Texture screen = renderer.ReadScreen();
  // For looking at by eye; no check reads it.
  screen.SavePng((std::filesystem::temp_directory_path() / "talvyn-texture-debug-view.png").string());
  // Rows from the bottom: the first square covers 422..721 (its top 2 px off the screen), the second 118..417.
  const auto at = [&](int x, int y) { return screen.GetPixel32(x, y); };
  // Each channel is either 0 or 255, so the colours can be compared exactly, without a tolerance.
  constexpr platform::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};
  EXPECT_EQ(at(1130, 600), kRed);
  // One column inside the left edge at 980, on the screen's topmost row.
  EXPECT_EQ(at(981, 719), kRed);
  EXPECT_EQ(at(1130, 420), kBlack) << "the gap between them";
  // The second square's bottom right corner, in the screen's last column.
  EXPECT_EQ(at(1279, 118), kGreen);
  EXPECT_EQ(at(1130, 116), kBlack);
  // Two columns to the left of the squares, where the main camera's clear colour must show.
  EXPECT_EQ(at(978, 600), kBlack);
}

}  // namespace
}  // namespace world_test
