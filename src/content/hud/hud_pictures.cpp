/*
 * Draws the HUD's pictures in code and hands them out as shared sprites. HudSprite turns a size in
 * canvas units into whole pixels, builds a key from the picture and that size, and gives the kit a
 * function that draws the picture. Draw picks the face, rim colour and symbol for each kind; the
 * symbol functions only build shapes, which are painted afterwards. All of them place their points
 * through Frame, in fractions of the picture, so one description serves any size.
 */
#include "content/hud/hud_pictures.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/picture/canvas.h"
#include "content/kit/picture/icons.h"
#include "content/kit/picture/shapes.h"
#include "content/kit/widgets/widget_sprites.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/sprite.h"

namespace talvyn::content {

namespace {

using kit::Shape;

// Two pixels a canvas unit, so that edges stay crisp on screens up to twice the reference.
constexpr float kPixelsPerUnit = 200;
// 200 / 100 = 2 pixels for each canvas unit.
constexpr float kDensity = kPixelsPerUnit / 100;

constexpr platform::Color kFace{0.06f, 0.08f, 0.11f, 0.7f};
constexpr platform::Color kRim{0.95f, 0.96f, 0.98f, 0.95f};
constexpr platform::Color kSymbol{1, 1, 1, 1};
constexpr platform::Color kGo{0.55f, 1, 0.62f, 1};     // the accelerator's rim
constexpr platform::Color kStop{1, 0.5f, 0.45f, 1};    // the brakes' rims
constexpr platform::Color kMarker{1, 0.62f, 0.2f, 1};  // the wheel's top and the gate's labels

// A box of the picture in fractions of its width and height: (0, 0) bottom left, (1, 1) top right.
struct Frame {
  // Two call forms with different meanings: two numbers give a point, one number gives a length.
  // In a 200 by 100 picture f(0.5, 0.5) is the point (100, 50), while f(0.1) is 10, a tenth of the
  // smaller side, so that circles and strokes keep their proportions in oblong pictures.
  glm::vec2 size;  // px
  glm::vec2 operator()(float x, float y) const { return size * glm::vec2(x, y); }
  // A length as a share of the smaller side.
  float operator()(float share) const { return share * std::min(size.x, size.y); }
};

// Joins the segments between neighbouring points into one shape. It reads the first two points
// without a test, so the list needs at least two.
Shape Polyline(const std::vector<glm::vec2>& points, float thickness) {
  Shape line = kit::Line(points[0], points[1], thickness);
  for (std::size_t i = 2; i < points.size(); ++i)
    line = kit::Union(std::move(line), kit::Line(points[i - 1], points[i], thickness));
  return line;
}

// A character of the gate's and the handbrake's labels, drawn by strokes in the box from `min`, `size` high.
Shape Glyph(char glyph, glm::vec2 min, float height, float thickness) {
  // A character is 0.62 as wide as it is high, and `p` maps fractions of that box to pixels: at a
  // height of 100, p(1, 1) is 62 right of and 100 above `min`. Strokes are centred on these
  // points, so they reach half a thickness beyond the box.
  const float width = height * 0.62f;
  const auto p = [&](float x, float y) { return min + glm::vec2(x * width, y * height); };
  switch (glyph) {
    case '1':
      return Polyline({p(0.25f, 0.78f), p(0.55f, 1), p(0.55f, 0)}, thickness);
    case '2':
      return Polyline({p(0.1f, 0.78f), p(0.35f, 1), p(0.7f, 1), p(0.9f, 0.8f), p(0.9f, 0.6f), p(0.1f, 0), p(0.95f, 0)},
                      thickness);
    case '3':
      return Polyline({p(0.1f, 1), p(0.9f, 1), p(0.45f, 0.58f), p(0.8f, 0.48f), p(0.92f, 0.25f), p(0.7f, 0), p(0.3f, 0),
                       p(0.08f, 0.12f)},
                      thickness);
    case '4':
      return kit::Union(Polyline({p(0.7f, 0), p(0.7f, 1), p(0.05f, 0.32f), p(0.95f, 0.32f)}, thickness),
                        kit::Circle(p(0.7f, 0), thickness / 2));
    case '5':
      return Polyline(
          {p(0.9f, 1), p(0.2f, 1), p(0.12f, 0.55f), p(0.6f, 0.6f), p(0.9f, 0.35f), p(0.75f, 0.02f), p(0.1f, 0.05f)},
          thickness);
    case 'R':
      return kit::Union(Polyline({p(0.15f, 0), p(0.15f, 1), p(0.65f, 1), p(0.9f, 0.8f), p(0.9f, 0.68f), p(0.65f, 0.5f),
                                  p(0.15f, 0.5f)},
                                 thickness),
                        kit::Line(p(0.5f, 0.5f), p(0.92f, 0), thickness));
    case 'P':
      return Polyline(
          {p(0.15f, 0), p(0.15f, 1), p(0.65f, 1), p(0.9f, 0.82f), p(0.9f, 0.66f), p(0.65f, 0.48f), p(0.15f, 0.48f)},
          thickness);
    default:
      // A character without strokes of its own becomes a circle of zero radius, so that there is
      // still a shape to return.
      return kit::Circle(p(0.5f, 0.5f), 0);
  }
}

// The element's face: a rounded, see-through backdrop with a rim, or a disc for the round buttons.
void DrawFace(kit::Picture& picture, const Frame& f, bool round, platform::Color rim, float corner = 0.22f) {
  // 3 canvas units, which is 6 pixels.
  const float rim_width = 3 * kDensity;
  Shape face =
      round ? kit::Circle(f(0.5f, 0.5f), f(0.5f) - 1) : kit::RoundedRect(f(0, 0) + 1.0f, f(1, 1) - 1.0f, f(corner));
  kit::Draw(picture, face, kit::Solid(kFace));
  // Shrinking the face by the rim's width and cutting that out of the full face leaves a band
  // along the inside of its edge, so the rim never widens the element.
  kit::Draw(picture, kit::Subtract(face, kit::Grown(face, -rim_width)), kit::Solid(rim));
}

Shape Pedal(const Frame& f, int ribs) {
  Shape plate = kit::RoundedRect(f(0.2f, 0.12f), f(0.8f, 0.88f), f(0.12f));
  const float rib = f(0.045f);
  for (int i = 0; i < ribs; ++i) {
    const float y = 0.22f + 0.56f * static_cast<float>(i) / static_cast<float>(ribs - 1);
    plate = kit::Subtract(std::move(plate), kit::Line(f(0.3f, y), f(0.7f, y), rib));
  }
  return plate;
}

Shape SteeringWheel(const Frame& f) {
  const glm::vec2 c = f(0.5f, 0.5f);
  Shape wheel = kit::Ring(c, f(0.4f), f(0.09f));
  wheel = kit::Union(std::move(wheel), kit::Circle(c, f(0.11f)));
  for (float angle : {180.0f, 0.0f, 270.0f}) {  // the left, right and bottom spokes
    const float radians = glm::radians(angle);
    // Heights grow upwards, so 270 degrees points down: cos 270 is 0 and sin 270 is -1. That spoke
    // is drawn thicker than the two side ones.
    wheel = kit::Union(std::move(wheel), kit::Line(c, c + f(0.38f) * glm::vec2(std::cos(radians), std::sin(radians)),
                                                   f(angle == 270.0f ? 0.09f : 0.07f)));
  }
  return wheel;
}

Shape Camera(const Frame& f) {
  Shape body = kit::RoundedRect(f(0.2f, 0.3f), f(0.8f, 0.66f), f(0.06f));
  body = kit::Union(std::move(body), kit::RoundedRect(f(0.36f, 0.6f), f(0.56f, 0.72f), f(0.03f)));
  // Cutting out a ring, not a disc, leaves the middle of the lens standing as a solid dot.
  return kit::Subtract(std::move(body), kit::Ring(f(0.5f, 0.48f), f(0.12f), f(0.05f)));
}

Shape Headlamp(const Frame& f) {
  // The box ends at 0.46 of the width, just right of the circle's centre at 0.42, so the overlap
  // is a D with its flat side to the right; the line over that side becomes the lens. The three
  // beams end 0.06 lower than they begin, so they point slightly down.
  Shape lamp = kit::Intersect(kit::Circle(f(0.42f, 0.5f), f(0.22f)), kit::RoundedRect(f(0.2f, 0.2f), f(0.46f, 0.8f)));
  lamp = kit::Union(std::move(lamp), kit::Line(f(0.46f, 0.28f), f(0.46f, 0.72f), f(0.06f)));
  for (float y : {0.34f, 0.5f, 0.66f})
    lamp = kit::Union(std::move(lamp), kit::Line(f(0.56f, y), f(0.8f, y - 0.06f), f(0.05f)));
  return lamp;
}

Shape Key(const Frame& f) {
  Shape bow = kit::Ring(f(0.32f, 0.5f), f(0.12f), f(0.07f));
  Shape blade = kit::Line(f(0.44f, 0.5f), f(0.8f, 0.5f), f(0.07f));
  // The two teeth hang down from the blade, the outer one a little longer: 0.14 of the height
  // against 0.12.
  blade = kit::Union(std::move(blade), kit::Line(f(0.7f, 0.5f), f(0.7f, 0.38f), f(0.06f)));
  blade = kit::Union(std::move(blade), kit::Line(f(0.79f, 0.5f), f(0.79f, 0.36f), f(0.06f)));
  return kit::Union(std::move(bow), std::move(blade));
}

// A circular arrow: back onto the road.
Shape Evacuate(const Frame& f) {
  const glm::vec2 c = f(0.5f, 0.5f);
  // The polygon covers the upper right quarter of the picture, from the centre to the corner, and
  // opens the ring there; the arrowhead, pointing right, then sits at the upper end of the gap.
  Shape arc = kit::Subtract(kit::Ring(c, f(0.22f), f(0.08f)), kit::Polygon({c, f(0.5f, 1), f(1, 1), f(1, 0.5f)}));
  Shape head = kit::Polygon({f(0.62f, 0.82f), f(0.84f, 0.7f), f(0.62f, 0.56f)});
  return kit::Union(std::move(arc), kit::Grown(std::move(head), f(0.01f)));
}

Shape Bubble(const Frame& f) {
  Shape bubble = kit::RoundedRect(f(0.18f, 0.34f), f(0.82f, 0.78f), f(0.12f));
  // The tail's upper edge at 0.36 lies above the bubble's lower edge at 0.34, so the two overlap
  // and no seam shows.
  return kit::Union(std::move(bubble), kit::Polygon({f(0.3f, 0.36f), f(0.26f, 0.2f), f(0.46f, 0.36f)}));
}

// A door with an arrow going out of it (or into it).
Shape Door(const Frame& f, bool out) {
  Shape door = kit::Subtract(kit::RoundedRect(f(0.22f, 0.22f), f(0.52f, 0.78f), f(0.04f)),
                             kit::RoundedRect(f(0.28f, 0.28f), f(0.46f, 0.72f)));
  const glm::vec2 from = out ? f(0.4f, 0.5f) : f(0.84f, 0.5f);
  const glm::vec2 to = out ? f(0.78f, 0.5f) : f(0.46f, 0.5f);
  // The barbs run back against the arrow's direction, hence -dir. In a 100-pixel square the
  // outgoing arrow ends at (78, 50) and its barbs at (66, 62) and (66, 38); the incoming one ends
  // at (46, 50) and its barbs at (58, 62) and (58, 38).
  const float dir = out ? 1.0f : -1.0f;
  Shape arrow = kit::Line(from, to, f(0.07f));
  arrow = kit::Union(std::move(arrow), kit::Line(to, to + glm::vec2(-dir * f(0.12f), f(0.12f)), f(0.07f)));
  arrow = kit::Union(std::move(arrow), kit::Line(to, to + glm::vec2(-dir * f(0.12f), -f(0.12f)), f(0.07f)));
  return kit::Union(std::move(door), std::move(arrow));
}

void DrawIcon(kit::Picture& picture, const Frame& f, kit::IconKind icon, float share) {
  kit::Draw(picture, kit::IconShape(icon, f(0.5f, 0.5f), f(share)), kit::Solid(kSymbol));
}

// The H-pattern: three slots joined by the neutral row, where the handle's rests are, with their gears.
void DrawGate(kit::Picture& picture, const Frame& f) {
  constexpr float kColumns[] = {0.14f, 0.5f, 0.86f};
  constexpr float kTop = 0.8875f, kBottom = 0.1125f;
  const float slot = f(0.07f);
  // All slots are joined into one shape before it is painted. The paint is slightly see-through,
  // so slots painted one by one would look brighter where they cross the neutral row.
  Shape slots = kit::Line(f(kColumns[0], 0.5f), f(kColumns[2], 0.5f), slot);
  for (float x : kColumns) slots = kit::Union(std::move(slots), kit::Line(f(x, kBottom), f(x, kTop), slot));
  kit::Draw(picture, slots, kit::Solid({1, 1, 1, 0.85f}));
  struct Label {
    char glyph;
    float x, y;
  };
  // Outside the outer slots and right of the middle one, at the slots' ends; the resting handle covers its
  // own gear's label.
  constexpr Label kLabels[] = {{'1', 0.025f, 0.79f}, {'2', 0.025f, 0.12f}, {'3', 0.565f, 0.79f},
                               {'4', 0.565f, 0.12f}, {'5', 0.915f, 0.79f}, {'R', 0.915f, 0.12f}};
  const float height = f(0.09f);
  for (const Label& label : kLabels) {
    kit::Draw(picture, Glyph(label.glyph, f(label.x, label.y), height, f(0.025f)), kit::Solid(kMarker));
  }
}

// Paints in layers, the face first and the symbol over it. Kinds without a DrawFace call leave
// everything around their symbol transparent.
kit::Picture Draw(HudPicture kind, glm::vec2 pixels) {
  kit::Picture picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  const Frame f{pixels};
  const auto symbol = [&](const Shape& shape) { kit::Draw(picture, shape, kit::Solid(kSymbol)); };
  switch (kind) {
    case HudPicture::kAccelerator:
      DrawFace(picture, f, false, kGo);
      symbol(Pedal(f, 6));
      break;
    case HudPicture::kBrake:
      DrawFace(picture, f, false, kStop);
      symbol(Pedal(f, 4));
      break;
    case HudPicture::kHandbrake:
      DrawFace(picture, f, true, kStop);
      // The letter is 0.34 high and 0.34 * 0.62 = 0.21 wide, so in a square picture starting at
      // (0.39, 0.33) puts it in the middle.
      symbol(Glyph('P', f(0.39f, 0.33f), f(0.34f), f(0.06f)));
      // The box removes a column from the middle of the ring, leaving an arc on either side of the
      // letter.
      symbol(kit::Subtract(kit::Ring(f(0.5f, 0.5f), f(0.3f), f(0.05f)), kit::RoundedRect(f(0.38f, 0), f(0.62f, 1))));
      break;
    case HudPicture::kWheel:
      symbol(SteeringWheel(f));
      // The mark on the rim breaks the wheel's symmetry, so that its top can be told at any angle.
      kit::Draw(picture, kit::Line(f(0.5f, 0.84f), f(0.5f, 0.94f), f(0.07f)), kit::Solid(kMarker));
      break;
    case HudPicture::kGearUp:
    case HudPicture::kGearDown:
      DrawFace(picture, f, true, kRim);
      DrawIcon(picture, f, kind == HudPicture::kGearUp ? kit::IconKind::kArrowUp : kit::IconKind::kArrowDown, 0.8f);
      break;
    case HudPicture::kGate:
      // Tighter corners than the default 0.22, because the gate's labels stand close to the outer
      // edge.
      DrawFace(picture, f, false, kRim, 0.1f);
      DrawGate(picture, f);
      break;
    case HudPicture::kGateHandle:
      kit::Draw(picture, kit::Circle(f(0.5f, 0.5f), f(0.46f)), kit::Solid({0.9f, 0.92f, 0.95f, 1}));
      kit::Draw(picture, kit::Ring(f(0.5f, 0.5f), f(0.3f), f(0.08f)), kit::Solid({0.3f, 0.33f, 0.4f, 1}));
      break;
    case HudPicture::kCamera:
      DrawFace(picture, f, true, kRim);
      symbol(Camera(f));
      break;
    case HudPicture::kLight:
      DrawFace(picture, f, true, kRim);
      symbol(Headlamp(f));
      break;
    case HudPicture::kExit:
      DrawFace(picture, f, true, kRim);
      DrawIcon(picture, f, kit::IconKind::kBack, 0.8f);
      break;
    case HudPicture::kKey:
      DrawFace(picture, f, true, kRim);
      symbol(Key(f));
      break;
    case HudPicture::kEvacuate:
      DrawFace(picture, f, true, kMarker);
      symbol(Evacuate(f));
      break;
    case HudPicture::kLeft:
    case HudPicture::kRight:
      DrawFace(picture, f, true, kRim);
      DrawIcon(picture, f, kind == HudPicture::kLeft ? kit::IconKind::kArrowLeft : kit::IconKind::kArrowRight, 0.8f);
      break;
    // Only the face: the bubble is the separate kChatFill picture, which the HUD lays over this
    // one so that it can fill independently.
    case HudPicture::kChat:
      DrawFace(picture, f, true, kRim);
      break;
    case HudPicture::kChatFill:
      symbol(Bubble(f));
      break;
    case HudPicture::kCarExit:
    case HudPicture::kCarEnter:
      DrawFace(picture, f, true, kRim);
      symbol(Door(f, kind == HudPicture::kCarExit));
      break;
  }
  return picture;
}

}  // namespace

std::shared_ptr<const platform::Sprite> HudSprite(platform::World& world, HudPicture picture, float width,
                                                  float height) {
  // Rounding comes before the key is made, so sizes that give the same pixels share one sprite:
  // widths of 56.1 and 56.2 both become 112.
  const glm::vec2 pixels = glm::round(glm::vec2(width, height) * kDensity);
  const std::string key = "Hud/" + std::to_string(static_cast<int>(picture)) + "/" +
                          std::to_string(static_cast<int>(pixels.x)) + "x" + std::to_string(static_cast<int>(pixels.y));
  // The drawing function captures its values by copy, so it does not depend on this call's locals.
  return kit::SharedSprite(world, key, glm::ivec2(pixels), [picture, pixels] { return Draw(picture, pixels); });
}

}  // namespace talvyn::content
