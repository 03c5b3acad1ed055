#pragma once
// A room map's games in small: the level controller (not started, only holding the own car), a room clock the
// test sets, the HUD's message list and the players' cars as plain colliders with their owners' ids.

#include <string>
#include <vector>

#include "core/helpers/game_fixture.h"
#include "online/room/games/race_lights.h"
#include "online/room/map_object_links.h"
#include "online/room/room_player_links.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "world/hud/control.h"
#include "world/hud/user_message.h"
#include "world/level/game_control.h"

namespace talvyn::testing {

class TestRoomClock : public platform::Component, public RoomClockHost {
 public:
  double clock = 0;
  bool hosting = false;
  int clockNotices = 0;

  double roomClock() const override { return clock; }
  bool hostingRoom() const override { return hosting; }
  void SendServerTimeToAllClients() override { ++clockNotices; }
  void SendChickenPosition(std::uint8_t, float, float, float, float) override {}
};

class TestRacer : public platform::Component, public RoomPlayerCar {
 public:
  int owner = 0;
  std::string nick;
  std::string place = "-";  // what the name plate shows in front of the name; "-" until told

  int ownerId() const override { return owner; }
  std::string ownerNick() const override { return nick; }
  void TargetApplyForce(int, glm::vec3, glm::vec3) override {}
  void SetAvatarTextWithPlace(const std::string& text) override { place = text; }
};

class RoomGamesTest : public GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  RoomGamesTest() {
    level = &world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
    level->SetEnabled(false);  // it only holds the own car here
    room = &world.CreateObject("TalvynNetworkManager").AddComponent<TestRoomClock>();
    world.resources().AddTemplate("GUI/UserMessage", [](platform::Object& root) {
      platform::Object& words = root.world().CreateObject("Text", &root.transform());
      root.AddComponent<UserMessage>().text = words.AddComponent<platform::Text>();
    });
    platform::Object& hud_object = world.CreateObject(Control::kObjectName);
    hud = &hud_object.AddComponent<Control>();
    hud->userMessagesContent = world.CreateObject("UserMessages").transform();
  }

  // A player's car at `at`: its root carries the owner, its body collider is what triggers meet.
  TestRacer& Car(int id, bool local, glm::vec3 at = {0, 0, 0}, std::string nick = "") {
    platform::Object& car = world.CreateObject("car_" + std::to_string(id));
    car.SetTag("Player");
    car.transform().SetPosition(at);
    car.AddComponent<platform::BoxCollider>();
    auto& racer = car.AddComponent<TestRacer>();
    racer.owner = id;
    racer.nick = nick.empty() ? "p" + std::to_string(id) : std::move(nick);
    if (local) level->car = car;
    return racer;
  }
  // The HUD's start-light board: a plate and one picture for each lamp object.
  RaceLights& MakeBoard() {
    platform::Object& object = world.CreateObject(RaceLights::kObjectName);
    object.AddComponent<platform::Image>();
    auto& board = object.AddComponent<RaceLights>();
    for (RaceLights::Lamps* row :
         {&board.lights_black_down, &board.light_red, &board.light_green, &board.lights_black_up}) {
      for (auto& lamp : *row) {
        platform::Object& image = world.CreateObject("lamp", &object.transform());
        image.AddComponent<platform::Image>();
        lamp = image.transform();
      }
    }
    return board;
  }
  static int RedLamps(const RaceLights& board) {
    int lit = 0;
    for (const auto& lamp : board.light_red) lit += lamp->object().activeSelf() ? 1 : 0;
    return lit;
  }
  static float Alpha(const RaceLights& board) { return board.GetComponent<platform::Image>()->color.a; }

  static platform::Collider& Body(TestRacer& car) { return *car.GetComponent<platform::BoxCollider>(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  std::vector<std::string> ChatLines() const {
    std::vector<std::string> lines;
    for (platform::Transform* line : hud->userMessagesContent->children()) {
      if (auto* message = line->object().GetComponent<UserMessage>()) lines.push_back(message->text->text());
    }
    return lines;
  }

  GameControl* level = nullptr;
  TestRoomClock* room = nullptr;
  Control* hud = nullptr;
};

}  // namespace talvyn::testing
