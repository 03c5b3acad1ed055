#pragma once
// A picture: RGBA pixels that the game can read and write, uploaded when Apply() is called. A texture can
// also be a render target that cameras draw into; its pixels are then filled by reading it back.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/gpu_cache.h"

namespace platform {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

Color32 ToColor32(Color color);
Color ToColor(Color32 color);

enum class FilterMode { kPoint, kBilinear, kTrilinear };
enum class WrapMode { kRepeat, kClamp };

struct TextureOptions {
  bool mipmaps = true;
  FilterMode filter = FilterMode::kBilinear;
  WrapMode wrap = WrapMode::kRepeat;
  bool renderTarget = false;  // cameras may draw into it
  bool depth = true;          // a render target's depth buffer
};

class Texture {
 public:
  Texture(int width, int height, TextureOptions options = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const TextureOptions& options() const { return options_; }
  bool isRenderTarget() const { return options_.renderTarget; }
  FilterMode filterMode() const { return options_.filter; }
  void SetFilterMode(FilterMode filter);
  WrapMode wrapMode() const { return options_.wrap; }
  void SetWrapMode(WrapMode wrap);

  // Pixel (0, 0) is the bottom left; rows run upwards. Reads outside clamp to the edge.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void SetPixel32(int x, int y, Color32 color);
  // Bilinear sample at texture coordinates 0..1.
  Color GetPixelBilinear(float u, float v) const;
  std::span<const Color32> pixels() const { return pixels_; }
  std::span<Color32> pixels() { return pixels_; }
  void SetPixels(std::span<const Color32> pixels);
  void Fill(Color color);
  // Resizes, keeping nothing of the old picture.
  void Reinitialize(int width, int height);
  // Sends the pixels to the graphics card on the next draw.
  void Apply() { ++version_; }
  std::uint64_t version() const { return version_; }

  // PNG, in and out. A damaged, truncated or huge file is an error, never a crash.
  static std::optional<Texture> FromPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static std::optional<Texture> LoadPng(const std::string& path, std::string* error = nullptr);
  std::vector<std::uint8_t> EncodePng() const;
  bool SavePng(const std::string& path) const;

  GpuCache& gpu() const { return gpu_; }

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_;
  int height_;
  TextureOptions options_;
  std::vector<Color32> pixels_;
  std::uint64_t version_ = 1;
  mutable GpuCache gpu_;
};

}  // namespace platform
