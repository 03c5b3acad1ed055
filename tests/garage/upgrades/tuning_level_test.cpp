/*
 * Checks the paint and tuning page's level display, its text commands and its "need more" window.
 * The rule for the number of lit bars is tried first as a plain function of the level. The other
 * tests use TunedBench, which adds a KorTuning page with coloured bars and eleven parts to the
 * upgrade bench, and compare what the page shows after a call. ShowTuningLevel has to be called
 * again after parts are installed, because the tests read the label and bars that it last wrote.
 */
#include <gtest/gtest.h>

#include "garage/tuning/kor_tuning.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "upgrade_bench.h"

namespace {

using namespace talvyn;
using garage_test::UpgradeBench;

TEST(TuningBars, BarZeroAlwaysAndTheTopLevelsLightAllTen) {
  constexpr int kCorners = 12;  // one per level 0 to 11
  // One bar more than the level, with ten at most: level 9 lights ten bars, and levels 10 and 11
  // can light no more.
  const int lit[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10};
  for (int level = 0; level <= 11; ++level) {
    EXPECT_EQ(LitTuningBars(level, kCorners, 10), lit[level]) << "level " << level;
  }
  // With three corners, level 5 counts as 3, and bars 0 to 3 make four.
  EXPECT_EQ(LitTuningBars(5, 3, 10), 4);  // a shorter corner list caps the level
  // A level below zero still leaves bar zero lit.
  EXPECT_EQ(LitTuningBars(-1, kCorners, 10), 1);
}

struct TunedBench : UpgradeBench {
  TunedBench() {
    platform::Object& holder = car.world.CreateObject("Tuning");
    tuning = &holder.AddComponent<KorTuning>();
    for (std::size_t i = 0; i < KorTuning::kBars; ++i) {
      auto& bar = car.world.CreateObject("Bar", &holder.transform()).AddComponent<platform::Image>();
      // The red share grows with the index, so the bars have different colours and one lit in its
      // neighbour's colour is not counted.
      bar.color = {0.1f * static_cast<float>(i), 1, 0, 1};
      tuning->imRates[i] = bar;
      tuning->imRatesColors[i] = bar.color;
    }
    tuning->level_corner.assign(12, 0);
    tuning->lbInstalled = car.world.CreateObject("Installed", &holder.transform()).AddComponent<platform::Text>();
    // The kinds are all different, because installing a part takes off another of the same kind
    // and the count would never reach eleven.
    for (int i = 0; i < 11; ++i) AddPart("part" + std::to_string(i), "kind" + std::to_string(i));
  }
  // A bar counts as lit while it shows its own stored colour. The constructor leaves them all so,
  // which means the count says something only after ShowTuningLevel.
  int Lit() const {
    int lit = 0;
    for (std::size_t i = 0; i < KorTuning::kBars; ++i) lit += tuning->imRates[i]->color == tuning->imRatesColors[i];
    return lit;
  }
  KorTuning* tuning = nullptr;
};

TEST(TuningLevel, CountsThePartsAndLightsTheBarsOfTheLevel) {
  TunedBench bench;
  bench.tuning->ShowTuningLevel();
  EXPECT_EQ(bench.tuning->lbInstalled->text(), "INSTALLED PARTS:0/11");
  EXPECT_EQ(bench.Lit(), 1);
  for (int i = 0; i < 11; ++i) bench.parts->InstallUpgrade(bench.Part("part" + std::to_string(i)).object(), false);
  bench.tuning->ShowTuningLevel();
  EXPECT_EQ(bench.tuning->lbInstalled->text(), "INSTALLED PARTS:11/11");
  // Eleven parts are past the top of the scale, so the ten bars are all lit.
  EXPECT_EQ(bench.Lit(), 10);
}

TEST(TuningCommands, PartLabelsAfterCsmPickTheKindAndAnyOtherIsTheBody) {
  TunedBench bench;
  KorTuning& t = *bench.tuning;
  t.SetGarageCommand("csmShade2");
  EXPECT_EQ(t.part, PaintPartType::ptShade2);
  t.SetGarageCommand("csmRims");
  EXPECT_EQ(t.part, PaintPartType::ptRims);
  // The rims are chosen just before, so the change to the body comes from this label, whose small
  // b differs from the "csmBody" used elsewhere.
  t.SetGarageCommand("csmbody");
  EXPECT_EQ(t.part, PaintPartType::ptBody);
  t.SetGarageCommand("csmRims");
  t.SetGarageCommand("csmShader:Chrome1");  // a part choice, not a style: the label "Shader:Chrome1" is the body
  EXPECT_EQ(t.part, PaintPartType::ptBody);
  t.SetGarageCommand("ColorOption5");
  EXPECT_EQ(t.ShaderParameter, "_HighlightColor2");
  t.SetGarageCommand("ColorOption5 ");  // the colour commands match exactly
  EXPECT_EQ(t.ShaderParameter, "_HighlightColor2");
  t.SetGarageCommand("Switch color panel");
  EXPECT_TRUE(t.Color_panel_opened);
}

TEST(NeedMore, CoversTheListWhileOpenAndGivesItBack) {
  TunedBench bench;
  platform::World& world = bench.car.world;
  KorTuning& t = *bench.tuning;
  t.wndNeedMore = world.CreateObject("wndNeedMore");
  // The window starts hidden and the list starts shown, so both switches can be seen when the
  // window opens.
  t.wndNeedMore->SetActive(false);
  t.upgradesList = world.CreateObject("upgradesList");
  t.needMoreTxt = world.CreateObject("needMoreTxt").AddComponent<platform::Text>();

  // This form takes the price as a number; the later call takes a part and finds the price from
  // it.
  t.ShowNeedMore(25, "Need more stars", nullptr, 1.5f);
  EXPECT_TRUE(t.more);
  EXPECT_EQ(t.needMorePrice, 25);
  EXPECT_EQ(t.needMoreTxt->text(), "Need more stars");
  EXPECT_TRUE(t.wndNeedMore->activeSelf());
  EXPECT_FALSE(t.upgradesList->activeSelf());

  // The window is still open from the first call, so the new price must replace the 25.
  t.ShowNeedMore(bench.AddPart("cold_air_intake", "intake").object(), "Need more", nullptr, 1);
  EXPECT_EQ(t.needMorePrice, 15);  // the part's star price

  t.HideNeedMore();
  EXPECT_FALSE(t.more);
  EXPECT_FALSE(t.wndNeedMore->activeSelf());
  EXPECT_TRUE(t.upgradesList->activeSelf());
}

}  // namespace
