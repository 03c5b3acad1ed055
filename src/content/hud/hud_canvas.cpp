/*
 * Builds the touch HUD's object tree under the interface canvas. PlaceHud makes the Control
 * object, then walks the kind table once: every row becomes a child object with an event handler
 * and, if the row asks for it, a picture, while the gate, chat and car buttons get their extra
 * parts or are handed to Control in the same pass. The message list is a sibling of the HUD rather
 * than its child, and the race parts come last. RegisterHud places nothing; it only makes the
 * templates and the test scene known to the world's resources.
 */
#include "content/hud/hud_canvas.h"

#include "content/hud/chat_line.h"
#include "content/hud/hud_dialogs.h"
#include "content/hud/hud_pictures.h"
#include "content/hud/hud_race.h"
#include "content/hud/hud_scene.h"
#include "content/hud/hud_schemes.h"
#include "content/scenes/ui_build.h"
#include "core/ui/lang_widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/input_field.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

// One row of the element table. When `has_picture` is false, `picture` is never read, so the value
// those rows carry has no meaning; such an element gets a touch area and no Image.
struct Kind {
  ceType kind;
  const char* name;
  bool has_picture;
  HudPicture picture;
};

// Every element, back to front: the invisible on-foot area lies behind the others so that they take their
// touches first.
constexpr Kind kKinds[] = {
    {ceType::ceManControl, "imManControl", false, HudPicture::kAccelerator},
    {ceType::ceTilt, "imTilt", false, HudPicture::kAccelerator},
    {ceType::ceAutomaticGearbox, "imAutomatic", false, HudPicture::kAccelerator},
    {ceType::ceAccelerator, "imAccelerator", true, HudPicture::kAccelerator},
    {ceType::ceBrake, "imBrake", true, HudPicture::kBrake},
    {ceType::ceHandbrake, "imHandbrake", true, HudPicture::kHandbrake},
    {ceType::ceRule, "imRule", true, HudPicture::kWheel},
    {ceType::ceLeft, "imLeft", true, HudPicture::kLeft},
    {ceType::ceRight, "imRight", true, HudPicture::kRight},
    {ceType::ceGearBoxUp, "imGearUp", true, HudPicture::kGearUp},
    {ceType::ceGearBoxDown, "imGearDown", true, HudPicture::kGearDown},
    {ceType::ceGearboxAll, "imGearbox", true, HudPicture::kGate},
    {ceType::ceExit, "imExit", true, HudPicture::kExit},
    {ceType::ceEvacuate, "imEvacuate", true, HudPicture::kEvacuate},
    {ceType::ceIgnitionKey, "imKey", true, HudPicture::kKey},
    {ceType::ceCamera, "imCamera", true, HudPicture::kCamera},
    {ceType::ceLight, "imLight", true, HudPicture::kLight},
    {ceType::ceCarExit, "imCarExit", true, HudPicture::kCarExit},
    {ceType::ceCarEnter, "imCarEnter", true, HudPicture::kCarEnter},
    {ceType::ceChat, "imChat", true, HudPicture::kChat},
};

