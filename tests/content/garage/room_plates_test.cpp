// The name plates and the room player list as the real garage makes them: a room player's row, and a plate that
// registers with it, follows the player's car and turns to the camera.

#include <gtest/gtest.h>

#include "../roads/road_world_fixture.h"
#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "online/pages/online_pages.h"
#include "online/pages/room_entry.h"
#include "online/room/avatar3d.h"
#include "online/room/room_lobby.h"
#include "online/room/room_players_list.h"
#include "online/room/user_avatar.h"
#include "online/room/users_list.h"
#include "online/web/user_record.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

// Checks the room play code against the objects that the garage scene and its templates supply.
// The first test adds a player, hands the resulting row to a plate and, some frames later,
// compares the plate with the car and the camera. The second builds a room list row from its
// template and then turns the garage into a room. Pointers are asserted before they are followed,
// so a missing part ends the test with a message instead of a crash.
constexpr float kFrame = 1.0f / 60;

TEST(RoomPlates, APlayerRowAndItsPlateFollowTheCarFacingTheCamera) {
  LoadedScene scene = LoadScene("garage");
  platform::World& world = *scene.world;
  auto* users = world.Find<UsersList>(UsersList::kObjectName);
  auto* hub = world.Find<garage>(garage::kObjectName);
  ASSERT_NE(users, nullptr);
  ASSERT_NE(hub, nullptr);
  hub->SwitchMode(GarageMode::OnlineGame);  // room play shows the room's page
  // The number 7 ties the objects together: the car is handed over under it, the row is then found
  // as roomplayer_7, and the plate ends up named avatar3d_7.
  platform::Object& car = world.CreateObject("car_7");
  car.transform().SetPosition({10, 0, 20});
  users->AddUser(7, &car);
  auto* row = world.Find<UserRecord>("roomplayer_7");
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->imgUser, nullptr);
  EXPECT_FALSE(row->txtUsername.empty());
  // Name and status are set by hand, as no server fills the row here; the plate must take both
  // from it.
  row->username = "bob";
  row->user_status = 2;

  platform::Object* made = world.Instantiate(Avatar3D::kTemplate);
  ASSERT_NE(made, nullptr);
  auto* plate = made->GetComponent<Avatar3D>();
  ASSERT_NE(plate, nullptr);
  // The parts have different pointer types, so each is cast to const void* to fit one list.
  for (const void* part : {static_cast<const void*>(plate->text), static_cast<const void*>(plate->background),
                           static_cast<const void*>(plate->imgBackground), static_cast<const void*>(plate->imgUserIcon),
                           static_cast<const void*>(plate->imgHalo)}) {
    EXPECT_NE(part, nullptr);
  }
  // The plate is given its player's number first and the row's data second; the frames after that
  // let it move to the car and turn.
  plate->InitAvatar(7);
  plate->UpdateAvatar(*row);
  for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(made->name(), "avatar3d_7");
  EXPECT_EQ(plate->text->text(), "bob");
  EXPECT_TRUE(plate->imgHalo->object().activeSelf());  // status 2 has a colour
  // The car stands at height 0, so a height of 3 here is the plate's lift above it.
  EXPECT_NEAR(plate->transform().position().y, 3, 1e-3f);
  const glm::vec3 to_camera = world.Find("Cam")->transform().position() - plate->transform().position();
  // Both vectors have length one, so the dot product is the cosine of the angle between them:
  // above 0.999 means the plate faces the camera to within about 2.6 degrees.
  EXPECT_GT(glm::dot(glm::normalize(to_camera), plate->transform().forward()), 0.999f);

  // For the flat plate only the template's wiring is checked; it gets no player and no frames.
  platform::Object* flat = world.Instantiate(UserAvatar::kTemplate);
  ASSERT_NE(flat, nullptr);
  auto* flat_plate = flat->GetComponent<UserAvatar>();
  ASSERT_NE(flat_plate, nullptr);
  EXPECT_NE(flat_plate->imgUser, nullptr);
  EXPECT_NE(flat_plate->lbUsername, nullptr);
  EXPECT_NE(flat_plate->imgHalo, nullptr);
}

TEST(RoomPlates, TheRoomPagesStandWithTheirRowTemplate) {
  LoadedScene scene = LoadScene("garage");
  platform::World& world = *scene.world;
  auto* pages = world.Find<OnlinePages>("garage");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->maps.size(), 9u);
  EXPECT_EQ(pages->gameStyleOptions.size(), 4u);
  ASSERT_NE(pages->RoomListContent, nullptr);
  // The row is made under the list's content object, the parent given as the second argument.
  platform::Object* made = world.Instantiate(pages->RoomListEntryPrefab, &pages->RoomListContent->transform());
  ASSERT_NE(made, nullptr);
  const auto* row = made->GetComponent<RoomEntry>();
  ASSERT_NE(row, nullptr);
  for (const void* part : {static_cast<const void*>(row->lblRoomName), static_cast<const void*>(row->lblRoomName2),
                           static_cast<const void*>(row->lblRoomPlayers), static_cast<const void*>(row->lbMap),
                           static_cast<const void*>(row->lbVersion), static_cast<const void*>(row->locked),
                           static_cast<const void*>(row->iconMap), static_cast<const void*>(row->btnConnectRoom)}) {
    EXPECT_NE(part, nullptr);
  }
  EXPECT_EQ(row->allPanels.size(), 2u);
  // Turning the garage into the room replaces the scene's background, and only that.
  T4::SetOnline(true);  // as the online page leaves it
  auto* lobby = world.Find<RoomLobby>(OnlinePages::kRoomClientObject);
  ASSERT_NE(lobby, nullptr);
  // The room is chosen in the lobby before the garage switches over, and both calls name the same
  // map.
  lobby->ChooseRoom({"127.0.0.1", 7777, "Room", "", "polygon_online"});
  pages->SwitchToOnlineRoom("polygon_online", true);
  world.RunFrame(kFrame);
  // Looked up by name only after the switch and a frame, so that the new background is found and
  // not a pointer kept from the old one.
  ASSERT_NE(world.Find("Background"), nullptr);
  // The first and last of the numbered start places stand for the row of them.
  for (const char* part : {"StartPos0", "StartPos9", "ZeroRef", "NavRef"}) {
    EXPECT_NE(world.Find("Background")->transform().Find(part), nullptr) << part;
  }
  EXPECT_TRUE(world.resources().HasAsset<platform::Material>("Materials/polygon_onlinenavi"));
  EXPECT_NE(world.resources().FindTemplate("Race/polygon_online/RaceFree"), nullptr);
  platform::Object* panel = world.Find("RoomPlayersPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->transform().Find(RoomPlayersList::kGridPath), nullptr);
  // Button names are built from the map names, so a map added to the list without a matching
  // button and selection frame fails here.
  for (const std::string& map : pages->maps) {
    EXPECT_NE(pages->mapButtons->transform().Find("btn_" + map + "/sel_frame"), nullptr) << map;
  }
}

}  // namespace
}  // namespace talvyn::content
