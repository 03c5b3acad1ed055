/*
 * Builds small scenes for drawing tests and reads their pictures back. A test fills a World
 * through Place and AddCamera, hands it to DrawFrame, and samples the returned texture with At and
 * Near. The window and renderer are static and outlive single tests, so a size or quality changed
 * by one test stays for the next unless it is put back.
 */
#include "render_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace render_test {

using namespace platform;

std::unique_ptr<Window> DrawTest::window_;
std::unique_ptr<GlRenderer> DrawTest::renderer_;
std::string DrawTest::error_;

std::shared_ptr<Shader> LoadShader(const std::string& name) {
  std::string error;
  auto shader = Shader::FromFile(name, &error);
  // ASSERT_TRUE needs a function returning void, so a failed load is recorded here and the null
  // shader is still returned.
  EXPECT_TRUE(shader) << error;
  return shader;
}

std::shared_ptr<Material> Flat(Color color, const std::string& shader) {
  auto material = std::make_shared<Material>(LoadShader(shader));
  material->SetColor(color);
  return material;
}

MeshRenderer& Place(World& world, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 position,
                    glm::quat rotation) {
  // The name is read before the mesh is moved away below, and the mesh must not be null.
  Object& object = world.CreateObject(mesh->name());
  object.transform().SetPositionAndRotation(position, rotation);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

Camera& AddCamera(World& world, glm::vec3 position) {
  Object& object = world.CreateObject("Camera");
  // Each camera made here gets this tag, so a scene with a second one has to retag it.
  object.SetTag("MainCamera");
  object.transform().SetPosition(position);
  auto& camera = object.AddComponent<Camera>();
  camera.clearFlags = CameraClear::kSolidColor;
  camera.backgroundColor = kBlack;
  camera.nearClipPlane = 0.1f;
  return camera;
}

Color At(const Texture& picture, float x, float y) {
  // The cast truncates: 0.5 of 64 pixels is index 32, while 1.0 would give 64, one past the last.
  return picture.GetPixel(static_cast<int>(x * static_cast<float>(picture.width())),
                          static_cast<int>(y * static_cast<float>(picture.height())));
}

testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
  // Each channel is held to the tolerance on its own, and alpha is not compared.
  bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
              std::abs(actual.b - expected.b) <= tolerance;
  if (near) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format(
             "colour ({:.3f}, {:.3f}, {:.3f}), expected ({:.3f}, {:.3f}, {:.3f})", actual.r, actual.g, actual.b,
             expected.r, expected.g, expected.b);
}

void DrawTest::SetUpTestSuite() {
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  window_ = Window::Open({.size = {kSize, kSize}, .vsync = false}, error_);
  if (window_) renderer_ = std::make_unique<GlRenderer>(*window_);
}

void DrawTest::TearDownTestSuite() {
  // The renderer was built on the window, so it goes first.
  renderer_.reset();
  window_.reset();
}

// A fatal failure here skips the test body, so DrawFrame is not reached with an empty renderer_.
void DrawTest::SetUp() { ASSERT_TRUE(window_) << error_; }

Texture DrawTest::DrawFrame(World& world) {
  renderer_->Render(world);
  return renderer_->ReadScreen();
}

void DrawTest::Keep(const Texture& picture, const std::string& name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "talvyn-render-tests";
  std::filesystem::create_directories(folder);
  picture.SavePng((folder / (name + ".png")).string());
}

}  // namespace render_test
