#pragma once
// An RGBA8 picture in plain memory, laid out as the platform's textures are: rows from the bottom up, so
// pixel (0, 0) is the bottom-left corner.

#include <vector>

#include "platform/math/color.h"

namespace talvyn::kit {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<platform::Color32> pixels;  // width * height, bottom row first

  Picture() = default;
  Picture(int width, int height, platform::Color32 fill = {0, 0, 0, 0});  // a negative size counts as 0

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  platform::Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const platform::Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace talvyn::kit
