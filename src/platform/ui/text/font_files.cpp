/*
 * Lists the font families with their file names, and indexes a folder tree once so that names can
 * be looked up without touching the disk again.
 */
#include "platform/ui/text/font_files.h"

#include <algorithm>
#include <system_error>

namespace platform::typeset {

// The order here is the fallback order, and a family's position is the face index used in Fonts.
// Each row's files follow the numbers of FontStyle.
std::span<const FontFamilyFiles> InterfaceFontFamilies() {
  static constexpr FontFamilyFiles kFamilies[] = {
      {"Roboto",
       "fonts-roboto-unhinted",
       {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf", "Roboto-BoldItalic.ttf"}},
      {"DejaVu Sans",
       "fonts-dejavu-core",
       {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
  };
  return kFamilies;
}

FontFileFinder::FontFileFinder(const std::filesystem::path& folder) {
  std::error_code error;
  auto options = std::filesystem::directory_options::skip_permission_denied;
  // The error_code overloads report failure without throwing: an unreadable folder just leaves the
  // list empty, and Find() then returns nothing.
  for (std::filesystem::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error)) files_.push_back(it->path());
  }
  std::sort(files_.begin(), files_.end());
}

std::optional<std::filesystem::path> FontFileFinder::Find(std::string_view file_name) const {
  auto found = std::find_if(files_.begin(), files_.end(),
                            [&](const std::filesystem::path& path) { return path.filename() == file_name; });
  if (found == files_.end()) return std::nullopt;
  return *found;
}

}  // namespace platform::typeset
