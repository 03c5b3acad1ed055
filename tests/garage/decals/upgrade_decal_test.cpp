// The decal part: fitted, its picture lies in every body paint's "_Decal", and stays there when the paint
// changes; taken off, the empty picture replaces it.

#include "garage/decals/upgrade_decal.h"

#include <gtest/gtest.h>

#include "../paint/paint_fixture.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace talvyn::testing {
namespace {

class UpgradeDecalTest : public PaintTest {
 protected:
  UpgradeDecalTest() {
    for (const char* path : {"Textures/Decals/flames_Uaz", "Textures/empty4x4"}) {
      auto picture = std::make_shared<platform::Texture>(4, 4);
      pictures.push_back(picture);
      world.resources().AddAsset<platform::Texture>(path, [picture] { return picture; });
    }
  }
  std::shared_ptr<platform::Texture> Decal(const Car& car) { return car.mesh->sharedMaterial()->GetTexture("_Decal"); }

  std::vector<std::shared_ptr<platform::Texture>> pictures;  // the part's, then the empty one
};

TEST_F(UpgradeDecalTest, FittedItPaintsEveryBodyAndRemovedItLeavesTheEmptyPicture) {
  Car body = MakeCar(PaintPartType::ptBody);
  Car far_body = MakeCar(PaintPartType::ptBody);
  Car chrome = MakeCar(PaintPartType::ptChrome, "Chrome");
  far_body.root->transform().SetParent(&body.root->transform());
  chrome.root->transform().SetParent(&body.root->transform());
  auto& decal = world.CreateObject("decal", &body.root->transform()).AddComponent<UpgradeDecal>();
  decal.TextureName = "flames_Uaz";

  decal.Install(true);
  EXPECT_EQ(Decal(body), pictures[0]);
  EXPECT_EQ(Decal(far_body), pictures[0]);
  EXPECT_EQ(Decal(chrome), nullptr) << "only the body takes decals";
  // A new style keeps the picture.
  body.paint->LoadFromExample("Candy1");
  body.paint->PaintMesh();
  EXPECT_EQ(Decal(body), pictures[0]);

  decal.Install(false);
  EXPECT_EQ(Decal(body), pictures[1]) << "the empty picture, not none";
  EXPECT_EQ(Decal(far_body), pictures[1]);
}

TEST_F(UpgradeDecalTest, APictureThatIsMissingLeavesNone) {
  Car body = MakeCar(PaintPartType::ptBody);
  auto& decal = world.CreateObject("decal", &body.root->transform()).AddComponent<UpgradeDecal>();
  decal.TextureName = "flames_Uaz";
  decal.Install(true);
  decal.TextureName = "no_such_picture";
  decal.Install(true);
  EXPECT_EQ(Decal(body), nullptr);
}

}  // namespace
}  // namespace talvyn::testing
