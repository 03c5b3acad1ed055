#pragma once
// A picture: RGBA pixels that the game can read and write, uploaded when Apply() is called. A texture can
// also be a render target that cameras draw into; its pixels are then filled by reading it back, and are only
// held on this side once something reads or writes them. A picture that nobody reads again can let its pixels
// go once the graphics card holds them (SetKeepReadable(false)), which saves their memory.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/gpu_cache.h"

namespace platform {

enum class FilterMode { kPoint, kBilinear, kTrilinear };

// The six faces of a cube texture, in the graphics library's order.
enum class CubeFace { kPositiveX, kNegativeX, kPositiveY, kNegativeY, kPositiveZ, kNegativeZ };
inline constexpr int kCubeFaces = 6;

// The world direction that a cube texture shows at (s, t) (0..1 from the bottom left) of a face. Code that
// paints a cube texture (a sky) fills each texel with what lies that way.
glm::vec3 CubeDirection(CubeFace face, float s, float t);
enum class WrapMode { kRepeat, kClamp };

struct TextureOptions {
  bool mipmaps = true;
  FilterMode filter = FilterMode::kBilinear;
  WrapMode wrap = WrapMode::kRepeat;
  bool renderTarget = false;  // cameras may draw into it
  bool depth = true;          // a render target's depth buffer
  bool cube = false;          // six square faces, sampled by direction ("_Cube")
  // Only the pixels' alpha counts, their colour being white (a page of glyphs): the graphics card keeps one
  // channel rather than four and reads it back as white of that alpha. Not for render targets.
  bool alphaOnly = false;
};

class Texture {
 public:
  Texture(int width, int height, TextureOptions options = {});

  // For logs and debugging only.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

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
  // The same on one face of a cube texture (the plain forms read face +x).
  Color GetPixel(CubeFace face, int x, int y) const;
  void SetPixel(CubeFace face, int x, int y, Color color);
  bool isCube() const { return options_.cube; }
  int faceCount() const { return options_.cube ? kCubeFaces : 1; }
  // Bilinear sample at texture coordinates 0..1.
  Color GetPixelBilinear(float u, float v) const;
  std::span<const Color32> pixels() const { return store(); }
  std::span<Color32> pixels() { return store(); }
  void SetPixels(std::span<const Color32> pixels);
  void Fill(Color color);
  // Resizes, keeping nothing of the old picture.
  void Reinitialize(int width, int height);
  // Sends the pixels to the graphics card on the next draw.
  void Apply() { ++version_; }
  // False while no pixels are held: a render target nothing read yet, or a picture whose pixels went to the
  // card. Reading or writing pixels then starts from white.
  bool holdsPixels() const { return !pixels_.empty(); }
  bool isReadable() const { return readable_; }
  void SetKeepReadable(bool keep) { keep_readable_ = keep; }
  // Called by a drawing backend once it holds its own copy; a picture that keeps itself readable keeps all.
  void ReleasePixelsAfterUpload();
  // A picture copied from elsewhere (a page of glyphs): `paint` fills every pixel whenever pixels are needed
  // and none are held, so that the copy is made only when something draws or reads it. Repaint() drops the
  // pixels held and has the picture sent again, painted anew.
  void SetPainter(std::function<void(std::span<Color32>)> paint) { painter_ = std::move(paint); }
  bool hasPainter() const { return static_cast<bool>(painter_); }
  void Repaint();
  std::uint64_t version() const { return version_; }

  // PNG, in and out. A damaged, truncated or huge file is an error, never a crash.
  static std::optional<Texture> FromPng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static std::optional<Texture> LoadPng(const std::string& path, std::string* error = nullptr);
  std::vector<std::uint8_t> EncodePng() const;
  bool SavePng(const std::string& path) const;

  GpuCache& gpu() const { return gpu_; }

 private:
  std::size_t IndexOf(int x, int y, int face = 0) const;
  std::size_t pixelCount() const;
  std::vector<Color32>& store() const;  // the pixels, made white when none are held
  void DropPixels() const;              // frees their storage

  std::string name_;
  int width_;
  int height_;
  TextureOptions options_;
  mutable std::vector<Color32> pixels_;  // empty while none are held
  std::function<void(std::span<Color32>)> painter_;
  mutable bool readable_ = true;
  bool keep_readable_ = true;
  std::uint64_t version_ = 1;
  mutable GpuCache gpu_;
};

}  // namespace platform
