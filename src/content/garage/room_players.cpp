// What the garage shows while it is a room: the name plates over the other players' cars (the 3D plate that
// turns to the camera, and the flat one on the screen), the room's player list on a panel that slides in from
// the left, and the list that keeps one row per player.
#include <memory>
#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/garage/account_rows.h"
#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "content/garage/web_pictures.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/picture.h"
#include "core/ui/animated_sprite.h"
#include "core/ui/lang_widgets.h"
#include "garage/hub/garage.h"
#include "online/room/avatar3d.h"
#include "online/room/room_players_list.h"
#include "online/room/user_avatar.h"
#include "online/room/users_list.h"
#include "online/web/user_record.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

constexpr const char* kRoomPlayerTemplate = "GUI/RoomPlayer";
constexpr float kPlateWidth = 2.2f;       // m, the 3D plate at size 1
constexpr float kPlateHeight = 0.7f;      // m
constexpr float kFrame = 0.58f;           // m, the picture's frame
constexpr glm::vec2 kFlatPlate{220, 56};  // canvas units of the flat plate at full size
constexpr glm::vec2 kPanel{360, 420};     // canvas units of the room player panel
// The card's and the frame's own shades, in their pictures: a status colour set on them only tints them.
constexpr platform::Color32 kPlateBack{20, 26, 36, 255};
constexpr platform::Color32 kFrameShade{62, 72, 92, 255};

