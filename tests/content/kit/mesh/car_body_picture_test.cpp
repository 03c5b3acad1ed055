// The showcase's car drawn for real: its painted outside faces the camera from every side (a body built
// inside out would let what is inside it show through), and seen from behind, the car's left is on the
// screen's left.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/showcase/showcase_scene.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace talvyn::kit {
namespace {

using namespace platform;

constexpr glm::ivec2 kScreen{160, 120};  // px
constexpr float kEyeHeight = 0.6f;       // m: the painted sides, below the glass
constexpr Color kCyan{0, 1, 1, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1};

std::shared_ptr<Material> Flat(Color color) {
  auto material = std::make_shared<Material>(Shader::FromFile("unlit"));
  material->SetColor(color);
  return material;
}

bool Is(Color pixel, Color wanted) {
  return std::abs(pixel.r - wanted.r) < 0.1f && std::abs(pixel.g - wanted.g) < 0.1f &&
         std::abs(pixel.b - wanted.b) < 0.1f;
}

// The mean column of the pixels of one colour; -1 when there are none.
float MeanColumnOf(const Texture& picture, Color wanted) {
  float sum = 0;
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!Is(picture.GetPixel(x, y), wanted)) continue;
      sum += static_cast<float>(x);
      ++count;
    }
  }
  return count ? sum / static_cast<float>(count) : -1;
}

int CountOf(const Texture& picture, Color wanted) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += Is(picture.GetPixel(x, y), wanted) ? 1 : 0;
  }
  return count;
}

// Pixels of a red of the paint, lit or in shade.
int PaintedPixels(const Texture& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Color c = picture.GetPixel(x, y);
      count += c.r > 0.25f && c.r > 1.3f * c.g && c.r > 1.2f * c.b ? 1 : 0;
    }
  }
  return count;
}

class CarBodyPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = Window::Open({.size = kScreen, .resizable = false, .vsync = false}, error_);
    if (window_) renderer_ = std::make_unique<GlRenderer>(*window_);
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(window_) << error_;
    content::BuildShowcase(world);
    car = &world.Find("Car")->transform();
    world.RunFrame(1 / 60.f);
  }

  // The camera at a point of the car's own space, looking at its middle at the same height.
  Texture LookFrom(glm::vec3 local_eye) {
    Transform& eye = world.Find("Cam")->transform();
    eye.SetPosition(car->TransformPoint(local_eye));
    eye.LookAt(car->TransformPoint({0, local_eye.y, 0}));
    renderer_->Render(world);
    return renderer_->ReadScreen();
  }
  static void Keep(const Texture& picture, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / "talvyn-render-tests";
    std::filesystem::create_directories(folder);
    picture.SavePng((folder / (name + ".png")).string());
  }

  World world;
  Transform* car = nullptr;
  static std::unique_ptr<Window> window_;
  static std::unique_ptr<GlRenderer> renderer_;
  static std::string error_;
};

std::unique_ptr<Window> CarBodyPicture::window_;
std::unique_ptr<GlRenderer> CarBodyPicture::renderer_;
std::string CarBodyPicture::error_;

TEST_F(CarBodyPicture, ThePaintedOutsideHidesWhatIsInsideFromEverySide) {
  // A green block in the middle of the body, below its windows.
  Object& inside = world.CreateObject("inside", car);
  inside.transform().SetLocalPosition({0, kEyeHeight, 0});
  auto& block = inside.AddComponent<MeshRenderer>();
  block.sharedMesh = Cube();
  inside.transform().SetLocalScale(glm::vec3(0.5f));
  block.SetSharedMaterial(Flat(kGreen));
  struct Side {
    const char* name;
    glm::vec3 eye;  // m, in the car's space
  };
  for (Side side : {Side{"behind", {0, kEyeHeight, -5}}, Side{"ahead", {0, kEyeHeight, 5}},
                    Side{"left", {-4, kEyeHeight, 0}}, Side{"right", {4, kEyeHeight, 0}}}) {
    SCOPED_TRACE(side.name);
    Texture picture = LookFrom(side.eye);
    Keep(picture, std::string("car-body-") + side.name);
    EXPECT_EQ(CountOf(picture, kGreen), 0);
    // A good part of the picture is the car's red paint.
    EXPECT_GT(PaintedPixels(picture), kScreen.x * kScreen.y / 40);
  }
  // Turned inside out (front faces culled), the same body shows the block.
  world.Find("Cam")->GetComponent<Camera>()->invertCulling = true;
  EXPECT_GT(CountOf(LookFrom({0, kEyeHeight, -5}), kGreen), 20);
}

TEST_F(CarBodyPicture, SeenFromBehindTheCarsLeftIsOnTheScreensLeft) {
  // The wheels on the car's left (its -x) in cyan, on its right in yellow.
  for (MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
    if (renderer->object().name() != "wheel") continue;
    const bool left = renderer->transform().localPosition().x < 0;
    renderer->SetSharedMaterials({Flat(left ? kCyan : kYellow)});
  }
  Texture picture = LookFrom({0, 1.2f, -7});
  Keep(picture, "car-left-right");
  const float left = MeanColumnOf(picture, kCyan), right = MeanColumnOf(picture, kYellow);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  EXPECT_LT(left, kScreen.x / 2.f);
  EXPECT_GT(right, kScreen.x / 2.f);
}

}  // namespace
}  // namespace talvyn::kit
