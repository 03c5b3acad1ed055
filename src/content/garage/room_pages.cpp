// The room pages: the list of rooms to join, the page that creates a room (its name and password, where it is
// reached, its map and game style, whether the host drives too, and its seats) and the page where a locked
// room's password is typed.
#include <string>
#include <vector>

#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "core/ui/lang_widgets.h"
#include "garage/hub/garage.h"
#include "online/pages/game_style_option.h"
#include "online/pages/online_pages.h"
#include "online/pages/room_entry.h"
#include "online/pages/server_names.h"
#include "online/room/chosen_seats.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

// Name under which BuildRoomPages registers the row and which the list is given to make its
// entries.
constexpr const char* kRoomRowTemplate = "GUI/RoomEntry";
constexpr const char* kLockPicture = "GUI/Textures/room_lock";
constexpr glm::vec2 kRoomRow{720, 80};     // canvas units of one room row
constexpr glm::vec2 kMapPicture{112, 63};  // 16:9, inside the row
constexpr float kColumnCard = 448;         // each of the create page's two cards; both fit a 4:3 screen
constexpr float kFieldCaption = 136;
constexpr float kUnavailableMap = 0.35f;  // alpha of a map button whose room map is not in the game yet
constexpr const char* kDefaultPort = "7777";
constexpr const char* kDefaultAddress = "0.0.0.0";
const platform::Color kWarning{1.0f, 0.55f, 0.5f, 1};

// Shows the first wording at once and leaves both with a LangLabel on the same object.
void Both(platform::Text& text, Words words) {
  text.SetText(words[0]);
  auto& both = text.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
}

platform::Text& Heading(World& world, Object& card, glm::vec2 at, float width, Words words) {
  platform::Text& text = Say(world, "Caption", {card, at, {width, 44}}, style::kTitle, TextAnchor::kMiddleLeft, words);
  text.settings.fontStyle = platform::FontStyle::kBold;
  return text;
}

// Caption and field share one line: the caption takes 136 units and the field the rest, so width
// must be larger than that. The caption's object is named after the field, e.g.
// "inputPortCaption".
platform::InputField& Field(World& world, Object& card, const char* name, glm::vec2 at, float width, Words caption) {
  Say(world, std::string(name) + "Caption", {card, at, {kFieldCaption, style::kTouch}}, style::kBody,
      TextAnchor::kMiddleLeft, caption);
  kit::KitField field =
      kit::MakeField(world, name, {card, {at.x + kFieldCaption, at.y}, {width - kFieldCaption, style::kTouch}});
  return field.field;
}

// --- One room row ---

// A padlock in the accent colour: a rounded body with a keyhole under a closed shackle.
kit::Picture LockPicture() {
  constexpr int kW = 48, kH = 56;
  kit::Picture picture(kW, kH);
  const kit::Paint accent = kit::Solid(style::kAccent);
  // Painting order matters: the ring reaches below y 34, and the body drawn after it hides that
  // part, leaving a closed shackle.
  kit::Draw(picture, kit::Ring({kW / 2.0f, 36}, 13, 5), accent);
  kit::Draw(picture, kit::RoundedRect({4, 2}, {kW - 4.0f, 34}, 6), accent);
  // The keyhole comes last, over the body; the slot's top at 19 runs into the circle, whose lower
  // edge is at 15.5.
  kit::Draw(picture, kit::Circle({kW / 2.0f, 20}, 4.5f), kit::Solid({0.1f, 0.12f, 0.16f, 1}));
  kit::Draw(picture, kit::RoundedRect({kW / 2.0f - 2, 9}, {kW / 2.0f + 2, 19}), kit::Solid({0.1f, 0.12f, 0.16f, 1}));
  return picture;
}

