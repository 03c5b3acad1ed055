/*
 * Builds each widget as a small tree of objects in the world and hands back references to the
 * parts a caller sets or listens to. Every rectangle made here starts in MakeRect, then gets a
 * face, a label or a clear image and is wired to its control. In a control, one object takes the
 * pointer and the labels, icons and faces drawn over it let it pass, so a tap on them still
 * reaches the control. Buttons and list rows also go through PressIn, which makes their face sink
 * when held.
 */
#include "content/kit/widgets/widgets.h"

#include <memory>

#include "content/kit/widgets/widget_looks.h"
#include "content/kit/widgets/widget_sprites.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::kit {
namespace {

using platform::Image;
using platform::Object;
using platform::RectTransform;
using platform::Text;
using platform::World;
using platform::typeset::TextAnchor;

// A switch is 80 by 40 units and its knob 32, which leaves 4 units above and below the knob.
constexpr float kSwitchWidth = 10 * style::kStep, kSwitchHeight = 5 * style::kStep;
constexpr float kKnob = 4 * style::kStep;        // a switch's knob
constexpr float kSliderKnob = 5 * style::kStep;  // a slider's knob
constexpr float kTrackHeight = 1.5f * style::kStep;
constexpr float kIconShare = 0.55f;  // of an icon button's side taken by the icon
constexpr float kHoverShade = 0.95f;

// Sprites carry the colours; the state tint only darkens a little on hover.
void Quiet(platform::Selectable& control) {
  control.colors.highlightedColor = {kHoverShade, kHoverShade, kHoverShade, 1};
  control.colors.pressedColor = platform::kWhite;  // the pressed face shows it
  control.colors.selectedColor = platform::kWhite;
}

// A face on a rectangle; only drawn, pointers pass it, unless it is the control itself.
Image& FaceOn(World& world, RectTransform& rect, Face face, bool hit = false) {
  Image& image = rect.object().AddComponent<Image>();
  image.sprite = FaceSprite(world, face);
  image.type = Image::Type::kSliced;
  // Set each time, not only when true, so a face meant as decoration does not take taps from the
  // control under it.
  image.raycastTarget = hit;
  return image;
}

Image& FaceImage(World& world, const std::string& name, const Spot& spot, Face face) {
  // Takes pointers, since the face is usually the control itself. Where it is only decoration, as
  // in a switch or a chosen tab, the caller turns that off again.
  return FaceOn(world, MakeRect(world, name, spot), face, true);
}

// A child that fills its parent, inset by `inset` units on every side.
RectTransform& Filling(World& world, const std::string& name, Object& parent, float inset = 0) {
  RectTransform& rect = MakeRect(world, name, {parent});
  rect.SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners the size is relative to the parent's: an inset of 8
  // gives -16, so a parent 200 wide holds a child 184 wide, centred by the pivot.
  rect.SetSizeDelta(glm::vec2(-2 * inset));
  rect.SetAnchoredPosition({0, 0});
  rect.SetPivot({0.5f, 0.5f});
  return rect;
}

// Adds the component that swaps the two faces and lowers `content` while the control is held. The
// content should hold all that is drawn on the face, or the rest would stay behind when the face
// sinks.
void PressIn(World& world, platform::Selectable& control, Image& face, Face kind, RectTransform* content) {
  Quiet(control);
  auto& look = control.object().AddComponent<PressedLook>();
  look.control = &control;
  look.face = &face;
  look.normal = FaceSprite(world, kind);
  look.pressed = FaceSprite(world, kind, true);
  look.content = content;
}

}  // namespace

RectTransform& MakeRect(World& world, const std::string& name, const Spot& spot) {
  Object& object = world.CreateObject(name, &spot.parent.transform());
  RectTransform& rect = RectTransform::Of(object);
  // Anchors and pivot both sit at the lower left corner, so a spot's position runs from the
  // parent's lower left corner to the rectangle's own, with y upwards. Callers that need a
  // stretched, centred or hanging rectangle change these afterwards.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(spot.size);
  rect.SetAnchoredPosition(spot.position);
  return rect;
}

