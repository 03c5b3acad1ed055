/*
 * Keeps one canvas per test, makes it on first use and hangs new objects on it unless a parent is
 * given. Tap and RunFor both go through Frame, so time advances only when a test asks for it.
 */
#pragma once
// A game world with a full-screen canvas, interface objects built in it, and a pointer to tap them with.

#include <string>

#include "core/helpers/game_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::testing {

class UiGameTest : public GameTest {
 protected:
  static constexpr float kFrame = 0.05f;  // s

  UiGameTest() { platform::UiSystem::Of(world).SetScreenSize({1280, 720}); }

  platform::Object& canvas() {
    // The pointer is kept and not reset, so the canvas must not be destroyed while a test still
    // builds on it.
    if (!canvas_) canvas_ = &world.CreateObject("Canvas").AddComponent<platform::Canvas>().object();
    return *canvas_;
  }
  platform::Object& MakeUi(const std::string& name, platform::Object* parent = nullptr,
                           glm::vec2 position = glm::vec2(0), glm::vec2 size = {100, 40}) {
    platform::Object& made = world.CreateObject(name, &(parent ? *parent : canvas()).transform());
    platform::RectTransform& rect = platform::RectTransform::Of(made);
    // With anchors and pivot at the bottom left, a position is the distance between the two
    // bottom-left corners.
    rect.SetAnchors(glm::vec2(0), glm::vec2(0));
    rect.SetPivot(glm::vec2(0));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return made;
  }
  platform::Button& MakeButton(const std::string& name, platform::Object* parent, glm::vec2 position) {
    platform::Object& made = MakeUi(name, parent, position);
    made.AddComponent<platform::Image>();
    return made.AddComponent<platform::Button>();
  }
  // Runs a frame after the tap and returns whether the pointer hit the target.
  bool Tap(platform::Object& target) {
    const bool hit = pointer.Tap(target);
    Frame();
    return hit;
  }
  void Frame(float seconds = kFrame) { world.RunFrame(seconds); }
  void RunFor(float seconds) {
    // Rounds up to whole frames: 0.12 s takes three. The small slack keeps rounding in the sum
    // from adding a seventh frame to 0.3 s.
    for (float passed = 0; passed < seconds - 1e-4f; passed += kFrame) Frame();
  }

  platform::PointerDriver pointer{world};

 private:
  platform::Object* canvas_ = nullptr;
};

}  // namespace talvyn::testing
