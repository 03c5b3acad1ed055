/*
 * Draws each icon by joining and cutting signed-distance shapes. IconShape looks the kind up in a
 * table, hands the builder a Frame that maps unit coordinates to pixels, and turns the result if
 * its row asks for it. Icon then paints that shape in one colour onto a new picture. Builders
 * place points and lengths through the Frame alone, so the same numbers serve at any size and
 * position.
 */
#include "content/kit/picture/icons.h"

#include "content/kit/picture/canvas.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// Icons are drawn in a unit square centred on the origin, then placed.
struct Frame {
  glm::vec2 centre;
  float size;
  // With centre (32, 32) and size 64, the unit point (0.5, 0) lands on (64, 32). The overload
  // below scales a length without moving it, so 0.15 becomes 9.6 pixels; radii and thicknesses
  // need that one.
  glm::vec2 operator()(float x, float y) const { return centre + size * glm::vec2(x, y); }
  float operator()(float length) const { return size * length; }
};

// Everything above the line y (in unit coordinates): for cutting shapes in half.
Shape Above(const Frame& f, float y) { return RoundedRect(f(-1, y), f(1, 1)); }

Shape ArrowRight(const Frame& f) {
  // Growing the triangle rounds its corners and carries the tip from 0.34 to 0.37. The shaft's
  // round end stops inside the head and so does not show.
  Shape head = Grown(Polygon({f(0.0f, 0.3f), f(0.34f, 0.0f), f(0.0f, -0.3f)}), f(0.03f));
  return Union(Line(f(-0.32f, 0), f(0.08f, 0), f(0.15f)), std::move(head));
}

Shape Back(const Frame& f) {
  // Both strokes end at (-0.16, 0), where their round ends merge into a smooth corner.
  return Union(Line(f(0.12f, 0.3f), f(-0.16f, 0), f(0.14f)), Line(f(-0.16f, 0), f(0.12f, -0.3f), f(0.14f)));
}

Shape Play(const Frame& f) { return Grown(Polygon({f(-0.22f, 0.3f), f(0.32f, 0), f(-0.22f, -0.3f)}), f(0.05f)); }

Shape Star(const Frame& f) {
  std::vector<glm::vec2> points;
  for (int k = 0; k < 10; ++k) {
    const float angle = (90.0f + 36.0f * static_cast<float>(k)) * platform::kDegToRad;
    const float r = k % 2 == 0 ? 0.44f : 0.19f;
    // Even k gives a tip and odd k a notch, starting at the top. The lowest tips only reach -0.36
    // while the top one reaches 0.44, so moving everything down by 0.03 nearly evens out the space
    // above and below.
    points.push_back(f(r * std::cos(angle), r * std::sin(angle) - 0.03f));
  }
  return Grown(Polygon(std::move(points)), f(0.025f));
}

Shape Gear(const Frame& f) {
  constexpr int kTeeth = 8;
  Shape gear = Circle(f(0, 0), f(0.3f));
  for (int k = 0; k < kTeeth; ++k) {
    // The tooth starts at 0.2, well inside the disc of radius 0.3, so no gap opens at its foot. It
    // is built upright and then turned about the centre in steps of 45 degrees.
    Shape tooth = RoundedRect(f(-0.07f, 0.2f), f(0.07f, 0.45f), f(0.025f));
    gear = Union(std::move(gear), Rotated(std::move(tooth), f(0, 0), 360.0f * static_cast<float>(k) / kTeeth));
  }
  return Subtract(std::move(gear), Circle(f(0, 0), f(0.12f)));
}

Shape Wheel(const Frame& f) {
  // The outer band covers radii 0.305 to 0.435 and the inner one 0.25 to 0.29, which leaves a thin
  // clear line between them. The spokes end at 0.28 plus a round end of 0.035, so they bridge that
  // line and touch the outer band.
  Shape wheel = Union(Ring(f(0, 0), f(0.37f), f(0.13f)), Ring(f(0, 0), f(0.27f), f(0.04f)));
  wheel = Union(std::move(wheel), Circle(f(0, 0), f(0.085f)));
  for (int k = 0; k < 5; ++k) {
    const float angle = (90.0f + 72.0f * static_cast<float>(k)) * platform::kDegToRad;
    wheel = Union(std::move(wheel), Line(f(0, 0), f(0.28f * std::cos(angle), 0.28f * std::sin(angle)), f(0.07f)));
  }
  return wheel;
}

Shape PaintCan(const Frame& f) {
  // The cutting strip is wider than the body, so it parts the body into two pieces with a clear
  // line between.
  Shape body = Subtract(RoundedRect(f(-0.27f, -0.4f), f(0.27f, 0.14f), f(0.06f)),
                        RoundedRect(f(-0.3f, -0.2f), f(0.3f, -0.15f)));  // the label's edge
  Shape lid = RoundedRect(f(-0.31f, 0.13f), f(0.31f, 0.23f), f(0.04f));
  // Only the arc above 0.26 is kept, which starts just clear of the lid's top at 0.23.
  Shape handle = Intersect(Ring(f(0, 0.18f), f(0.25f), f(0.05f)), Above(f, 0.26f));
  Shape drip = Union(Line(f(0.2f, 0.15f), f(0.2f, -0.05f), f(0.08f)), Circle(f(0.2f, -0.08f), f(0.06f)));
  return Union(Union(std::move(body), std::move(lid)), Union(std::move(handle), std::move(drip)));
}

