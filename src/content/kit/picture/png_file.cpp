/*
 * Saves a picture through libpng in two steps. SavePng checks the size, opens the file and lists
 * the rows from the top down; WriteRows then does the libpng calls. The row list lives in SavePng
 * so that an error jump inside WriteRows skips no destructor.
 */
#include "content/kit/picture/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/log/log.h"

namespace talvyn::kit {
namespace {

struct FileCloser {
  // unique_ptr calls this only for a non-null file, so a failed open never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports trouble by jumping out of the call; the write below is kept free of objects with destructors.
bool WriteRows(std::FILE* file, const Picture& picture, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error in the calls below comes back here with a non-zero value, so this has to be set
  // before them. Neither png nor info changes afterwards, so both are still good for the clean-up.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const Picture& picture, const std::string& path) {
  // Checked before opening, so an empty picture does not create or truncate a file.
  if (picture.width <= 0 || picture.height <= 0) {
    platform::log::Error("cannot save an empty picture as {}", path);
    return false;
  }
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    platform::log::Error("cannot write the picture {}", path);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    // PNG rows run from the top; ours from the bottom.
    const platform::Color32* row = &picture.At(0, picture.height - 1 - y);
    // The rows point straight into the picture's pixels without copying. The const is cast away
    // only to fit libpng's type; writing reads the rows.
    rows[y] = const_cast<png_bytep>(reinterpret_cast<const std::uint8_t*>(row));
  }
  if (!WriteRows(file.get(), picture, rows)) {
    platform::log::Error("writing the picture {} failed", path);
    return false;
  }
  return true;
}

}  // namespace talvyn::kit
