/*
 * Draws the button pictures for parts and wheel sets and registers them as textures under their
 * paths. A part's code goes through LookOf to a symbol and a tile colour; SymbolShape builds the
 * symbol in a unit Frame, and PartPicture paints tile, shadow, symbol, highlight and pips in that
 * order. Wheels take a separate path: FaceOf finds colour, spokes and look by set name, and
 * WheelPicture paints from the tyre in to the hub. RegisterPartPictures hands over closures that
 * do this drawing later, so what they need has to be copied into them.
 */
#include "content/cars/part_pictures.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "content/cars/car_rows.h"
#include "content/cars/wheel_set_content.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/icons.h"
#include "core/helpers/t4.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using kit::Shape;
using platform::Color;

// What a part works on: the symbol on its picture and the colour of its tile.
enum class Symbol { kPiston, kTurbo, kFilter, kPipe, kLamp, kGear, kSpring, kChip, kGauge, kSteering, kCar, kBolt };

struct Look {
  Symbol symbol;
  Color tile;
};

constexpr Color kEngine{0.78f, 0.27f, 0.2f, 1}, kBreathing{0.13f, 0.55f, 0.58f, 1}, kBoost{0.45f, 0.27f, 0.7f, 1},
    kExhaust{0.35f, 0.4f, 0.5f, 1}, kLight{0.85f, 0.65f, 0.12f, 1}, kDrive{0.2f, 0.55f, 0.3f, 1},
    kChassis{0.2f, 0.4f, 0.75f, 1}, kControl{0.1f, 0.5f, 0.72f, 1}, kCabin{0.6f, 0.42f, 0.25f, 1},
    kStyle{0.72f, 0.25f, 0.52f, 1}, kElectric{0.45f, 0.62f, 0.15f, 1};
constexpr Color kHighlight{1.0f, 0.84f, 0.3f, 1};  // the part itself on a car's outline

bool Starts(std::string_view code, std::string_view prefix) { return code.substr(0, prefix.size()) == prefix; }

// The tests run top to bottom and the first match wins, so a new code has to be checked against
// the prefixes above it. Codes that carry a series word elsewhere, such as "twinturbo" and
// "750nozzles", miss the prefix test and are listed whole. A code matched nowhere gets the car
// outline, which is what lets PartPicture add a body highlight.
Look LookOf(std::string_view code) {
  if (Starts(code, "turbo") || code == "twinturbo" || code == "intercooler") return {Symbol::kTurbo, kBoost};
  if (code == "boost_gauge" || Starts(code, "tacho") || code == "speedo" || code == "wd2107" || code == "navi")
    return {Symbol::kGauge, kCabin};
  if (Starts(code, "momo")) return {Symbol::kSteering, kCabin};
  if (Starts(code, "xenon") || code == "m5optic") return {Symbol::kLamp, kLight};
  if (Starts(code, "suspension")) return {Symbol::kSpring, kChassis};
  if (code == "shifter" || code == "shortgear") return {Symbol::kGear, kDrive};
  if (Starts(code, "muffler") || Starts(code, "pauk") || code == "downpipe") return {Symbol::kPipe, kExhaust};
  if (code == "cone_air_filter" || code == "cold_air_intake" || Starts(code, "receiver") || code == "rrc" ||
      code == "dudki" || code == "hks-rck" || code == "snorkel")
    return {Symbol::kFilter, kBreathing};
  if (code == "reflash" || code == "race_ecu" || code == "uzremap" || Starts(code, "nozzles") || code == "750nozzles" ||
      code == "injector" || code == "bosch044")
    return {Symbol::kChip, kControl};
  if (code == "field_weakening" || code == "battery_temp" || code == "thick_wires") return {Symbol::kBolt, kElectric};
  if (Starts(code, "camshaft") || Starts(code, "valves") || code == "dsprings" || code == "gbc" || code == "k20top" ||
      Starts(code, "block") || code == "4340_rods" || Starts(code, "wrods") || code == "lpack" || code == "flywheel" ||
      code == "k20pump" || code == "tomei_oilpump" || Starts(code, "carb") || code == "x5m")
    return {Symbol::kPiston, kEngine};
  return {Symbol::kCar, kStyle};
}

// Shapes are drawn in a unit square centred on the origin, then placed.
struct Frame {
  glm::vec2 centre;
  float size;
  // Two arguments make a point, moved and scaled; one makes a length, only scaled. With centre
  // (96, 104) and size 142, f(0.5f, 0) is (167, 104) and f(0.5f) is 71. y grows upwards.
  glm::vec2 operator()(float x, float y) const { return centre + size * glm::vec2(x, y); }
  float operator()(float length) const { return size * length; }
};

