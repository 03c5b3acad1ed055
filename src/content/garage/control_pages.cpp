// The first-run choice of controls and the missions' note on it: six pictures of the HUD schemes, each
// showing where that scheme puts the pedals, the steering and the gearbox. A tap on a picture chooses it.
#include <memory>
#include <string>

#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "content/hud/hud_schemes.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/paint.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/shapes.h"
#include "content/kit/widgets/widget_sprites.h"
#include "core/ui/lang_widgets.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/sprite.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"
#include "world/hud/control_scheme.h"
#include "world/hud/image_active_scheme_index.h"
#include "world/hud/scheme_choice.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

constexpr glm::vec2 kPicture{208, 104};  // canvas units, a phone's screen in small
constexpr float kPixelsPerUnit = 200;    // the sprite's pixels per 100 canvas units
constexpr float kDensity = kPixelsPerUnit / 100;
constexpr glm::vec2 kHudScreen{1280, 720};  // canvas units of the HUD the pictures shrink
constexpr float kCaptionHeight = 48;        // two lines of caption
constexpr int kColumns = 3;

// A scheme in white on clear, so that the picture's tint (green for the chosen one) colours it.
kit::Picture DrawScheme(const ControlScheme& scheme, glm::vec2 pixels) {
  kit::Picture picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  const float corner = 10 * kDensity;
  const float rim = 2 * kDensity;
  kit::Draw(picture, kit::RoundedRect({0, 0}, pixels, corner), kit::Solid({1, 1, 1, 0.16f}));
  kit::Draw(picture,
            kit::Subtract(kit::RoundedRect({0, 0}, pixels, corner),
                          kit::RoundedRect(glm::vec2(rim), pixels - rim, corner - rim)),
            kit::Solid({1, 1, 1, 0.9f}));
  const float scale = pixels.x / kHudScreen.x;
  for (const ControlElement& element : scheme.element) {
    const glm::vec2 size = HudElementSize(element.type) * scale;
    if (size.x <= 0 || size.y <= 0) continue;
    const glm::vec2 at{element.position.x * pixels.x, element.position.y * pixels.y};
    const glm::vec2 pivot{element.position.width, element.position.height};
    const glm::vec2 min = at - pivot * size;
    if (element.type == ceType::ceRule) {
      const glm::vec2 centre = min + size / 2.0f;
      kit::Draw(picture, kit::Ring(centre, size.x / 2 - rim, 2 * rim), kit::Solid({1, 1, 1, 0.95f}));
      kit::Draw(picture, kit::Circle(centre, size.x / 8), kit::Solid({1, 1, 1, 0.95f}));
    } else if (element.type == ceType::ceTilt) {
      // A phone turned a little, for steering by tilting the device.
      const glm::vec2 centre = pixels / 2.0f, half{pixels.x * 0.16f, pixels.y * 0.2f};
      const kit::Shape phone = kit::RoundedRect(centre - half, centre + half, 4 * kDensity);
      kit::Draw(picture, kit::Rotated(kit::Subtract(phone, kit::Grown(phone, -rim)), centre, 15),
                kit::Solid({1, 1, 1, 0.95f}));
    } else {
      kit::Draw(picture, kit::RoundedRect(min, min + size, 3 * kDensity), kit::Solid({1, 1, 1, 0.85f}));
    }
  }
  return picture;
}

std::shared_ptr<const platform::Sprite> SchemeSprite(World& world, std::size_t index, const ControlScheme& scheme) {
  const glm::vec2 pixels = glm::round(kPicture * kDensity);
  return kit::SharedSprite(world, "GUI/ControlScheme/" + std::to_string(index), glm::ivec2(pixels),
                           [scheme, pixels] { return DrawScheme(scheme, pixels); });
}

// The six pictures in a grid of three columns, their captions under them; the grid's top-left at `top_left`.
float AddSchemePictures(World& world, Object& card, glm::vec2 top_left) {
  const std::vector<ControlScheme> schemes = HudSchemes();
  const float cell_height = kPicture.y + kCaptionHeight + style::kStep;
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    const glm::vec2 at{top_left.x + column * (kPicture.x + style::kGap),
                       top_left.y - (row + 1) * cell_height + style::kStep + kCaptionHeight};
    Object& holder = kit::MakeRect(world, ImageActiveSchemeIndex::kPictureNames[i], {card, at, kPicture}).object();
    auto& image = holder.AddComponent<platform::Image>();
    image.sprite = SchemeSprite(world, i, schemes[i]);
    // The caption is the picture's first child, so that it takes the picture's tint.
    platform::Text& caption = Figure(world, "Caption", {holder, {0, -kCaptionHeight}, {kPicture.x, kCaptionHeight}},
                                     style::kCaption, TextAnchor::kUpperCenter);
    caption.settings.wrap = true;
    caption.SetText(schemes[i].descriptionEn);
    auto& both = caption.object().AddComponent<LangLabel>();
    both.EN = schemes[i].descriptionEn;
    both.RU = schemes[i].descriptionRu;
    holder.AddComponent<ImageActiveSchemeIndex>().image_scheme_index = static_cast<int>(i);
  }
  const int rows = (static_cast<int>(schemes.size()) + kColumns - 1) / kColumns;
  return top_left.y - rows * cell_height;
}

