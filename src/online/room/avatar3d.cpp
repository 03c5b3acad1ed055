/*
 * Fills a player's plate and keeps it over what it follows. InitAvatar looks up the camera, the
 * car and the player's row, and hands the plate to that row. UpdateAvatar then redraws picture,
 * name and status colours from the row and sets init, and until that has happened LateUpdate
 * leaves the plate where it is. Both forms of UpdateAvatar end in the same routine, which takes
 * the row lent through row_ or else looks it up by id.
 */
#include "online/room/avatar3d.h"

#include <string>

#include "core/helpers/t4.h"
#include "online/room/plate_text.h"
#include "online/web/room_player_objects.h"
#include "online/web/user_record.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/raw_image.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

}  // namespace

glm::vec3 Avatar3D::IconScale(float frame_width, int width, int height) {
  // In a frame 1 wide, s is 0.9: a 200 x 100 picture gets (0.9, 1, 0.45) and a 100 x 200 one
  // (0.45, 1, 0.9).
  const float s = frame_width * kIconFill;
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  return w > h ? glm::vec3(s, 1, s * h / w) : glm::vec3(s * w / h, 1, s);
}

void Avatar3D::InitAvatar(int id_) {
  platform::World& game = world();
  size = game.settings().GetFloat(kSizeKey, 1);
  if (platform::Object* eye = game.Find("Cam")) cam = &eye->transform();
  object().SetName(room_objects::Name(room_objects::kPlate3D, id_));
  id = id_;
  if (platform::Object* car = game.Find(room_objects::Name(room_objects::kCar, id_))) carpos = &car->transform();
  if (auto* row = game.Find<UserRecord>(room_objects::Name(room_objects::kRow, id_))) {
    row->SetAutoUpdateAvatar3D(this);
  } else {
    platform::log::Info("roomplayer_{} not found!", id_);
  }
}

void Avatar3D::UpdateAvatar(const UserRecord& row) {
  // The row is lent for this one call and cleared after it, so a later refresh cannot read a row
  // that has gone since.
  row_ = &row;
  UpdateAvatar();
  row_ = nullptr;
}

void Avatar3D::UpdateAvatar() {
  platform::World& game = world();
  const UserRecord* row = row_ ? row_ : game.Find<UserRecord>(room_objects::Name(room_objects::kRow, id));

  // The picture, in its own copy of the plate's picture material.
  std::shared_ptr<platform::Texture> picture;
  if (row && row->imgUser && row->imgUser->texture) picture = row->imgUser->texture;
  std::shared_ptr<platform::Material> icon;
  const auto shared = game.resources().HasAsset<platform::Material>(kPictureMaterial)
                          ? game.resources().Load<platform::Material>(kPictureMaterial)
                          : nullptr;
  if (shared) {
    // Setting the texture on the shared asset itself would put this player's picture on whatever
    // else uses that material.
    icon = std::make_shared<platform::Material>(*shared);
    if (picture) icon->SetMainTexture(picture);
    if (imgUserIcon) imgUserIcon->SetSharedMaterial(icon);
  }
  // Without a picture of the player's own, the material's texture sets the proportions. With no
  // texture at all the size counts as 1 x 1, a square, and the lower bound of 1 below keeps
  // IconScale from dividing by zero.
  const std::shared_ptr<platform::Texture> shown = icon ? icon->mainTexture() : picture;
  const int w = shown ? shown->width() : 1;
  const int h = shown ? shown->height() : 1;
  const glm::vec3 icon_scale =
      IconScale(imgBackground ? imgBackground->transform().localScale().x : 1, std::max(w, 1), std::max(h, 1));
  if (imgUserIcon) imgUserIcon->transform().SetLocalScale(icon_scale);

  // While the row cannot be found, the last known name is passed on instead.
  username = PlateName(game, id, row ? row->username : username);
  if (text) text->SetText(username);

  user_status = row ? row->user_status : 0;
  if (imgHalo) imgHalo->object().SetActive(user_status >= 1);
  if (user_status >= 1) {
    const platform::Color colour = T4::GetStatusColor(user_status);
    if (imgHalo) {
      std::shared_ptr<platform::Material> halo = imgHalo->material();
      if (halo) {
        if (game.resources().HasAsset<platform::Texture>(kHaloPicture)) {
          halo->SetMainTexture(game.resources().Load<platform::Texture>(kHaloPicture));
        }
        halo->SetColor(colour);
      }
      imgHalo->transform().SetLocalScale({kHaloGrowth * icon_scale.x, kHaloGrowth, kHaloGrowth * icon_scale.z});
    }
    if (text) {
      text->SetOutline(kOutlineWidth, colour);
      text->SetColor({1, 1, 1, 1});
      text->SetText(username);
      text->Refresh();
    }
    for (platform::MeshRenderer* tinted : {background, imgBackground}) {
      if (tinted && tinted->material()) tinted->material()->SetColor(colour);
    }
  }

  init = true;
  transform().SetLocalScale(glm::vec3(size));
  // The lift grows with the plate: size 1 puts it 3 m above the followed origin, size 2 puts it 4
  // m.
  deltaV = kUp * (size + kLift);
}

void Avatar3D::LateUpdate() {
  if (!init || !carpos) return;
  // The plate moves first, because the direction to the camera depends on where the plate stands.
  transform().SetPosition(carpos->position() + deltaV);
  if (cam) transform().LookAt(cam->position(), kUp);
}

void Avatar3D::SetFollowed(platform::Transform& followed) { carpos = &followed; }

void Avatar3D::SetTextWithPlace(const std::string& place) {
  if (!text) return;
  // Built from the stored name and not from the text on show, so a new place replaces the old one
  // instead of piling up before it.
  text->SetText(PlateText(place, username));
  text->Refresh();
}

}  // namespace talvyn
