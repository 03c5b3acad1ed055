// The decal part's liveries: each one lies on both of the body's sides (mirrored), leaves the corner that
// the painted fittings take clear, and neighbouring cars get different ones.

#include "content/decals/body_livery.h"

#include <gtest/gtest.h>

#include <set>

#include "content/cars/car_looks.h"
#include "content/cars/car_rows.h"
#include "content/cars/car_shape.h"

namespace {

using namespace talvyn::content;

talvyn::kit::BodyShape ShapeOf(const char* car) {
  const CarRow& row = *FindCarRow(car);
  static const std::vector<CarLooksRow> rows = ReadCarLooksTable().value_or(std::vector<CarLooksRow>{});
  CarLooksRow looks;
  looks.name = row.name;
  if (const CarLooksRow* found = FindCarLooks(rows, row.name)) looks = *found;
  return BodyShapeOf(ProfileOf(row.measures, row.kind, looks), row.measures, looks);
}

// The share of texels the livery covers in a band of u (round the body), all along it.
float Covered(const talvyn::kit::Picture& picture, float from_u, float to_u) {
  int covered = 0, all = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = static_cast<int>(from_u * picture.width); x < static_cast<int>(to_u * picture.width); ++x) {
      covered += picture.At(x, y).a > 128;
      ++all;
    }
  }
  return static_cast<float>(covered) / static_cast<float>(std::max(all, 1));
}

class Liveries : public testing::TestWithParam<Livery> {};

TEST_P(Liveries, LieOnBothSidesAlikeAndLeaveTheUndersideClear) {
  const talvyn::kit::Picture picture = PaintLivery(ShapeOf("Vesta"), GetParam(), 27, {256, 128});
  // u runs from the bottom's middle up the right side to the roof's middle at a half, and down the left.
  const float right = Covered(picture, 0.05f, 0.5f), left = Covered(picture, 0.5f, 0.95f);
  EXPECT_GT(right, 0.02f) << LiveryName(GetParam());
  EXPECT_NEAR(left, right, 0.35f * right) << "the two sides mirror each other";
  EXPECT_EQ(picture.At(0, 0).a, 0) << "the painted fittings' corner";
  EXPECT_LT(Covered(picture, 0, 0.02f), 0.01f) << "nothing under the car";
}

INSTANTIATE_TEST_SUITE_P(All, Liveries,
                         testing::Values(Livery::kStripes, Livery::kFlames, Livery::kTribal, Livery::kRace),
                         [](const testing::TestParamInfo<Livery>& info) {
                           return std::string(LiveryName(info.param));
                         });

TEST(Liveries, TheCarsWearSeveralAndWorkingCarsNoStripes) {
  std::set<Livery> worn;
  for (const CarRow& row : CarRows()) {
    const bool working = row.kind == CarKind::kVan || row.kind == CarKind::kLorry;
    const Livery livery = LiveryOf(row.name, row.kind == CarKind::kOffRoader, working);
    worn.insert(livery);
    if (working) {
      EXPECT_NE(livery, Livery::kStripes) << row.name;
    }
  }
  EXPECT_EQ(worn.size(), 4u);
}

}  // namespace
