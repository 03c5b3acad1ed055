/*
 * Gives each test its own world and builds interface objects in it, then lets the test send
 * pointer samples and step time by hand. The helpers stack up: a button is an image with one more
 * component, an image is a rectangle with one more, and a rectangle given no parent goes under the
 * shared canvas. Samples passed to Send go to the event system, and Frame advances the world by
 * one fixed frame.
 */
#pragma once
// A world with one full-screen canvas and helpers that build interface objects in it.

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/button.h"

namespace ui_test {

using namespace platform;

class UiTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;  // s

  UiTest() { ui().SetScreenSize({1280, 720}); }

  UiSystem& ui() { return UiSystem::Of(world); }
  EventSystem& events() { return ui().events(); }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int sorting_order = 0) {
    Object& object = world.CreateObject(name);
    Canvas& made = object.AddComponent<Canvas>();
    made.sortingOrder = sorting_order;
    return made;
  }
  // Made on first use, so a test that builds its own canvases and gives every rectangle a parent
  // gets no extra one.
  Canvas& canvas() {
    if (!canvas_) canvas_ = &MakeCanvas();
    return *canvas_;
  }

  // A rectangle anchored at its parent's bottom left: `position` is its bottom-left corner in the parent.
  RectTransform& MakeRect(const std::string& name, glm::vec2 position, glm::vec2 size, Object* parent = nullptr) {
    Object& object = world.CreateObject(name, &(parent ? *parent : canvas().object()).transform());
    RectTransform& rect = RectTransform::Of(object);
    // With both anchors on the same corner, the size delta is the whole size and does not depend
    // on the parent's size.
    rect.SetAnchors(glm::vec2(0), glm::vec2(0));
    rect.SetPivot(glm::vec2(0));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }
  Image& MakeImage(const std::string& name, glm::vec2 position, glm::vec2 size, Object* parent = nullptr) {
    return MakeRect(name, position, size, parent).object().AddComponent<Image>();
  }
  Button& MakeButton(const std::string& name, glm::vec2 position, glm::vec2 size, int* clicks = nullptr,
                     Object* parent = nullptr) {
    Object& object = MakeImage(name, position, size, parent).object();
    Button& button = object.AddComponent<Button>();
    // The listener keeps the bare pointer, so the counter must live as long as the button can be
    // clicked.
    if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  void Send(int pointer, glm::vec2 at, PointerPhase phase) { events().Feed({pointer, at, phase}); }
  void Frame() { world.RunFrame(kFrame); }

  // Declared before the driver, which is built from it and must be destroyed first.
  World world;
  PointerDriver driver{world};

 private:
  Canvas* canvas_ = nullptr;
};

}  // namespace ui_test
