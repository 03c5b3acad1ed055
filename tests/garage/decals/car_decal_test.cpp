// The player's own decal pictures: a mesh shows the PNG its name and car ask for, and is switched off when
// the file is missing, damaged or larger than a decal may be.

#include "garage/decals/car_decal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game/game_scope.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace {

using namespace talvyn;
namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// any decal looks for it. Binary mode keeps the PNG's bytes from newline translation on Windows.
void Write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Png(int width, int height) {
  platform::Texture picture(width, height);
  picture.Fill({0.9f, 0.2f, 0.1f, 1});
  return picture.EncodePng();
}

// The last case holds two place words, and the result joins both file names into one path,
// "Uaz_hood.pngUaz_back.png", rather than choosing the first.
TEST(CarDecal, PicturePathsTakeEveryPlaceTheNameHolds) {
  const fs::path folder = "/data";
  EXPECT_EQ(CarDecal::PicturePath(folder, "decal_hood", "Uaz"), folder / "Uaz_hood.png");
  EXPECT_EQ(CarDecal::PicturePath(folder, "decal_sides", "Uaz"), folder / "Uaz_sides.png");
  EXPECT_EQ(CarDecal::PicturePath(folder, "hood_and_back", "Uaz"), folder / "Uaz_hood.pngUaz_back.png");
}

// The object's name decides which picture is asked for, while file is what gets written. The two
// differ in the cases where a picture exists for another place.
struct Case {
  const char* object_name;
  const char* file;  // what the data folder holds, by name
  enum { kGood, kDamaged, kTruncated, kOversized, kNone } content;
  bool shown;
};

class CarDecalFiles : public testing::TestWithParam<Case> {};

TEST_P(CarDecalFiles, TheMeshShowsOnlyAUsablePicture) {
  const Case& c = GetParam();
  test_support::TempFolder folder;
  std::vector<std::uint8_t> good = Png(16, 8);
  switch (c.content) {
    case Case::kGood:
      Write(folder.path() / c.file, good);
      break;
    case Case::kDamaged:
      // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so starting at 40 leaves the
      // stated size readable and spoils what follows. An exclusive or with a value other than zero
      // changes every byte it touches.
      for (std::size_t i = 40; i < good.size(); i += 7) good[i] ^= 0x5a;
      Write(folder.path() / c.file, good);
      break;
    case Case::kTruncated:
      good.resize(good.size() / 2);
      Write(folder.path() / c.file, good);
      break;
    case Case::kOversized:
      // An intact PNG with few pixels, so it is the length of one side that has it refused, not a
      // failure to decode.
      Write(folder.path() / c.file, Png(2049, 1));
      break;
    case Case::kNone:
      break;
  }
  platform::World world({.dataFolder = folder.path()});
  GameScope scope{world};
  auto shader = platform::Shader::FromFile("car_decal");
  platform::Object& mesh = world.CreateObject(c.object_name);
  // Kept inactive until the material and Carname are in place, because the decal does its work on
  // activation: the checks below follow SetActive(true) with no frame run between.
  mesh.SetActive(false);
  mesh.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::make_shared<platform::Material>(shader));
  mesh.AddComponent<CarDecal>().Carname = "Uaz";
  mesh.SetActive(true);
  // The object was switched on just above, so false here means that the decal switched its own
  // object off.
  EXPECT_EQ(mesh.activeSelf(), c.shown);
  const auto picture = mesh.GetComponent<platform::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex");
  if (c.shown) {
    ASSERT_TRUE(picture);
    // The width of 16 ties the picture to the file written above, not to some stand-by texture.
    EXPECT_EQ(picture->width(), 16);
  }
}

// Each refused case changes one thing from the first: the place asked for, a second place in the
// name, or the state of the file.
INSTANTIATE_TEST_SUITE_P(Files, CarDecalFiles,
                         testing::Values(Case{"decal_hood", "Uaz_hood.png", Case::kGood, true},
                                         Case{"decal_sides", "Uaz_sides.png", Case::kGood, true},
                                         Case{"decal_back", "Uaz_hood.png", Case::kGood, false},
                                         Case{"decal_hood_back", "Uaz_hood.png", Case::kGood, false},
                                         Case{"decal_hood", "Uaz_hood.png", Case::kNone, false},
                                         Case{"decal_hood", "Uaz_hood.png", Case::kDamaged, false},
                                         Case{"decal_hood", "Uaz_hood.png", Case::kTruncated, false},
                                         Case{"decal_hood", "Uaz_hood.png", Case::kOversized, false}));

}  // namespace
