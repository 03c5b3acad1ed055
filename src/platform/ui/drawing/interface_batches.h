#pragma once
// The world's interface as both renderers draw it: the frame's draw lists, back to front, cut into runs of
// quads that one draw call can take (one texture, one clip rectangle). A quad drawn through a material of its
// own is a run by itself.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform {

struct FrameStats;
class Material;
class Texture;
class World;

struct UiBatch {
  std::string_view texture;            // the key, as the list's quads hold it
  const Texture* picture = nullptr;    // the quads' own texture, over the key
  const Material* material = nullptr;  // the quad's own, in place of the interface's shader
  bool clipped = false;
  Rect clip;              // screen pixels, when clipped
  std::size_t first = 0;  // quads of the list
  std::size_t count = 0;
};

std::vector<UiBatch> BatchesOf(const DrawList& list);

// The interface of this frame, layers back to front; nothing when the world has no interface. Texts lay out
// with the font text layout unless the interface has another.
std::vector<DrawList> InterfaceDrawLists(World& world);

// Adds the draw calls and triangles that drawing the lists takes.
void CountInterface(std::span<const DrawList> lists, FrameStats& stats);

}  // namespace platform