// Fills the parent: with the anchors in opposite corners the size delta counts from the parent's
// size, so zero means exactly as large, and the object follows when the parent is resized.
void Stretch(Object& object) {
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

// Adds an Image whose sprite is drawn for `size`. Callers pass the size of the element's own
// rectangle, so that the picture is shown unstretched.
platform::Image& Picture(World& world, Object& object, HudPicture picture, glm::vec2 size) {
  auto& image = object.AddComponent<platform::Image>();
  image.sprite = HudSprite(world, picture, size.x, size.y);
  image.color = {1, 1, 1, 0};  // faded in by the element
  return image;
}

// Makes the object for one table row. Children made later lie in front, so the order of the calls
// decides which element lies over which. The handler is returned so that PlaceHud can reach the
// new object and add to it.
talvyn::ControlEventHandler& AddElement(World& world, Object& hud, const Kind& kind) {
  Object& element = world.CreateObject(kind.name, &hud.transform());
  const glm::vec2 size = HudElementSize(kind.kind);
  platform::RectTransform& rect = platform::RectTransform::Of(element);
  rect.SetAnchors({0, 0}, {0, 0});  // scheme positions are from the canvas's bottom left
  rect.SetSizeDelta(size);
  if (kind.has_picture) Picture(world, element, kind.picture, size);
  auto& handler = element.AddComponent<talvyn::ControlEventHandler>();
  handler.eType = kind.kind;
  return handler;
}

// The handle is a child of the gate, so it moves with the gate when a scheme places that
// elsewhere. It has its own handler and kind and is not in kKinds, since its parent must exist
// first.
void AddGateHandle(World& world, Object& gate) {
  Object& handle = world.CreateObject("imGearboxHandle", &gate.transform());
  const glm::vec2 size = HudElementSize(ceType::ceGearBoxHandle);
  platform::RectTransform& rect = platform::RectTransform::Of(handle);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // the handle's positions are from the gate's centre
  rect.SetSizeDelta(size);
  Picture(world, handle, HudPicture::kGateHandle, size);
  handle.AddComponent<talvyn::ControlEventHandler>().eType = ceType::ceGearBoxHandle;
}

// The chat's cool-down picture fills over the round button; the typed line opens beside it when it is tapped.
void AddChatParts(World& world, Control& hud, Object& chat) {
  const glm::vec2 size = HudElementSize(ceType::ceChat);
  // The Image is there because the chat row of kKinds has `has_picture` set; clearing that flag
  // would leave nothing to dereference here.
  auto& back = *chat.GetComponent<platform::Image>();
  back.type = platform::Image::Type::kFilled;
  Object& front = world.CreateObject("imChatFront", &chat.transform());
  Stretch(front);
  platform::Image& fill = Picture(world, front, HudPicture::kChatFill, size);
  fill.type = platform::Image::Type::kFilled;
  // Touches must pass through the fill to the button under it, where the click handler sits.
  fill.raycastTarget = false;

  constexpr glm::vec2 kLine{420, 56};  // canvas units
  // The strip starts one gap to the right of the button and is centred on its height: beside a
  // button 100 units high it would begin (100 - 56) / 2 = 22 units above the button's bottom.
  Object& line =
      PlacePanel(world, "ChatInput", chat, {size.x + kGap, (size.y - kLine.y) / 2}, kLine, {0.06f, 0.08f, 0.11f, 0.7f})
          .object();
  // The typed text and the hint share one box, font size and alignment, so that typing starts
  // exactly where the hint stood.
  platform::Text& typed =
      PlaceLabel(world, "Text", line, {kGap, 0}, {kLine.x - 2 * kGap, kLine.y}, 22, platform::TextAnchor::kMiddleLeft);
  // Until something is typed the strip says what it is for.
  platform::Text& hint = PlaceLabel(world, "Placeholder", line, {kGap, 0}, {kLine.x - 2 * kGap, kLine.y}, 22,
                                    platform::TextAnchor::kMiddleLeft);
  hint.color = {1, 1, 1, 0.45f};
  auto& hint_words = hint.object().AddComponent<talvyn::LangLabel>();
  hint_words.EN = "Message to the room";
  hint_words.RU = "Сообщение в комнату";
  hint.SetText(hint_words.EN);
  auto& field = line.AddComponent<platform::InputField>();
  field.textComponent = typed;
  field.placeholder = hint;
  field.characterLimit = 120;
  hud.input = field;
  auto& opener = chat.AddComponent<ChatLine>();
  opener.line = field;
  opener.hud = hud;
  // The listener keeps handles and tests them, rather than references, so that a submit arriving
  // after the HUD or the chat button is gone does nothing. Control handles the line first; Sent
  // then only marks it for closing, so the field is still active while ChatEnter runs.
  platform::Handle<Control> owner = hud;
  field.onSubmit.AddListener([owner, sent = platform::Handle<ChatLine>(opener)](const std::string&) {
    if (owner) owner->ChatEnter();
    if (sent) sent->Sent();
  });
}

void AddMessageList(World& world, Control& hud, Object& canvas) {
  Object& list = world.CreateObject("UserMessages", &canvas.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(list);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({560, 320});
  // Anchor and pivot are both the top centre, so this puts the list's upper edge 200 units below
  // the top of the canvas.
  rect.SetAnchoredPosition({0, -200});
  auto& column = list.AddComponent<platform::VerticalLayoutGroup>();
  column.spacing = 6;
  // The column only stacks its children and leaves their sizes alone, as each message strip has
  // its own.
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  column.childAlignment = platform::TextAnchor::kUpperCenter;
  // Index 1 is right above the HUD only because PlaceHud has already moved the HUD to index 0.
  list.transform().SetSiblingIndex(1);  // behind the pages, just above the HUD
  hud.userMessagesContent = list.transform();
}

}  // namespace

// The HUD's object is made first, since every element is its child and the chat needs the Control
// component to hand its field to.
Control& PlaceHud(World& world, Object& canvas) {
  Object& object = world.CreateObject(Control::kObjectName, &canvas.transform());
  object.transform().SetSiblingIndex(0);
  Stretch(object);
  auto& hud = object.AddComponent<Control>();
  hud.shemes = HudSchemes();
  for (const Kind& kind : kKinds) {
    talvyn::ControlEventHandler& element = AddElement(world, object, kind);
    if (kind.kind == ceType::ceGearboxAll) AddGateHandle(world, element.object());
    if (kind.kind == ceType::ceChat) AddChatParts(world, hud, element.object());
    // Control gets the transforms of the enter and exit buttons directly, beside the handlers that
    // every element has.
    if (kind.kind == ceType::ceCarEnter) hud.carIn = element.transform();
    if (kind.kind == ceType::ceCarExit) hud.carOut = element.transform();
  }
  AddMessageList(world, hud, canvas);
  // After the loop, so that the race's text and lamp board lie in front of the touch elements.
  PlaceRaceHud(world, object);
  return hud;
}

void RegisterHud(World& world) {
  RegisterHudDialogs(world);
  world.resources().AddScene(kHudSceneName, BuildHudScene);
}

}  // namespace talvyn::content