Shape Piston(const Frame& f) {
  Shape crown = kit::RoundedRect(f(-0.26f, 0.02f), f(0.26f, 0.38f), f(0.05f));
  crown = kit::Subtract(std::move(crown), kit::RoundedRect(f(-0.3f, 0.22f), f(0.3f, 0.25f)));
  crown = kit::Subtract(std::move(crown), kit::RoundedRect(f(-0.3f, 0.14f), f(0.3f, 0.17f)));
  Shape rod = kit::Line(f(0, 0.08f), f(0.08f, -0.3f), f(0.1f));
  return kit::Union(kit::Union(std::move(crown), std::move(rod)), kit::Ring(f(0.08f, -0.33f), f(0.08f), f(0.05f)));
}

Shape Turbo(const Frame& f) {
  Shape snail = kit::Ring(f(-0.04f, -0.02f), f(0.27f), f(0.12f));
  snail = kit::Union(std::move(snail), kit::RoundedRect(f(-0.04f, 0.19f), f(0.42f, 0.31f), f(0.02f)));
  Shape wheel = kit::Circle(f(-0.04f, -0.02f), f(0.1f));
  for (int k = 0; k < 6; ++k) {
    wheel = kit::Union(std::move(wheel), kit::Rotated(kit::Line(f(-0.04f, -0.02f), f(-0.04f, 0.13f), f(0.035f)),
                                                      f(-0.04f, -0.02f), 60.0f * static_cast<float>(k)));
  }
  return kit::Union(std::move(snail), std::move(wheel));
}

Shape Filter(const Frame& f) {
  Shape cone = kit::Polygon({f(-0.34f, 0.24f), f(0.2f, 0.12f), f(0.2f, -0.12f), f(-0.34f, -0.24f)});
  // Grown before the slits are cut: growing by 0.03 afterwards would push both sides of each slit
  // inwards and close it.
  cone = kit::Grown(std::move(cone), f(0.03f));
  for (float x : {-0.2f, -0.06f, 0.08f})
    cone = kit::Subtract(std::move(cone), kit::Line(f(x, -0.3f), f(x, 0.3f), f(0.03f)));
  return kit::Union(std::move(cone), kit::RoundedRect(f(0.22f, -0.08f), f(0.42f, 0.08f), f(0.02f)));
}

Shape Pipe(const Frame& f) {
  Shape pipe = kit::Line(f(-0.4f, -0.2f), f(0.05f, -0.2f), f(0.1f));
  pipe = kit::Union(std::move(pipe), kit::RoundedRect(f(-0.05f, -0.32f), f(0.28f, -0.02f), f(0.1f)));
  pipe = kit::Union(std::move(pipe), kit::Ring(f(0.34f, -0.17f), f(0.07f), f(0.05f)));
  for (int k = 0; k < 3; ++k) {
    const float y = 0.08f + 0.11f * static_cast<float>(k);
    pipe = kit::Union(std::move(pipe), kit::Line(f(0.2f + 0.06f * k, y), f(0.36f + 0.06f * k, y), f(0.04f)));
  }
  return pipe;
}

Shape Lamp(const Frame& f) {
  Shape lamp = kit::Subtract(kit::Circle(f(-0.12f, 0), f(0.26f)), kit::RoundedRect(f(-0.5f, -0.5f), f(-0.12f, 0.5f)));
  lamp = kit::Union(std::move(lamp), kit::RoundedRect(f(-0.2f, -0.26f), f(-0.1f, 0.26f), f(0.03f)));
  for (int k = -2; k <= 2; ++k) {
    const float y = 0.13f * static_cast<float>(k);
    lamp = kit::Union(std::move(lamp), kit::Line(f(0.22f, y), f(0.42f, y * 1.3f), f(0.05f)));
  }
  return lamp;
}

