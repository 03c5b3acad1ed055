/*
 * Builds, in code, the marker over an upgrade point and the two kinds of list button, and
 * registers the builders under the names the garage classes use. Each builder receives a root
 * object, adds the component that runs it and stores the texts and pictures it makes in that
 * component's fields. Part and wheel buttons share one builder that differs only in the component
 * type. A button starts at a provisional height; UpgradeButtonFit, added last, measures the header
 * and corrects it. Taps reach the components through listeners that hold handles.
 */
#include "content/garage/upgrade_templates.h"

#include <string>

#include "content/garage/upgrade_button_fit.h"
#include "content/kit/widgets/widget_sprites.h"
#include "content/kit/widgets/widgets.h"
#include "garage/parts/upgrade_points.h"
#include "garage/upgrades/garage_upgrade_btn.h"
#include "garage/upgrades/garage_upgrade_wheel_btn.h"
#include "garage/upgrades/garage_upgrades.h"
#include "garage/upgrades/upgrade_point.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using kit::Spot;
using platform::Object;
using platform::RectTransform;
using platform::World;
using platform::typeset::TextAnchor;

// --- The marker ---

// The marker is drawn at twice its size: the screen shows it at half the canvas scaler's factor.
constexpr float kMarkerDraw = 2;
// Drawn at 60 units, which the screen halves to 30; the caption's 260 by 60 becomes 130 by 30 in
// the same way.
constexpr float kDot = 30 * kMarkerDraw;            // units on screen: the dot over the point
constexpr float kCaptionWidth = 130 * kMarkerDraw;  // the part of the caption that counts for overlaps
constexpr float kCaptionHeight = 30 * kMarkerDraw;
// The 2 is kMarkerDraw written out as a whole number; change the two together, or the caption no
// longer matches its backing.
constexpr int kCaptionSize = style::kCaption * 2;

struct PointIcon {
  const char* code;
  kit::IconKind icon;
};
// These are the same fourteen codes as in the upgrade page's point order, so a point added there
// needs a row here to have an icon. Points may share a picture: "Emotor", "Wires" and "Battery"
// all use the bolt.
constexpr PointIcon kPointIcons[] = {
    {"Wheel", kit::IconKind::kWheel},       {"Engine", kit::IconKind::kGear},
    {"Styling", kit::IconKind::kPaintCan},  {"Gearbox", kit::IconKind::kGear},
    {"Brakes", kit::IconKind::kWheel},      {"Suspension", kit::IconKind::kArrowDown},
    {"Intake", kit::IconKind::kArrowRight}, {"Exhaust", kit::IconKind::kArrowLeft},
    {"Xenon", kit::IconKind::kStar},        {"Lightening", kit::IconKind::kArrowUp},
    {"Emotor", kit::IconKind::kBolt},       {"Manifold", kit::IconKind::kArrowLeft},
    {"Wires", kit::IconKind::kBolt},        {"Battery", kit::IconKind::kBolt},
};

platform::Image& Picture(World& world, const std::string& name, const Spot& spot,
                         std::shared_ptr<const platform::Sprite> sprite, bool sliced = false) {
  platform::Image& image = kit::MakeRect(world, name, spot).object().AddComponent<platform::Image>();
  image.sprite = std::move(sprite);
  // Faces are sliced, so their corners keep their shape at any size. Icons are drawn whole and
  // keep their proportions instead.
  image.type = sliced ? platform::Image::Type::kSliced : platform::Image::Type::kSimple;
  image.preserveAspect = !sliced;
  return image;
}

