// The paint page's colour and alpha operations on the garage car, and the pickers that feed them.

#include <gtest/gtest.h>

#include "../hub/hub_fixture.h"
#include "core/ui/ui_fixture.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "garage/tuning/colour_pickers.h"
#include "garage/tuning/kor_tuning.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/widgets/slider.h"

namespace {

using namespace talvyn;

// The garage car with two body panels and the glass over its head and tail lamps, and the paint page.
class PaintScreenTest : public talvyn::testing::HubTest {
 protected:
  // The hub must be on its menu first, because its car is used straight away. The page is made
  // last, when the painted meshes are already under the car.
  PaintScreenTest() {
    HubOnMenu();
    platform::Object& car = *hub->car;
    // The name becomes the prefix of the stored paint keys, as in "Uaz_body_Color".
    car.AddComponent<KorCarDescription>().car_name = "Uaz";
    // Two meshes share the body kind, so a test can see that a change reaches both. The two lamps
    // have the same glass but different kinds, so a tint that goes to the wrong one shows.
    for (auto [name, kind, material] :
         {std::tuple{"door", PaintPartType::ptBody, "Metallic3"},
          std::tuple{"bonnet", PaintPartType::ptBody, "Metallic3"}, std::tuple{"head", PaintPartType::ptShade, "Glass"},
          std::tuple{"tail", PaintPartType::ptShade2, "Glass"}, std::tuple{"tube", PaintPartType::ptNeon, "Neon"}}) {
      platform::Object& mesh = world.CreateObject(name, &car.transform());
      mesh.AddComponent<platform::MeshRenderer>().SetSharedMaterials({NewBodyMaterial(world, material)});
      mesh.AddComponent<Paint>().partType = kind;
    }
    tuning = &world.CreateObject("Tuning").AddComponent<KorTuning>();
    tuning->g = *hub;
    Run(kFrame);
  }
  // Looks the mesh up by name under the car. The name must be one of those made in the
  // constructor, since nothing is checked on the way.
  Paint& PaintOf(const char* name) { return *hub->car->transform().Find(name)->object().GetComponent<Paint>(); }
  float Alpha(const char* name, const char* property) { return PaintOf(name).MaterialGetColor(property).a; }
  // A slider of reflection (`val` 1) or specular strength (2), as the page binds it.
  platform::Slider& StrengthSlider(const char* name, int val) {
    platform::Object& holder = world.CreateObject(name);
    auto& slider = holder.AddComponent<platform::Slider>();
    auto& strength = holder.AddComponent<AlphaColorSlider>();
    // The number picks the material property that the slider's value goes to: 1 changes the alpha
    // of "_Reflection" and 2 that of "_SpecColor".
    strength.val = val;
    strength.tuning = *tuning;
    strength.s = slider;
    return slider;
  }

