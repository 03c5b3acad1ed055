// The garage's screen thumbnail: the interface hidden for the frame it is taken from, the picture scaled to
// 100 pixels high by bilinear samples, and nothing taken where the scene has no "UI Root".

#include <gtest/gtest.h>

#include <memory>

#include "hub_fixture.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"

namespace talvyn::testing {
namespace {

TEST(ScreenThumbnail, IsOneHundredPixelsHighInTheScreensProportionsRoundedHalfToEven) {
  EXPECT_EQ(garage::ThumbnailWidth(1920, 1080), 178);  // 177.8
  EXPECT_EQ(garage::ThumbnailWidth(1280, 720), 178);
  EXPECT_EQ(garage::ThumbnailWidth(1000, 800), 125);
  EXPECT_EQ(garage::ThumbnailWidth(1050, 200), 525);
  EXPECT_EQ(garage::ThumbnailWidth(1010, 200), 505);  // 505 exactly
  EXPECT_EQ(garage::ThumbnailWidth(1005, 200), 502);  // 502.5: to the even neighbour
  EXPECT_EQ(garage::ThumbnailWidth(1015, 200), 508);  // 507.5
}

TEST(ScreenThumbnail, ScalingSamplesTheSourceAtEachPixelsPlace) {
  platform::Texture source(4, 2);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 2; ++y)
      source.SetPixel(x, y, x < 2 ? platform::Color{1, 0, 0, 1} : platform::Color{0, 0, 1, 1});
  }
  const platform::Texture half = garage::ScaleTexture(source, 2, 1);
  EXPECT_EQ(half.width(), 2);
  EXPECT_EQ(half.height(), 1);
  EXPECT_GT(half.GetPixel(0, 0).r, 0.9f);  // the left half's red
  EXPECT_GT(half.GetPixel(1, 0).b, 0.4f);  // the right half leans blue
}

class ThumbnailCommand : public HubTest {
 protected:
  ThumbnailCommand() {
    platform::RenderScene::Of(world).SetScreenReader([this] {
      interface_shown_when_read = ui_root && ui_root->activeSelf();
      ++reads;
      auto screen = std::make_shared<platform::Texture>(320, 200);
      screen->SetPixel(0, 0, {0, 1, 0, 1});
      return screen;
    });
  }
  platform::Object* ui_root = nullptr;
  bool interface_shown_when_read = true;
  int reads = 0;
};

TEST_F(ThumbnailCommand, HidesTheInterfaceForTheFrameItReadsAndKeepsAPng) {
  ui_root = &world.CreateObject("UI Root");
  garage& hub = HubOnMenu();
  hub.ButonClick("screenshot");
  Run(0.1f);
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(interface_shown_when_read);
  EXPECT_TRUE(ui_root->activeSelf());
  ASSERT_GT(hub.screenshotPng.size(), 8u);
  EXPECT_EQ(hub.screenshotPng[1], 'P');  // the PNG signature
}

TEST_F(ThumbnailCommand, WithoutAnInterfaceRootNothingIsTaken) {
  garage& hub = HubOnMenu();
  hub.ButonClick("screenshot");
  Run(0.1f);
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(hub.screenshotPng.empty());
}

}  // namespace
}  // namespace talvyn::testing
