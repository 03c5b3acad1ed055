/*
 * Checks the plain mappings behind a paint: style and part names to and from text, a material's
 * name to its style, the properties a style has, and the JSON form of a PaintSetup. No world or
 * car is built; the tests call free functions and PaintSetup directly, so they share no state and
 * their order does not matter.
 */
#include "garage/paint/paint_kinds.h"

#include <gtest/gtest.h>

#include "garage/paint/paint_setup.h"

namespace talvyn::testing {
namespace {

TEST(PaintKindsTest, StoredNamesAndPartNamesReadBackAndUnknownTextsFallBack) {
  EXPECT_EQ(PaintTypeToString(PaintType::ctRacerSuit), "ctRacer");
  // The suit's stored text is shorter than its enumerator, so "ctRacerSuit" is itself an unknown
  // text. Matching minds the case, which is why "ctglass" falls back too.
  EXPECT_EQ(PaintTypeFromString("ctRacer"), PaintType::ctRacerSuit);
  EXPECT_EQ(PaintTypeFromString("ctRacerSuit"), PaintType::ctMetallic);
  EXPECT_EQ(PaintTypeFromString("ctglass"), PaintType::ctMetallic);
  // Covers the styles numbered from 0 up to ctRacerSuit; one added after it would go unchecked
  // unless this bound moves.
  for (int i = 0; i <= static_cast<int>(PaintType::ctRacerSuit); ++i) {
    const auto type = static_cast<PaintType>(i);
    EXPECT_EQ(PaintTypeFromString(PaintTypeToString(type)), type) << i;
  }
  EXPECT_EQ(PartTypeToString(PaintPartType::ptNone), "body");
  EXPECT_EQ(PartTypeToString(static_cast<PaintPartType>(42)), "body");
  EXPECT_EQ(StringToPartType("shade2"), PaintPartType::ptShade2);
  EXPECT_EQ(StringToPartType("Rims"), PaintPartType::ptBody);
  EXPECT_EQ(DefaultMaterialName(static_cast<PaintPartType>(-1), false), "Metallic1");
  EXPECT_EQ(DefaultMaterialName(PaintPartType::ptWindows, false), "Windows2");
  EXPECT_EQ(DefaultMaterialName(PaintPartType::ptWindows, true), "Glass10");
  EXPECT_EQ(SyncedPaintString(PaintPartType::ptShade, false), "paint_shade1_setup");
  // An empty name means there is no field to publish under.
  EXPECT_EQ(SyncedPaintString(PaintPartType::ptWindows, false), "");
  EXPECT_EQ(SyncedPaintString(PaintPartType::ptNone, false), "");
}

// Rules look for case-sensitive pieces, and a later match replaces an earlier one: "ShiftMatte1"
// contains both "Shift" and "Matte" and ends as matte, while "shift_specular" matches neither.
TEST(PaintKindsTest, TheLastMatchingNameRuleDecidesTheStyle) {
  const struct {
    const char* name;
    PaintType type;
  } cases[] = {
      {"shift_specular", PaintType::ctMetallic},
      {"racer_metallic", PaintType::ctMetallic},
      {"Racer", PaintType::ctRacerSuit},
      {"ShiftMatte1", PaintType::ctMatte},
      {"ShMat1", PaintType::ctShiftMatte},
      {"Candy1", PaintType::ctCandy},
      {"Duo1", PaintType::ctDuo},
      {"NeonShift", PaintType::ctNeon},
      {"Glass10", PaintType::ctMetallic},
      {"GOLD", PaintType::ctMetallic},
  };
  for (const auto& c : cases) EXPECT_EQ(PaintTypeFromMaterialName(c.name), c.type) << c.name;
}

TEST(PaintKindsTest, EachStyleHasOnlyItsOwnProperties) {
  EXPECT_FALSE(PaintTypeHasProperty(PaintType::ctMatte, "_HighlightColor2"));
  EXPECT_TRUE(PaintTypeHasProperty(PaintType::ctDuo, "_Decal"));
  EXPECT_FALSE(PaintTypeHasProperty(PaintType::ctShiftMatte, "_SpecColor"));
  EXPECT_TRUE(PaintTypeHasProperty(PaintType::ctColorShift, "_Reflection"));
  EXPECT_TRUE(PaintTypeHasProperty(PaintType::ctGlassMatte, "_HighlightColor3"));
  EXPECT_TRUE(PaintTypeHasProperty(PaintType::ctNeon, "_Color"));
  EXPECT_TRUE(PaintTypeHasProperty(PaintType::ctNeon, "_Cube"));
  for (const char* lacking : {"_Decal", "_Reflection", "_SpecColor", "_HighlightColor"}) {
    EXPECT_FALSE(PaintTypeHasProperty(PaintType::ctRacerSuit, lacking)) << lacking;
  }
}

TEST(PaintSetupTest, JsonHasTheNineKeysInOrderAndReadsBackByName) {
  // Colours are signed 32-bit ARGB: -65536 is 0xFFFF0000, opaque red; -1 is opaque white;
  // -16777216 is 0xFF000000, opaque black.
  PaintSetup red{0, "ctMetallic", "Metallic4", -65536, -1, -16777216, -16777216, -16777216, -16777216};
  const std::string json = red.ToJson();
  EXPECT_EQ(json, R"({"partType":0,"paintType":"ctMetallic","material_name":"Metallic4","color":-65536,"specColor":-1,)"
                  R"("reflectionColor":-16777216,"HighlightColor1":-16777216,"HighlightColor2":-16777216,)"
                  R"("HighlightColor3":-16777216})");
  EXPECT_EQ(PaintSetup::FromJson(json), red);

  const auto shuffled = PaintSetup::FromJson(
      R"({"HighlightColor3":3,"HighlightColor2":2,"HighlightColor1":1,"reflectionColor":0,"specColor":-1,)"
      R"("color":2014458966,"material_name":"","paintType":"ctNeon","partType":6})");
  ASSERT_TRUE(shuffled);
  EXPECT_EQ(shuffled->partType, 6);
  // 2014458966 is 0x78123456, so an alpha below 0x80 gives a positive number.
  EXPECT_EQ(shuffled->color, 2014458966);
  EXPECT_EQ(shuffled->HighlightColor3, 3);

  EXPECT_FALSE(PaintSetup::FromJson("not json"));
  // Valid JSON with keys missing is refused as a whole, not filled with defaults.
  EXPECT_FALSE(PaintSetup::FromJson(R"({"partType":0})"));
}

}  // namespace
}  // namespace talvyn::testing
