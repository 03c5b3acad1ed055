/*
 * Opens one offscreen window and GL renderer for a whole test suite, draws the test's world
 * through them and hands the screen back as a texture whose lit pixels can be counted. If the
 * window fails to open, its error text is kept and reported by SetUp, which fails the test before
 * its body can reach the missing renderer.
 */
#include "interface_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "../../render/render_fixture.h"

namespace ui_drawing_test {

std::unique_ptr<Window> InterfaceDrawTest::window_;
std::unique_ptr<GlRenderer> InterfaceDrawTest::renderer_;
std::string InterfaceDrawTest::error_;

namespace {

constexpr float kLit = 0.1f;  // a channel this far from the background's is drawn on

// One channel past the limit is enough, and alpha is not compared.
bool Lit(Color c, Color background = kBlack) {
  return std::abs(c.r - background.r) > kLit || std::abs(c.g - background.g) > kLit ||
         std::abs(c.b - background.b) > kLit;
}

bool Inside(const Rect& region, int x, int y) {
  // The far edges are left out, so a region 40 wide from x 25 covers pixels 25 to 64.
  return x >= region.x && y >= region.y && x < region.x + region.width && y < region.y + region.height;
}

}  // namespace

InterfaceDrawTest::InterfaceDrawTest() {
  ui().SetScreenSize(kScreen);
  render_test::AddCamera(world);
}

void InterfaceDrawTest::SetUpTestSuite() {
  // The 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  window_ = Window::Open({.size = kScreen, .vsync = false}, error_);
  if (window_) renderer_ = std::make_unique<GlRenderer>(*window_);
}

void InterfaceDrawTest::TearDownTestSuite() {
  // The renderer was built on the window, so it goes first.
  renderer_.reset();
  window_.reset();
}

void InterfaceDrawTest::SetUp() { ASSERT_TRUE(window_) << error_; }

Text& InterfaceDrawTest::MakeText(const std::string& name, glm::vec2 position, glm::vec2 size, const std::string& text,
                                  int font_size, Object* parent) {
  Text& made = MakeRect(name, position, size, parent).object().AddComponent<Text>();
  made.SetText(text);
  made.settings.fontSize = font_size;
  return made;
}

Texture InterfaceDrawTest::Draw() {
  renderer_->Render(world);
  return renderer_->ReadScreen();
}

void InterfaceDrawTest::Keep(const Texture& picture, const std::string& name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "talvyn-render-tests";
  std::filesystem::create_directories(folder);
  picture.SavePng((folder / (name + ".png")).string());
}

int LitPixels(const Texture& picture, const Rect& region, Color background) {
  int lit = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Inside is tested first, so pixels elsewhere are not read, and a region reaching past the
    // picture's edge adds nothing there.
    for (int x = 0; x < picture.width(); ++x) lit += Inside(region, x, y) && Lit(picture.GetPixel(x, y), background);
  }
  return lit;
}

int LitPixelsOutside(const Texture& picture, const Rect& region) {
  int lit = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) lit += !Inside(region, x, y) && Lit(picture.GetPixel(x, y));
  }
  return lit;
}

}  // namespace ui_drawing_test
