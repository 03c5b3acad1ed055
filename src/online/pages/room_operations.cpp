// The room pages: the web room list and its rows, the create-room page (map, game style, name, where the room
// is reached) and the two ways into a room, joining a listed one (a locked one through its password page) and
// hosting a new one. Either way the garage scene itself becomes the room: the map loads as its background and
// the level controller and the touch controls come on.
#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/ads/kor_ads.h"
#include "core/helpers/t4.h"
#include "core/ui/ui_color_element.h"
#include "garage/hub/garage.h"
#include "online/pages/game_style_option.h"
#include "online/pages/online_pages.h"
#include "online/pages/room_entry.h"
#include "online/pages/server_names.h"
#include "online/room/chosen_seats.h"
#include "online/room/room_lobby.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "vehicle/camera/car_camera.h"
#include "world/hud/control.h"
#include "world/water/talvyn_physics.h"

namespace talvyn {

namespace {

constexpr const char* kMapKey = "CreateOnlineMap";
constexpr const char* kHostKey = "ishost";
constexpr const char* kMapCommand = "map:";
constexpr int kHighestPort = 65535;
constexpr std::uint8_t kFirstPlayer = 1;  // the room is announced with its creator in it

// The map buttons of the create-room page and the number each one stores.
struct MapButton {
  std::string_view map;
  int number;
};
// The number is stored under kMapKey and read back as an index into maps, so both orders must
// agree; a change in the order of maps has to be repeated here.
constexpr std::array<MapButton, 9> kMapButtons = {{
    {"rs", 6},
    {"polygon_online", 1},
    {"mrw", 0},
    {"myachkovo", 2},
    {"bridge", 3},
    {"kosa", 8},
    {"smotra", 4},
    {"blackhole", 5},
    {"sochi", 7},
}};
// A frame is only recoloured and is not switched on or off: red marks the chosen map, white the
// others.
constexpr platform::Color kFrameShown{1, 0, 0, 1};
constexpr platform::Color kFrameHidden{1, 1, 1, 1};
constexpr float kGreyAlpha = 0.45f;  // of a Connect button with no room chosen

// The game-style table spells two maps otherwise than the room list and the backgrounds do.
std::string_view StyleTableName(std::string_view map) {
  // The result refers to a literal or to the text passed in, so it is valid only as long as that
  // text is.
  if (map == "polygon_online") return "polygon";
  if (map == "rs") return "red_square";
  return map;
}

std::string TextOf(const platform::InputField* field) { return field ? field->text() : std::string(); }

// The whole text must be a number from 1 to 65535: "7777" passes, while an empty text, "7777a",
// "0" and "70000" give no port.
std::optional<int> PortOf(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > kHighestPort) return std::nullopt;
  return port;
}

}  // namespace

RoomLobby* OnlinePages::VNManager() const { return world().Find<RoomLobby>(kRoomClientObject); }

const std::string& OnlinePages::MapName(int index) const {
  // Static, so that the reference returned for an empty list stays valid after the call.
  static const std::string kNone;
  if (maps.empty()) return kNone;
  // An index from the list or the settings may lie outside this game's maps: with 9 maps, 12 gives
  // the last one and -1 the first.
  return maps[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(maps.size()) - 1))];
}

bool OnlinePages::RoomMapInGame(const std::string& map) const {
  // For "kosa" this looks for the template "Race/kosa/RaceFree".
  return world().resources().FindTemplate("Race/" + map + "/RaceFree") != nullptr;
}

// A stored choice of a map the game does not carry yet moves to the first one it does.
void OnlinePages::ChoosePlayableMap() {
  // If the game carries none of the maps, the stored choice stays as it was and CreateRoom refuses
  // it later.
  platform::SettingsStore& settings = world().settings();
  if (RoomMapInGame(MapName(settings.GetInt(kMapKey, 0)))) return;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    if (RoomMapInGame(maps[i])) {
      settings.SetInt(kMapKey, static_cast<int>(i));
      return;
    }
  }
}

void OnlinePages::ShowRoomPage(GarageMode mode) {
  switch (mode) {
    case GarageMode::OnlineServers:
      RefreshRoomList();
      break;
    case GarageMode::OnlineCreateRoom:
      // Goes first, because the frames and the game styles shown next are both worked out from the
      // stored map.
      ChoosePlayableMap();
      ShowOnlineMapButtonSelection();
      ShowCreateRoomError(false);
      SetServerRandomName();
      CheckAvialableGameStyleForMap();
      break;
    case GarageMode::EnterLockedRoom:
      // The name was put into lockedRoom by ConnectSelectedRoom before the page change; the
      // password and the notice of an earlier attempt are cleared.
      if (txtLockedRoom) txtLockedRoom->SetText(lockedRoom);
      if (inputLockedPassword) inputLockedPassword->SetText("");
      platform::SetActiveIfAny(lbWrongPassword, false);
      break;
    default:
      break;
  }
}

