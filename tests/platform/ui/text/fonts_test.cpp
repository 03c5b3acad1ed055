/*
 * Checks which font family a character is drawn from, how drawn glyphs are stored in the atlas,
 * and what happens when font files are absent. A glyph is located by its atlas slot, so pixel
 * checks copy its texels back out of the page. Tests of lookup and style use the shared fonts, and
 * those needing small pages or a folder of their own build a separate instance. The folder must be
 * filled before that instance is built, because construction already throws for a missing file.
 */
#include "platform/ui/text/fonts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ui/text/font_files.h"
#include "platform/ui/text/rich_text.h"
#include "text_fixture.h"

namespace {

using platform::typeset::AtlasSlot;
using platform::typeset::FontStyle;
using platform::typeset::Glyph;
using text_test::SharedFonts;

// The coverage of a drawn glyph, row by row.
std::vector<std::uint8_t> Pixels(const Glyph& glyph) {
  const platform::typeset::AtlasPage& page = SharedFonts().atlas().Pages()[static_cast<std::size_t>(glyph.slot.page)];
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < glyph.height; ++y) {
    // Pages are stored row by row, so a texel sits at y * page.width + x. On a page 128 wide, row
    // 2 of a glyph whose slot is at (10, 3) starts at 5 * 128 + 10 = 650.
    auto row = page.coverage.begin() + (glyph.slot.y + y) * page.width + glyph.slot.x;
    pixels.insert(pixels.end(), row, row + glyph.width);
  }
  return pixels;
}

bool Inked(const Glyph& glyph) {
  auto pixels = Pixels(glyph);
  // Asks for more than ten texels above half coverage, so a blank glyph or a few faint edge texels
  // do not pass as a drawn letter.
  return std::count_if(pixels.begin(), pixels.end(), [](std::uint8_t c) { return c > 128; }) > 10;
}

TEST(Fonts, LatinAndCyrillicComeFromTheMainFamilyAndDiffer) {
  platform::typeset::Fonts& fonts = SharedFonts();
  for (char32_t code : {U'b', U'б', U'Ж', U'W', U'ё'}) {
    EXPECT_EQ(fonts.FamilyName(fonts.FaceFor(code, FontStyle::kRegular)), "Roboto") << static_cast<int>(code);
    EXPECT_TRUE(Inked(fonts.Draw(code, 32, FontStyle::kRegular))) << static_cast<int>(code);
  }
  // Guards against both letters falling back to one shared mark, which the ink check alone would
  // accept.
  EXPECT_NE(Pixels(fonts.Draw(U'b', 32, FontStyle::kRegular)), Pixels(fonts.Draw(U'б', 32, FontStyle::kRegular)));
  // Each style is its own face, and sizes are drawn apart.
  Glyph regular = fonts.Draw(U'Ж', 32, FontStyle::kRegular);
  for (FontStyle style : {FontStyle::kBold, FontStyle::kItalic, FontStyle::kBoldItalic}) {
    EXPECT_NE(Pixels(fonts.Draw(U'Ж', 32, style)), Pixels(regular)) << static_cast<int>(style);
  }
  EXPECT_GT(fonts.Draw(U'Ж', 48, FontStyle::kRegular).height, regular.height);
  // Advances scale exactly with size. Rounding them to whole pixels would break this: 17.3 and
  // 34.6 would become 17 and 35.
  EXPECT_FLOAT_EQ(fonts.Advance(U'Ж', 48, FontStyle::kRegular), 2 * fonts.Advance(U'Ж', 24, FontStyle::kRegular));
}

TEST(Fonts, SymbolsTheMainFamilyLacksComeFromTheFallback) {
  platform::typeset::Fonts& fonts = SharedFonts();
  for (char32_t code : {U'♠', U'♥', U'☺', U'█'}) {
    EXPECT_EQ(fonts.FamilyName(fonts.FaceFor(code, FontStyle::kRegular)), "DejaVu Sans") << static_cast<int>(code);
    EXPECT_TRUE(Inked(fonts.Draw(code, 32, FontStyle::kRegular))) << static_cast<int>(code);
  }
  // A character no family has is drawn as the replacement mark, not as nothing.
  Glyph unassigned = fonts.Draw(0x0378, 32, FontStyle::kRegular);
  EXPECT_EQ(Pixels(unassigned), Pixels(fonts.Draw(platform::typeset::kReplacementChar, 32, FontStyle::kRegular)));
  // Two blank glyphs would also compare equal, so the mark itself must have ink.
  EXPECT_TRUE(Inked(unassigned));
}

