// A car's decal set: the stored choice switches its meshes, each mesh takes its place's stored values with the
// defaults the template seeds, and the editing operations read and write the same keys.

#include "garage/decals/car_decals.h"

#include <gtest/gtest.h>

#include "../../core/helpers/game_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace talvyn::testing {
namespace {

class CarDecalsTest : public GameTest {
 protected:
  // "flames" has a picture for each of the two meshes, while "star_all" is one picture for every
  // place. The tests compare textures by pointer, so each loader returns the very object kept in
  // pictures, and the pixels don't matter.
  CarDecalsTest() {
    for (const char* path : {"Decals/flames_top", "Decals/flames_sides", "Decals/star_all"}) {
      auto picture = std::make_shared<platform::Texture>(2, 2);
      pictures[path] = picture;
      world.resources().AddAsset<platform::Texture>(path, [picture] { return picture; });
    }
  }

  // The car with its seeds and its set, the top and sides meshes present and the front and back absent.
  CarDecals& MakeCar(std::vector<DecalDescription> seeds = {}) {
    // The root stays inactive while it is assembled, so the seeds, the car's name and the meshes
    // are all there when the set wakes. A test must therefore store its settings before calling
    // this if the first showing is to use them.
    platform::Object& root = world.CreateObject("car");
    root.SetActive(false);
    root.AddComponent<DecalsDB>().decals = std::move(seeds);
    auto& set = root.AddComponent<CarDecals>();
    set.CarName = "Uaz";
    set.decal_top = Mesh(root, "DecalSet1");
    set.decal_sides = Mesh(root, "DecalSet2");
    root.SetActive(true);
    return set;
  }
  platform::MeshRenderer& Mesh(platform::Object& root, const char* name) {
    auto& renderer = world.CreateObject(name, &root.transform()).AddComponent<platform::MeshRenderer>();
    // Each mesh gets a material of its own; with a shared one, the values of the top would show on
    // the sides as well.
    renderer.SetSharedMaterial(std::make_shared<platform::Material>(platform::Shader::FromFile("car_decal")));
    return renderer;
  }
  static platform::Material& MaterialOf(const platform::Handle<platform::MeshRenderer>& mesh) {
    return *mesh->sharedMaterial();
  }

  // Keyed by resource path, for comparing with what a mesh shows.
  std::map<std::string, std::shared_ptr<platform::Texture>> pictures;
};

// The keys are built as car, place, decal and property: "Uaz_top_flames_texture" is the picture of
// the top when "flames" is chosen. The first check shows the top on, so that its going off is a
// real change.
TEST_F(CarDecalsTest, OffSwitchesEveryMeshOffAndIsStored) {
  settings().SetString("Uaz_decalname", "flames");
  settings().SetString("Uaz_top_flames_texture", "flames");
  settings().SetString("Uaz_sides_flames_texture", "flames");
  CarDecals& set = MakeCar();
  EXPECT_TRUE(set.decal_top->object().activeSelf());
  set.SetDecal("off");
  EXPECT_FALSE(set.decal_top->object().activeSelf());
  EXPECT_FALSE(set.decal_sides->object().activeSelf());
  EXPECT_EQ(settings().GetString("Uaz_decalname"), "off");
}

TEST_F(CarDecalsTest, ANeverChosenSetStaysOff) {
  CarDecals& set = MakeCar();
  EXPECT_EQ(set.decalName, "off");
  EXPECT_FALSE(set.decal_top->object().activeSelf());
}

// A seed's full_caption is the prefix of its keys. The top's "flames" takes the place's ending and
// becomes "Decals/flames_top", but "star_all" is used as it stands, without "_sides". Fields left
// out of a seed arrive as 0 for a position, 1 for a scale and opaque black for the second
// highlight.
TEST_F(CarDecalsTest, SeededDefaultsReachTheMeshesAndAPictureForAllPlacesIsUsedUnchanged) {
  DecalDescription top{.full_caption = "Uaz_top_flames", .Xpos = 1.2f, .texture = "flames"};
  top.clrHighlight1 = {1, 0.8f, 0.1f, 1};
  DecalDescription sides{.full_caption = "Uaz_sides_flames", .Yscale = 0.5f, .texture = "star_all"};
  settings().SetString("Uaz_decalname", "flames");
  CarDecals& set = MakeCar({top, sides});
  EXPECT_EQ(MaterialOf(set.decal_top).GetTexture("_MainTex"), pictures["Decals/flames_top"]);
  EXPECT_EQ(MaterialOf(set.decal_sides).GetTexture("_MainTex"), pictures["Decals/star_all"]);
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_top).GetFloat("_XPos"), 1.2f);
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_top).GetFloat("_YScale"), 1);
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_sides).GetFloat("_YScale"), 0.5f);
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_sides).GetFloat("_XPos"), 0) << "a position the template leaves out";
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_sides).GetFloat("_XScale"), 1);
  EXPECT_EQ(MaterialOf(set.decal_top).GetColor("_HighlightColor1"), top.clrHighlight1);
  EXPECT_EQ(MaterialOf(set.decal_top).GetColor("_HighlightColor2"), (platform::Color{0, 0, 0, 1}));
}