Shape SpringCoil(const Frame& f) {
  Shape spring = kit::RoundedRect(f(-0.2f, 0.34f), f(0.2f, 0.42f), f(0.02f));
  spring = kit::Union(std::move(spring), kit::RoundedRect(f(-0.2f, -0.42f), f(0.2f, -0.34f), f(0.02f)));
  for (int k = 0; k < 5; ++k) {
    // One turn drops 0.13, half of it on each stroke, so a turn starts where the last one ended.
    // Five turns run from 0.3 down to -0.35, inside the lower plate at -0.34 to -0.42; another
    // count or pitch has to land there too.
    const float y0 = 0.3f - 0.13f * static_cast<float>(k);
    spring = kit::Union(std::move(spring), kit::Line(f(-0.2f, y0), f(0.2f, y0 - 0.065f), f(0.06f)));
    spring = kit::Union(std::move(spring), kit::Line(f(0.2f, y0 - 0.065f), f(-0.2f, y0 - 0.13f), f(0.06f)));
  }
  return spring;
}

Shape Chip(const Frame& f) {
  Shape chip = kit::Subtract(kit::RoundedRect(f(-0.24f, -0.24f), f(0.24f, 0.24f), f(0.05f)),
                             kit::RoundedRect(f(-0.13f, -0.13f), f(0.13f, 0.13f), f(0.02f)));
  for (int k = -1; k <= 1; ++k) {
    const float s = 0.13f * static_cast<float>(k);
    for (const glm::vec2& d : {glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(-1, 0)}) {
      // Swapping the components gives a direction along the chip's side: (0, 1) becomes (1, 0).
      // That holds only for the four axis directions used here; a diagonal would map onto itself.
      // s then spaces three pins per side at -0.13, 0 and 0.13.
      const glm::vec2 along(d.y, d.x);
      chip = kit::Union(std::move(chip), kit::Line(f(0, 0) + f(0.28f) * d + f(s) * along,
                                                   f(0, 0) + f(0.4f) * d + f(s) * along, f(0.05f)));
    }
  }
  return kit::Union(std::move(chip), kit::Circle(f(0, 0), f(0.06f)));
}

Shape Gauge(const Frame& f) {
  Shape gauge =
      kit::Subtract(kit::Ring(f(0, -0.04f), f(0.34f), f(0.07f)), kit::RoundedRect(f(-0.2f, -0.5f), f(0.2f, -0.25f)));
  for (int k = 0; k < 7; ++k) {
    // The tick is drawn at the top of the dial and turned about the dial's centre, not the
    // frame's. Seven steps of 40 degrees cover -120 to 120, which leaves the bottom free where the
    // ring was cut open.
    gauge = kit::Union(std::move(gauge), kit::Rotated(kit::Line(f(0, 0.17f), f(0, 0.24f), f(0.04f)), f(0, -0.04f),
                                                      -120.0f + 40.0f * static_cast<float>(k)));
  }
  gauge = kit::Union(std::move(gauge), kit::Line(f(0, -0.04f), f(0.17f, 0.12f), f(0.06f)));
  return kit::Union(std::move(gauge), kit::Circle(f(0, -0.04f), f(0.07f)));
}

Shape Steering(const Frame& f) {
  Shape wheel = kit::Union(kit::Ring(f(0, 0), f(0.34f), f(0.09f)), kit::Circle(f(0, 0), f(0.1f)));
  for (const float angle : {90.0f, 210.0f, 330.0f}) {
    wheel = kit::Union(std::move(wheel), kit::Rotated(kit::Line(f(0, 0), f(0.32f, 0), f(0.08f)), f(0, 0), angle));
  }
  return wheel;
}

Shape CarSide(const Frame& f) {
  Shape body = kit::Polygon({f(-0.44f, -0.12f), f(-0.44f, 0.04f), f(-0.3f, 0.08f), f(-0.14f, 0.26f), f(0.16f, 0.26f),
                             f(0.3f, 0.08f), f(0.44f, 0.04f), f(0.44f, -0.12f)});
  body = kit::Grown(std::move(body), f(0.02f));
  body = kit::Subtract(std::move(body), kit::Polygon({f(-0.1f, 0.1f), f(-0.02f, 0.2f), f(0.12f, 0.2f), f(0.2f, 0.1f)}));
  for (const float x : {-0.25f, 0.25f}) {
    // Order matters: the larger circle first clears a wheel arch out of the body, then the smaller
    // one puts the wheel back, with a gap of 0.04 between them. The arches in BodyHighlight repeat
    // these centres and have to move with them.
    body = kit::Subtract(std::move(body), kit::Circle(f(x, -0.14f), f(0.13f)));
    body = kit::Union(std::move(body), kit::Circle(f(x, -0.14f), f(0.09f)));
  }
  return body;
}