// Fills a bare root object as the template of a row. Two panels lie on it, pnRoom with the room's
// details and an information panel with one text, and RoomEntry gets pointers to the widgets that
// change from room to room.
void BuildRoomRow(Object& root) {
  World& world = root.world();
  auto& rect = platform::RectTransform::Of(root);
  rect.SetSizeDelta(kRoomRow);
  auto& size = root.AddComponent<platform::LayoutElement>();
  size.preferredWidth = kRoomRow.x;
  size.preferredHeight = kRoomRow.y;
  auto& entry = root.AddComponent<RoomEntry>();
  entry.background = &root.AddComponent<platform::Image>();
  entry.btnConnectRoom = &root.AddComponent<platform::Button>();

  Object& room = kit::MakeRect(world, "pnRoom", {root, {0, 0}, kRoomRow}).object();
  // Centres the picture: (80 - 63) / 2 = 8.5 above the row's bottom.
  const float picture_y = (kRoomRow.y - kMapPicture.y) / 2;
  auto& picture = kit::MakeRect(world, "iconMap", {room, {style::kStep, picture_y}, kMapPicture})
                      .object()
                      .AddComponent<platform::RawImage>();
  // The whole row is the button, so the picture on top must not catch the tap.
  picture.raycastTarget = false;
  entry.iconMap = &picture;
  const float text_x = style::kStep * 2 + kMapPicture.x;
  constexpr float kRight = 190;  // the players and the version on the right
  // Ends the name exactly where the right column begins, as right_x below is the same sum.
  const float text_width = kRoomRow.x - text_x - kRight - style::kStep;
  entry.lblRoomName = &kit::MakeLabel(world, "lblRoomName", {room, {text_x, kRoomRow.y / 2}, {text_width, 34}},
                                      style::kHeading, TextAnchor::kLowerLeft);
  entry.lblRoomName->settings.fontStyle = platform::FontStyle::kBold;
  entry.lbMap = &kit::MakeLabel(world, "lbMap", {room, {text_x, 8}, {text_width, 32}}, style::kBody,
                                TextAnchor::kUpperLeft, style::kMuted);
  const float right_x = kRoomRow.x - kRight - style::kStep;
  entry.lblRoomPlayers = &kit::MakeLabel(world, "lblRoomPlayers", {room, {right_x, kRoomRow.y / 2}, {kRight, 34}},
                                         style::kHeading, TextAnchor::kLowerRight);
  // The version text may run 260 units further left than the players' count, along the map's line,
  // but ends at the same right edge: right_x - 260 + 450 = right_x + 190.
  entry.lbVersion = &kit::MakeLabel(world, "lbVersion", {room, {right_x - 260, 8}, {kRight + 260, 32}}, style::kCaption,
                                    TextAnchor::kUpperRight, style::kMuted);
  entry.lbVersion->settings.richText = true;
  // The lock mark, before the players.
  auto& lock = kit::MakeRect(world, "locked", {room, {right_x + 24, kRoomRow.y / 2 + 4}, {24, 28}})
                   .object()
                   .AddComponent<platform::RawImage>();
  // The picture must be registered before a row is built; BuildRoomPages adds it ahead of the
  // template.
  lock.texture = world.resources().Load<platform::Texture>(kLockPicture);
  entry.iconLock = &lock;
  entry.locked = &lock.object();
  // A dark edge keeps the white texts readable on the chosen row's pale colour.
  for (platform::Text* label : {entry.lblRoomName, entry.lbMap, entry.lblRoomPlayers, entry.lbVersion}) {
    label->settings.outlineWidth = 1.5f;
    label->settings.outlineColor = {0.05f, 0.06f, 0.08f, 0.85f};
  }
  // allPanels holds the details first, then the information panel added below. Both are active
  // here and cover the same area, so whoever fills the row has to show one of them.
  entry.allPanels.push_back(&room.transform());

  Object& info = kit::MakeRect(world, RoomEntry::kInfoPanel, {root, {0, 0}, kRoomRow}).object();
  entry.lblRoomName2 = &kit::MakeLabel(world, "lblRoomName2", {info, {style::kPadding, 0}, kRoomRow - glm::vec2(48, 0)},
                                       style::kBody, TextAnchor::kMiddleCenter, style::kMuted);
  entry.lblRoomName2->settings.wrap = true;
  entry.allPanels.push_back(&info.transform());
}

// --- Room list ---