// Seeding decides key by key: the stored 0.7 wins over the seed's 1.2, while the texture and
// caption, not stored yet, are filled in from the same seed. No decal is chosen here, so seeding
// doesn't wait for a choice.
TEST_F(CarDecalsTest, StoredValuesAreNeverOverwrittenBySeeds) {
  settings().SetFloat("Uaz_top_flames_XPos", 0.7f);
  MakeCar({{.full_caption = "Uaz_top_flames", .Xpos = 1.2f, .texture = "flames"}});
  EXPECT_FLOAT_EQ(settings().GetFloat("Uaz_top_flames_XPos"), 0.7f);
  EXPECT_EQ(settings().GetString("Uaz_top_flames_texture"), "flames");
  EXPECT_EQ(settings().GetString("Uaz_top_flames_full_caption"), "Uaz_top_flames");
}

// Two different absences: with no texture key the mesh goes off, but a key that names an unknown
// picture leaves the mesh on with a null texture.
TEST_F(CarDecalsTest, APlaceWithoutAPictureIsSwitchedOffAndAMissingPictureIsNone) {
  settings().SetString("Uaz_decalname", "flames");
  settings().SetString("Uaz_sides_flames_texture", "no_such");
  CarDecals& set = MakeCar();
  EXPECT_FALSE(set.decal_top->object().activeSelf()) << "no picture stored for the top";
  EXPECT_TRUE(set.decal_sides->object().activeSelf());
  EXPECT_EQ(MaterialOf(set.decal_sides).GetTexture("_MainTex"), nullptr);
}

// With nothing stored the mesh shows 1, yet the edit adds to 0, so a step of 0.25 gives 0.25 and
// not 1.25. A seed that leaves the position out gives 0 on the mesh instead, as the seeded test
// shows.
TEST_F(CarDecalsTest, EditingAPositionNeverStoredStartsFromNoughtWhileTheMeshShowsOne) {
  settings().SetString("Uaz_decalname", "flames");
  settings().SetString("Uaz_top_flames_texture", "flames");
  CarDecals& set = MakeCar();
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_top).GetFloat("_XPos"), 1);
  set.ChangeFloatProperty("top", "XPos", 0.25f);
  EXPECT_FLOAT_EQ(settings().GetFloat("Uaz_top_flames_XPos"), 0.25f);
  EXPECT_FLOAT_EQ(MaterialOf(set.decal_top).GetFloat("_XPos"), 0.25f);
  set.SaveColorProperty("top", "HighlightColor2", {0.2f, 0.3f, 0.4f, 0.5f});
  // The alpha of 0.5 that was saved reads back as 1 through this getter. A colour that was never
  // stored reads as opaque white.
  EXPECT_EQ(set.GetColor2A1("top"), (platform::Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_EQ(set.GetColor1("top"), (platform::Color{1, 1, 1, 1}));
}

TEST_F(CarDecalsTest, ACustomDecalShowsTheEmptyGalleryPictureAndLeavesTheFileUnread) {
  settings().SetString("Uaz_decalname", "custom");
  CarDecals& set = MakeCar();
  // The path leads to no file, and the mesh must still be on afterwards with a picture of the
  // gallery's size, transparent at the pixel sampled.
  set.SaveCustomDecalPath("sides", "/nowhere/picture.png");
  set.SetDecal("custom");
  EXPECT_TRUE(set.decal_sides->object().activeSelf());
  const auto picture = MaterialOf(set.decal_sides).GetTexture("_MainTex");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), CarDecals::kGalleryPictureSide);
  EXPECT_EQ(picture->GetPixel32(40, 40).a, 0) << "an empty picture";
}

}  // namespace
}  // namespace talvyn::testing
