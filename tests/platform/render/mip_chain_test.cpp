// The smaller levels of mipmapped textures: their sizes and averages, and that a drawn texture seen from far
// away samples them.
#include "platform/render/mip_chain.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using namespace platform;

TEST(MipChain, EachPixelAveragesWhatItCovers) {
  struct Case {
    const char* name;
    glm::ivec2 size;
    std::vector<Color32> pixels;
    glm::ivec2 halved;
    std::vector<Color32> expected;
  };
  const Color32 black{0, 0, 0, 0}, white{255, 255, 255, 255}, grey{100, 100, 100, 100};
  const Case cases[] = {
      {"two by two", {2, 2}, {black, white, white, black}, {1, 1}, {{128, 128, 128, 128}}},
      // An odd side folds its last pixel into the last smaller one.
      {"three by one", {3, 1}, {black, black, {90, 30, 255, 3}}, {1, 1}, {{30, 10, 85, 1}}},
      {"one by four", {1, 4}, {white, white, grey, black}, {1, 2}, {white, {50, 50, 50, 50}}},
      {"five by two",
       {5, 2},
       {white, white, black, black, black, white, white, black, black, black},
       {2, 1},
       {white, black}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HalvePicture(c.pixels, c.size), c.expected);
    EXPECT_EQ(HalvedSize(c.size), c.halved);
  }
}

using MipmappedTexture = DrawTest;

// A red and blue checkerboard of single pixels reads purple from far away; the full picture would show one
// of the two, and a texture missing a level would draw black. The same texture then takes a size with odd
// sides, which needs new storage for its levels.
TEST_F(MipmappedTexture, ReadsItsSmallerLevelsFromFarAwayAfterAResizeToo) {
  auto checkers = std::make_shared<Texture>(64, 64, TextureOptions{.filter = FilterMode::kTrilinear});
  for (glm::ivec2 size : {glm::ivec2(64, 64), glm::ivec2(60, 36)}) {
    SCOPED_TRACE(size.x);
    checkers->Reinitialize(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) checkers->SetPixel(x, y, (x + y) % 2 ? kRed : kBlue);
    }
    checkers->Apply();
    World world;
    AddCamera(world);
    auto material = Flat({1, 1, 1, 1});
    material->SetMainTexture(checkers);
    Place(world, Quad(4, 4), material, {0, 0, 28});  // about 8 pixels across
    Texture drawn = DrawFrame(world);
    Keep(drawn, "mipmapped-far");
    EXPECT_TRUE(Near(At(drawn, 0.5f, 0.5f), {0.5f, 0, 0.5f, 1}, 0.03f));
  }
}

}  // namespace
}  // namespace render_test