void BuildMarker(Object& root) {
  World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta({kDot + kCaptionWidth, kDot});
  // The rect is 320 by 60 and the dot's middle is 30 units from its left edge, so the pivot's x is
  // 30 / 320, about 0.094. With a pivot of 0.5 the caption would stand over the point instead of
  // the dot.
  rect.SetPivot({kDot * 0.5f / (kDot + kCaptionWidth), 0.5f});  // the dot's middle stands on the point
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto& marker = root.AddComponent<UpgradePoint>();
  root.AddComponent<GarageUpgradePointButton>();

  // The caption's backing grows with the caption, from just under the dot to the right.
  platform::Image& back =
      Picture(world, "CaptionBack", {root, {kDot * 0.8f, (kDot - kCaptionHeight) / 2}, {kCaptionWidth, kCaptionHeight}},
              kit::FaceSprite(world, kit::Face::kPanel), true);
  back.raycastTarget = false;
  // The backing is made before the dot, so the dot is drawn over it. It starts at 48 units, 12
  // inside the dot's right edge, which hides its left end.
  marker.textBack = back;
  auto& row = back.object().AddComponent<platform::HorizontalLayoutGroup>();
  // The left padding of 30 starts the text at 78 units, clear of the dot that ends at 60; the
  // right padding is 18.
  row.padding = {kDot * 0.5f, kDot * 0.3f, 0, 0};
  row.childForceExpandWidth = false;
  // Only the width is fitted to the text; the height stays at kCaptionHeight. The caption can be
  // made with a width of 0 because the layout sets it.
  back.object().AddComponent<platform::ContentSizeFitter>().horizontalFit =
      platform::ContentSizeFitter::Fit::kPreferredSize;
  platform::Text& caption = kit::MakeLabel(world, "Caption", {back.object(), {0, 0}, {0, kCaptionHeight}}, kCaptionSize,
                                           TextAnchor::kMiddleLeft);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  marker.lblUpgrade = caption;
  // The caption is stored twice: lblUpgrade is the text itself, while labels belongs with images,
  // the lists of what is recoloured.
  marker.labels.emplace_back(caption);

  // A dark face with a white icon: both turn red while the point is the chosen one.
  platform::Image& dot =
      Picture(world, "Dot", {root, {0, 0}, {kDot, kDot}}, kit::FaceSprite(world, kit::Face::kPanel), true);
  // The dot is images[0] and the icons follow in the order of kPointIcons, so "Wheel" is
  // images[1].
  marker.images.emplace_back(dot);
  // The template does not know which point it will mark, so every marker gets all fourteen icons
  // on the same spot, named by code, such as "iconWheel". None is hidden here. Each is 36 units
  // wide and stands 12 in from the dot's edges.
  for (const PointIcon& icon : kPointIcons) {
    const float side = kDot * 0.6f;
    platform::Image& image =
        Picture(world, std::string("icon") + icon.code, {dot.object(), glm::vec2((kDot - side) / 2), glm::vec2(side)},
                kit::IconSprite(world, icon.icon));
    marker.images.emplace_back(image);
  }
  // A tap right on the marker picks it as well as a tap near it; the dot and the caption take it.
  auto& button = root.AddComponent<platform::Button>();
  // The listener holds a handle and tests it before the call, so a tap that arrives after the
  // component is gone does nothing. A captured reference would dangle.
  platform::Handle<UpgradePoint> picked = marker;
  button.onClick.AddListener([picked] {
    if (picked) picked->OnClick();
  });
}

// --- The buttons ---

constexpr float kPadding = style::kGap - style::kStep / 2;  // 12 units
constexpr float kPictureSide = 14 * style::kStep;           // 112 units
constexpr float kPriceRow = 5 * style::kStep;               // 40 units
constexpr int kHeaderBaseSize = 12;
constexpr float kHeaderScale = 1.75f;  // the header's size tags (10 to 15) come out at 17 to 26 units
// 440 less the picture's 112 and three paddings of 12 (left of the picture, between picture and
// header, right of the header) leaves 292 units.
constexpr float kHeaderWidth = kUpgradeButtonWidth - kPictureSide - 3 * kPadding;
constexpr float kPriceWidth = 13 * style::kStep;

// One price: its value and, before it, the star or the stage-point sign.
platform::Text& PriceGroup(World& world, const std::string& name, Object& row, float right_edge, kit::IconKind icon,
                           platform::Color color, platform::Handle<Object>& group) {
  // The group is placed by its right edge, so prices can be lined up from the right end of the
  // row.
  Object& holder = kit::MakeRect(world, name, {row, {right_edge - kPriceWidth, 0}, {kPriceWidth, kPriceRow}}).object();
  // The caller's handle gets the holder of both sign and value, so a price can be shown or hidden
  // as a whole.
  group = holder;
  const float side = kPriceRow * 0.6f;
  platform::Image& sign =
      Picture(world, "Sign", {holder, {0, (kPriceRow - side) / 2}, {side, side}}, kit::IconSprite(world, icon));
  sign.color = color;
  sign.raycastTarget = false;
  platform::Text& value =
      kit::MakeLabel(world, "Value", {holder, {side + style::kStep, 0}, {kPriceWidth - side - style::kStep, kPriceRow}},
                     style::kHeading, TextAnchor::kMiddleLeft, color);
  value.settings.fontStyle = platform::FontStyle::kBold;
  return value;
}

