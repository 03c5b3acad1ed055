#pragma once
// Draws a world's cameras. The GL renderer puts pictures on a window or into textures; the do-nothing one
// walks the same scene and counts, for the server and for tests without a screen.
#include <glm/glm.hpp>

#include <string>

#include "platform/render/texture.h"

namespace platform {

class World;

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
};

// Quality levels 0 to 6, as the graphics settings offer them.
inline constexpr int kQualityLevels = 7;

// How textures are sampled at a quality level. A software rasteriser pays about three times the time for
// anisotropic filtering, so it only filters so at the two top levels.
struct Filtering {
  bool trilinear = true;  // false: trilinear textures blend within one mip level only
  float anisotropy = 1;   // 1: none
  // Mipmapped pictures of kHalvedFromSide or more are sent from their second level on: a quarter of their
  // memory, for a softer look close up. A picture keeps the size it was first sent at.
  bool halveLarge = false;
  static constexpr int kHalvedFromSide = 256;  // px, the longer side
  friend bool operator==(const Filtering&, const Filtering&) = default;
};
Filtering FilteringFor(int quality, bool software);

// Whether shaders take their cheaper look at a quality level: no highlights or mirrored sky, and fog
// worked out per vertex. The lowest levels trade that for frame rate.
bool PlainShadingAt(int quality);

// How a quality level scales the size things look when their detail level is chosen: below 1, coarser
// levels come nearer and the smallest things go sooner.
float LodBiasAt(int quality);

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws every enabled camera of the world, lowest depth first, and shows the screen.
  virtual void Render(World& world) = 0;
  virtual glm::ivec2 screenSize() const = 0;
  // The last picture drawn to the screen, pixel (0, 0) at the bottom left.
  virtual Texture ReadScreen() = 0;
  // Fills a render target's pixels with what the cameras drew into it.
  virtual void ReadBack(Texture& target) = 0;
  // Counts of the last Render().
  virtual const FrameStats& stats() const = 0;

  int quality() const { return quality_; }
  virtual void SetQuality(int level);

  // Saves ReadScreen() as a PNG; false, with an error logged, when the file cannot be written.
  bool SaveScreenshot(const std::string& path);

 protected:
  int quality_ = 4;
};

// Makes the world draw through `renderer` in its drawing stage, every frame. The renderer must outlive it.
void DrawEachFrame(World& world, Renderer& renderer);

}  // namespace platform
