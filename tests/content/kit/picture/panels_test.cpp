/*
 * Paints one panel style raised and pressed, then compares sample pixels to check the shading,
 * clear corners, shadow and slice border. Most checks compare two pixels instead of fixing exact
 * colours, so the palette can change freely.
 */
#include "content/kit/picture/panels.h"

#include <gtest/gtest.h>

namespace talvyn::kit {
namespace {

// Alpha is left out, so this compares paint only.
int Brightness(platform::Color32 c) { return c.r + c.g + c.b; }

TEST(Panel, IsLitFromAboveWithClearCornersAndAShadowBelow) {
  const PanelStyle style{.width = 100, .height = 60};
  const Picture up = Panel(style);
  const Picture down = Panel({.width = 100, .height = 60, .pressed = true});
  const int middle = 50;
  EXPECT_EQ(up.At(0, 59).a, 0) << "corners stay clear for slicing";
  EXPECT_EQ(up.At(99, 0).a, 0);
  EXPECT_GT(Brightness(up.At(middle, 45)), Brightness(up.At(middle, 20))) << "lighter towards the top";
  EXPECT_LT(Brightness(down.At(middle, 45)), Brightness(down.At(middle, 20))) << "pressed, the light turns over";
  EXPECT_LT(Brightness(down.At(middle, 32)), Brightness(up.At(middle, 32))) << "pressed is darker";
  // The shadow: a translucent band under the face.
  EXPECT_GT(up.At(middle, 1).a, 0);
  EXPECT_LT(up.At(middle, 1).a, 128);
  EXPECT_EQ(up.At(middle, 30).a, 255);
  // A smaller border would let the corner curve or the shadow run into the stretched middle when
  // the panel is sliced.
  EXPECT_GE(PanelSliceBorder(style), static_cast<int>(style.corner_radius + style.shadow));
}

}  // namespace
}  // namespace talvyn::kit