// ButtonType must have OnClick, the partImage, partHeader and partStatus fields, and a text and an
// object for each of the two prices. A field added for one kind of button has to exist in the
// other too.
template <class ButtonType>
void BuildUpgradeButton(Object& root) {
  World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta({kUpgradeButtonWidth, kPictureSide + kPriceRow + 2 * kPadding});
  // The pivot is the top left corner, so a button that gets taller grows downwards.
  rect.SetPivot({0, 1});
  platform::Image& face = root.AddComponent<platform::Image>();
  face.sprite = kit::FaceSprite(world, kit::Face::kPanel);  // dark, so that the red and green lines read on it
  face.type = platform::Image::Type::kSliced;
  auto& clickable = root.AddComponent<platform::Button>();
  clickable.targetGraphic = &face;
  auto& element = root.AddComponent<platform::LayoutElement>();
  element.preferredWidth = kUpgradeButtonWidth;
  // 112 + 40 + 24 = 176 units, so that the list has a sensible height to lay out before the first
  // fit.
  element.preferredHeight = kPictureSide + kPriceRow + 2 * kPadding;  // until the header is measured
  auto& button = root.AddComponent<ButtonType>();
  platform::Handle<ButtonType> tapped = button;
  clickable.onClick.AddListener([tapped] {
    if (tapped) tapped->OnClick();
  });

  // The picture, top left, on a darker frame.
  Object& frame = Picture(world, "PictureFrame", {root, {0, 0}, {kPictureSide, kPictureSide}},
                          kit::FaceSprite(world, kit::Face::kRaised), true)
                      .object();
  // Anchored to the top left corner, so the picture stays beside the header's first line when the
  // button grows. The header below is anchored the same way.
  RectTransform& frame_rect = RectTransform::Of(frame);
  frame_rect.SetAnchors({0, 1}, {0, 1});
  frame_rect.SetPivot({0, 1});
  frame_rect.SetAnchoredPosition({kPadding, -kPadding});
  frame.GetComponent<platform::Image>()->raycastTarget = false;
  RectTransform& picture_rect = kit::MakeRect(world, "Picture", {frame});
  picture_rect.SetAnchors({0, 0}, {1, 1});
  picture_rect.SetPivot({0.5f, 0.5f});
  picture_rect.SetSizeDelta(glm::vec2(-style::kStep));
  picture_rect.SetAnchoredPosition({0, 0});
  auto& picture = picture_rect.object().AddComponent<platform::RawImage>();
  picture.raycastTarget = false;
  // Whatever its proportions, the picture is kept whole inside the frame and not stretched to the
  // square.
  picture_rect.object().AddComponent<platform::AspectRatioFitter>().aspectMode =
      platform::AspectRatioFitter::Mode::kFitInParent;
  button.partImage = picture;

  // The header, right of the picture, growing downwards.
  // Untagged lines (the requirements) come out at the description's size.
  platform::Text& header = kit::MakeLabel(world, "Header", {root}, kHeaderBaseSize, TextAnchor::kUpperLeft);
  header.settings.wrap = true;
  RectTransform& header_rect = header.rectTransform();
  header_rect.SetAnchors({0, 1}, {0, 1});
  header_rect.SetPivot({0, 1});
  header_rect.SetAnchoredPosition({kPictureSide + 2 * kPadding, -kPadding});
  // The scale multiplies the rect as well as the glyphs, so the size is divided by it first: 292 /
  // 1.75 is about 167 local units, shown as 292. UpgradeButtonFit does the same division when it
  // measures.
  header_rect.SetSizeDelta({kHeaderWidth / kHeaderScale, kPictureSide / kHeaderScale});
  header.transform().SetLocalScale({kHeaderScale, kHeaderScale, 1});
  button.partHeader = header;

  // The state or the prices along the bottom.
  Object& row =
      kit::MakeRect(world, "Prices", {root, {kPadding, kPadding}, {kUpgradeButtonWidth - 2 * kPadding, kPriceRow}})
          .object();
  const float row_width = kUpgradeButtonWidth - 2 * kPadding;
  // The status spans the whole row and so lies over the place of both prices; the two are not
  // meant to be seen together.
  platform::Text& status = kit::MakeLabel(world, "Status", {row, {0, 0}, {row_width, kPriceRow}}, style::kBody,
                                          TextAnchor::kMiddleRight, style::kAccent);
  status.settings.fontStyle = platform::FontStyle::kBold;
  button.partStatus = status;
  button.lbStarsPrice =
      PriceGroup(world, "Stars", row, row_width, kit::IconKind::kStar, style::kAccent, button.objStars);
  // The row is 416 wide. Stars take 312 to 416, and after a gap of 8 the stage price takes 200 to
  // 304.
  button.lbStagePrice = PriceGroup(world, "Stage", row, row_width - kPriceWidth - style::kStep, kit::IconKind::kFlag,
                                   style::kText, button.objStage);

  // All of these must be set before the first LateUpdate. Once the button is fitted, only a
  // changed header text makes it measure again; a new width or padding alone does not.
  auto& fit = root.AddComponent<UpgradeButtonFit>();
  fit.header = header;
  fit.element = element;
  fit.headerScale = kHeaderScale;
  fit.headerWidth = kHeaderWidth;
  fit.pictureSide = kPictureSide;
  fit.padding = kPadding;
  // The extra step is the gap above the price row. A header no taller than the picture gives 12 +
  // 112 + 48 + 12 = 184 units; one of 150 gives 222.
  fit.priceRow = kPriceRow + style::kStep;
}

}  // namespace

// The names are constants of the classes that use the templates, so a renamed template stays in
// step on both sides.
void RegisterUpgradeTemplates(World& world) {
  platform::Resources& resources = world.resources();
  resources.AddTemplate(UpgradePoint::kTemplate, BuildMarker);
  resources.AddTemplate(GarageUpgrades::kPartButton, BuildUpgradeButton<GarageUpgradeBtn>);
  resources.AddTemplate(GarageUpgrades::kWheelButton, BuildUpgradeButton<GarageUpgradeWheelBtn>);
}

}  // namespace talvyn::content