void BuildServersPage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  Object& page = PageRoot(world, canvas, "trServers");
  // The hub finds pages by their GaragePages value, so each page builder enters its root here.
  hub.pages[GaragePages::trServers] = &page;
  // The card fills the height of 720 that the header and the bottom margin leave.
  constexpr glm::vec2 kCard{kRoomRow.x + 2 * style::kPadding, 720 - kBelowHeader - kMargin};
  Object& card = Card(world, "ServersCard", page, kCard, {{0, 1}, {kMargin, -kBelowHeader}});
  // Comes to kRoomRow.x, 720, so a row fits the card without being cut.
  const float inner = kCard.x - 2 * style::kPadding;
  const float caption_y = kCard.y - style::kPadding - 44;
  Heading(world, card, {style::kPadding, caption_y}, inner / 2, {"Rooms", "Комнаты"});
  // The caption ends 8 units before the number: with inner at 720 it spans 360 to 656 and the
  // number 664 to 720.
  Say(world, "PlayersOnlineCaption", {card, {style::kPadding + inner / 2, caption_y}, {inner / 2 - 64, 44}},
      style::kBody, TextAnchor::kMiddleRight, {"Players in rooms:", "Игроков в комнатах:"})
      .color = style::kMuted;
  platform::Text& total =
      Figure(world, "txtPlayersOnline", {card, {kCard.x - style::kPadding - 56, caption_y}, {56, 44}}, style::kHeading,
             TextAnchor::kMiddleRight);
  total.color = style::kAccent;
  total.SetText("0");
  online.txtPlayersOnline = {&total};

  // The list frame takes the height between the keys at the bottom and the caption line, so it is
  // worked out from both.
  const float keys_top = style::kPadding + style::kTouchLarge + style::kGap;
  Object& frame = kit::MakeRect(world, "RoomListFrame",
                                {card, {style::kPadding, keys_top}, {inner, caption_y - style::kStep - keys_top}})
                      .object();
  kit::KitStackList list = kit::MakeStackList(world, "RoomList", frame, "RoomListContent", kRoomRow.x);
  online.RoomListContent = &list.content;
  // A template name, not an object, so the template has to be registered under it before the list
  // is filled.
  online.RoomListEntryPrefab = kRoomRowTemplate;

  const float third = (inner - 2 * style::kGap) / 3;
  const glm::vec2 key{third, style::kTouchLarge};
  Object& connect = MenuKey(world, "ConnectButton", {card, {style::kPadding, style::kPadding}, key}, "connect_room",
                            {"Connect", "Войти"}, kit::ButtonKind::kMain)
                        .object();
  connect.AddComponent<platform::CanvasGroup>();  // faint while no room is chosen
  online.btnConnect = &connect;
  MenuKey(world, "CreateRoomButton", {card, {style::kPadding + third + style::kGap, style::kPadding}, key},
          "go_create_room", {"Create room", "Создать комнату"});
  MenuKey(world, "BackButton", {card, {style::kPadding + 2 * (third + style::kGap), style::kPadding}, key}, "exit",
          {"Back", "Назад"});
}

// --- Create room ---

struct MapKey {
  // Identifies the map in the button's name, in its "map:" command and in the maps list of
  // OnlinePages.
  const char* map;
  Words words;
};
// In the order of the map numbers that the buttons store.
constexpr MapKey kMapKeys[] = {
    {"mrw", {"Raceway", "Raceway"}},
    {"polygon_online", {"Polygon", "Полигон"}},
    {"myachkovo", {"Myachkovo", "Мячково"}},
    {"bridge", {"Crimean Bridge", "Крымский мост"}},
    {"smotra", {"University Sq.", "Площадь МГУ"}},
    {"blackhole", {"Black hole", "Чёрная дыра"}},
    {"rs", {"Red Square", "Красная пл."}},
    {"sochi", {"Sochi", "Сочи"}},
    {"kosa", {"Bugaz spit", "Бугазская коса"}},
};
// The grid shows the hidden map last, so that its empty place ends the grid rather than opening a gap in it.
constexpr int kGridOrder[] = {0, 1, 2, 3, 4, 6, 7, 8, 5};
// The position is the style's value: 0 free ride, 1 drag, 2 bonuses, 3 laps. BuildStyleOptions
// counts them that way, so a new style belongs at the end, and the key width worked out there for
// four has to change with it.
constexpr Words kStyles[] = {{"Free ride", "Свободно"}, {"Drag", "Драг"}, {"Bonuses", "Бонусы"}, {"Laps", "Круги"}};

