/*
 * Drives Paint on the fixture's cars through stored settings, records from other players and
 * direct material changes, then compares the mesh, the stored texts and the published records.
 * Stored values sit under keys such as "Uaz_body_Color" and must be written before MakeCar,
 * because the frame it runs loads the paint, and a paint loads once. Every car here is called
 * "Uaz", so the cars of one test share their stored paint. Tests that need something in place
 * before the load make the car unstarted and call AddPaint later. Online mode is static state, so
 * the tests that turn it on turn it off at their end.
 */
#include <gtest/gtest.h>

#include "core/helpers/t4.h"
#include "garage/paint/paint_fixture.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "vehicle/onfoot/racer_controller.h"

namespace talvyn::testing {
namespace {

using platform::Color;

constexpr Color kOrange{1, 0.4f, 0, 1};
constexpr Color kTeal{0, 0.6f, 0.6f, 1};

// What a player sees of a part: its material's name, shader and colours.
struct Look {
  std::string material, shader;
  PaintType type;
  // Compared as bytes, because a stored colour keeps 8 bits per channel: 0.4 is stored as 102 (66
  // in hex), and the float read back need not equal the one that was set.
  std::vector<platform::Color32> colors;
  bool operator==(const Look&) const = default;
};
// Needs a paint that already has a material. A property the style lacks reads as black, so the
// colour list has the same length for each style.
Look LookOf(const Paint& paint) {
  Look look{paint.material->name(), paint.material->shader()->name(), paint.paintType, {}};
  for (auto property : kPaintColorProperties)
    look.colors.push_back(platform::ToColor32(paint.MaterialGetColor(property)));
  return look;
}

TEST_F(PaintTest, WhatIsSavedLooksTheSameAfterEveryLoadAndSave) {
  const struct {
    PaintPartType kind;
    const char* example;
    bool transparent;
  } cases[] = {
      {PaintPartType::ptBody, "Candy1", false},  {PaintPartType::ptBody, "Shift1", false},
      {PaintPartType::ptRims, "Matte1", false},  {PaintPartType::ptBody, "ShMat1", false},
      {PaintPartType::ptRacer, "Racer1", false}, {PaintPartType::ptNeon, "Neon1", false},
      {PaintPartType::ptWindows, "Glass", true}, {PaintPartType::ptChrome, "Gold", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    // The cases share the car's name, and several share the body's keys too; without this a case
    // could load what the one before it stored.
    plainSettings().DeleteAll();
    Car first = MakeCar(c.kind);
    first.paint->LoadFromExample(c.example);
    first.paint->MaterialSetColor("_Color", kOrange);
    // Some of these styles lack a highlight colour; the set is then ignored, and the look stays
    // comparable.
    first.paint->MaterialSetColor("_HighlightColor", kTeal);
    first.paint->PaintMesh();
    first.paint->Save();
    const Look painted = LookOf(*first.paint);
    // Compares pointers: the mesh must hold the paint's own material, not an equal copy, or later
    // colour changes would not show.
    EXPECT_EQ(first.mesh->sharedMaterials()[0], first.paint->material);

    // Each cycle starts from a different template material, so the look can only come from the
    // store. Saving again at the end feeds the next cycle, so a name or colour that shifted a
    // little with each save would show up.
    for (int cycle = 0; cycle < 3; ++cycle) {
      Car again = MakeCar(c.kind, "Metallic1");
      again.description->transparent_windows = c.transparent;
      EXPECT_EQ(LookOf(*again.paint), painted) << "cycle " << cycle;
      EXPECT_EQ(again.mesh->sharedMaterials()[0], again.paint->material);
      again.paint->Save();
    }
  }
}

TEST_F(PaintTest, GlassStaysSeeThroughGlassAfterAReload) {
  // By the name rules "Glass10" counts as metallic, so the style cannot be worked out again from
  // the name; the stored type has to survive the round trip.
  plainSettings().SetString("Uaz_windows_material", "Glass10");
  plainSettings().SetString("Uaz_windows_type", "ctGlass");
  Car car = MakeCar(PaintPartType::ptWindows);
  EXPECT_EQ(car.paint->material->shader()->name(), "Car/Glass");
  EXPECT_EQ(car.paint->material->shader()->state().blend, platform::BlendMode::kAlpha);
  car.paint->Save();
  EXPECT_EQ(Stored("Uaz_windows_material"), "Glass10");
  EXPECT_EQ(Stored("Uaz_windows_type"), "ctGlass");
}

TEST_F(PaintTest, LoadingAPaintLeavesTheSharedShadersAndOtherCarsAlone) {
  auto bystander = NewBodyMaterial(world, "Metallic4");
  const auto metallic = bystander->shader();
  plainSettings().SetString("Uaz_body_material", "Metallic4");
  // The stored type disagrees with the material's name on purpose. The type wins, which forces the
  // load to give a Metallic4 material the candy shader.
  plainSettings().SetString("Uaz_body_type", "ctCandy");
  Car car = MakeCar(PaintPartType::ptBody);

  EXPECT_EQ(car.paint->material->shader()->name(), "Car/Candy");
  // The change of style must point the car's material at another shader. Altering the shader
  // object itself would change the bystander and later materials that share it.
  EXPECT_EQ(metallic->name(), "Car/Metallic");
  EXPECT_EQ(bystander->shader(), metallic);
  EXPECT_EQ(PaintShader(world, "Car/Metallic"), metallic);
  EXPECT_NE(PaintShader(world, "Car/Candy"), metallic);
  car.paint->MaterialSetColor("_Color", kOrange);
  // The colours are each car's own as well: both materials come from Metallic4, yet only the car's
  // turns orange.
  EXPECT_NE(bystander->color(), kOrange);
}

TEST_F(PaintTest, AMalformedStoredColourKeepsTheMaterialsOwn) {
  const Color own = NewBodyMaterial(world, "Metallic4")->color();
  // A stored colour is exactly eight hex digits, RRGGBBAA. "FF0000" lacks the alpha, "FF0000FF00"
  // is too long and "GG0000FF" has the right length but no hex digits at its start.
  for (const char* text : {"zz", "FF0000", "FF0000FF00", "GG0000FF", "empty", ""}) {
    plainSettings().DeleteAll();
    plainSettings().SetString("Uaz_body_material", "Metallic4");
    plainSettings().SetString("Uaz_body_Color", text);
    plainSettings().SetString("Uaz_body_SpecColor", "12345678");
    Car car = MakeCar(PaintPartType::ptBody);
    EXPECT_EQ(car.paint->MaterialGetColor("_Color"), own) << text;
    // The well-formed key beside the bad one is still applied, so one malformed colour does not
    // stop the rest. 12345678 reads as red 0x12, green 0x34, blue 0x56 and alpha 0x78.
    EXPECT_EQ(platform::ToColor32(car.paint->MaterialGetColor("_SpecColor")),
              (platform::Color32{0x12, 0x34, 0x56, 0x78}));
  }
}

TEST_F(PaintTest, AStyleStoresBlackForWhatItLacksAndTheRacerSuitStoresItsShortName) {
  Car car = MakeCar(PaintPartType::ptBody);
  car.paint->MaterialSetColor("_HighlightColor", kTeal);  // a metallic paint has none: ignored
  car.paint->Save();
  EXPECT_EQ(Stored("Uaz_body_type"), "ctMetallic");
  EXPECT_EQ(Stored("Uaz_body_material"), "Metallic3");
  // Stored text puts alpha last, so opaque black is 000000FF; the record below holds the same
  // colour as an ARGB int, 0xFF000000, which is -16777216.
  for (const char* key : {"Uaz_body_HighlightColor", "Uaz_body_HighlightColor2", "Uaz_body_HighlightColor3"}) {
    EXPECT_EQ(Stored(key), "000000FF") << key;
  }
  const PaintSetup sent = car.paint->ToSetup();
  EXPECT_EQ(sent.HighlightColor1, -16777216);
  EXPECT_EQ(sent.material_name, "Metallic3");

  // A part of another kind writes under its own keys, so the body's values stay as they were.
  Car suit = MakeCar(PaintPartType::ptRacer, "Racer");
  suit.paint->Save();
  EXPECT_EQ(Stored("Uaz_racer_type"), "ctRacer");
  EXPECT_EQ(suit.paint->ToSetup().paintType, "ctRacer");
}

TEST_F(PaintTest, AMaterialThatCannotBeFoundGivesThePartsDefaultWithTheStoredColours) {
  plainSettings().SetString("Uaz_chrome_material", "Korvanta/Racer");
  plainSettings().SetString("Uaz_chrome_Color", "FF0000FF");
  Car car = MakeCar(PaintPartType::ptChrome);
  // The template was Metallic3, so this name shows the part's default was taken and not the
  // material the mesh already had.
  EXPECT_EQ(car.paint->material->name(), "Metallic2");
  EXPECT_EQ(car.paint->MaterialGetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(PaintTest, APaintLoadsOnceAndNotAtAllForNoPartOrInFactoryMode) {
  plainSettings().SetString("Uaz_body_material", "Candy");
  plainSettings().SetString("Uaz_body_type", "ctCandy");
  Car car = MakeCar(PaintPartType::ptBody);
  const auto loaded = car.paint->material;
  plainSettings().SetString("Uaz_body_material", "Gold");
  // The store now says Gold, but a paint that has loaded ignores further loads and keeps the same
  // material object.
  car.paint->Load(true);
  EXPECT_EQ(car.paint->material, loaded);

  Car none = MakeCar(PaintPartType::ptNone);
  none.paint->Load(true);
  none.paint->Save();
  EXPECT_FALSE(none.paint->loaded);
  // ptNone is written as "body" in text, so a save that did not stop for it would land on the
  // body's keys. The type must still be the ctCandy stored above, not the template's ctMetallic.
  EXPECT_FALSE(plainSettings().HasKey("Uaz_body_type") && Stored("Uaz_body_type") != "ctCandy");

  // Set before the car is made, since the load in MakeCar's frame is what has to see it. The mesh
  // then keeps its template material.
  settings().SetBool("FactoryMode", true);
  Car factory = MakeCar(PaintPartType::ptBody, "Metallic1");
  EXPECT_FALSE(factory.paint->loaded);
  EXPECT_EQ(factory.mesh->sharedMaterials()[0]->name(), "Metallic1");
}

// A factory mission's body material takes the body's mesh, and the paint lets it be from then on.
TEST_F(PaintTest, AMissionsBodyMaterialTakesTheBodyAndPaintLeavesItAlone) {
  settings().SetBool("FactoryMode", true);
  Car car = MakeCar(PaintPartType::ptBody, "Metallic1");
  ASSERT_TRUE(car.paint->PaintsBody());
  const auto mission_material = NewBodyMaterial(world, "Candy");
  // The handover puts the material on the mesh and turns the part into ptNone. That is what makes
  // the later Load do nothing, since a paint without a part never loads.
  car.paint->GiveBodyToMission(mission_material);
  EXPECT_FALSE(car.paint->PaintsBody());
  EXPECT_EQ(car.paint->partType, PaintPartType::ptNone);
  EXPECT_EQ(car.mesh->sharedMaterials()[0], mission_material);
  car.paint->Load(true);
  EXPECT_EQ(car.mesh->sharedMaterials()[0], mission_material);
}

TEST_F(PaintTest, NothingStoredKeepsTheTemplatesMaterialAsTheParts) {
  Car car = MakeCar(PaintPartType::ptBody, "Duo1");
  EXPECT_TRUE(car.paint->loaded);
  EXPECT_EQ(car.paint->paintType, PaintType::ctDuo);
  // The prefix is the car's name, an underscore and the part's text; the stored keys are built on
  // it.
  EXPECT_EQ(car.paint->prefix, "Uaz_body");
  // Loading only reads: the template's material becomes the paint without being written to the
  // store.
  EXPECT_FALSE(plainSettings().HasKey("Uaz_body_material"));
  EXPECT_NE(car.paint->material, car.mesh->sharedMaterials().empty() ? nullptr : nullptr);
  // Duo paints take their own reflection cube. The comparison is by pointer, so it relies on the
  // resources returning the same texture for the same path.
  EXPECT_EQ(car.paint->material->GetTexture("_Cube"), world.resources().Load<platform::Texture>("Cubemaps/garage_duo"));
}

TEST_F(PaintTest, ACarbonCoveredPartKeepsItsCover) {
  Car car = MakeCar(PaintPartType::ptBody, "Metallic1", false);
  // Tagged before the paint is added, so the part already counts as covered when the paint starts.
  car.mesh->object().SetTag("Carbon");
  const auto cover = car.mesh->sharedMaterials()[0];
  Paint& paint = AddPaint(car, PaintPartType::ptBody);
  paint.LoadFromExample("Candy");
  paint.PaintMesh();
  // The paint may change its own material, but PaintMesh must not put it on a tagged part.
  EXPECT_EQ(car.mesh->sharedMaterials()[0], cover);
}

TEST_F(PaintTest, RecordsFromOtherPlayersPaintWithoutStoring) {
  Car mine = MakeCar(PaintPartType::ptBody);
  mine.paint->LoadFromExample("Shift1");
  mine.paint->MaterialSetColor("_HighlightColor2", kTeal);
  // Taken from the live material, without a Save, so the record shows what is on the car and not
  // what is stored.
  const PaintSetup sent = mine.paint->ToSetup();

  Car copy = MakeCar(PaintPartType::ptBody, "Metallic1", false);
  Paint& theirs = AddPaint(copy, PaintPartType::ptBody);
  // Emptied right before the record is applied, so a key found afterwards could only have been
  // written by FromSetup.
  plainSettings().DeleteAll();
  theirs.FromSetup(*PaintSetup::FromJson(sent.ToJson()));
  EXPECT_EQ(LookOf(theirs), LookOf(*mine.paint));
  EXPECT_FALSE(plainSettings().HasKey("Uaz_body_material"));

  PaintSetup unknown = sent;
  unknown.material_name = "NoSuchPaint";
  // The record and the part both move to neon, so the fallback is seen to follow the part: "Neon"
  // is its default, and neither the sent name nor the previous paint.
  unknown.partType = static_cast<int>(PaintPartType::ptNeon);
  theirs.partType = PaintPartType::ptNeon;
  theirs.FromSetup(unknown);
  EXPECT_EQ(theirs.material->name(), "Neon");
}

TEST_F(PaintTest, OnlineTheOwnCarPublishesAndOtherPlayersCopiesWaitForRecords) {
  T4::SetOnline(true);
  Car mine = MakeCar(PaintPartType::ptBody, "Metallic1", false);
  // Added before the paint, because publishing happens during the load in AddPaint's frame and
  // needs the presence on the car by then.
  auto& net = mine.root->AddComponent<TestNetCar>();
  AddPaint(mine, PaintPartType::ptBody);
  ASSERT_TRUE(net.published.contains("paint_body_setup"));
  EXPECT_EQ(PaintSetup::FromJson(net.published["paint_body_setup"])->material_name, "Metallic1");

  // A model whose own material is none of the paint materials publishes nothing: no record could carry it.
  Car plain = MakeCar(PaintPartType::ptBody, "Metallic1", false);
  auto model = std::make_shared<platform::Material>(*plain.mesh->sharedMaterials()[0]);
  model->SetName("UazModelPaint");
  plain.mesh->SetSharedMaterials({model});
  auto& plain_net = plain.root->AddComponent<TestNetCar>();
  AddPaint(plain, PaintPartType::ptBody);
  EXPECT_TRUE(plain.paint->loaded);
  EXPECT_TRUE(plain_net.published.empty());

  // Opaque windows have no synced field, so they load as usual and publish nothing; with
  // transparent windows, set before the load, the same material is published.
  Car windows = MakeCar(PaintPartType::ptWindows, "Glass10", false);
  auto& windows_net = windows.root->AddComponent<TestNetCar>();
  AddPaint(windows, PaintPartType::ptWindows);
  EXPECT_TRUE(windows.paint->loaded);
  EXPECT_TRUE(windows_net.published.empty());
  Car glass = MakeCar(PaintPartType::ptWindows, "Glass10", false);
  glass.description->transparent_windows = true;
  auto& glass_net = glass.root->AddComponent<TestNetCar>();
  AddPaint(glass, PaintPartType::ptWindows);
  EXPECT_TRUE(glass_net.published.contains("paint_windows_setup"));

  Car theirs = MakeCar(PaintPartType::ptBody, "Metallic1", false);
  auto& their_net = theirs.root->AddComponent<TestNetCar>();
  // Being online and not the local player is enough to make the paint a netshadow; the presence's
  // own shadow flag stays false here.
  their_net.local = false;
  // The store belongs to the player at this machine. Were it applied here, the other player's car
  // would turn Gold instead of waiting for a record.
  plainSettings().SetString("Uaz_body_material", "Gold");
  AddPaint(theirs, PaintPartType::ptBody);
  EXPECT_TRUE(theirs.paint->netshadow);
  EXPECT_FALSE(theirs.paint->loaded);
  EXPECT_EQ(theirs.mesh->sharedMaterials()[0]->name(), "Metallic1");
  T4::SetOnline(false);
}

TEST_F(PaintTest, TheSuitOfTheDriverOnFootIsThePaintOfTheCarHeDrives) {
  T4::SetOnline(true);
  plainSettings().SetString("Uaz_racer_material", "Racer");
  plainSettings().SetString("Uaz_racer_type", "ctRacer");
  plainSettings().SetString("Uaz_racer_Color", "FF0000FF");
  Car car = MakeCar(PaintPartType::ptBody, "Metallic1", false);
  auto& net = car.root->AddComponent<TestNetCar>();
  // He stands apart from the car, as he does once he has got out.
  platform::Object& driver = world.CreateObject("racer");
  driver.SetActive(false);  // his body and his walking are not what this is about
  driver.AddComponent<RacerController>().SetCar(car.root->transform());
  platform::Object& suit = world.CreateObject("Suit", &driver.transform());
  suit.AddComponent<platform::MeshRenderer>().SetSharedMaterials({NewBodyMaterial(world, "Racer")});
  auto& paint = suit.AddComponent<Paint>();
  paint.partType = PaintPartType::ptRacer;
  // No frame runs after the suit's paint is added, so the load is called directly.
  paint.Load(false);
  EXPECT_TRUE(paint.loaded);
  // The suit is no child of the car; both the name in the prefix and the presence that publishes
  // are reached through the driver's controller.
  EXPECT_EQ(paint.prefix, "Uaz_racer");
  EXPECT_EQ(paint.MaterialGetColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(net.published.contains("paint_racer_setup"));
  T4::SetOnline(false);
}

TEST_F(PaintTest, TheActiveColourFollowsTheStyle) {
  Car car = MakeCar(PaintPartType::ptBody);
  car.paint->LoadFromExample("Candy1");
  // The active colour is the one that defines the style: the specular colour for candy, the
  // highlight for shift. Shift has no "_Color" at all, so reading it gives black.
  EXPECT_EQ(car.paint->GetActiveColor(), car.paint->material->GetColor("_SpecColor"));
  car.paint->LoadFromExample("Shift1");
  EXPECT_EQ(car.paint->GetActiveColor(), car.paint->material->GetColor("_HighlightColor"));
  EXPECT_EQ(car.paint->MaterialGetColor("_Color"), platform::kBlack);
}

}  // namespace
}  // namespace talvyn::testing
