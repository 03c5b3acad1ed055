/*
 * Builds a page of controls over the shared scene core: a message button, two hint buttons with a
 * status line, a toggle stored as "fps" and a three-way choice stored as "quality".
 * BuildServicesScene makes the core first, because the message and hint rows look up their targets
 * by name while they are being built. One Rows value is passed through the row builders, so the
 * order of their calls is the order on the panel from top to bottom.
 */
#include "content/garage/hall_background.h"
#include "content/scenes/hint_state.h"
#include "content/scenes/scene_core.h"
#include "content/scenes/scenes.h"
#include "content/scenes/ui_build.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/t4.h"
#include "core/ui/help_message.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/message_system.h"
#include "core/ui/option_widgets.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::TextAnchor;
using platform::World;

constexpr float kRowHeight = 40;  // canvas units of a line of text or a toggle
constexpr glm::vec2 kPanel{560, 416};

// Lays the panel's rows out from its top down.
struct Rows {
  // The upper edge of the free space left in the panel; it starts one gap below the top and only
  // moves down.
  float y = kPanel.y - kGap;
  // Takes a row of the given height and returns its lower edge, which is the y used to place it.
  // The first Next(40) on the 416-high panel returns 376 less one gap, then leaves another gap
  // before the next row. Nothing stops y from going below zero, so kPanel must be tall enough for
  // all rows.
  float Next(float height) {
    y -= height;
    const float top = y;
    y -= kGap;
    return top;
  }
};

// The width runs from at.x to one gap short of the panel's right edge, so an indented line gets
// narrower instead of running out.
platform::Text& Line(World& world, const char* name, Object& panel, glm::vec2 at) {
  platform::Text& text =
      PlaceLabel(world, name, panel, at, {kPanel.x - at.x - kGap, kRowHeight}, 22, TextAnchor::kMiddleLeft);
  Themed(text.object(), UiColorKind::uiLogoText);
  return text;
}

void Caption(World& world, const char* name, Object& panel, glm::vec2 at, const char* english, const char* russian) {
  platform::Text& text = Line(world, name, panel, at);
  text.SetText(english);
  auto& words = text.object().AddComponent<LangLabel>();
  words.EN = english;
  words.RU = russian;
}

void AddMessageRow(World& world, Object& panel, Rows& rows) {
  platform::Button& button = PlaceButton(world, "MessageButton", panel, {kGap, rows.Next(kButtonSize.y)},
                                         {kPanel.x - 2 * kGap, kButtonSize.y}, "Show a message", "Показать сообщение");
  // The window is looked up once, now, and the handle is kept for later clicks. The two texts are
  // picked inside the listener, so they follow the language in use at the click.
  button.onClick.AddListener([messages = platform::Handle<MessageSystem>(world.Find<MessageSystem>("MessageSystem"))] {
    if (messages) {
      messages->ModalMessage(T4::LangStr("Service message", "Служебное сообщение"),
                             T4::LangStr("The page waits behind this window until you close it.",
                                         "Страница ждёт за этим окном, пока вы его не закроете."),
                             "", nullptr);
    }
  });
}

void AddHintRows(World& world, Object& panel, Rows& rows) {
  const float y = rows.Next(kButtonSize.y);
  // Two halves and three gaps make up the 560 width: the second button starts at two gaps plus one
  // half and ends one gap before the panel's edge.
  const glm::vec2 half{(kPanel.x - 3 * kGap) / 2, kButtonSize.y};
  platform::Handle<HelpMessage> bubble = world.Find<HelpMessage>(HelpMessage::kObjectName);
  PlaceButton(world, "HintButton", panel, {kGap, y}, half, "Show a hint", "Показать подсказку")
      .onClick.AddListener([bubble] {
        if (bubble) bubble->ShowMessage(T4::LangStr("Tap a part to fit it", "Нажмите на деталь, чтобы поставить"));
      });
  PlaceButton(world, "HideHintButton", panel, {2 * kGap + half.x, y}, half, "Hide the hint", "Скрыть подсказку")
      .onClick.AddListener([bubble] {
        if (bubble) bubble->Deactivate();
      });
  // The status line watches the same bubble that the two buttons drive, so it also shows changes
  // that happen between clicks.
  Line(world, "HintState", panel, {kGap, rows.Next(kRowHeight)}).object().AddComponent<HintState>().bubble = bubble;
}