void OnlinePages::RoomCommand(std::string_view command) {
  if (command.starts_with(kMapCommand)) {
    const std::string_view map = command.substr(std::string_view(kMapCommand).size());
    const auto button =
        std::find_if(kMapButtons.begin(), kMapButtons.end(), [map](const MapButton& b) { return b.map == map; });
    // A map name without a button changes nothing. For "map:kosa" the number 8 is stored, and the
    // frames and styles are then brought up to date from it.
    if (button == kMapButtons.end()) return;
    world().settings().SetInt(kMapKey, button->number);
    ShowOnlineMapButtonSelection();
    CheckAvialableGameStyleForMap();
  } else if (command == "create_room") {
    CreateRoom();
  } else if (command == "connect_room") {
    // Checked here as well as on the button, so the command does nothing while no room is chosen.
    if (!cant_connect) ConnectSelectedRoom();
  } else if (command == "enter_locked_room") {
    ConnectLockedRoom();
  } else if (command == "close_room") {
    CloseSelectedRoom();
  }
}

// --- Room list ---

// The attempt counts as the last update whether or not it is answered, so that a failed one is tried again
// after the same period.
void OnlinePages::RefreshRoomList() {
  RoomLobby* rooms = VNManager();
  // Without a room client the time is left alone, so the periodic update tries again at once and
  // not after a full period.
  if (!rooms) return;
  roomListUpdateLastTime = static_cast<float>(world().time().time);
  rooms->RefreshRoomLabels(Later(&OnlinePages::UpdateRoomListView));
}

void OnlinePages::UpdateRoomListView() {
  // Counted again from the reply: a list asked for at 20 s and answered at 22 s is renewed after
  // 32 s.
  roomListUpdateLastTime = static_cast<float>(world().time().time);
  RoomLobby* rooms = VNManager();
  if (!RoomListContent || !rooms) return;
  platform::Transform& content = RoomListContent->transform();
  while (content.childCount() > 0) world().DestroyImmediate(content.child(content.childCount() - 1).object());
  int players = 0;
  for (const LobbyUtils::RoomInfo& room : rooms->ListedRooms()) {
    AddRoomRecord(room);
    players += room.players;
  }
  for (platform::Text* label : txtPlayersOnline) {
    if (label) label->SetText(std::to_string(players));
  }
  // The rows are new: the room chosen before stays chosen while it is listed and open.
  const RoomLobby::Choice chosen = rooms->ChosenRoom();
  bool still_chosen = false;
  for (RoomEntry* row : RoomListContent->GetComponentsInChildren<RoomEntry>(true)) {
    // Building the rows does not touch cant_connect, so it still tells whether a room was chosen
    // before the refresh. Address and port identify the room, as names may repeat.
    if (!cant_connect && row->address == chosen.address && row->port == chosen.port && row->canBeChosen()) {
      // Selecting also hands the room over afresh, so a changed name, map or password replaces the
      // old one in the room client.
      row->Select(true);
      still_chosen = true;
    }
  }
  // The chosen room has gone, filled up or changed version, or there was none: Connect turns grey.
  if (!still_chosen) GrayButton(true);
}

void OnlinePages::AddRoomRecord(const LobbyUtils::RoomInfo& newRoom) {
  if (!RoomListContent) return;
  // Created under the list's content straight away, since Initialize sorts the row among its
  // siblings.
  platform::Object* row = world().Instantiate(RoomListEntryPrefab, &RoomListContent->transform());
  if (!row) return;
  row->SetActive(true);
  if (auto* entry = row->GetComponent<RoomEntry>()) {
    entry->Initialize(*this, newRoom.address, newRoom.port, newRoom.roomName,
                      static_cast<std::uint8_t>(newRoom.players), static_cast<std::uint8_t>(newRoom.maxPlayers),
                      newRoom.map, newRoom.password, 0, newRoom.version);
  }
}