Shape Lock(const Frame& f) {
  Shape shackle = Intersect(Ring(f(0, 0.1f), f(0.19f), f(0.09f)), Above(f, 0.1f));
  // The legs share the ring's radius and thickness, so they carry on from the half circle without
  // a step, and they end at 0, below the body's top at 0.06.
  shackle = Union(std::move(shackle), Line(f(-0.19f, 0.1f), f(-0.19f, 0.0f), f(0.09f)));
  shackle = Union(std::move(shackle), Line(f(0.19f, 0.1f), f(0.19f, 0.0f), f(0.09f)));
  Shape keyhole = Union(Circle(f(0, -0.1f), f(0.065f)),
                        Polygon({f(-0.035f, -0.12f), f(0.035f, -0.12f), f(0.05f, -0.28f), f(-0.05f, -0.28f)}));
  Shape body = Subtract(RoundedRect(f(-0.3f, -0.42f), f(0.3f, 0.06f), f(0.07f)), std::move(keyhole));
  return Union(std::move(body), std::move(shackle));
}

// A pole with a chequered flag: an outlined cloth of three rows of four squares, every other one filled.
Shape Flag(const Frame& f) {
  constexpr int kColumns = 4, kRows = 3;
  constexpr float kLeft = -0.26f, kTop = 0.42f, kCell = 0.17f, kEdge = 0.025f;
  // The cloth's far edges follow from the cell size, here 0.42 and -0.09, so the outline and the
  // squares stay aligned when kCell or the counts change.
  constexpr float kRight = kLeft + kCell * kColumns, kBottom = kTop - kCell * kRows;
  Shape flag = Line(f(-0.3f, -0.44f), f(-0.3f, kTop), f(0.07f));
  flag =
      Union(std::move(flag), Subtract(RoundedRect(f(kLeft, kBottom), f(kRight, kTop)),
                                      RoundedRect(f(kLeft + kEdge, kBottom + kEdge), f(kRight - kEdge, kTop - kEdge))));
  for (int row = 0; row < kRows; ++row) {
    // Starting at row % 2 shifts every second row by one square: rows 0 and 2 fill columns 0 and
    // 2, row 1 fills 1 and 3.
    for (int column = row % 2; column < kColumns; column += 2) {
      const float x = kLeft + kCell * static_cast<float>(column), y = kTop - kCell * static_cast<float>(row);
      flag = Union(std::move(flag), RoundedRect(f(x, y - kCell), f(x + kCell, y)));
    }
  }
  return flag;
}

Shape Bolt(const Frame& f) {
  return Grown(Polygon({f(0.08f, 0.45f), f(-0.24f, -0.04f), f(-0.02f, -0.04f), f(-0.1f, -0.45f), f(0.24f, 0.08f),
                        f(0.02f, 0.08f)}),
               f(0.02f));
}

// How each icon is built: its drawing and how far that is turned (the arrows share one).
struct IconRecipe {
  IconKind kind;
  Shape (*build)(const Frame&);
  float turn;  // degrees, counter-clockwise
};

// Rows are found by kind, so their order is free. A new IconKind needs a row here, or IconShape
// returns a shape without area.
constexpr IconRecipe kRecipes[] = {
    {IconKind::kArrowRight, ArrowRight, 0.0f},
    {IconKind::kArrowUp, ArrowRight, 90.0f},
    {IconKind::kArrowLeft, ArrowRight, 180.0f},
    {IconKind::kArrowDown, ArrowRight, 270.0f},
    {IconKind::kBack, Back, 0.0f},
    {IconKind::kPlay, Play, 0.0f},
    {IconKind::kStar, Star, 0.0f},
    {IconKind::kGear, Gear, 0.0f},
    {IconKind::kWheel, Wheel, 0.0f},
    {IconKind::kPaintCan, PaintCan, 0.0f},
    {IconKind::kLock, Lock, 0.0f},
    {IconKind::kFlag, Flag, 0.0f},
    {IconKind::kBolt, Bolt, 0.0f},
};

}  // namespace

Shape IconShape(IconKind kind, glm::vec2 centre, float size) {
  for (const IconRecipe& recipe : kRecipes) {
    if (recipe.kind != kind) continue;
    Shape shape = recipe.build({centre, size});
    // An unturned icon skips Rotated, which would add another call to each distance lookup.
    return recipe.turn == 0.0f ? shape : Rotated(std::move(shape), centre, recipe.turn);
  }
  return Circle(centre, 0.0f);
}

Picture Icon(IconKind kind, int size, const platform::Color& colour) {
  Picture picture(size, size);
  const float s = static_cast<float>(size);
  Draw(picture, IconShape(kind, glm::vec2(0.5f * s), s), Solid(colour));
  return picture;
}

}  // namespace talvyn::kit