TEST(Fonts, GlyphsAreCachedAndNeverOverlapAcrossAtlasPages) {
  // Pages this small make the 64 letters from А to я spill over several of them.
  platform::typeset::Fonts fonts({.atlas_page_size = 128});
  std::vector<Glyph> glyphs;
  for (char32_t code = U'А'; code <= U'я'; ++code) glyphs.push_back(fonts.Draw(code, 30, FontStyle::kBold));
  EXPECT_GT(fonts.atlas().Pages().size(), 2u);
  // The first letter is asked for again after later pages were opened, so its slot must be
  // remembered and not just found on the current page.
  Glyph again = fonts.Draw(U'А', 30, FontStyle::kBold);
  EXPECT_EQ(again.slot.page, glyphs.front().slot.page);
  EXPECT_EQ(again.slot.x, glyphs.front().slot.x);
  EXPECT_EQ(again.slot.y, glyphs.front().slot.y);
  // Slots are half-open boxes, so touching is allowed: one covering x 0 to 10 and one starting at
  // 10 do not overlap, since 10 < 10 is false.
  auto overlap = [](const AtlasSlot& a, const AtlasSlot& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const platform::typeset::AtlasPage& page = fonts.atlas().Pages()[static_cast<std::size_t>(glyphs[i].slot.page)];
    EXPECT_LE(glyphs[i].slot.x + glyphs[i].slot.width, page.width);
    EXPECT_LE(glyphs[i].slot.y + glyphs[i].slot.height, page.height);
    for (std::size_t j = i + 1; j < glyphs.size(); ++j)
      EXPECT_FALSE(overlap(glyphs[i].slot, glyphs[j].slot)) << i << " " << j;
  }
  // A glyph larger than a page gets a page of its own.
  Glyph huge = fonts.Draw(U'Ж', 300, FontStyle::kRegular);
  EXPECT_GT(huge.width, 128);
  EXPECT_EQ(huge.slot.page, static_cast<int>(fonts.atlas().Pages().size()) - 1);
}

class FontFolder : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders.
  FontFolder() : folder_(std::filesystem::temp_directory_path() / ("talvyn-fonts-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  // Removes the links but not the font files they point to.
  ~FontFolder() override { std::filesystem::remove_all(folder_); }

  // Links the system's copy of each file into the folder.
  void Link(std::initializer_list<std::string_view> files) {
    // Every file named by a test has to be installed under this directory.
    platform::typeset::FontFileFinder system("/usr/share/fonts");
    for (std::string_view file : files) std::filesystem::create_symlink(*system.Find(file), folder_ / file);
  }

  std::filesystem::path folder_;
};

TEST_F(FontFolder, AMissingFileNamesItselfAndItsPackage) {
  Link({"Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf", "Roboto-BoldItalic.ttf"});
  // Caught by hand because the message is checked as well as the type.
  try {
    platform::typeset::Fonts fonts({.folder = folder_});
    FAIL() << "no fallback family, yet the fonts opened";
  } catch (const platform::typeset::FontError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("DejaVuSans.ttf"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("fonts-dejavu-core"));
  }
}

TEST_F(FontFolder, WithoutItalicFilesTheUprightFaceIsLeant) {
  Link({"Roboto-Regular.ttf", "Roboto-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"});
  platform::typeset::Fonts fonts({.folder = folder_});
  // A plain stem, so any extra width comes from the lean.
  Glyph upright = fonts.Draw(U'l', 40, FontStyle::kRegular);
  Glyph leant = fonts.Draw(U'l', 40, FontStyle::kItalic);
  EXPECT_GT(leant.width, upright.width + 3);  // the stem's top moves right of its foot
  EXPECT_EQ(fonts.FamilyName(fonts.FaceFor(U'♣', FontStyle::kBoldItalic)), "DejaVu Sans");
}

}  // namespace