void BuildMapButtons(World& world, Object& card, garage& hub, OnlinePages& online, glm::vec2 at, glm::vec2 size) {
  Object& grid = kit::MakeRect(world, "MapButtons", {card, at, size}).object();
  online.mapButtons = &grid;
  const float width = (size.x - 2 * style::kStep) / 3;
  const float height = (size.y - 2 * style::kStep) / 3;
  int index = 0;
  for (int number : kGridOrder) {
    const MapKey& key = kMapKeys[number];
    // The index is the place in the grid and the number picks the map, so the two may differ:
    // place 5 holds map 6, "rs", in column 2, row 1, while map 5, "blackhole", takes place 8 at
    // the lower right.
    const int column = index % 3, row = index / 3;
    // Rows count from the top while y counts from the bottom; row 2 comes out at y 0.
    const glm::vec2 spot{column * (width + style::kStep), size.y - (row + 1) * height - row * style::kStep};
    platform::Button& button = MenuKey(world, std::string("btn_") + key.map, {grid, spot, {width, height}},
                                       std::string("map:") + key.map, key.words);
    if (auto* label = button.object().GetComponentInChildren<platform::Text>(true)) {
      label->settings.fontSize = style::kCaption;
      label->settings.wrap = true;  // a long name takes two short lines
    }
    // The bar under the label: red under the chosen map, white under the others.
    auto& frame = kit::MakeRect(world, "sel_frame", {button.object(), {style::kGap, 4}, {width - 2 * style::kGap, 3}})
                      .object()
                      .AddComponent<platform::Image>();
    frame.raycastTarget = false;
    // A map whose room the game does not carry yet stays in its place, faint, and takes no tap.
    if (!online.RoomMapInGame(key.map)) {
      button.SetInteractable(false);
      button.object().AddComponent<platform::CanvasGroup>().alpha = kUnavailableMap;
    }
    // Compared as string_view, since == on two char pointers would compare addresses instead of
    // letters.
    if (std::string_view(key.map) == "blackhole") {
      hub.btnBH = &button.object();  // shown once its name is typed as the room's
      button.object().SetActive(false);
    }
    ++index;
  }
}

void BuildStyleOptions(World& world, Object& card, OnlinePages& online, glm::vec2 at, float width) {
  const float step = (width - 3 * style::kStep) / 4;
  int value = 0;
  // Emptied first so that building the page again doesn't leave entries of the former buttons.
  online.gameStyleOptions.clear();
  for (const Words& words : kStyles) {
    kit::KitButton key = kit::MakeButton(world, std::string("style_") + std::to_string(value),
                                         {card, {at.x + value * (step + style::kStep), at.y}, {step, style::kTouch}});
    Both(key.label, words);
    key.label.settings.fontSize = style::kCaption;
    auto& option = key.button.object().AddComponent<GameStyleOption>();
    // Value equals the option's index in gameStyleOptions, as both grow together in this loop.
    option.Value = value;
    option.label = &key.label;
    option.pages = &online;
    key.button.onClick.AddListener([target = platform::Handle<GameStyleOption>(option)] {
      if (target) target->OnClick();
    });
    online.gameStyleOptions.push_back(&option);
    ++value;
  }
}