void OnlinePages::GrayButton(bool isGray) {
  // Set before the button is looked at: the flag is what RoomCommand and the list refresh go by,
  // even in a scene without the button.
  cant_connect = isGray;
  if (!btnConnect) return;
  if (auto* key = btnConnect->GetComponent<platform::Button>()) key->SetInteractable(!isGray);
  if (auto* group = btnConnect->GetComponent<platform::CanvasGroup>()) group->alpha = isGray ? kGreyAlpha : 1;
  // The search includes inactive children, so parts hidden at the moment have the right colour
  // when they appear.
  for (UIColorElement* element : btnConnect->GetComponentsInChildren<UIColorElement>(true)) {
    element->isGray = isGray;
    element->UpdateColor();
  }
}

// --- Create-room page ---

void OnlinePages::TryGoCreateRoom() {
  if (garage* g = hub()) g->FadeMode(GarageMode::OnlineCreateRoom);
}

void OnlinePages::ShowOnlineMapButtonSelection() {
  if (!mapButtons) return;
  auto frame_of = [this](std::string_view map) -> platform::Image* {
    platform::Transform* frame = mapButtons->transform().Find("btn_" + std::string(map) + "/sel_frame");
    return frame ? frame->object().GetComponent<platform::Image>() : nullptr;
  };
  // All frames are reset first, so one frame at most is red whatever was chosen before.
  for (const MapButton& button : kMapButtons) {
    if (platform::Image* frame = frame_of(button.map)) frame->color = kFrameHidden;
  }
  if (platform::Image* frame = frame_of(MapName(world().settings().GetInt(kMapKey, 0)))) frame->color = kFrameShown;
}

void OnlinePages::CheckAvialableGameStyleForMap() {
  // The style table has its own spelling, so a stored "rs" is looked up as "red_square"; the
  // style's position in gameStyleOptions is its number.
  const std::string_view map = StyleTableName(MapName(world().settings().GetInt(kMapKey, 0)));
  for (std::size_t i = 0; i < gameStyleOptions.size(); ++i) {
    if (gameStyleOptions[i]) gameStyleOptions[i]->SetEnabled(T4::IsPlayStyleForMapAvialable(map, static_cast<int>(i)));
  }
  UpdateGameStyleOptions();
}

void OnlinePages::UpdateGameStyleOptions() {
  // The highest enabled style is the fallback: with 0 and 2 enabled it is 2. If none is enabled,
  // it is 1.
  int last_enabled = 1;
  for (std::size_t i = 0; i < gameStyleOptions.size(); ++i) {
    if (gameStyleOptions[i] && gameStyleOptions[i]->enabled) last_enabled = static_cast<int>(i);
  }
  for (GameStyleOption* option : gameStyleOptions) {
    // A style that the new map does not offer cannot stay selected, so the stored choice moves to
    // the fallback.
    if (option && !option->enabled && option->selected()) {
      world().settings().SetInt(GameStyleOption::kStyleKey, last_enabled);
    }
  }
  // A separate pass, because the loop above may have changed the stored style, and the colours and
  // the laps field have to show the final one.
  for (GameStyleOption* option : gameStyleOptions) {
    if (option) option->UpdateColor();
  }
  platform::SetActiveIfAny(lbLaps, world().settings().GetInt(GameStyleOption::kStyleKey, 0) == kLapsStyle);
}

void OnlinePages::ShowCreateRoomError(bool show) { platform::SetActiveIfAny(CreateRoomError, show); }

void OnlinePages::SetServerRandomName() {
  auto* names = world().Find<ServerNames>(ServerNames::kObjectName);
  if (inputServerName && names) inputServerName->SetText(names->GetName());
}

// The room opens its port first and is announced only once it listens, so that the list never shows a room
// that nobody can reach; a room that cannot open says so and leaves the garage as it is.
void OnlinePages::CreateRoom() {
  RoomLobby* rooms = VNManager();
  garage* g = hub();
  if (!rooms || !g) return;
  platform::SettingsStore& settings = world().settings();
  const int map_index = settings.GetInt(kMapKey, 0);
  // The settings and fields are read once here, so the room that is opened, the one announced and
  // the map that is loaded agree.
  const int seats = StoredChosenSeats(settings);
  const std::string room_name = T4::MakeRoomnameValid(TextOf(inputServerName));
  const std::string password = TextOf(inputRoomPassword);
  const std::string& map = MapName(map_index);
  if (T4::IsMyAcc(g->saved_username)) {
    if (auto* ads = world().Find<KorAds>(KorAds::kObjectName)) ads->user_status = 1;
  }
  const std::string address = TextOf(inputIpAddress);
  const std::optional<int> port = PortOf(TextOf(inputPort));
  // Checked before the room client is touched: a missing address, an unusable port or a map
  // without its race object only shows the error.
  if (address.empty() || !port || !RoomMapInGame(map)) {
    ShowCreateRoomError(true);
    return;
  }
  rooms->PrepareHosting({address, *port, room_name, password, map});
  // PrepareHosting has to come first, as it supplies what is opened here. A returned text is the
  // reason for a refusal; no text means the room is open.
  if (const std::optional<std::string> refused = rooms->StartHosting(settings.GetBool(kHostKey, false))) {
    platform::log::Warning("room not opened on {}:{}: {}", address, *port, *refused);
    ShowCreateRoomError(true);
    return;
  }
  ShowCreateRoomError(false);
  // The entry is handed over before RegisterRoom announces it. The seats are the stored number and
  // two more: 4 stored gives 6 listed, with the creator counted as the first player.
  rooms->KeepListed({.address = address,
                     .port = *port,
                     .name = room_name,
                     .maxPlayers = static_cast<std::uint8_t>(seats + kExtraSeats),
                     .map = map_index,
                     .password = password},
                    kFirstPlayer);
  rooms->RegisterRoom();
  // The garage car is removed here, so the switch below is told to leave the car alone and does
  // not remove it a second time.
  g->DestroyPlayerCar();
  SwitchToOnlineRoom(map, true);
}

