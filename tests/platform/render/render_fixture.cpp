#include "render_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace render_test {

using namespace platform;

std::unique_ptr<Window> DrawTest::window_;
std::unique_ptr<GlRenderer> DrawTest::renderer_;
std::string DrawTest::error_;

std::shared_ptr<Mesh> Quad(float width, float height) {
  auto mesh = std::make_shared<Mesh>("quad");
  float x = width / 2, y = height / 2;
  mesh->SetVertices({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Bottom left, top left, top right: clockwise as the camera sees it.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Mesh> Cube() {
  auto mesh = std::make_shared<Mesh>("cube");
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> corners;
  // Each face: its outward normal and two edges that, seen from outside, run up and right.
  const glm::vec3 faces[6][3] = {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                                 {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                                 {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}}};
  for (const auto& face : faces) {
    auto first = static_cast<std::uint32_t>(vertices.size());
    glm::vec3 centre = face[0] * 0.5f, up = face[1] * 0.5f, right = face[2] * 0.5f;
    vertices.insert(vertices.end(),
                    {centre - up - right, centre + up - right, centre + up + right, centre - up + right});
    corners.insert(corners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(corners));
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Mesh> Sphere(int rings, int segments) {
  auto mesh = std::make_shared<Mesh>("sphere");
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> corners;
  for (int ring = 0; ring <= rings; ++ring) {
    float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    for (int segment = 0; segment <= segments; ++segment) {
      float around = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
      vertices.push_back(
          0.5f * glm::vec3(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)));
    }
  }
  auto at = [&](int ring, int segment) { return static_cast<std::uint32_t>(ring * (segments + 1) + segment); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      corners.insert(corners.end(), {at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1),
                                     at(ring, segment), at(ring + 1, segment + 1), at(ring + 1, segment)});
    }
  }
  std::vector<glm::vec3> normals;
  for (const glm::vec3& v : vertices) normals.push_back(glm::normalize(v));
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(corners));
  mesh->SetNormals(std::move(normals));
  return mesh;
}

std::shared_ptr<Shader> LoadShader(const std::string& name) {
  std::string error;
  auto shader = Shader::FromFile(name, &error);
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
  Object& object = world.CreateObject(mesh->name());
  object.transform().SetPositionAndRotation(position, rotation);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

Camera& AddCamera(World& world, glm::vec3 position) {
  Object& object = world.CreateObject("Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition(position);
  auto& camera = object.AddComponent<Camera>();
  camera.clearFlags = CameraClear::kSolidColor;
  camera.backgroundColor = kBlack;
  camera.nearClipPlane = 0.1f;
  return camera;
}

testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
  bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
              std::abs(actual.b - expected.b) <= tolerance;
  if (near) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format(
             "colour ({:.3f}, {:.3f}, {:.3f}), expected ({:.3f}, {:.3f}, {:.3f})", actual.r, actual.g, actual.b,
             expected.r, expected.g, expected.b);
}

void DrawTest::SetUpTestSuite() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  window_ = Window::Open({.size = {kSize, kSize}, .vsync = false}, error_);
  if (window_) renderer_ = std::make_unique<GlRenderer>(*window_);
}

void DrawTest::TearDownTestSuite() {
  renderer_.reset();
  window_.reset();
}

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
