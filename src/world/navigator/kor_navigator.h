#pragma once
// The in-car navigator, on the navigator screen that a car carries in its cockpit. It shows a window of the
// level's map picture centred on the car, a heading arrow, a north needle, the service station's icon while
// the station is in the window, the level's caption, the speed and the sky's clock. The window is made by
// rewriting the texture coordinates of the screen's four-corner mesh every frame.
//
// Two objects of the level calibrate the picture: "ZeroRef" and "NavRef" stand at two world places, and their
// local scales' x and z are the picture's coordinates there.

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/navigator/navigator_links.h"

namespace platform {
class Material;
class Mesh;
class MeshRenderer;
class Rigidbody;
class TextMesh;
class Transform;
}  // namespace platform

namespace talvyn {

class Sky;

// The clock as the navigator shows it: "hh:mm" of a time of day in hours, minutes rounded (halves to even),
// 60 minutes carried into the hour and hour 24 shown as "00".
std::string NavigatorClock(float day_time);
// The speed as the navigator shows it: whole km/h of a velocity in m/s, halves to even.
std::string NavigatorSpeed(glm::vec3 velocity);

class KorNavigator : public platform::Component {
 public:
  // Children of the navigator's object.
  static constexpr const char* kScreen = "navi_screen";
  static constexpr const char* kHere = "navi_here";
  static constexpr const char* kArrow = "navi_here/compass";
  static constexpr const char* kNorth = "navi_screen/navi_screen_front_down/navi_north/compass";
  static constexpr const char* kServiceIcon = "navi_screen/service_icon";
  static constexpr const char* kSpeedText = "navi_screen/navi_screen_front_down/txt_speed";
  static constexpr const char* kTimeText = "navi_screen/navi_screen_front_down/txt_time";
  static constexpr const char* kCaptionText = "navi_screen/navi_screen_front_up/txt_caption";
  // Where the service icon may stand on the screen, in the screen's own units: the span the window's two
  // opposite corners map to, its offset, and how far from the middle the icon still shows.
  static constexpr glm::vec2 kIconSpan{0.159f, 0.1138f};
  static constexpr glm::vec2 kIconOffset{-0.0795f, -0.0569f};
  static constexpr glm::vec2 kIconReach{0.07f, 0.05f};

  platform::Handle<platform::Transform> ZeroRef, NavRef;
  float x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // m, world x and z of the calibration points
  float kx = 0, kz = 0;                  // picture units per metre
  platform::Handle<platform::Transform> pos;
  float x = 0, z = 0;    // m, the navigator's world place
  float mx = 0, mz = 0;  // its place on the picture
  float km = 0.5f;       // window size factor: the window spans km² of the picture's span
  std::shared_ptr<platform::Mesh> mesh;
  std::vector<glm::vec2> uvs;
  std::array<glm::vec2, 4> uvd{};  // the screen's texture coordinates from its middle, times km
  std::array<glm::vec2, 4> uvp{};  // m, the world x and z shown at each corner
  std::shared_ptr<platform::Material> mat;
  platform::Handle<platform::MeshRenderer> screen;
  std::string levelname = "way1";
  std::string debugLevel;  // the map shown when the active scene has no name
  platform::Handle<platform::Transform> compass;
  platform::Handle<platform::Transform> compass_n;
  platform::Handle<platform::Transform> service_icon;
  glm::vec3 AServicePos{0};  // zero when the level has no service station
  float six = 0, siy = 0;
  platform::Handle<platform::Transform> car;
  platform::Handle<platform::Rigidbody> body;
  float pky = 180;  // degrees added to the car's heading
  bool show_txt = true;
  platform::Handle<platform::TextMesh> tms, tmt;
  float l_update_time = 0;  // s, level clock
  platform::Handle<Sky> sky;
  bool online = false, netshadow = false;
  bool debug = false;  // calibrate again every frame

  void Start() override;
  void Update() override;

 private:
  void ChooseLevel();
  void Calibrate();
  void ShowPicture();
  void FindParts();
  bool BindLevel(bool russian);
  void MoveWindow();
  void PlaceServiceIcon();
  void UpdateTexts();

  bool running_ = false;  // false on another player's copy and without a level
};

}  // namespace talvyn