// A unit square in the object's xz plane, its front towards +y: the plate turns it to face the camera, and its
// local scale's x and z are the picture's width and height.
std::shared_ptr<platform::Mesh> FlatSquare() {
  auto mesh = std::make_shared<platform::Mesh>("plate_square");
  mesh->SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

// An unlit material whose picture is one flat shade, under a white colour.
std::shared_ptr<platform::Material> Shaded(World& world, platform::Color32 shade) {
  auto material = std::make_shared<platform::Material>(SharedShader(world, "unlit"));
  material->SetColor({1, 1, 1, 1});
  material->SetMainTexture(kit::ToTexture(kit::Picture(4, 4, shade)));
  return material;
}

std::shared_ptr<platform::Material> Unlit(World& world, platform::Color colour) {
  auto material = std::make_shared<platform::Material>(SharedShader(world, "unlit"));
  material->SetColor(colour);
  return material;
}

platform::MeshRenderer& Part(World& world, const char* name, Object& face, std::shared_ptr<platform::Mesh> mesh,
                             std::shared_ptr<platform::Material> material, glm::vec3 at) {
  Object& part = world.CreateObject(name, &face.transform());
  part.transform().SetLocalPosition(at);
  auto& renderer = part.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// The 3D plate. Its forward axis points at the camera, so its face is turned half round to look back along it:
// the dark card, the picture in its frame on the left with the status halo behind, and the name beside it.
void BuildAvatar3D(Object& root) {
  World& world = root.world();
  auto& plate = root.AddComponent<Avatar3D>();
  Object& face = world.CreateObject("Face", &root.transform());
  face.transform().SetLocalEulerAngles({0, 180, 0});
  const std::shared_ptr<platform::Mesh> square = FlatSquare();
  const float icon_x = -kPlateWidth / 2 + kPlateHeight / 2;
  plate.background = &Part(world, "background", face, platform::Quad(kPlateWidth, kPlateHeight),
                           Shaded(world, kPlateBack), {0, 0, 0.03f});
  plate.imgBackground = &Part(world, "imgBackground", face, square, Shaded(world, kFrameShade), {icon_x, 0, 0.02f});
  plate.imgHalo = &Part(world, "imgHalo", face, square, Unlit(world, {1, 1, 1, 1}), {icon_x, 0, 0.01f});
  plate.imgUserIcon = &Part(world, "imgUserIcon", face, square,
                            world.resources().Load<platform::Material>(Avatar3D::kPictureMaterial), {icon_x, 0, 0});
  for (platform::MeshRenderer* square_part : {plate.imgBackground, plate.imgHalo, plate.imgUserIcon}) {
    square_part->transform().SetLocalEulerAngles({-90, 0, 0});  // the square's +y towards the camera
  }
  plate.imgBackground->transform().SetLocalScale({kFrame, 1, kFrame});
  plate.imgHalo->object().SetActive(false);  // until a status colours it

  Object& name = world.CreateObject("text", &face.transform());
  name.transform().SetLocalPosition({icon_x + kFrame / 2 + 0.12f, 0, -0.01f});
  auto& text = name.AddComponent<platform::TextMesh>();
  text.SetAnchor(TextAnchor::kMiddleLeft);
  text.SetCharacterSize(0.15f);
  text.SetFontSize(64);
  text.SetFontStyle(platform::typeset::FontStyle::kBold);
  plate.text = &text;
}

// The flat plate: the picture in its halo and the name under it, centred on the point over the car.
void BuildUserAvatar(Object& root) {
  World& world = root.world();
  auto& rect = platform::RectTransform::Of(root);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(kFlatPlate);
  auto& plate = root.AddComponent<UserAvatar>();
  constexpr float kSide = 40;
  constexpr float kHalo = 3;
  auto picture_at = [&](const char* name, glm::vec2 at, float side, const char* texture,
                        Object* parent = nullptr) -> platform::RawImage& {
    auto& image = kit::MakeRect(world, name, {parent ? *parent : root, at, glm::vec2(side)})
                      .object()
                      .AddComponent<platform::RawImage>();
    image.texture = world.resources().Load<platform::Texture>(texture);
    image.raycastTarget = false;
    return image;
  };
  const float x = (kFlatPlate.x - kSide) / 2;
  plate.imgHalo =
      &picture_at("imgHalo", {x - kHalo, kFlatPlate.y - kSide - kHalo}, kSide + 2 * kHalo, UserRecord::kHaloPicture);
  plate.imgHalo->object().SetActive(false);
  // The picture keeps its proportions inside its square.
  Object& slot = kit::MakeRect(world, "PictureSlot", {root, {x, kFlatPlate.y - kSide}, glm::vec2(kSide)}).object();
  plate.imgUser = &picture_at("imgUser", {0, 0}, kSide, UserAvatar::kDefaultPicture, &slot);
  plate.imgUser->object().AddComponent<platform::AspectRatioFitter>().aspectMode =
      platform::AspectRatioFitter::Mode::kFitInParent;
  plate.imgUser->object().AddComponent<AutoAspectRatio>();
  plate.lbUsername = &kit::MakeLabel(world, "lbUsername", {root, {0, -30}, {kFlatPlate.x, 28}}, style::kBody,
                                     TextAnchor::kMiddleCenter);
  plate.lbUsername->settings.fontStyle = platform::FontStyle::kBold;
  plate.lbUsername->settings.outlineColor = {0, 0, 0, 1};
  plate.lbUsername->raycastTarget = false;
}

// One player of the room's list: the picture in its halo and the name.
void BuildRoomPlayerRow(Object& root) {
  World& world = root.world();
  constexpr glm::vec2 kRow{kPanel.x - 2 * style::kStep, 52};
  auto& rect = platform::RectTransform::Of(root);
  rect.SetSizeDelta(kRow);
  root.AddComponent<platform::Image>().color = style::kRaised;
  constexpr float kSide = kRow.y - style::kStep;
  auto& halo = kit::MakeRect(world, "imgHalo", {root, {style::kStep / 2, style::kStep / 2}, glm::vec2(kSide)})
                   .object()
                   .AddComponent<platform::RawImage>();
  halo.texture = world.resources().Load<platform::Texture>(UserRecord::kHaloPicture);
  halo.object().SetActive(false);
  auto& picture =
      kit::MakeRect(world, "imgUser", {root, {style::kStep / 2 + 3, style::kStep / 2 + 3}, glm::vec2(kSide - 6)})
          .object()
          .AddComponent<platform::RawImage>();
  picture.texture = world.resources().Load<platform::Texture>(UserRecord::kDefaultPicture);
  picture.raycastTarget = false;
  const float name_x = kRow.y + style::kStep;
  platform::Text& name = kit::MakeLabel(world, "Username", {root, {name_x, 0}, {kRow.x - name_x, kRow.y}}, style::kBody,
                                        TextAnchor::kMiddleLeft);
  auto& row = root.AddComponent<UserRecord>();
  row.custom_load = true;  // the list tells it which player to load
  row.txtUsername = {&name};
  row.imgUser = &picture;
  row.imgHalo = &halo;
  row.outline = &name;
}

// The 3D plate's picture of a player without one of their own: a head and shoulders on a square, opaque all
// over, since the plate's materials draw no transparency.
kit::Picture NoAvatar3D() {
  constexpr int kSize = 128;
  kit::Picture picture(kSize, kSize, {52, 66, 92, 255});
  const kit::Paint figure = kit::Solid({0.86f, 0.9f, 0.95f, 1});
  kit::Draw(picture, kit::Circle({kSize / 2.0f, kSize * 0.62f}, kSize * 0.17f), figure);
  kit::Draw(picture,
            kit::Intersect(kit::Circle({kSize / 2.0f, kSize * 0.08f}, kSize * 0.36f),
                           kit::RoundedRect({0, 0}, {kSize, kSize})),
            figure);
  return picture;
}

void RegisterRoomPlates(World& world) {
  RegisterWebPictures(world);
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Material>(Avatar3D::kPictureMaterial)) {
    resources.AddAsset<platform::Material>(Avatar3D::kPictureMaterial, [&world] {
      auto material = Unlit(world, {1, 1, 1, 1});
      material->SetMainTexture(kit::ToTexture(
          NoAvatar3D(),
          {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp}));
      return material;
    });
  }
  if (!resources.FindTemplate(Avatar3D::kTemplate)) resources.AddTemplate(Avatar3D::kTemplate, BuildAvatar3D);
  if (!resources.FindTemplate(UserAvatar::kTemplate)) resources.AddTemplate(UserAvatar::kTemplate, BuildUserAvatar);
  if (!resources.FindTemplate(kRoomPlayerTemplate)) resources.AddTemplate(kRoomPlayerTemplate, BuildRoomPlayerRow);
}

// The panel on the left edge: a caption, the players' rows, and a tab that slides it in and out.
Object& BuildPlayersPanel(World& world, Object& page) {
  Object& panel = kit::MakeRect(world, "RoomPlayersPanel", {page, {0, 0}, kPanel}).object();
  PinTo(panel, kPanel, {{0, 0.5f}, {0, 0}});
  auto& list = panel.AddComponent<RoomPlayersList>();
  Object& background = kit::MakePanel(world, RoomPlayersList::kBackgroundName, {panel, {0, 0}, kPanel}).object();
  Say(world, "Caption", {background, {style::kPadding, kPanel.y - 48}, {kPanel.x - 2 * style::kPadding, 40}},
      style::kHeading, TextAnchor::kMiddleLeft, {"Players in the room", "Игроки в комнате"})
      .settings.fontStyle = platform::FontStyle::kBold;
  Object& scroll =
      kit::MakeRect(
          world, "Scroll View",
          {background, {style::kStep, style::kStep}, {kPanel.x - 2 * style::kStep, kPanel.y - 56 - style::kStep}})
          .object();
  Object& viewport =
      kit::MakeRect(world, "Viewport", {scroll, {0, 0}, {kPanel.x - 2 * style::kStep, kPanel.y - 56 - style::kStep}})
          .object();
  Object& grid = kit::MakeRect(world, UsersList::kGridName,
                               {viewport, {0, 0}, {kPanel.x - 2 * style::kStep, kPanel.y - 56 - style::kStep}})
                     .object();
  auto& rect = platform::RectTransform::Of(grid);
  rect.SetPivot({0, 1});
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetAnchoredPosition({0, 0});
  auto& column = grid.AddComponent<platform::VerticalLayoutGroup>();
  column.spacing = style::kStep / 2;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;

  // The tab stays on screen at the panel's edge, or at the screen's while the panel is out of sight.
  constexpr glm::vec2 kTab{56, 96};
  kit::KitButton tab = kit::MakeButton(world, "PlayersTab", {page, {0, 0}, kTab});
  tab.label.SetText(">");
  list.Activate();
  auto place_tab = [tab_rect =
                        platform::Handle<platform::RectTransform>(platform::RectTransform::Of(tab.button.object())),
                    label = platform::Handle<platform::Text>(tab.label)](bool hidden) {
    if (tab_rect) PinTo(tab_rect->object(), kTab, {{0, 0.5f}, {hidden ? 0 : kPanel.x, 0}});
    if (label) label->SetText(hidden ? ">" : "<");
  };
  place_tab(list.hidden);
  tab.button.onClick.AddListener([target = platform::Handle<RoomPlayersList>(list), place_tab] {
    if (!target) return;
    target->Toggle();
    place_tab(target->hidden);
  });
  return grid;
}

}  // namespace

void BuildRoomPlayPage(World& world, Object& canvas, garage& hub) {
  RegisterRoomPlates(world);
  Object& page = PageRoot(world, canvas, "trOnlineGame");
  hub.pages[GaragePages::trOnlineGame] = &page;
  Object& grid = BuildPlayersPanel(world, page);
  auto& users = world.CreateObject(UsersList::kObjectName).AddComponent<UsersList>();
  users.recordPrefab = kRoomPlayerTemplate;
  users.PlayersList = &grid;  // on the room page, which is hidden until room play
}

}  // namespace talvyn::content::garage_pages
