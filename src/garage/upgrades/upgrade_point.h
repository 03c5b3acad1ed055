#pragma once
// One marker of the upgrade screen, on an instance of "GUI/UpgradePoint": it floats over the car's marker
// object of an upgrade point, shows the point's caption, fades in and out as the overlap rule and the screen
// tell it, and turns red while it is the chosen point.

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/geometry.h"

namespace platform {
class Canvas;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace talvyn {

class GarageUpgrades;

class UpgradePoint : public platform::Component {
 public:
  static constexpr const char* kTemplate = "GUI/UpgradePoint";

  void Init(platform::Transform& point);
  void Update() override;

  // Visible markers take touches and head for the front colour, hidden ones ignore touches and fade back.
  void SetActive(bool visible);
  void SetColor(const platform::Color& target);
  void SetRaycastTarget(bool receives);
  void OnClick();
  void Hide() { ka_hidden = 0; }
  void Show() { ka_hidden = 1; }
  void Unselect() { selected = false; }

  // --- Set in the template ---
  platform::Handle<platform::Text> lblUpgrade;
  platform::Handle<platform::Image> textBack;
  std::vector<platform::Handle<platform::Image>> images;
  std::vector<platform::Handle<platform::Text>> labels;

  // --- Run time ---
  platform::Handle<platform::RectTransform> rt;
  platform::Handle<platform::Transform> point;  // named by the point code
  platform::Handle<platform::Transform> cam;
  platform::Handle<platform::Canvas> canvas;
  platform::Handle<platform::Transform> parent;  // "upPtsParent"
  platform::Handle<GarageUpgrades> gu;
  platform::Color frontColor{1, 1, 1, 1};
  platform::Color backColor{1, 1, 1, 0.05f};
  platform::Color goColor{1, 1, 1, 1};
  bool active = false;
  bool selected = false;
  float ka_hidden = 1;    // 0 while the screen's markers are faded out
  float camDistance = 0;  // m
  platform::Rect worldRect;
  float scale = 1;

 private:
  void ShowOwnIcon(const std::string& code);
  void Blend(platform::Graphic& graphic, const platform::Color& target, float factor) const;
};

// The component of a marker's button object; it only marks it.
class GarageUpgradePointButton : public platform::Component {};

}  // namespace talvyn
