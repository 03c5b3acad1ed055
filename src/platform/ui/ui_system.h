#pragma once
// The interface of one world: the screen it covers, its canvases, its event system, the text layout it
// draws texts with, and the one-frame labels and pictures. It lives on an object of its own that stays
// across scenes, made the first time anything asks for it.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/geometry.h"
#include "platform/ui/immediate.h"

namespace platform {

class Canvas;
class Graphic;
class TextLayout;
class World;

class UiSystem : public Component {
 public:
  static constexpr const char* kObjectName = "Interface";
  static UiSystem& Of(World& world);
  // Null when the world has none (yet, or any more: while it is torn down).
  static UiSystem* Find(World& world);

  void Awake() override;

  // px; the window sets it, and canvases follow at their next query.
  glm::vec2 screenSize() const { return screen_size_; }
  void SetScreenSize(glm::vec2 size) { screen_size_ = size; }
  // Screen pixels per point of the desktop: 2 on a display twice as dense as an ordinary one.
  float pixelDensity() const { return pixel_density_; }
  void SetPixelDensity(float density) { pixel_density_ = density > 0 ? density : 1; }

  EventSystem& events() { return events_; }
  ImmediateLayer& immediate() { return immediate_; }
  // Null until the text layout is installed; texts then draw nothing and measure zero.
  const TextLayout* textLayout() const { return text_layout_.get(); }
  void SetTextLayout(std::shared_ptr<const TextLayout> layout) { text_layout_ = std::move(layout); }

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // The canvases drawn as layers of their own, back to front.
  std::vector<Canvas*> LayersBackToFront();

  Graphic* Raycast(glm::vec2 screen_point);
  // The strings of the texts a player can see now, back to front: on an active canvas, enabled, not
  // empty, not fully transparent, and at least partly on the screen and inside their masks.
  std::vector<std::string> VisibleTexts();
  // Lays out every canvas. The pointer stage and drawing do it; tests and tools call it after a change.
  void UpdateLayout();
  // The frame's geometry, one list per layer, back to front; the immediate layer comes last.
  std::vector<DrawList> BuildDrawLists();

 private:
  void PointerStage();

  glm::vec2 screen_size_{1280, 720};
  float pixel_density_ = 1;
  EventSystem events_{*this};
  ImmediateLayer immediate_;
  std::shared_ptr<const TextLayout> text_layout_;
  std::vector<Handle<Canvas>> canvases_;
};

}  // namespace platform
