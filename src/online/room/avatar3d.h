#pragma once
// The name plate over another player's car in a room: the owner's picture in a frame, the name, and a halo,
// frame and name outline in the owner's status colour. It floats above what it follows (the car, or the
// driver while on foot) and turns to face the camera. Its template is "GUI/Avatar3D"; the player's row of the
// room player list fills it once the row has loaded.

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "online/room/car_name_plate.h"
#include "online/web/user_plate.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/controller/driver_hooks.h"

namespace platform {
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace platform

namespace talvyn {

class Avatar3D : public platform::Component, public UserPlate, public CarNamePlate, public NamePlate {
 public:
  static constexpr const char* kTemplate = "GUI/Avatar3D";
  static constexpr const char* kPictureMaterial = "GUI/Textures/no_avatar3D";
  static constexpr const char* kHaloPicture = "GUI/Textures/imgHalo";
  static constexpr const char* kSizeKey = "avatarSize";
  static constexpr float kLift = 2;           // m above the followed object's origin, at plate size 0
  static constexpr float kIconFill = 0.9f;    // of the frame's width the picture takes
  static constexpr float kHaloGrowth = 1.1f;  // of the picture's scale the halo takes
  static constexpr int kOutlineWidth = 3;     // px at the plate's font size

  void LateUpdate() override;

  void InitAvatar(int id) override;
  void UpdateAvatar();
  void SetTextWithPlace(const std::string& place) override;
  // NamePlate: the car, or its driver while he is out of it.
  void SetFollowed(platform::Transform& followed) override;
  void UpdateUserImage(const std::shared_ptr<platform::Texture>&) {}

  // UserPlate: the row that the plate registered with.
  void UpdateAvatar(const UserRecord& row) override;
  void SetPicture(std::shared_ptr<platform::Texture>) override {}

  // The picture's scale in a frame `frame_width` wide: the longer side fills the frame, the shorter keeps
  // the picture's proportions (x across, z up; y is the plate's depth).
  static glm::vec3 IconScale(float frame_width, int width, int height);

  // --- Set by the template ---
  platform::TextMesh* text = nullptr;
  platform::MeshRenderer* background = nullptr;
  platform::MeshRenderer* imgBackground = nullptr;
  platform::MeshRenderer* imgUserIcon = nullptr;
  platform::MeshRenderer* imgHalo = nullptr;

  int id = 0;
  platform::Handle<platform::Transform> cam;
  platform::Handle<platform::Transform> carpos;  // the car, or its driver while on foot
  bool init = false;
  std::string username;
  float size = 1;
  glm::vec3 deltaV{0};
  int user_status = 0;

 private:
  const UserRecord* row_ = nullptr;  // the row of the last refresh; only read during it
};

}  // namespace talvyn
