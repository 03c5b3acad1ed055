#pragma once
// The flat name plate, drawn on the screen's canvas over another player's car when the option "ava2D" is on:
// the owner's picture, status halo and name, full size close by and shrinking to 0.3 at 200 m; hidden behind
// the camera and beyond that distance. Its template is "GUI/UserAvatar".

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "online/room/car_name_plate.h"
#include "online/web/user_plate.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/controller/driver_hooks.h"

namespace platform {
class Canvas;
class Object;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace talvyn {

class UserAvatar : public platform::Component, public UserPlate, public CarNamePlate, public NamePlate {
 public:
  static constexpr const char* kTemplate = "GUI/UserAvatar";
  static constexpr const char* kDefaultPicture = "GUI/Textures/no_avatar";
  static constexpr const char* kSizeKey = "avatarSize";
  static constexpr float kFarthest = 200;  // m ahead of the camera where the plate is smallest and then hidden
  static constexpr float kLift = 2.2f;     // m above the followed object where the plate is drawn

  void LateUpdate() override;

  void InitAvatar(int id) override;
  void UpdateAvatar();
  void SetTextWithPlace(const std::string& place) override;
  // NamePlate: the car, or its driver while he is out of it.
  void SetFollowed(platform::Transform& followed) override;

  // UserPlate.
  void UpdateAvatar(const UserRecord& row) override;
  void SetPicture(std::shared_ptr<platform::Texture> picture) override;

  // The plate's scale for something `distance` m ahead of the camera.
  glm::vec3 ScaleAt(float distance) const;
  static bool ShownAt(float distance) { return distance > 0 && distance < kFarthest; }

  // --- Set by the template ---
  platform::RawImage* imgUser = nullptr;
  platform::Text* lbUsername = nullptr;
  platform::RawImage* imgHalo = nullptr;

  std::string user_name;
  int id = 0;
  platform::Handle<platform::Transform> cam;
  platform::Handle<platform::Transform> carpos;
  bool init = false;
  platform::RectTransform* rt = nullptr;
  platform::Canvas* canvas = nullptr;
  glm::vec3 localpos{0};
  platform::Object* img = nullptr;
  platform::Object* username = nullptr;
  glm::vec3 one{1, 1, 1};
  glm::vec3 one_3{0.3f, 0.3f, 0.3f};
  int user_status = 0;
  float size = 1;

 private:
  const UserRecord* row_ = nullptr;
};

}  // namespace talvyn
