#pragma once
// One row of the room list: the room's name, map picture and caption, players, version and lock mark. Tapping
// a row that can be chosen makes it the only chosen row under its parent and hands the room to the room
// client; a full room or one of another game version is drawn at half strength and cannot be chosen. A row
// without seats (max players 0) is an information row: it shows only its "pnInfo" panel.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Button;
class Image;
class Object;
class RawImage;
class Text;
class Transform;
}  // namespace platform

namespace talvyn {

class OnlinePages;

class RoomEntry : public platform::Component {
 public:
  static constexpr const char* kInfoPanel = "pnInfo";
  static constexpr const char* kMapPictures = "GUI/Maps/";
  static constexpr float kUnselectableAlpha = 0.5f;

  void Start() override;

  void Initialize(OnlinePages& g, const std::string& adress, int port, const std::string& roomName,
                  std::uint8_t player_count, std::uint8_t max_players, int map, const std::string& pass, int vip,
                  int version);
  void OnClick();
  void Select(bool sel);
  void ShowSelState();
  void SetGrayElements();
  void CheckIsInfoMode();
  // -1: this row stands above `re` (more players, or as many and more seats); 1: below; 0: alike.
  int CompareWith(const RoomEntry& re) const;
  void MoveMeBySorting();
  void CloseRoom() {}
  bool canBeChosen() const { return max_players > 0 && !cant_be_selected; }

  // The version label: the version over 100 as a decimal number, with the update notice for another version.
  static std::string VersionText(int version, int game_version, bool english);

  bool selected = false;
  std::string address;
  int port = 0;
  std::string roomName;
  std::uint8_t player_count = 0;
  std::uint8_t max_players = 0;
  int vip = 0;
  std::string pass;
  std::string mapname;
  bool cant_be_selected = false;

  // --- Set by the row's template ---
  platform::Text* lblRoomName = nullptr;
  platform::Text* lblRoomName2 = nullptr;  // the information row's text
  platform::Text* lblRoomPlayers = nullptr;
  platform::Text* lbMap = nullptr;
  platform::Text* lbVersion = nullptr;
  platform::Object* locked = nullptr;  // the lock mark
  platform::RawImage* iconMap = nullptr;
  platform::RawImage* iconLock = nullptr;
  platform::Image* imgVip = nullptr;
  platform::Button* btnConnectRoom = nullptr;
  platform::Image* background = nullptr;  // the row's own image, which shows the selection
  std::vector<platform::Transform*> allPanels;

 private:
  OnlinePages* garage_ = nullptr;
};

}  // namespace talvyn