Text& MakeLabel(World& world, const std::string& name, const Spot& spot, int font_size, TextAnchor alignment,
                platform::Color color) {
  Text& text = MakeRect(world, name, spot).object().AddComponent<Text>();
  text.settings.fontSize = font_size;
  text.settings.alignment = alignment;
  // One line only; the callers here size the spot to leave room for neighbours, and a wrapped line
  // would not fit a row's height.
  text.settings.wrap = false;
  // Labels lie over the controls they name, so they must not catch the tap.
  text.raycastTarget = false;
  text.color = color;
  return text;
}

Image& MakePanel(World& world, const std::string& name, const Spot& spot) {
  return FaceImage(world, name, spot, Face::kPanel);
}

KitButton MakeButton(World& world, const std::string& name, const Spot& spot, ButtonKind kind) {
  // The main action differs in four ways that go together: accent face, larger type, bold style
  // and dark ink, which reads better on the bright accent than the light text of a plain button.
  const Face face = kind == ButtonKind::kMain ? Face::kAccent : Face::kRaised;
  Image& image = FaceImage(world, name, spot, face);
  Object& object = image.object();
  auto& button = object.AddComponent<platform::Button>();
  // The label fills the button less one step on each side and is also the content that PressIn
  // lowers, so the text moves with the face.
  RectTransform& content = Filling(world, "Label", object, style::kStep);
  Text& label = content.object().AddComponent<Text>();
  label.settings.fontSize = kind == ButtonKind::kMain ? style::kHeading : style::kBody;
  label.settings.fontStyle = kind == ButtonKind::kMain ? platform::FontStyle::kBold : platform::FontStyle::kNormal;
  label.settings.alignment = TextAnchor::kMiddleCenter;
  label.settings.wrap = false;
  label.raycastTarget = false;
  label.color = kind == ButtonKind::kMain ? style::kInk : style::kText;
  PressIn(world, button, image, face, &content);
  return {button, label};
}

platform::Button& MakeIconButton(World& world, const std::string& name, const Spot& spot, IconKind icon) {
  Image& image = FaceImage(world, name, spot, Face::kRaised);
  auto& button = image.object().AddComponent<platform::Button>();
  // The inset is taken from the height: 72 units give 72 * 0.45 / 2 = 16.2 on each side and leave
  // 39.6 for the icon, 55% of the button. On a button that is not square, the picture keeps its
  // shape inside what is left.
  RectTransform& content = Filling(world, "Icon", image.object(), spot.size.y * (1 - kIconShare) / 2);
  Image& picture = content.object().AddComponent<Image>();
  picture.sprite = IconSprite(world, icon);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  picture.color = style::kText;
  PressIn(world, button, image, Face::kRaised, &content);
  return button;
}

KitToggle MakeToggle(World& world, const std::string& name, const Spot& row) {
  // The row takes the tap; it is clear but still stops pointers.
  Image& hit = MakeRect(world, name, row).object().AddComponent<Image>();
  hit.color = platform::kClear;
  Object& object = hit.object();
  auto& toggle = object.AddComponent<platform::Toggle>();
  Quiet(toggle);
  // The label takes what the switch and a gap leave over: in a row 400 wide, 400 - 80 - 16 = 304.
  Text& label = MakeLabel(world, "Label", {object, {0, 0}, {row.size.x - kSwitchWidth - style::kGap, row.size.y}},
                          style::kBody, TextAnchor::kMiddleLeft);
  const glm::vec2 track_at{row.size.x - kSwitchWidth, (row.size.y - kSwitchHeight) / 2};
  Image& track = FaceImage(world, "Switch", {object, track_at, {kSwitchWidth, kSwitchHeight}}, Face::kRaised);
  // FaceImage made the track a target; the tap belongs to the whole row, where the toggle sits.
  track.raycastTarget = false;
  RectTransform& knob = MakeRect(world, "Knob", {track.object(), {0, 0}, {kKnob, kKnob}});
  // SwitchLook places the knob at plus or minus `travel` from the middle of the track, which holds
  // only with the anchors and pivot centred. The spot's zero position is just a start until the
  // look's first update.
  knob.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  knob.SetPivot({0.5f, 0.5f});
  FaceOn(world, knob, Face::kKnob);
  auto& look = object.AddComponent<SwitchLook>();
  look.toggle = &toggle;
  look.track = &track;
  look.off = FaceSprite(world, Face::kRaised);
  look.on = FaceSprite(world, Face::kAccent);
  look.knob = &knob;
  // (80 - 40) / 2 = 20 units. The 32-unit knob then reaches 20 + 16 = 36 of the 40 units from
  // middle to end, which leaves the same 4 units at the side as above and below.
  look.travel = (kSwitchWidth - kSwitchHeight) / 2;
  return {toggle, label};
}