// What a body part adds to the car's outline, drawn over it in the highlight colour; nothing for others.
std::optional<Shape> BodyHighlight(std::string_view code, const Frame& f) {
  const auto arch = [&f](float x) {
    return kit::Subtract(kit::Ring(f(x, -0.14f), f(0.17f), f(0.05f)),
                         kit::RoundedRect(f(x - 0.3f, -0.5f), f(x + 0.3f, -0.12f)));
  };
  // These coordinates belong to CarSide's outline, whose front is at the right: the spoiler sits
  // at x = -0.5 to -0.3, the hood at 0.22 to 0.4. Reshaping the outline means going through this
  // list as well.
  if (code == "spoiler")
    return kit::Union(kit::Line(f(-0.5f, 0.2f), f(-0.3f, 0.2f), f(0.06f)),
                      kit::Line(f(-0.38f, 0.2f), f(-0.38f, 0.06f), f(0.04f)));
  if (code == "kapot" || code == "m5hood") return kit::RoundedRect(f(0.22f, 0.08f), f(0.4f, 0.15f), f(0.03f));
  if (Starts(code, "bagajnik")) {
    Shape rack = kit::RoundedRect(f(-0.18f, 0.32f), f(0.2f, 0.36f), f(0.02f));
    for (const float x : {-0.14f, 0.02f, 0.16f})
      rack = kit::Union(std::move(rack), kit::Line(f(x, 0.28f), f(x, 0.34f), f(0.03f)));
    return rack;
  }
  if (code == "kenguru1")
    return kit::Union(kit::Line(f(0.5f, -0.14f), f(0.5f, 0.12f), f(0.05f)),
                      kit::Line(f(0.44f, 0.1f), f(0.5f, 0.1f), f(0.05f)));
  if (code == "arki") return kit::Union(arch(-0.25f), arch(0.25f));
  if (code == "charger" || code == "gtgrid" || code == "partcolor" || code == "logo")
    return kit::RoundedRect(f(0.38f, -0.08f), f(0.48f, 0.05f), f(0.02f));
  if (code == "snorkel") return kit::Line(f(0.32f, 0.0f), f(0.22f, 0.36f), f(0.06f));
  if (Starts(code, "neon")) return kit::RoundedRect(f(-0.4f, -0.36f), f(0.4f, -0.31f), f(0.025f));
  if (code == "reshetka") {
    Shape bars = kit::Line(f(-0.12f, 0.2f), f(-0.12f, 0.12f), f(0.025f));
    for (const float x : {-0.04f, 0.04f, 0.12f})
      bars = kit::Union(std::move(bars), kit::Line(f(x, 0.2f), f(x, 0.12f), f(0.025f)));
    return bars;
  }
  if (code == "nobumpers")
    return kit::Union(kit::RoundedRect(f(0.42f, -0.14f), f(0.5f, -0.04f), f(0.02f)),
                      kit::RoundedRect(f(-0.5f, -0.14f), f(-0.42f, -0.04f), f(0.02f)));
  if (code == "decal") return kit::Line(f(-0.4f, -0.02f), f(0.4f, 0.02f), f(0.05f));
  if (code == "lightbody" || Starts(code, "wheel") || code == "kamazoff" || code == "shortram")
    return kit::Grown(kit::Polygon({f(0.3f, 0.42f), f(0.42f, 0.42f), f(0.42f, 0.34f), f(0.48f, 0.34f), f(0.36f, 0.24f),
                                    f(0.24f, 0.34f), f(0.3f, 0.34f)}),
                      f(0.01f));
  return std::nullopt;
}

Shape Bolt(const Frame& f) {
  return kit::Grown(kit::Polygon({f(0.06f, 0.42f), f(-0.2f, -0.02f), f(-0.02f, -0.02f), f(-0.08f, -0.42f),
                                  f(0.2f, 0.06f), f(0.02f, 0.06f)}),
                    f(0.02f));
}

