#include "content/room_games/lock_handle.h"

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/shapes.h"
#include "content/kit/widgets/style.h"
#include "content/kit/widgets/widgets.h"
#include "online/room/games/screen_handle_ui.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content::room_games {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;

constexpr const char* kButtonPicture = "GUI/Textures/screenHandle";
constexpr const char* kBackPicture = "GUI/Textures/screenHandleBack";
constexpr float kButton = 12 * style::kStep;  // canvas units across the round button
constexpr float kCaptionHeight = 36;          // canvas units of the caption's strip, which is as wide as its text
constexpr int kPicture = 128;                 // px a side

// The button: a dark disc in an accent ring with a padlock in its middle. The handle tints it only by opacity.
kit::Picture ButtonPicture() {
  kit::Picture picture(kPicture, kPicture);
  const glm::vec2 centre(kPicture / 2.0f);
  kit::Draw(picture, kit::Circle(centre, kPicture * 0.48f), kit::Solid(style::kPanelFace));
  kit::Draw(picture, kit::Ring(centre, kPicture * 0.45f, kPicture * 0.06f), kit::Solid(style::kAccent));
  const kit::Paint ink = kit::Solid(style::kText);
  // The shackle over the body.
  kit::Draw(picture,
            kit::Intersect(kit::Ring({centre.x, centre.y + 8}, 17, 7),
                           kit::RoundedRect({0, centre.y + 8}, {float(kPicture), float(kPicture)})),
            ink);
  for (float x : {centre.x - 17, centre.x + 17}) {
    kit::Draw(picture, kit::RoundedRect({x - 3.5f, centre.y - 2}, {x + 3.5f, centre.y + 9}), ink);
  }
  kit::Draw(picture, kit::RoundedRect({centre.x - 26, centre.y - 30}, {centre.x + 26, centre.y + 2}, 5), ink);
  kit::Draw(picture, kit::Circle({centre.x, centre.y - 12}, 5), kit::Solid(style::kPanelFace));
  kit::Draw(picture, kit::RoundedRect({centre.x - 2, centre.y - 24}, {centre.x + 2, centre.y - 12}),
            kit::Solid(style::kPanelFace));
  return picture;
}

// White, so that the handle draws it in black at its opacity.
kit::Picture BackPicture() {
  kit::Picture picture(64, 32);
  kit::Draw(picture, kit::RoundedRect({0, 0}, {64, 32}, 12), kit::Solid({1, 1, 1, 0.7f}));
  return picture;
}

void RegisterPictures(World& world) {
  platform::Resources& resources = world.resources();
  const platform::TextureOptions smooth{
      .mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp};
  if (!resources.HasAsset<platform::Texture>(kButtonPicture)) {
    resources.AddAsset<platform::Texture>(kButtonPicture, [smooth] { return kit::ToTexture(ButtonPicture(), smooth); });
  }
  if (!resources.HasAsset<platform::Texture>(kBackPicture)) {
    resources.AddAsset<platform::Texture>(kBackPicture, [smooth] { return kit::ToTexture(BackPicture(), smooth); });
  }
}

// The handle's root is the round button, centred on the lock's point; the caption hangs under it.
void BuildHandle(Object& root) {
  World& world = root.world();
  auto& rect = platform::RectTransform::Of(root);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(glm::vec2(kButton));
  auto& handle = root.AddComponent<ScreenHandleUI>();

  auto& face =
      kit::MakeRect(world, "Button", {root, {0, 0}, glm::vec2(kButton)}).object().AddComponent<platform::RawImage>();
  face.texture = world.resources().Load<platform::Texture>(kButtonPicture);
  handle.images = {&face};

  // The caption's black backing grows with the caption (the Russian ones are long), centred under the button.
  auto& back = kit::MakeRect(world, "TextBack", {root, {0, 0}, {kButton, kCaptionHeight}})
                   .object()
                   .AddComponent<platform::RawImage>();
  back.texture = world.resources().Load<platform::Texture>(kBackPicture);
  back.raycastTarget = false;
  handle.textBack = &back;
  platform::RectTransform& strip = platform::RectTransform::Of(back.object());
  strip.SetAnchors({0.5f, 0}, {0.5f, 0});
  strip.SetPivot({0.5f, 1});
  strip.SetAnchoredPosition({0, -style::kStep / 2});
  auto& row = back.object().AddComponent<platform::HorizontalLayoutGroup>();
  row.padding = {2 * style::kStep, 2 * style::kStep, 0, 0};
  row.childForceExpandWidth = false;
  back.object().AddComponent<platform::ContentSizeFitter>().horizontalFit =
      platform::ContentSizeFitter::Fit::kPreferredSize;
  platform::Text& caption = kit::MakeLabel(world, "Caption", {back.object(), {0, 0}, {0, kCaptionHeight}}, style::kBody,
                                           platform::typeset::TextAnchor::kMiddleCenter);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  handle.labels = {&caption};

  auto& button = root.AddComponent<platform::Button>();
  button.onClick.AddListener([target = platform::Handle<ScreenHandleUI>(handle)] {
    if (target) target->OnClick();
  });
}

}  // namespace

void AddLockHandles(World& world, Object& canvas) {
  RegisterPictures(world);
  if (!world.resources().FindTemplate(ScreenHandleUI::kTemplate)) {
    world.resources().AddTemplate(ScreenHandleUI::kTemplate, BuildHandle);
  }
  Object& handles = world.CreateObject(ScreenHandleUI::kParentName, &canvas.transform());
  platform::RectTransform& whole = platform::RectTransform::Of(handles);
  whole.SetAnchors({0, 0}, {1, 1});
  whole.SetSizeDelta({0, 0});
  // Over the HUD, whose pedals would otherwise cover a handle, and under the pages and windows.
  if (platform::Transform* hud = canvas.transform().Find("Control")) {
    handles.transform().SetSiblingIndex(hud->siblingIndex() + 1);
  }
}

}  // namespace talvyn::content::room_games