KitSlider MakeSlider(World& world, const std::string& name, const Spot& row) {
  // The outer object gets the longer name, and the one that carries the slider component keeps
  // `name` itself.
  Object& group = MakeRect(world, name + "Row", row).object();
  // The text line takes 22 + 8 = 30 units off the top of the row, and the finger's area gets the
  // rest. A row has to be 102 high for that area to reach the 72 units of a full touch target.
  const float line = static_cast<float>(style::kBody) + style::kStep;
  const glm::vec2 text_size{row.size.x / 2, line};
  const float text_y = row.size.y - line;
  Text& label = MakeLabel(world, "Label", {group, {0, text_y}, text_size}, style::kBody, TextAnchor::kMiddleLeft);
  Text& value = MakeLabel(world, "Value", {group, {row.size.x / 2, text_y}, text_size}, style::kBody,
                          TextAnchor::kMiddleRight, style::kMuted);
  // The finger's area is the full width and the rest of the row's height, the drawn track a thin line in it.
  Image& hit = MakeRect(world, name, {group, {0, 0}, {row.size.x, text_y}}).object().AddComponent<Image>();
  hit.color = platform::kClear;
  auto& slider = hit.object().AddComponent<platform::Slider>();
  Quiet(slider);
  RectTransform& track = MakeRect(world, "Track", {hit.object()});
  track.SetAnchors({0, 0.5f}, {1, 0.5f});
  track.SetPivot({0.5f, 0.5f});
  // Shorter than the finger's area by one knob, 20 units at each end, so a knob centred on either
  // end of the track still lies within the row.
  track.SetSizeDelta({-kSliderKnob, kTrackHeight});
  track.SetAnchoredPosition({0, 0});
  FaceOn(world, track, Face::kRaised);
  RectTransform& fill = MakeRect(world, "Fill", {track.object()});
  // Tied to the track's left edge and as tall as the track; the slider gets it below as the part
  // to fill.
  fill.SetAnchors({0, 0}, {0, 1});
  FaceOn(world, fill, Face::kAccent);
  RectTransform& handle = MakeRect(world, "Handle", {track.object(), {0, 0}, {kSliderKnob, kSliderKnob}});
  handle.SetAnchors({0, 0.5f}, {0, 0.5f});
  handle.SetPivot({0.5f, 0.5f});
  Image& knob = FaceOn(world, handle, Face::kKnob);
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  // The slider's own image is clear, so the state tint goes to the knob, where it can be seen.
  slider.targetGraphic = &knob;
  return {slider, label, value};
}

std::vector<KitTab> MakeTabs(World& world, const std::string& name, const Spot& row,
                             const std::vector<Object*>& panels) {
  Image& strip = FaceImage(world, name, row, Face::kRaised);
  auto& group = strip.object().AddComponent<platform::ToggleGroup>();
  std::vector<KitTab> tabs;
  // The lower bound of 1 avoids a division by zero when there are no panels; the loop then does
  // not run, and the caller gets an empty list and a bare strip.
  const float width = row.size.x / static_cast<float>(std::max<std::size_t>(panels.size(), 1));
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const std::string tab_name = "Tab" + std::to_string(i + 1);
    // Tabs share the strip evenly: three in a strip of 600 are 200 wide and start at 0, 200 and
    // 400.
    Image& hit = MakeRect(world, tab_name, {strip.object(), {width * static_cast<float>(i), 0}, {width, row.size.y}})
                     .object()
                     .AddComponent<Image>();
    hit.color = platform::kClear;
    Object& tab = hit.object();
    Image& chosen = FaceImage(world, "Chosen", {tab}, Face::kAccent);
    RectTransform& chosen_rect = chosen.rectTransform();
    chosen_rect.SetAnchors({0, 0}, {1, 1});
    // One step less than the tab in each direction, so 4 units of strip show around the accent on
    // every side.
    chosen_rect.SetSizeDelta(glm::vec2(-style::kStep));
    chosen_rect.SetPivot({0.5f, 0.5f});
    chosen_rect.SetAnchoredPosition({0, 0});
    chosen.raycastTarget = false;
    Text& label =
        MakeLabel(world, "Label", {tab, {0, 0}, {width, row.size.y}}, style::kBody, TextAnchor::kMiddleCenter);
    auto& toggle = tab.AddComponent<platform::Toggle>();
    Quiet(toggle);
    toggle.graphic = &chosen;
    Object* panel = panels[i];
    // The chosen tab's label is dark on the accent, the others light on the strip.
    auto show = [panel, label = platform::Handle<Text>(label)](bool on) {
      if (panel) panel->SetActive(on);
      if (Text* text = label.get()) text->color = on ? style::kInk : style::kText;
    };
    toggle.onValueChanged.AddListener(show);
    const bool first = i == 0;
    // Setting the state without notice does not reach the listener, so `show` is called by hand to
    // bring panel and label into line. The tab joins the group only after that, so the group takes
    // in one chosen tab and the others already off.
    toggle.SetIsOnWithoutNotify(first);
    show(first);
    toggle.SetGroup(&group);
    tabs.push_back({toggle, label});
  }
  return tabs;
}