// A toggle bound to the stored "fps": the frame-rate counter of the graphics settings.
void AddCounterToggle(World& world, Object& panel, Rows& rows) {
  constexpr float kBox = 36;  // canvas units
  const float y = rows.Next(kRowHeight);
  // Centres the 36-unit box in the 40-unit row by raising it 2 units.
  Object& box =
      PlacePanel(world, "CounterToggle", panel, {kGap, y + (kRowHeight - kBox) / 2}, {kBox, kBox}, kPaper).object();
  Themed(box, UiColorKind::uitReliefDown);
  auto& toggle = box.AddComponent<platform::Toggle>();
  constexpr float kInset = 8;  // canvas units
  // The inset on both sides leaves a tick of 36 - 16 = 20 units square.
  platform::Image& check = PlacePanel(world, "Check", box, glm::vec2(kInset), glm::vec2(kBox - 2 * kInset), kPaper);
  Themed(check.object(), UiColorKind::uiTuneElement);
  toggle.graphic = &check;
  // Starts unticked without raising onValueChanged.
  toggle.SetIsOnWithoutNotify(false);
  auto& saver = box.AddComponent<CheckButton>();
  saver.KeyName = "fps";
  // Stored, then applied at once, so the counter comes and goes with the tick.
  toggle.onValueChanged.AddListener([target = platform::Handle<CheckButton>(saver)](bool) {
    if (!target) return;
    target->OnClick();
    // The settings are looked up at each change; if they aren't found, this step is skipped after
    // OnClick has run.
    if (auto* graphics = target->world().Find<TalvynSettings>("TalvynSettings")) graphics->UpdateSettings();
  });
  Caption(world, "CounterCaption", panel, {kGap + kBox + kGap, y}, "Frame-rate counter", "Счётчик кадров");
}

// Three choices of the stored "quality", each with a mark under it while it is the chosen one.
void AddQualityChoice(World& world, Object& panel, Rows& rows) {
  Caption(world, "QualityCaption", panel, {kGap, rows.Next(kRowHeight)}, "Graphics quality", "Качество графики");
  struct Choice {
    const char* name;
    int level;
    const char* english;
    const char* russian;
  };
  // The middle number is the level handed to the option, not its place in the list: the third
  // button carries 4.
  constexpr Choice kChoices[] = {{"QualityLow", 0, "Low", "Низкое"},
                                 {"QualityMedium", 2, "Medium", "Среднее"},
                                 {"QualityHigh", 4, "High", "Высокое"}};
  constexpr int kCount = 3;
  // Three buttons and four gaps fill the panel's width, so each button is (560 - 4 gaps) / 3 wide.
  const glm::vec2 size{(kPanel.x - (kCount + 1) * kGap) / kCount, kButtonSize.y};
  const float y = rows.Next(kButtonSize.y);
  std::vector<OptionButton*> options;
  std::vector<Object*> marks;
  for (int i = 0; i < kCount; ++i) {
    const Choice& choice = kChoices[i];
    platform::Button& button =
        PlaceButton(world, choice.name, panel, {kGap + i * (size.x + kGap), y}, size, choice.english, choice.russian);
    constexpr float kMarkHeight = 6;  // canvas units
    // The mark hangs below its button: it starts at y = -10 and is 6 high, which leaves 4 units
    // between them.
    Object& mark =
        PlacePanel(world, "Mark", button.object(), {0, -kMarkHeight - 4}, {size.x, kMarkHeight}, kPaper).object();
    Themed(mark, UiColorKind::uiTuneElement);
    auto& option = button.object().AddComponent<OptionButton>();
    option.KeyName = "quality";
    option.value = choice.level;
    option.valueDefault = -1;  // nothing marked while no level is stored
    option.MyOption = &mark;
    button.onClick.AddListener([target = platform::Handle<OptionButton>(option)] {
      if (target) target->OnClick();
    });
    options.push_back(&option);
    marks.push_back(&mark);
  }
  // Each option needs the marks of all three, and these exist only once the loop above has ended.
  for (OptionButton* option : options) option->AllOptions = marks;
  for (Object* mark : marks) mark->SetActive(false);
}

}  // namespace

void BuildServicesScene(World& world) {
  Object& canvas = BuildSceneCore(world);
  PlaceHallView(world);
  PlaceTitle(world, canvas, "Services", "Сервисы");
  Object& panel = PlacePanel(world, "ServicesPanel", canvas, glm::vec2(0), kPanel, kPaper).object();
  platform::RectTransform& corner = platform::RectTransform::Of(panel);  // under the title, on the left
  corner.SetAnchors({0, 1}, {0, 1});
  // The panel's height of 416 is subtracted as well, because the position gives its lower edge;
  // its upper edge then lies one gap under the title bar.
  corner.SetAnchoredPosition({kScreenMargin, -kScreenMargin - kTitleBarHeight - kGap - kPanel.y});
  Themed(panel, UiColorKind::uitPanel);
  Rows rows;
  AddMessageRow(world, panel, rows);
  AddHintRows(world, panel, rows);
  AddCounterToggle(world, panel, rows);
  AddQualityChoice(world, panel, rows);
}

}  // namespace talvyn::content
