#pragma once
// Where the interface's font families live on disk: the main family, then the fallbacks for characters it lacks.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ui/text/font_style.h"

namespace platform::typeset {

struct FontFamilyFiles {
  std::string_view name;
  std::string_view package;  // the system package that installs it, named in the error for a missing file
  std::array<std::string_view, kFontStyleCount> files;  // by FontStyle; the italic files may be absent
};

// Roboto first (Latin and Cyrillic), then DejaVu Sans (symbols, card suits, smileys, blocks).
std::span<const FontFamilyFiles> InterfaceFontFamilies();

// Finds font files by name anywhere below one folder; the folder is read once.
class FontFileFinder {
 public:
  explicit FontFileFinder(const std::filesystem::path& folder);
  std::optional<std::filesystem::path> Find(std::string_view file_name) const;

 private:
  std::vector<std::filesystem::path> files_;  // sorted, so the same file wins every run
};

}  // namespace platform::typeset