KitListRow MakeListRow(World& world, const std::string& name, const Spot& row) {
  Image& face = FaceImage(world, name, row, Face::kRaised);
  Object& object = face.object();
  auto& button = object.AddComponent<platform::Button>();
  // Picture and both texts hang from this one rectangle, so PressIn can lower them together.
  RectTransform& content = Filling(world, "Content", object);
  // A square with one step of space above and below: a row of 72 gives 56. The text then starts at
  // 56 + 16 = 72, one step to the right of the picture.
  const float side = row.size.y - 2 * style::kStep;
  auto& picture = MakeRect(world, "Picture", {content.object(), {style::kStep, style::kStep}, {side, side}})
                      .object()
                      .AddComponent<platform::RawImage>();
  picture.raycastTarget = false;
  const float text_left = side + 2 * style::kStep;
  // The title gets 62% and the detail 38% of what is left: a row of 600 has 600 - 72 - 16 = 512
  // units, about 317 for the title and 195 for the detail. The two shares must add up to 1 to end
  // a gap short of the edge.
  const float text_width = row.size.x - text_left - style::kGap;
  Text& title = MakeLabel(world, "Title", {content.object(), {text_left, 0}, {text_width * 0.62f, row.size.y}},
                          style::kBody, TextAnchor::kMiddleLeft);
  Text& detail = MakeLabel(world, "Detail",
                           {content.object(), {text_left + text_width * 0.62f, 0}, {text_width * 0.38f, row.size.y}},
                           style::kBody, TextAnchor::kMiddleRight, style::kAccent);
  PressIn(world, button, face, Face::kRaised, &content);
  return {button, picture, title, detail};
}

Spot KitScrollList::RowSpot(int index) const {
  const RectTransform& rect = RectTransform::Of(content);
  const float width = rect.rect().width;
  const float top = rect.rect().height;
  // Rows count from the top while y runs upwards. With a step of 80 and three rows, Fit makes the
  // content 232 high, so row 0 lies at 232 - 80 + 8 = 160 and row 2 at 0. The height is read here,
  // so call Fit first; a later change of height would leave placed rows at their old distance from
  // the bottom.
  return {content, {0, top - static_cast<float>(index + 1) * kRowStep + style::kStep}, {width, style::kTouch}};
}

void KitScrollList::Fit(int rows) const {
  RectTransform& rect = RectTransform::Of(content);
  // No gap follows the last row, hence one step less; the width stays as it was.
  rect.SetSizeDelta({rect.sizeDelta().x, static_cast<float>(rows) * kRowStep - style::kStep});
}

KitScrollList MakeScrollList(World& world, const std::string& name, const Spot& spot) {
  Image& view = MakeRect(world, name, spot).object().AddComponent<Image>();
  view.color = platform::kClear;  // takes the drags between the rows
  // Cuts off rows that have scrolled out of the view.
  view.object().AddComponent<platform::RectMask>();
  auto& scroll = view.object().AddComponent<platform::ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = platform::ScrollRect::MovementType::kElastic;
  // The content hangs from the view's top; its height grows with its rows.
  RectTransform& content = MakeRect(world, "Content", {view.object(), {0, 0}, {spot.size.x, spot.size.y}});
  // Held by its top left corner, so when Fit changes the height the top stays put and the content
  // grows downwards.
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  content.SetAnchoredPosition({0, 0});
  scroll.content = &content;
  return {scroll, content.object()};
}

