/*
 * Keeps a picture's pixels in main memory, edits and samples them, and converts them from and to
 * PNG. Pixel access goes through store(), which makes the pixels when none are held: white first,
 * then whatever the painter draws over that. Editing pixels does not raise the version; the caller
 * does so with Apply() when done, while resizing, repainting and changes of filter or wrap call it
 * themselves. Pixels may be let go after an upload, so a span or reference to them must not be
 * kept across that.
 */
#include "platform/render/texture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"

namespace platform {
namespace {

// The largest picture a PNG may hold: a damaged or hostile header must not make us allocate gigabytes.
constexpr png_uint_32 kMaxPngSide = 8192;                 // px
// Both limits are needed: 8192x8192 passes the test of the sides but has twice the pixels allowed,
// while 8192x4096 just fits.
constexpr png_uint_32 kMaxPngPixels = 4096u * 4096u * 2;  // 128 MB of RGBA

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

// Sides are at least 1, so a texture has at least one pixel and an empty pixels_ can stand for
// "none held".
Texture::Texture(int width, int height, TextureOptions options)
    : width_(std::max(width, 1)),
      height_(options.cube ? std::max(width, 1) : std::max(height, 1)),  // cube faces are square
      options_(options) {
  if (!options_.renderTarget) store();
}

// Widened before multiplying, so that the product is not worked out in int. A cube with sides of
// 512 has 512 * 512 * 6 = 1572864 pixels.
std::size_t Texture::pixelCount() const {
  return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * static_cast<std::size_t>(faceCount());
}

// Const because reading may also have to make the pixels; that is why pixels_ and readable_ are
// mutable.
std::vector<Color32>& Texture::store() const {
  if (pixels_.empty()) {
    pixels_.assign(pixelCount(), Color32{255, 255, 255, 255});
    if (painter_) painter_(pixels_);
    readable_ = true;  // what is written now is sent again
  }
  return pixels_;
}

void Texture::DropPixels() const {
  // A fresh vector, not `= {}`: that assigns an empty list and keeps the storage.
  pixels_ = std::vector<Color32>();
}

// The painter does not run here but at the next store(), so several repaints in a row cost one
// painting.
void Texture::Repaint() {
  DropPixels();
  readable_ = true;
  Apply();
}

// The version stays as it is, so letting the pixels go does not ask for another upload.
void Texture::ReleasePixelsAfterUpload() {
  if (keep_readable_) return;
  DropPixels();
  readable_ = false;
}

void Texture::SetFilterMode(FilterMode filter) {
  options_.filter = filter;
  Apply();
}

void Texture::SetWrapMode(WrapMode wrap) {
  options_.wrap = wrap;
  Apply();
}

// Faces lie one after another, each in rows from the bottom: on a 4x4 cube, pixel (1, 3) of face 2
// is at 2 * 16 + 3 * 4 + 1 = 45. Only x and y are clamped; the face must be valid.
std::size_t Texture::IndexOf(int x, int y, int face) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  std::size_t face_size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  return static_cast<std::size_t>(face) * face_size + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

Color Texture::GetPixel(CubeFace face, int x, int y) const {
  return ToColor(store()[IndexOf(x, y, options_.cube ? static_cast<int>(face) : 0)]);
}

void Texture::SetPixel(CubeFace face, int x, int y, Color color) {
  // IndexOf() would clamp a stray position onto the edge, and a face of a flat picture would lie
  // past its end, so both are turned away first.
  if (!options_.cube || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  store()[IndexOf(x, y, static_cast<int>(face))] = ToColor32(color);
}

glm::vec3 CubeDirection(CubeFace face, float s, float t) {
  // The graphics library's cube convention: on each face, s and t run along these axes.
  float sc = s * 2 - 1, tc = t * 2 - 1;
  // The face's own axis is fixed at 1 or -1 and the other two run from -1 to 1. On +x, s = 1 and t
  // = 0.5 give (1, 0, -1), about (0.71, 0, -0.71) once normalized.
  glm::vec3 direction{0};
  switch (face) {
    case CubeFace::kPositiveX:
      direction = {1, -tc, -sc};
      break;
    case CubeFace::kNegativeX:
      direction = {-1, -tc, sc};
      break;
    case CubeFace::kPositiveY:
      direction = {sc, 1, tc};
      break;
    case CubeFace::kNegativeY:
      direction = {sc, -1, -tc};
      break;
    case CubeFace::kPositiveZ:
      direction = {sc, -tc, 1};
      break;
    case CubeFace::kNegativeZ:
      direction = {-sc, -tc, -1};
      break;
  }
  return glm::normalize(direction);
}

Color Texture::GetPixel(int x, int y) const { return ToColor(store()[IndexOf(x, y)]); }
Color32 Texture::GetPixel32(int x, int y) const { return store()[IndexOf(x, y)]; }

void Texture::SetPixel(int x, int y, Color color) { SetPixel32(x, y, ToColor32(color)); }

void Texture::SetPixel32(int x, int y, Color32 color) {
  // Tested before store(), so a write that misses does not bring dropped pixels back.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  store()[IndexOf(x, y)] = color;
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centres sit at half-pixel positions, as the graphics card samples them.
  float x = u * static_cast<float>(width_) - 0.5f;
  float y = v * static_cast<float>(height_) - 0.5f;
  // floor, since a plain cast rounds towards zero: u = 0 gives x = -0.5, which must become column
  // -1 with fx = 0.5. With a width of 4, u = 0.5 gives x = 1.5, an even mix of columns 1 and 2.
  int x0 = static_cast<int>(std::floor(x));
  int y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0);
  float fy = y - static_cast<float>(y0);
  auto lerp = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  // GetPixel() clamps, so at the borders the edge pixels blend with themselves, whatever the wrap
  // mode.
  Color bottom = lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
  Color top = lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
  return lerp(bottom, top, fy);
}

// A shorter span leaves the remaining pixels as they were; surplus ones are ignored.
void Texture::SetPixels(std::span<const Color32> pixels) {
  std::vector<Color32>& held = store();
  std::copy_n(pixels.begin(), std::min(pixels.size(), held.size()), held.begin());
}

void Texture::Fill(Color color) { std::fill(store().begin(), store().end(), ToColor32(color)); }

void Texture::Reinitialize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = options_.cube ? width_ : std::max(height, 1);
  if (options_.renderTarget) {
    // store() makes them at the new size once something asks for them.
    DropPixels();
  } else {
    pixels_.assign(pixelCount(), Color32{});
  }
  Apply();
}

std::optional<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // This reads only the header, so the size can be checked before memory is taken for the pixels.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    SetError(error, fmt::format("not a readable PNG: {}", image.message));
    return std::nullopt;
  }
  if (image.width > kMaxPngSide || image.height > kMaxPngSide ||
      static_cast<std::uint64_t>(image.width) * image.height > kMaxPngPixels) {
    SetError(error, fmt::format("PNG of {}x{} is larger than allowed", image.width, image.height));
    png_image_free(&image);
    return std::nullopt;
  }
  // Set after the header is read: libpng then converts whatever the file holds to four bytes a
  // pixel, as Color32 stores them.
  image.format = PNG_FORMAT_RGBA;
  Texture texture(static_cast<int>(image.width), static_cast<int>(image.height));
  // A negative stride stores the rows bottom up, as our pixel coordinates run.
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // Even with a negative stride libpng takes the start of the buffer, and puts the picture's last
  // row there.
  if (!png_image_finish_read(&image, nullptr, texture.store().data(), stride, nullptr)) {
    SetError(error, fmt::format("damaged PNG: {}", image.message));
    png_image_free(&image);
    return std::nullopt;
  }
  return texture;
}

std::optional<Texture> Texture::LoadPng(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    SetError(error, fmt::format("cannot open {}", path));
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string why;
  auto texture = FromPng(bytes, &why);
  if (!texture) SetError(error, fmt::format("{}: {}", path, why));
  return texture;
}

// Empty on failure. The height is that of one face, so a cube texture gives its +x face.
std::vector<std::uint8_t> Texture::EncodePng() const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  png_alloc_size_t size = 0;
  const Color32* pixels = store().data();
  // The first pass only measures; the second writes into a buffer of that size and sets size to
  // the bytes used, to which the result is then cut.
  if (!png_image_write_get_memory_size(image, size, 0, pixels, stride, nullptr)) return {};
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, stride, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

bool Texture::SavePng(const std::string& path) const {
  std::vector<std::uint8_t> bytes = EncodePng();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // No bytes means that encoding failed; that and a failed write are reported alike.
  if (bytes.empty() ||
      !file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    log::Error("cannot write the picture {}", path);
    return false;
  }
  return true;
}

}  // namespace platform