  KorTuning* tuning = nullptr;
};

TEST_F(PaintScreenTest, TheLampTintSlidersTintTheirLampsWhateverKindIsChosen) {
  // The body is the chosen kind and stays so through the test, so the tints below reach the lamps
  // by the slider's own head flag and not by the page's choice.
  ASSERT_EQ(tuning->part, PaintPartType::ptBody);
  for (const bool head : {true, false}) {
    platform::Object& holder = world.CreateObject(head ? "HeadTint" : "TailTint");
    auto& slider = holder.AddComponent<platform::Slider>();
    auto& tint = holder.AddComponent<TransparencySlider>();
    tint.head = head;
    tint.tuning = *tuning;
    tint.s = slider;
  }
  // Both sliders get a frame with their links set before their values change.
  Run(kFrame);
  world.Find<platform::Slider>("HeadTint")->SetValue(0.4f);
  // Colours are stored with eight bits a channel, so the alpha is compared to within one step of
  // 1/255.
  EXPECT_NEAR(Alpha("head", "_Reflection"), 0.4f, 1.0f / 255);
  // The alpha is the last pair of digits: 0.4 * 255 = 102, which is 66 in hexadecimal. The grey
  // before it, CC or 204, is the lamp's reflection colour, which the tint leaves in place.
  EXPECT_EQ(plainSettings().GetString("Uaz_shade_Reflection", ""), "CCCCCC66");
  EXPECT_NEAR(Alpha("tail", "_Reflection"), 0.15f, 1.0f / 255) << "the tail lamps keep theirs";
  // Moving the head slider must not write a key for the tail lamps either, or their default would
  // be stored as if it had been chosen.
  EXPECT_FALSE(plainSettings().HasKey("Uaz_shade2_Reflection"));
  world.Find<platform::Slider>("TailTint")->SetValue(0.8f);
  EXPECT_NEAR(Alpha("tail", "_Reflection"), 0.8f, 1.0f / 255);
  EXPECT_NEAR(Alpha("door", "_Reflection"), 1, 1e-5f) << "the body is not glass";
}

TEST_F(PaintScreenTest, TheStrengthSlidersSetEveryPanelOfTheChosenKind) {
  platform::Slider& reflection = StrengthSlider("Reflection", 1);
  platform::Slider& specular = StrengthSlider("Shine", 2);
  Run(kFrame);
  // The two values differ, so a slider bound to the other's property would fail the checks below.
  reflection.SetValue(0.2f);
  specular.SetValue(0.6f);
  for (const char* panel : {"door", "bonnet"}) {
    EXPECT_NEAR(Alpha(panel, "_Reflection"), 0.2f, 1.0f / 255) << panel;
    EXPECT_NEAR(Alpha(panel, "_SpecColor"), 0.6f, 1.0f / 255) << panel;
  }
  // The head lamps have a reflection too, but they are of another kind and keep their starting
  // alpha of 0.15.
  EXPECT_NEAR(Alpha("head", "_Reflection"), 0.15f, 1.0f / 255);
}

TEST_F(PaintScreenTest, TheStrengthSlidersAndTheirCardStepAsideWhileTheDriversSuitIsChosen) {
  // Each slider on its row beside its caption, the rows on one card, as the page lays them out.
  platform::Object& card = world.CreateObject("PaintSliders");
  std::vector<platform::Object*> rows;
  // Pointers to members let one loop fill both slider fields of the page.
  for (auto [name, field] : {std::pair{"ShineRow", &KorTuning::tr_sliderSpecular},
                             std::pair{"ReflectionRow", &KorTuning::tr_sliderReflection}}) {
    platform::Object& row = world.CreateObject(name, &card.transform());
    platform::Object& holder = world.CreateObject("Slider", &row.transform());
    // The page is given the slider, not its row. Hiding the row and the card therefore means going
    // up from the slider to its parents, so the nesting here must match the page's: card, row,
    // slider.
    tuning->*field = holder.AddComponent<platform::Slider>();
    rows.push_back(&row);
  }
  // The choice goes back and forth, so hiding and showing are both tried twice, and the rims show
  // that the sliders return for a kind other than the body.
  for (auto [command, shown] : {std::pair{"csmRacer", false}, std::pair{"csmBody", true}, std::pair{"csmRacer", false},
                                std::pair{"csmRims", true}}) {
    tuning->SetGarageCommand(command);
    // activeSelf is the object's own flag and does not follow its parent, so the rows and the card
    // have to be switched one by one to pass.
    for (const platform::Object* row : rows) EXPECT_EQ(row->activeSelf(), shown) << command << " " << row->name();
    EXPECT_EQ(card.activeSelf(), shown) << command;
  }
}

TEST_F(PaintScreenTest, TheEditedColourGoesToEveryPanelAndIsStored) {
  // Hue 0 with full saturation, brightness and alpha is pure red, stored as FF0000FF.
  tuning->color = {0.0f, 1, 1, 1};
  tuning->SetAndSaveCarColor();
  for (const char* panel : {"door", "bonnet"}) {
    const platform::Color seen = PaintOf(panel).MaterialGetColor("_Color");
    EXPECT_NEAR(seen.r, 1, 1e-5f);
    // Neither channel can be negative here, so a sum of zero means that both are zero.
    EXPECT_NEAR(seen.g + seen.b, 0, 1e-5f);
  }
  EXPECT_EQ(plainSettings().GetString("Uaz_body_Color", ""), "FF0000FF");
  // The colour is read back from the panel and turned into hue, saturation and brightness again;
  // pure red has saturation 1.
  EXPECT_NEAR(tuning->GetActivePartColor().s, 1, 1e-5f);

  tuning->SetGarageCommand("csmChrome");  // the car has no chrome
  // With no panel of the chosen kind there is no colour to read, and the page answers black.
  EXPECT_EQ(tuning->GetActivePartColor(), platform::ToHsb(platform::kBlack));
  tuning->SetAndSaveCarColor();
  tuning->SetAlpha1(0.1f);
  // Neither the colour nor the alpha change may leave a key for a kind that the car does not have.
  EXPECT_FALSE(plainSettings().HasKey("Uaz_chrome_Color"));
}

TEST_F(PaintScreenTest, AStyleGoesToTheChosenKindEvenWithoutAPanelAndBlowsSmokeFromIt) {
  platform::Object& panel = world.CreateObject("stylesBody");
  // The page has a style panel for the body and none for neon, so choosing neon has just the
  // body's panel to hide.
  tuning->stylesBody = panel;
  platform::Object& smoke = world.CreateObject("PaintSmoke1");
  tuning->paint_smokes.emplace_back(smoke.AddComponent<platform::ParticleSystem>());
  tuning->SetGarageCommand("csmNeon");
  EXPECT_FALSE(panel.activeSelf()) << "neon has no styles of its own";
  // The text after "Shader:" is the name of the material. It goes to the kind chosen before it, so
  // the order of these two commands matters: without "csmNeon" the body would be painted.
  tuning->SetGarageCommand("Shader:Neon1");
  EXPECT_EQ(PaintOf("tube").material->name(), "Neon1");
  EXPECT_EQ(plainSettings().GetString("Uaz_neon_material", ""), "Neon1");
  // The body's panel is the one that the page holds, yet its kind must stay untouched.
  EXPECT_FALSE(plainSettings().HasKey("Uaz_body_material"));
  // The smoke object has to be active before its emitter's shape is looked at.
  ASSERT_TRUE(smoke.activeSelf());
  // The smoke takes its shape from the renderer of the painted mesh, so it rises from the tube and
  // not from the whole car.
  EXPECT_EQ(tuning->paint_smokes[0]->shapeRenderer.get(), PaintOf("tube").GetComponent<platform::MeshRenderer>());
  tuning->SetGarageCommand("csmBody");
  EXPECT_TRUE(panel.activeSelf());
}

// The square and the hue bar on a screen of their own, with the paint page they feed.
class PickerTest : public talvyn::testing::UiGameTest {
 protected:
  // The square covers 100 to 300 both ways, and the hue bar covers x 100 to 400 and y 400 to 430.
  // The tests count their pointer positions from these edges.
  PickerTest() {
    tuning = &world.CreateObject("Tuning").AddComponent<KorTuning>();
    platform::Object& square = MakeUi("HSBImage", nullptr, {100, 100}, {200, 200});
    tuning->HSBImage = square.AddComponent<platform::Image>();
    square.AddComponent<HSBImageEventHandler>();
    platform::Object& hue = MakeUi("HueImage", nullptr, {100, 400}, {300, 30});
    tuning->HueImage = hue.AddComponent<platform::Image>();
    hue.AddComponent<HueImageEventHandler>();
    Frame();
  }
  KorTuning* tuning = nullptr;
};

TEST_F(PickerTest, TheSquareGivesSaturationAcrossAndBrightnessUp) {
  // Half a unit inside the corner, so that the press still hits the square: 199.5 / 200 = 0.9975,
  // within the tolerance of 1.
  pointer.PressAt({299.5f, 299.5f});  // the top-right corner
  Frame();
  EXPECT_NEAR(tuning->color.s, 1, 0.01f);
  EXPECT_NEAR(tuning->color.b, 1, 0.01f);
  // The pointer ends at (149.5, -0.5). Across, 49.5 / 200 is about 0.25; down, it is below the
  // edge at 100, so the brightness is held at exactly 0.
  pointer.MoveBy(0, {-150, -300});  // dragged out past the bottom: the nearest edge
  Frame();
  EXPECT_NEAR(tuning->color.s, 0.25f, 0.01f);
  EXPECT_EQ(tuning->color.b, 0);
  pointer.Release();
}

TEST_F(PickerTest, TheHueBarRunsFromZeroAtItsLeftToOneAtItsRight) {
  // Half a unit inside the left edge gives 0.5 / 300, which is near enough to 0.
  pointer.PressAt({100.5f, 415});
  Frame();
  EXPECT_NEAR(tuning->color.h, 0, 0.01f);
  // The pointer is now at 250.5, and 150.5 / 300 is about 0.5.
  pointer.MoveBy(0, {150, 0});
  Frame();
  EXPECT_NEAR(tuning->color.h, 0.5f, 0.01f);
  // At 650.5 the pointer is far past the edge at 400. The drag goes on outside the bar and the hue
  // stops at exactly 1.
  pointer.MoveBy(0, {400, 0});  // beyond the right edge
  Frame();
  EXPECT_EQ(tuning->color.h, 1);
  pointer.Release();
}

}  // namespace