KitStackList MakeStackList(World& world, const std::string& name, Object& parent, const std::string& content_name,
                           float content_width) {
  RectTransform& view = MakeRect(world, name, {parent});
  // Fills the parent and follows its size, unlike MakeScrollList, whose view has the fixed size of
  // its spot.
  view.SetAnchors({0, 0}, {1, 1});
  view.SetOffsetMin({0, 0});
  view.SetOffsetMax({0, 0});
  view.object().AddComponent<Image>().color = platform::kClear;  // takes the drags between the rows
  view.object().AddComponent<platform::RectMask>();
  auto& scroll = view.object().AddComponent<platform::ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = platform::ScrollRect::MovementType::kElastic;
  // The height starts at 0 because the fitter below sets it from the stacked rows. Callers only
  // add children to the content; RowSpot and Fit play no part in this list.
  RectTransform& content = MakeRect(world, content_name, {view.object(), {0, 0}, {content_width, 0}});
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  content.SetAnchoredPosition({0, 0});
  auto& stack = content.object().AddComponent<platform::VerticalLayoutGroup>();
  stack.spacing = style::kStep;
  // Rows keep their own height and are not stretched to share out spare room.
  stack.childForceExpandHeight = false;
  content.object().AddComponent<platform::ContentSizeFitter>().verticalFit =
      platform::ContentSizeFitter::Fit::kPreferredSize;
  scroll.content = &content;
  return {view, content.object()};
}

KitField MakeField(World& world, const std::string& name, const Spot& spot) {
  Image& face = FaceImage(world, name, spot, Face::kField);
  auto& field = face.object().AddComponent<platform::InputField>();
  // Placeholder and typed text use the same spot, so the text appears just where the hint stood.
  const Spot inside{face.object(), {style::kGap, 0}, {spot.size.x - 2 * style::kGap, spot.size.y}};
  Text& placeholder = MakeLabel(world, "Placeholder", inside, style::kBody, TextAnchor::kMiddleLeft, style::kMuted);
  Text& text = MakeLabel(world, "Text", inside, style::kBody, TextAnchor::kMiddleLeft, style::kInk);
  // What the player types is shown as it is, so a tag in angle brackets stays text and does not
  // style the line.
  text.settings.richText = false;
  field.textComponent = &text;
  field.placeholder = &placeholder;
  return {field, text, placeholder};
}

KitDropdown MakeDropdown(World& world, const std::string& name, const Spot& spot) {
  Image& face = FaceImage(world, name, spot, Face::kRaised);
  auto& dropdown = face.object().AddComponent<platform::Dropdown>();
  Quiet(dropdown);
  // On a field 300 by 72 the arrow is 28.8 units square and starts at 300 - 16 - 28.8 = 255.2. The
  // caption starts at 16 and is 239.2 wide, so it ends exactly where the arrow begins.
  const float arrow = spot.size.y * 0.4f;
  Text& caption = MakeLabel(world, "Caption",
                            {face.object(), {style::kGap, 0}, {spot.size.x - 2 * style::kGap - arrow, spot.size.y}},
                            style::kBody, TextAnchor::kMiddleLeft);
  Image& mark =
      MakeRect(world, "Arrow",
               {face.object(), {spot.size.x - style::kGap - arrow, (spot.size.y - arrow) / 2}, {arrow, arrow}})
          .object()
          .AddComponent<Image>();
  mark.sprite = IconSprite(world, IconKind::kArrowDown);
  mark.preserveAspect = true;
  mark.raycastTarget = false;
  mark.color = style::kMuted;
  dropdown.captionText = &caption;
  // Settings for the list the dropdown opens; each item is as tall as a full touch target.
  dropdown.itemHeight = style::kTouch;
  dropdown.listColor = style::kPanelFace;
  dropdown.itemColor = style::kRaised;
  dropdown.itemText.fontSize = style::kBody;
  dropdown.itemText.alignment = TextAnchor::kMiddleCenter;
  return {dropdown, caption};
}

}  // namespace talvyn::kit