// The missions' note keeps its Missions key grey while the chosen controls shift by themselves: tapped then,
// the key would only bring the same note back. The choice changes only when the page opens or one of its
// pictures is tapped, so the key follows it then.
class GreyWhileAutomatic : public platform::Component {
 public:
  static constexpr float kGreyAlpha = 0.45f;
  platform::Handle<platform::Button> key;
  platform::Handle<platform::CanvasGroup> look;

  void OnEnable() override { Follow(); }

  void Follow() {
    const bool manual = !ShiftsByItself(StoredSchemeIndex(world().settings()));
    if (key) key->SetInteractable(manual);
    if (look) look->alpha = manual ? 1 : kGreyAlpha;
  }

  // Follows each choice made on the pictures under `card`.
  void Watch(Object& card) {
    for (platform::Transform* child : card.transform().children()) {
      if (auto* picture = child->object().GetComponent<ImageActiveSchemeIndex>()) {
        picture->chosen.AddListener([grey = platform::Handle<GreyWhileAutomatic>(*this)] {
          if (grey) grey->Follow();
        });
      }
    }
  }
};

constexpr glm::vec2 kCard{kColumns * kPicture.x + (kColumns - 1) * style::kGap + 2 * style::kPadding, 588};

struct ControlPage {
  const char* root;
  Words title, note;
  MessageKey keys[2];
};

void BuildControlPage(World& world, Object& canvas, garage& hub, GaragePages::Root root, const ControlPage& text,
                      int key_count) {
  Object& page = PageRoot(world, canvas, text.root);
  hub.pages[root] = &page;
  Object& card = Card(world, "Card", page, kCard, {{0.5f, 1}, {0, -kBelowHeader}});
  const float inner = kCard.x - 2 * style::kPadding;
  float y = kCard.y - style::kPadding - 44;
  Say(world, "Caption", {card, {style::kPadding, y}, {inner, 44}}, style::kHeading, TextAnchor::kMiddleLeft, text.title)
      .settings.fontStyle = platform::FontStyle::kBold;
  y -= 44;
  platform::Text& note =
      Say(world, "Note", {card, {style::kPadding, y}, {inner, 44}}, style::kCaption, TextAnchor::kUpperLeft, text.note);
  note.color = style::kMuted;
  note.settings.wrap = true;
  AddSchemePictures(world, card, {style::kPadding, y - style::kGap});
  const float width = (inner - (key_count - 1) * style::kGap) / static_cast<float>(key_count);
  for (int i = 0; i < key_count; ++i) {
    const MessageKey& key = text.keys[i];
    platform::Button& made = MenuKey(
        world, key.name, {card, {style::kPadding + i * (width + style::kGap), style::kPadding}, {width, style::kTouch}},
        key.command, key.words, key.kind);
    if (key.command == std::string("tester")) {
      auto& grey = page.AddComponent<GreyWhileAutomatic>();
      grey.key = made;
      grey.look = made.object().AddComponent<platform::CanvasGroup>();
      grey.Watch(card);
    }
  }
}

}  // namespace

void BuildControlPages(World& world, Object& canvas, garage& hub) {
  BuildControlPage(world, canvas, hub, GaragePages::trFirstControlSetup,
                   {"trFirstControlSetup",
                    {"Choose your controls", "Выберите управление"},
                    {"Tap the picture of the controls you like. You can change them later in every drive.",
                     "Нажмите на картинку с удобным управлением. Его можно сменить в любой поездке."},
                    {{"ContinueButton", "back", {"Continue", "Дальше"}, kit::ButtonKind::kMain}, {}}},
                   1);
  BuildControlPage(world, canvas, hub, GaragePages::trFactoryControlTypeAware,
                   {"trFactoryControlTypeAware",
                    {"Missions need a manual gearbox", "Миссиям нужна ручная коробка"},
                    {"Choose controls with the gear gate or gear buttons, then start the missions.",
                     "Выберите управление с кулисой или кнопками передач и начните миссии."},
                    {{"MissionsButton", "tester", {"Missions", "Миссии"}, kit::ButtonKind::kMain},
                     {"BackButton", "back", {"Back", "Назад"}}}},
                   2);
}

}  // namespace talvyn::content::garage_pages