void OnlinePages::AddedRoomOk() { platform::log::Info("AddedRoomOk"); }

// --- Joining ---

void OnlinePages::ConnectSelectedRoom() {
  garage* g = hub();
  RoomLobby* rooms = VNManager();
  if (!g || !rooms) return;
  // Joining needs a loaded account; without one the player gets a message and stays in the garage.
  if (userId() <= 0) {
    g->HideUpgradesAndPrepareCamToAnotherMode();
    Message("Account not loaded, check pass or network", "Вход в аккаунт невозможен, проверьте сеть или пароль");
    return;
  }
  const RoomLobby::Choice chosen = rooms->ChosenRoom();
  // A locked room is not joined yet: its name is kept for the password page, and ConnectLockedRoom
  // carries on from there.
  if (!chosen.password.empty()) {
    lockedRoom = chosen.name;
    g->FadeMode(GarageMode::EnterLockedRoom);
    return;
  }
  JoinChosenRoom();
}

void OnlinePages::ConnectLockedRoom() {
  RoomLobby* rooms = VNManager();
  if (!rooms) return;
  if (TextOf(inputLockedPassword) != rooms->ChosenRoom().password) {
    // The page stays open for another try; the notice goes when the page is next shown.
    platform::SetActiveIfAny(lbWrongPassword, true);
    return;
  }
  JoinChosenRoom();
}

void OnlinePages::CloseSelectedRoom() {
  if (inputLockedPassword) inputLockedPassword->SetText("");
  if (garage* g = hub()) g->FadeMode(GarageMode::OnlineServers);
}

void OnlinePages::JoinChosenRoom() {
  RoomLobby* rooms = VNManager();
  if (!rooms) return;
  // Read from the room client and not passed in, so the open and the locked way both join the room
  // chosen at this moment. It is a copy, held through the mode change.
  const RoomLobby::Choice chosen = rooms->ChosenRoom();
  rooms->ConnectRoom(chosen.address, static_cast<std::uint16_t>(chosen.port));
  // Unlike hosting, joining takes the player's car along.
  SwitchToOnlineRoom(chosen.map, true);
  rooms->RegisterRoom();
}

void OnlinePages::SwitchToOnlineRoom(const std::string& mapname, bool saveCar) {
  garage* g = hub();
  if (!g) return;
  // Clearing the flag makes the camera set itself up again for the room instead of keeping its
  // garage state.
  if (g->cam) g->cam->inited = false;
  g->SwitchMode(GarageMode::OnlineGame);
  if (auto* physics = world().Find<TalvynPhysics>("TalvynPhysics")) physics->Init();
  if (!saveCar) g->DestroyPlayerCar();
  // The old background goes immediately and before the new one loads, so that two maps do not
  // stand in the scene together.
  if (platform::Object* background = world().Find("/Background")) world().DestroyImmediate(*background);
  g->LoadBackground(mapname);
  g->online_map_name = mapname;
  // The controls come on last, once the map they act in has been loaded.
  g->ActivateGameControl(true);
  g->ActivateControl(true);
}

void OnlinePages::LoadRace() {
  // Passed straight on to the room client; without one there is no room to load and the call does
  // nothing.
  if (RoomLobby* rooms = VNManager()) rooms->LoadRace();
}

void OnlinePages::LoadRoomObjects() {
  if (RoomLobby* rooms = VNManager()) rooms->LoadRoomObjects();
}

}  // namespace talvyn
