#pragma once
// An offscreen window whose GL renderer draws a world with a black camera and one screen-sized canvas, and
// helpers to look at the picture.
#include <memory>
#include <string>

#include "../ui_fixture.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics/text.h"
#include "platform/window/window.h"

namespace ui_drawing_test {

using namespace platform;

class InterfaceDrawTest : public ui_test::UiTest {
 protected:
  static constexpr glm::ivec2 kScreen{480, 320};  // px

  InterfaceDrawTest();
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  Text& MakeText(const std::string& name, glm::vec2 position, glm::vec2 size, const std::string& text,
                 int font_size = 20, Object* parent = nullptr);
  Texture Draw();
  // Saves a picture for a person to look at, beside the test program.
  static void Keep(const Texture& picture, const std::string& name);

  static std::unique_ptr<Window> window_;
  static std::unique_ptr<GlRenderer> renderer_;
  static std::string error_;
};

// Pixels of a region, from its bottom left, that are far from the background.
int LitPixels(const Texture& picture, const Rect& region, Color background = kBlack);
// Pixels outside the region that are far from black.
int LitPixelsOutside(const Texture& picture, const Rect& region);

}  // namespace ui_drawing_test
