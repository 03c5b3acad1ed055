/*
 * Checks the name plates of players' cars, both the 3D one and the flat one on the HUD, and the
 * lists that hold the players' rows. Car, row and plate belong together through the player's id in
 * their object names, such as car_3 and roomplayer_3. A plate first gets its id through
 * InitAvatar, then its name, picture and status from the row through UpdateAvatar, and world
 * frames then place it or remove it. The scaling and visibility rules are checked as plain
 * calculations, without a scene.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/helpers/game_fixture.h"
#include "core/helpers/t4.h"
#include "online/room/avatar3d.h"
#include "online/room/room_players_list.h"
#include "online/room/user_avatar.h"
#include "online/room/users_list.h"
#include "online/web/user_record.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn::testing {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Avatar3DTest, PictureFitsTheFrameWithItsProportions) {
  struct Case {
    float frame;
    int w, h;
    glm::vec3 scale;
  };
  // The longer side gets 0.9 of the frame and the other keeps the proportion: 200 by 100 in a
  // frame of 1 gives 0.9 wide and 0.9 * 100 / 200 = 0.45 high. The height goes into z, while y
  // stays 1. Small pictures are enlarged too, as the 1 by 1 case in a frame of 2 shows.
  const Case cases[] = {
      {1, 200, 100, {0.9f, 1, 0.45f}},
      {1, 100, 100, {0.9f, 1, 0.9f}},
      {1, 100, 200, {0.45f, 1, 0.9f}},
      {2, 1, 1, {1.8f, 1, 1.8f}},
  };
  for (const Case& c : cases) {
    const glm::vec3 scale = Avatar3D::IconScale(c.frame, c.w, c.h);
    EXPECT_NEAR(scale.x, c.scale.x, 1e-5f) << c.w << "x" << c.h;
    EXPECT_EQ(scale.y, 1);
    EXPECT_NEAR(scale.z, c.scale.z, 1e-5f) << c.w << "x" << c.h;
  }
}

class PlatesTest : public GameTest {
 protected:
  // A room player's car at `at`, its row and its plate, as the networked car makes them.
  template <class Plate>
  Plate& PlateFor(int id, glm::vec3 at) {
    world.CreateObject("car_" + std::to_string(id)).transform().SetPosition(at);
    auto& row = world.CreateObject("roomplayer_" + std::to_string(id)).AddComponent<UserRecord>();
    row.custom_load = true;
    row.offlinemode = true;
    row.username = "bob";
    auto& plate = world.CreateObject("plate").AddComponent<Plate>();
    // The two plate types keep their text in different members, so the branch has to be chosen at
    // compile time; with a plain if, neither type would compile.
    if constexpr (std::is_same_v<Plate, Avatar3D>) {
      plate.text = &world.CreateObject("text", &plate.transform()).template AddComponent<platform::TextMesh>();
    } else {
      plate.lbUsername = &world.CreateObject("name", &plate.transform()).template AddComponent<platform::Text>();
    }
    // The car and the row already exist under this id when the plate receives it. The name appears
    // only after UpdateAvatar has read the row.
    plate.InitAvatar(id);
    plate.UpdateAvatar(row);
    return plate;
  }
};

TEST_F(PlatesTest, PlateFloatsOverTheCarBySize) {
  world.CreateObject("Cam").transform().SetPosition({0, 1.5f, -10});
  for (float size : {1.0f, 2.0f}) {
    settings().SetFloat("avatarSize", size);
    // The ids 41 and 42 keep the two passes apart, because the first pass's car, row and plate are
    // still in the world during the second.
    const int id = static_cast<int>(size) + 40;
    Avatar3D& plate = PlateFor<Avatar3D>(id, {5, 0.5f, 2});
    world.RunFrame(kFrame);
    EXPECT_EQ(plate.object().name(), "avatar3d_" + std::to_string(id));
    // The plate's height is the car's height plus the size plus 2, so a car at 0.5 has its plate
    // at 3.5 for size 1 and at 4.5 for size 2. The same setting is also the plate's scale.
    EXPECT_NEAR(plate.transform().position().y, 0.5f + size + 2, 1e-4f) << "size " << size;
    EXPECT_NEAR(plate.transform().localScale().x, size, 1e-6f);
  }
}

TEST_F(PlatesTest, PlaceGoesInRedBeforeTheName) {
  Avatar3D& plate = PlateFor<Avatar3D>(3, {0, 0, 0});
  UserAvatar& flat = PlateFor<UserAvatar>(4, {0, 0, 0});
  plate.SetTextWithPlace("2");
  flat.SetTextWithPlace("2");
  EXPECT_EQ(plate.text->text(), "<color=red>2. </color>bob");
  EXPECT_EQ(flat.lbUsername->text(), "<color=red>2. </color>bob");
  // An empty place removes the whole prefix, dot and colour tags included. The text has to be
  // rebuilt from the bare name each time, or the earlier "2." would remain.
  plate.SetTextWithPlace("");
  flat.SetTextWithPlace("");
  EXPECT_EQ(plate.text->text(), "bob");
  EXPECT_EQ(flat.lbUsername->text(), "bob");
}

// A status rims the picture with a tinted copy of itself behind it and outlines the name; status 0 shows neither.
TEST_F(PlatesTest, StatusRimsThePictureAndOutlinesTheName) {
  const auto shader = platform::Shader::FromSource("plate", "");
  world.resources().AddAsset<platform::Material>(Avatar3D::kPictureMaterial,
                                                 [shader] { return std::make_shared<platform::Material>(shader); });
  const auto picture = std::make_shared<platform::Texture>(8, 8);
  struct Case {
    int status;
    bool rimmed;
  };
  for (const Case c : {Case{2, true}, Case{0, false}}) {
    const int id = 60 + c.status;
    world.CreateObject("car_" + std::to_string(id));
    platform::Object& row_object = world.CreateObject("roomplayer_" + std::to_string(id));
    auto& row = row_object.AddComponent<UserRecord>();
    row.custom_load = true;
    row.offlinemode = true;
    row.user_status = c.status;
    row.imgUser = &world.CreateObject("picture", &row_object.transform()).AddComponent<platform::RawImage>();
    row.imgUser->texture = picture;
    auto& plate = world.CreateObject("plate").AddComponent<Avatar3D>();
    plate.text = &world.CreateObject("text", &plate.transform()).AddComponent<platform::TextMesh>();
    // Each part gets a material of its own, so the halo's tint and texture can be told apart from
    // the picture's.
    auto part = [&](const char* name) {
      auto& renderer = world.CreateObject(name, &plate.transform()).AddComponent<platform::MeshRenderer>();
      renderer.SetSharedMaterial(std::make_shared<platform::Material>(shader));
      return &renderer;
    };
    plate.imgUserIcon = part("imgUserIcon");
    plate.imgHalo = part("imgHalo");
    plate.InitAvatar(id);
    plate.UpdateAvatar(row);

    SCOPED_TRACE(c.status);
    EXPECT_EQ(plate.imgHalo->object().activeSelf(), c.rimmed);
    EXPECT_EQ(plate.text->outlineWidth(), c.rimmed ? 3 : 0);
    // Without a status the halo is inactive and the outline has no width, so their colours do not
    // matter.
    if (!c.rimmed) continue;
    // The halo must show the very same texture object as the row's picture, not merely one that
    // looks alike.
    EXPECT_EQ(plate.imgHalo->material()->mainTexture(), picture);
    EXPECT_EQ(plate.imgHalo->material()->color(), T4::GetStatusColor(2));
    EXPECT_EQ(plate.text->outlineColor(), T4::GetStatusColor(2));
  }
}

TEST_F(PlatesTest, FlatPlateShrinksWithDistanceAndHidesBehindAndFar) {
  UserAvatar plate;
  EXPECT_NEAR(plate.ScaleAt(0).x, 1, 1e-6f);
  EXPECT_NEAR(plate.ScaleAt(100).x, 0.65f, 1e-6f);
  // A straight line through the first two values would reach -0.4 at 400, so a floor of 0.3 keeps
  // the plate from vanishing or flipping.
  EXPECT_NEAR(plate.ScaleAt(400).x, 0.3f, 1e-6f);
  EXPECT_TRUE(UserAvatar::ShownAt(100));
  EXPECT_FALSE(UserAvatar::ShownAt(-5));
  // Both ends are excluded: a plate exactly at the camera's depth or exactly at 200 is already
  // hidden.
  EXPECT_FALSE(UserAvatar::ShownAt(0));
  EXPECT_FALSE(UserAvatar::ShownAt(200));
}

TEST_F(PlatesTest, FlatPlateGoesWhenItsCarIsGone) {
  UserAvatar& plate = PlateFor<UserAvatar>(9, {0, 0, 50});
  world.CreateObject("Cam");
  world.RunFrame(kFrame);
  // Without this check the last expectation would also pass if the plate had never taken the name
  // avatar_9.
  ASSERT_NE(world.Find("avatar_9"), nullptr);
  world.DestroyImmediate(*world.Find("car_9"));
  // The plate reacts to the missing car while frames run, so it gets two of them to notice the
  // loss and have its object removed.
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  // Looked up by name, since the plate reference must not be used once its object is gone.
  EXPECT_EQ(world.Find("avatar_9"), nullptr);
  (void)plate;
}

TEST_F(PlatesTest, AddingAPlayerTwiceKeepsTheLaterCar) {
  world.resources().AddTemplate("Test/RoomPlayer",
                                [](platform::Object& root) { root.AddComponent<UserRecord>().offlinemode = true; });
  platform::Object& grid = world.CreateObject(UsersList::kGridName);
  auto& list = world.CreateObject(UsersList::kObjectName).AddComponent<UsersList>();
  list.recordPrefab = "Test/RoomPlayer";
  platform::Object& first = world.CreateObject("car_5");
  // The second car has a different name, yet it is added under the same id: the list goes by the
  // id it is given.
  platform::Object& second = world.CreateObject("car_5b");
  list.AddUser(5, &first);
  list.AddUser(5, &second);
  EXPECT_EQ(list.GetUserObject(5), &second);
  // The entry count alone would miss a leftover row from the first call, so the grid's children
  // are counted as well.
  EXPECT_EQ(list.users.size(), 1u);
  EXPECT_NE(world.Find("roomplayer_5"), nullptr);
  EXPECT_EQ(grid.transform().childCount(), 1);  // one row for the player
  // An unknown id gives null, and so does a known one after Clear.
  EXPECT_EQ(list.GetUserObject(6), nullptr);
  list.Clear();
  EXPECT_EQ(list.GetUserObject(5), nullptr);
}

TEST_F(PlatesTest, HiddenPanelMovesOutLeftKeepingItsHeight) {
  platform::Object& panel = world.CreateObject("RoomPlayers");
  // The height of 35 is neither zero nor a default, so a hide or show that overwrote the whole
  // position instead of just x would be noticed.
  platform::RectTransform::Of(panel).SetAnchoredPosition({0, 35});
  auto& list = panel.AddComponent<RoomPlayersList>();
  list.HideMe();
  EXPECT_EQ(platform::RectTransform::Of(panel).anchoredPosition(), glm::vec2(-600, 35));
  EXPECT_TRUE(list.hidden);
  list.ShowMe();
  EXPECT_EQ(platform::RectTransform::Of(panel).anchoredPosition(), glm::vec2(0, 35));
}

}  // namespace
}  // namespace talvyn::testing
