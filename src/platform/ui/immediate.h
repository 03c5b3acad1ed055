#pragma once
// Labels and pictures drawn at a screen rectangle for one frame only, over every canvas: debug readouts and
// overlays that have no objects. Asked for during the frame's updates, gone at the next frame's pointer stage.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/graphics/text_layout.h"

namespace platform {

class ImmediateLayer {
 public:
  // `area` in screen pixels; the settings' sizes are pixels too.
  void Label(const Rect& area, std::string text, const TextSettings& settings = {}, Color color = kWhite);
  void Picture(const Rect& area, std::string texture, Color color = kWhite, const Rect& uv = {0, 0, 1, 1});
  // A texture of its own (what a camera drew into its target, say), through `material` when there is one.
  void Picture(const Rect& area, std::shared_ptr<Texture> picture, std::shared_ptr<const Material> material = nullptr);
  void Clear();
  std::size_t size() const { return items_.size(); }

  // Without a text layout, labels draw nothing.
  void Draw(const TextLayout* text_layout, std::vector<UiQuad>& quads) const;

 private:
  struct Item {
    Rect area;
    std::string text;  // a label when not empty
    TextSettings settings;
    std::string texture;
    Color color;
    Rect uv;
    std::shared_ptr<Texture> picture;
    std::shared_ptr<const Material> material;
  };
  std::vector<Item> items_;
};

// A quad covering `area` with texture coordinates `uv`, corners in UiQuad's order.
UiQuad QuadFor(const Rect& area, const Rect& uv, Color color = kWhite);

}  // namespace platform