// Lays out two equal cards side by side. In both, a running y goes from the top down, and since a
// spot is a lower left corner, the height of a widget is subtracted before it is placed.
void BuildCreateRoomPage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  Object& page = PageRoot(world, canvas, "trCreateServer");
  hub.pages[GaragePages::trCreateServer] = &page;
  const float height = 720 - kBelowHeader - kMargin;
  const float inner = kColumnCard - 2 * style::kPadding;

  // The room: who may come in and where it is reached.
  Object& room = Card(world, "RoomCard", page, {kColumnCard, height}, {{0, 1}, {kMargin, -kBelowHeader}});
  float y = height - style::kPadding - 44;
  Heading(world, room, {style::kPadding, y}, inner, {"New room", "Новая комната"});
  // Moves y down by one line and returns the new value. Every call uses up a line, so the order of
  // the statements below is the order on screen, and a widget may call it only once.
  auto next = [&y] { return y -= style::kTouch + style::kStep; };
  online.inputServerName =
      &Field(world, room, "inputServerName", {style::kPadding, next()}, inner, {"Name", "Название"});
  online.inputServerName->characterLimit = 24;
  // The new text isn't passed on; ServerTextEdit is merely told that the field changed, and only
  // while the hub exists.
  online.inputServerName->onValueChanged.AddListener([target = platform::Handle<garage>(hub)](const std::string&) {
    if (target) target->ServerTextEdit();
  });
  online.inputRoomPassword =
      &Field(world, room, "inputRoomPassword", {style::kPadding, next()}, inner, {"Password", "Пароль"});
  online.inputRoomPassword->characterLimit = 16;
  online.inputIpAddress = &Field(world, room, "inputIpAddress", {style::kPadding, next()}, inner, {"Address", "Адрес"});
  online.inputIpAddress->SetText(kDefaultAddress);
  online.inputPort = &Field(world, room, "inputPort", {style::kPadding, next()}, inner, {"Port", "Порт"});
  online.inputPort->SetText(kDefaultPort);
  // Five digits hold the highest port, 65535.
  online.inputPort->characterLimit = 5;

  kit::KitToggle host = kit::MakeToggle(world, "ishost", {room, {style::kPadding, next()}, {inner, style::kTouch}});
  Both(host.label, {"I drive in my room too", "Я тоже езжу в своей комнате"});
  // The stored choice is put in without notice and before the listener is added, so building the
  // page writes nothing back.
  host.toggle.SetIsOnWithoutNotify(world.settings().GetBool("ishost", false));
  // Holds the world by reference, so the toggle must not outlive it.
  host.toggle.onValueChanged.AddListener([&world](bool on) { world.settings().SetBool("ishost", on); });

  kit::KitSlider seats =
      kit::MakeSlider(world, "playerscount", {room, {style::kPadding, next()}, {inner, style::kTouch}});
  Both(seats.label, {"Players", "Игроков"});
  // The slider counts chosen seats from 0, while the number beside it adds
  // OnlinePages::kExtraSeats. Only the bare slider value is stored: with 4 on the slider, 4 is
  // stored and 4 + kExtraSeats is shown.
  seats.slider.minValue = 0;
  seats.slider.maxValue = kMostChosenSeats;
  seats.slider.wholeNumbers = true;
  const int stored = StoredChosenSeats(world.settings());
  seats.slider.SetValueWithoutNotify(static_cast<float>(stored));
  seats.value.SetText(std::to_string(stored + OnlinePages::kExtraSeats));
  // The number is written in two places, here and just above for the stored value; both add the
  // same constant and have to stay alike.
  seats.slider.onValueChanged.AddListener([&world, value = platform::Handle<platform::Text>(seats.value)](float v) {
    world.settings().SetInt("playerscount", static_cast<int>(v));
    if (value) value->SetText(std::to_string(static_cast<int>(v) + OnlinePages::kExtraSeats));
  });

  // The map and the game.
  Object& game = Card(world, "GameCard", page, {kColumnCard, height},
                      {{0, 1}, {kMargin + kColumnCard + style::kGap, -kBelowHeader}});
  float gy = height - style::kPadding - 44;
  Heading(world, game, {style::kPadding, gy}, inner, {"Map and game", "Карта и игра"});
  constexpr float kGrid = 216;
  gy -= kGrid + style::kStep;
  BuildMapButtons(world, game, hub, online, {style::kPadding, gy}, {inner, kGrid});
  gy -= style::kTouch + style::kStep;
  BuildStyleOptions(world, game, online, {style::kPadding, gy}, inner);
  gy -= style::kTouch + style::kStep;
  // An object of its own for caption and field, so the two can be shown or hidden together through
  // lbLaps.
  Object& laps = kit::MakeRect(world, "lbLaps", {game, {style::kPadding, gy}, {inner / 2, style::kTouch}}).object();
  Say(world, "LapsCaption", {laps, {0, 0}, {80, style::kTouch}}, style::kBody, TextAnchor::kMiddleLeft,
      {"Laps", "Круги"});
  // Starts 8 units after the caption's 80 and ends at half the card's inner width; the error text
  // begins one step further right.
  kit::KitField lap_count = kit::MakeField(world, "inputLaps", {laps, {88, 0}, {inner / 2 - 88, style::kTouch}});
  lap_count.field.SetText("3");
  lap_count.field.characterLimit = 2;
  online.lbLaps = &laps;
  platform::Text& error =
      Say(world, "CreateRoomError",
          {game, {style::kPadding + inner / 2 + style::kStep, gy}, {inner / 2 - style::kStep, style::kTouch}},
          style::kCaption, TextAnchor::kMiddleLeft,
          {"The room could not open: check the address and the port", "Комната не открылась: проверьте адрес и порт"});
  error.settings.wrap = true;
  error.color = kWarning;
  // The object rather than the text is handed over, as it is switched on and off whole; it starts
  // hidden.
  online.CreateRoomError = &error.object();
  error.object().SetActive(false);

  const float half = (inner - style::kGap) / 2;
  MenuKey(world, "CreateButton", {game, {style::kPadding, style::kPadding}, {half, style::kTouchLarge}}, "create_room",
          {"Create", "Создать"}, kit::ButtonKind::kMain);
  MenuKey(world, "BackButton",
          {game, {style::kPadding + half + style::kGap, style::kPadding}, {half, style::kTouchLarge}},
          "back_to_servers", {"Back", "Назад"});
}