Shape SymbolShape(Symbol symbol, const Frame& f) {
  switch (symbol) {
    case Symbol::kPiston:
      return Piston(f);
    case Symbol::kTurbo:
      return Turbo(f);
    case Symbol::kFilter:
      return Filter(f);
    case Symbol::kPipe:
      return Pipe(f);
    case Symbol::kLamp:
      return Lamp(f);
    case Symbol::kGear:
      return kit::IconShape(kit::IconKind::kGear, f.centre, f.size);
    case Symbol::kSpring:
      return SpringCoil(f);
    case Symbol::kChip:
      return Chip(f);
    case Symbol::kGauge:
      return Gauge(f);
    case Symbol::kSteering:
      return Steering(f);
    case Symbol::kCar:
      return CarSide(f);
    case Symbol::kBolt:
      return Bolt(f);
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point here when Symbol grows.
  return CarSide(f);
}

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The tile every button picture stands on: a rounded square lit from above, with a soft rim.
void DrawTile(kit::Picture& picture, const Color& colour) {
  // All measures are shares of the width, so the picture has to be square; both callers make it
  // so.
  const float s = static_cast<float>(picture.width);
  const Shape tile = kit::RoundedRect({0.04f * s, 0.04f * s}, {0.96f * s, 0.96f * s}, 0.16f * s);
  kit::Draw(picture, kit::Grown(tile, 0.01f * s), kit::Solid({0, 0, 0, 0.35f}));
  kit::Draw(picture, tile,
            kit::LinearGradient({0, 0.96f * s}, {0, 0.04f * s},
                                {{0, Shade(colour, 1.15f)}, {0.6f, colour}, {1, Shade(colour, 0.62f)}}));
  kit::Draw(picture, kit::Ring({0.5f * s, 1.3f * s}, 0.9f * s, 0.5f * s), kit::Solid({1, 1, 1, 0.06f}));
}

// Stages in a series (turbo1 to turbo4, ...): a pip each along the bottom.
int StageOf(std::string_view code) {
  // back() must not be called on an empty view, so an empty code counts as '0', no stage. Only the
  // last character is read: "turbo3" gives 3, while a bare "turbo" ends in 'o' and gives 0.
  const char last = code.empty() ? '0' : code.back();
  const bool series = Starts(code, "turbo") || Starts(code, "suspension") || Starts(code, "muffler") ||
                      Starts(code, "camshaft") || Starts(code, "carb") || Starts(code, "xenon");
  return series && last >= '1' && last <= '5' ? last - '0' : 0;
}

void DrawPips(kit::Picture& picture, int pips) {
  const float s = static_cast<float>(picture.width);
  for (int i = 0; i < pips; ++i) {
    // Keeps the row centred for whatever count: three pips stand at 0.41, 0.5 and 0.59 of the
    // width, two at 0.455 and 0.545. Zero pips never enter the loop.
    const float x = 0.5f * s + (static_cast<float>(i) - 0.5f * static_cast<float>(pips - 1)) * 0.09f * s;
    kit::Draw(picture, kit::Circle({x, 0.13f * s}, 0.032f * s), kit::Solid({1, 1, 1, 0.92f}));
  }
}

const WheelSetRow* FindSet(std::string_view name) {
  for (const WheelSetRow& set : WheelSetRows()) {
    if (set.name == name) return &set;
  }
  return nullptr;
}

struct WheelFace {
  Color rim;
  int spokes = 5;
  float rim_share = 0.66f;
  RimLook look = RimLook::kSpokes;
};

std::optional<WheelFace> FaceOf(std::string_view name) {
  std::string base(name);
  // "_2" marks the rear variant that RegisterPartPictures adds for sets with a rear width; it
  // shows the same face as the front, so the suffix comes off before the lookup. The size test
  // keeps a name of just "_2" from shrinking to nothing.
  if (base.size() > 2 && base.ends_with("_2")) base.resize(base.size() - 2);
  if (const WheelSetRow* set = FindSet(base)) return WheelFace{set->rim_colour, set->spokes, set->rim_share, set->look};
  for (const CarRow& car : CarRows()) {
    // The stock name is compared with the full name, suffix included. Whatever the car, its stock
    // wheel gets the same grey five-spoke face.
    if (StockWheelSetName(car.name) == name) return WheelFace{{0.72f, 0.74f, 0.77f, 1}, 5, 0.64f, RimLook::kSpokes};
  }
  return std::nullopt;
}

}  // namespace

kit::Picture PartPicture(std::string_view code, int size) {
  kit::Picture picture(size, size);
  const Look look = LookOf(code);
  DrawTile(picture, look.tile);
  const float s = static_cast<float>(size);
  // Placed a little above the middle to make room for the pips: the unit square's lower edge is at
  // 0.54 - 0.74 / 2 = 0.17 of the size, and the pips reach up to 0.162.
  const Frame f{{0.5f * s, 0.54f * s}, 0.74f * s};
  const Shape symbol = SymbolShape(look.symbol, f);
  kit::Draw(picture, kit::Grown(symbol, 0.012f * s), kit::Solid({0, 0, 0, 0.25f}));
  kit::Draw(picture, symbol, kit::Solid({1, 1, 1, 1}));
  if (look.symbol == Symbol::kCar) {
    if (const std::optional<Shape> extra = BodyHighlight(code, f)) {
      kit::Draw(picture, kit::Grown(*extra, 0.012f * s), kit::Solid({0, 0, 0, 0.3f}));
      kit::Draw(picture, *extra, kit::Solid(kHighlight));
    }
  }
  DrawPips(picture, StageOf(code));
  return picture;
}

