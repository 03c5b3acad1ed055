/*
 * Fills one row of the room list and carries a tap on it through to the room client. Initialize
 * stores the room's data first and then derives from it whether the row can be chosen, its
 * shading, its place among its siblings and the panels it shows. A tap goes through OnClick, which
 * clears the sibling rows, to Select, which hands the room to RoomLobby and tells OnlinePages
 * whether Connect is grey. The choice itself is kept by RoomLobby; a row holds only its own
 * selected flag, so it can be destroyed and rebuilt.
 */
#include "online/pages/room_entry.h"

#include <algorithm>

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "online/pages/online_pages.h"
#include "online/room/room_lobby.h"
#include "platform/log/log.h"
#include "platform/math/number_format.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"

namespace talvyn {

namespace {

constexpr platform::Color kSelected{1, 1, 0.78431374f, 0.69411767f};
constexpr platform::Color kUnselected{0.37254903f, 0.37254903f, 0.37254903f, 0.41960785f};
constexpr const char* kUpdateNoticeEN = "<color=#ff8000>Need update to play here </color>";
constexpr const char* kUpdateNoticeRU = "<color=#ff8000>Необходимо обновление чтобы играть здесь </color>";

void Tint(platform::Graphic* graphic, float alpha) {
  if (graphic) graphic->color = {1, 1, 1, alpha};
}

}  // namespace

void RoomEntry::Start() {
  if (btnConnectRoom) {
    // The listener holds a handle and not a bare pointer, because a list refresh destroys the
    // rows; a tap that arrives after that does nothing.
    btnConnectRoom->onClick.AddListener([self = platform::Handle<RoomEntry>(this)] {
      if (self) self->OnClick();
    });
  }
}

void RoomEntry::Initialize(OnlinePages& g, const std::string& adress, int port_, const std::string& room_name,
                           std::uint8_t players, std::uint8_t seats, int map, const std::string& password, int vip_,
                           int version) {
  // The fields are stored before anything is drawn, as the shading, sorting and panel steps at the
  // end read them.
  garage_ = &g;
  roomName = room_name;
  player_count = players;
  max_players = seats;
  vip = vip_;
  address = adress;
  port = port_;
  if (lblRoomName) lblRoomName->SetText(room_name);
  if (lblRoomName2) lblRoomName2->SetText(room_name);
  if (lblRoomPlayers) lblRoomPlayers->SetText(std::to_string(players) + " / " + std::to_string(seats));

  mapname = g.MapName(map);
  const std::string lang = world().plainSettings().GetString("Lang", "EN");
  if (lbMap) lbMap->SetText(T4::GetFullMapName(mapname, lang));
  if (iconMap) {
    const std::string picture = kMapPictures + mapname;
    // A map without a picture is an expected case: it is looked up before loading, and the icon is
    // then hidden instead of showing an empty image.
    iconMap->texture = world().resources().HasAsset<platform::Texture>(picture)
                           ? world().resources().Load<platform::Texture>(picture)
                           : nullptr;
    if (!iconMap->texture) platform::log::Info("cant load material:{}", picture);
    iconMap->object().SetActive(iconMap->texture != nullptr);
  }

  platform::SetActiveIfAny(locked, !password.empty());
  pass = password;
  // A full room (8 / 8) or one of another version still gets a row, but Select will refuse it.
  cant_be_selected = players == seats || version != T4C::Version();
  if (lbVersion) lbVersion->SetText(VersionText(version, T4C::Version(), T4::english()));

  SetGrayElements();
  if (imgVip) T4::SetImageFromStatus(*imgVip, vip);
  if (T4::GetOption("sortRooms", 1)) MoveMeBySorting();
  ShowSelState();
  CheckIsInfoMode();
}

std::string RoomEntry::VersionText(int version, int game_version, bool english) {
  // The way the game shows its own version: 120 reads 1.2, not 1.20.
  std::string number = platform::FormatShortest(static_cast<float>(version) / 100.0f);
  if (version == game_version) return number;
  return (english ? kUpdateNoticeEN : kUpdateNoticeRU) + number;
}

void RoomEntry::OnClick() {
  // An information row, or one not yet initialized, has 0 seats and ignores taps.
  if (max_players == 0) return;
  if (const platform::Transform* parent = transform().parent()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      // Select(false) also greys Connect, so clearing the rows must come before the final
      // Select(true), which enables it again. This row is cleared too, which does no harm.
      if (auto* row = parent->child(i).object().GetComponent<RoomEntry>()) row->Select(false);
    }
  }
  Select(true);
}

void RoomEntry::Select(bool sel) {
  // Selecting a row that cannot be chosen leaves it unselected and Connect grey; the room client
  // then keeps its earlier choice.
  const bool chosen = sel && canBeChosen();
  if (chosen) {
    if (auto* lobby = world().Find<RoomLobby>(OnlinePages::kRoomClientObject)) {
      lobby->ChooseRoom({address, port, lblRoomName ? lblRoomName->text() : roomName, pass, mapname});
    }
  }
  selected = chosen;
  ShowSelState();
  if (garage_) garage_->GrayButton(!selected);
}

void RoomEntry::ShowSelState() {
  if (background) background->color = selected ? kSelected : kUnselected;
}

void RoomEntry::SetGrayElements() {
  // An information row cannot be chosen either, but it stays at full strength.
  const float alpha = max_players > 0 && !canBeChosen() ? kUnselectableAlpha : 1;
  Tint(iconMap, alpha);
  Tint(iconLock, alpha);
  Tint(lblRoomName, alpha);
  Tint(lblRoomName2, alpha);
  Tint(lblRoomPlayers, alpha);
  Tint(lbMap, alpha);
}

void RoomEntry::CheckIsInfoMode() {
  const bool info = max_players == 0;
  for (platform::Transform* panel : allPanels) {
    if (!panel) continue;
    const bool is_info_panel = panel->object().name() == kInfoPanel;
    // Shows the panel when both are true or both false: "pnInfo" on an information row, the other
    // panels on a room row.
    panel->object().SetActive(info == is_info_panel);
  }
}

int RoomEntry::CompareWith(const RoomEntry& re) const {
  if (player_count > re.player_count || (player_count == re.player_count && max_players > re.max_players)) return -1;
  if (player_count < re.player_count || (player_count == re.player_count && max_players < re.max_players)) return 1;
  return 0;
}

void RoomEntry::MoveMeBySorting() {
  platform::Transform* parent = transform().parent();
  if (!parent || parent->childCount() < 2) return;
  // Moving to the front first leaves the other rows in order behind this one. The last row that
  // ranks above it gives the place: a row with 2 players before 5, 3, 1 finds place 2, and the
  // result is 5, 3, 2, 1. Among equals the newest row stands first.
  transform().SetSiblingIndex(0);
  int place = 0;
  for (int p = 0; p < parent->childCount(); ++p) {
    const auto* other = parent->child(p).object().GetComponent<RoomEntry>();
    if (other && CompareWith(*other) == 1) place = p;
  }
  transform().SetSiblingIndex(place);
}

}  // namespace talvyn