// --- Locked room ---

void BuildLockedRoomPage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  Object& page = PageRoot(world, canvas, "trEnterPassword");
  hub.pages[GaragePages::trEnterPassword] = &page;
  // Rows 1 and 0 of the card are filled below, with the room's name and the password line.
  MessageParts parts = MessageCard(world, page, {"Locked room", "Закрытая комната"},
                                   {"Type the room's password to come in.", "Введите пароль комнаты, чтобы войти."},
                                   {{"EnterButton", "enter_locked_room", {"Enter", "Войти"}, kit::ButtonKind::kMain},
                                    {"CloseButton", "close_room", {"Close", "Закрыть"}}},
                                   2);
  const float inner = kMessageCard.x - 2 * style::kPadding;
  platform::Text& name = Figure(world, "txtLockedRoom", {parts.card, {style::kPadding, MessageRowY(1)}, {inner, 40}},
                                style::kHeading, TextAnchor::kMiddleLeft);
  name.color = style::kAccent;
  online.txtLockedRoom = &name;
  // Password and warning split the row: 0.6 of the width for the field, a gap, and 0.4 less that
  // gap for the text, which adds up to the whole inner width.
  kit::KitField password = kit::MakeField(
      world, "inputLockedPassword", {parts.card, {style::kPadding, MessageRowY(0)}, {inner * 0.6f, style::kTouch}});
  password.field.SetContentType(platform::InputField::ContentType::kPassword);
  online.inputLockedPassword = &password.field;
  platform::Text& wrong = Say(world, "lbWrongPassword",
                              {parts.card,
                               {style::kPadding + inner * 0.6f + style::kGap, MessageRowY(0)},
                               {inner * 0.4f - style::kGap, style::kTouch}},
                              style::kBody, TextAnchor::kMiddleLeft, {"Wrong password", "Неверный пароль"});
  wrong.color = kWarning;
  online.lbWrongPassword = &wrong.object();
  wrong.object().SetActive(false);
}

// The words of suggested room names.
void AddServerNames(World& world) {
  auto& names = world.CreateObject(ServerNames::kObjectName).AddComponent<ServerNames>();
  // The two lists run in step: the same position holds the same word in both languages, e.g.
  // "Comet" and "Комета" at index 7.
  names.names_en = {"Falcon", "Thunder", "Drift", "Nitro", "Garage", "Highway", "Turbo", "Comet", "Asphalt", "Piston"};
  names.names_ru = {"Сокол", "Гром", "Дрифт", "Нитро", "Гараж", "Трасса", "Турбо", "Комета", "Асфальт", "Поршень"};
}

}  // namespace

// Entry point for the three pages. It needs an OnlinePages component on the hub's own object and
// builds nothing without one. The lock picture, the row template and the map list are set up
// before the pages themselves.
void BuildRoomPages(World& world, Object& canvas, garage& hub) {
  auto* online = hub.object().GetComponent<OnlinePages>();
  if (!online) return;
  platform::Resources& resources = world.resources();
  // Picture and template are registered under fixed names in resources that may already hold them,
  // so each is added only if absent.
  if (!resources.HasAsset<platform::Texture>(kLockPicture)) {
    resources.AddAsset<platform::Texture>(kLockPicture, [] {
      return kit::ToTexture(
          LockPicture(),
          {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
    });
  }
  if (!resources.FindTemplate(kRoomRowTemplate)) resources.AddTemplate(kRoomRowTemplate, BuildRoomRow);
  // Refilled in the order of kMapKeys, so that a map's number is its index in this list; clearing
  // first keeps the numbers right on a second build.
  online->maps.clear();
  for (const MapKey& key : kMapKeys) online->maps.emplace_back(key.map);
  AddServerNames(world);
  BuildServersPage(world, canvas, hub, *online);
  BuildCreateRoomPage(world, canvas, hub, *online);
  BuildLockedRoomPage(world, canvas, hub, *online);
}

}  // namespace talvyn::content::garage_pages