kit::Picture WheelPicture(std::string_view set, int size) {
  kit::Picture picture(size, size);
  const std::optional<WheelFace> face = FaceOf(set);
  // Returns before the tile is drawn, so an unknown name gives a picture of the full size with
  // nothing painted on it.
  if (!face) return picture;
  DrawTile(picture, {0.24f, 0.26f, 0.3f, 1});
  const float s = static_cast<float>(size);
  const glm::vec2 c{0.5f * s, 0.5f * s};
  const float r = 0.38f * s, rim = face->rim_share * r;
  kit::Draw(picture, kit::Circle(c, r), kit::Solid({0.06f, 0.06f, 0.07f, 1}));
  kit::Draw(picture, kit::Ring(c, 0.5f * (r + rim), 0.02f * s), kit::Solid({0.14f, 0.14f, 0.15f, 1}));
  kit::Draw(picture, kit::Circle(c, rim),
            kit::RadialGradient(c, rim, {{0, Shade(face->rim, 1.1f)}, {1, Shade(face->rim, 0.75f)}}));
  Shape holes = kit::Circle(c, 0);
  // Steel wheels ignore the row's spoke count and get eight round holes. For the rest, the minimum
  // of three also keeps the divisions below from dividing by zero.
  const int spokes = face->look == RimLook::kSteel ? 8 : std::max(face->spokes, 3);
  for (int k = 0; k < spokes; ++k) {
    // The half step puts the holes between the spokes: with five spokes the first hole is at 36
    // degrees.
    const float a = 6.2831853f * (static_cast<float>(k) + 0.5f) / static_cast<float>(spokes);
    const glm::vec2 at = c + 0.62f * rim * glm::vec2(std::cos(a), std::sin(a));
    const float hole = face->look == RimLook::kSteel  ? 0.1f * rim
                       : face->look == RimLook::kMesh ? 0.5f * rim * 3.1416f / static_cast<float>(spokes)
                                                      : 0.7f * rim * 3.1416f / static_cast<float>(spokes);
    // The cap keeps a hole on the rim's face: centred at 0.62 of the rim's radius it spans 0.34 to
    // 0.9, clear of the hub at 0.2. Five spokes ask for 0.44 and are cut to 0.28.
    holes = kit::Union(std::move(holes), kit::Circle(at, std::min(hole, 0.28f * rim)));
  }
  kit::Draw(picture, holes, kit::Solid({0.1f, 0.1f, 0.11f, 1}));
  kit::Draw(picture, kit::Circle(c, 0.2f * rim), kit::Solid(Shade(face->rim, 0.8f)));
  kit::Draw(picture, kit::Circle(c, 0.08f * rim), kit::Solid({0.2f, 0.2f, 0.22f, 1}));
  return picture;
}

void RegisterPartPictures(platform::World& world) {
  platform::Resources& resources = world.resources();
  // The drawing is wrapped, not run: AddAsset gets a closure that owns `draw` and makes the
  // texture when called. Clamping keeps the picture's edges from picking up colour from the
  // opposite side.
  const auto add = [&resources](std::string path, std::function<kit::Picture()> draw) {
    resources.AddAsset<platform::Texture>(std::move(path), [draw = std::move(draw)] {
      return kit::ToTexture(draw(), {.wrap = platform::WrapMode::kClamp});
    });
  };
  for (const auto& row : T4::upgrades) {
    const std::string code(row[0]);
    // The code is captured by value, since the closure is called after this turn of the loop has
    // ended.
    add(kPartPictureFolder + code, [code] { return PartPicture(code); });
  }
  std::vector<std::string> sets;
  for (const WheelSetRow& set : WheelSetRows()) {
    sets.push_back(set.name);
    if (set.rear_width) sets.push_back(set.name + "_2");
  }
  for (const CarRow& car : CarRows()) sets.push_back(StockWheelSetName(car.name));
  for (const std::string& set : sets) add(kWheelPictureFolder + set, [set] { return WheelPicture(set); });
}

}  // namespace talvyn::content
