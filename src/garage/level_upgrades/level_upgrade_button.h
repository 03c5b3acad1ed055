#pragma once
// The upgrade window of a driving level: the places at the roadside where the player fits and removes the
// parts that the level offers, one tap each and without payment. A trigger zone opens the window that the
// level's message window holds; the window lists one button per part code of the level.
//
// These types live in their own namespace: the garage's upgrade screen has a button base of the same name.

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace talvyn {
class Upgradable;
class Upgrade;
}  // namespace talvyn

namespace talvyn::level_upgrades {

// One part of the window, on each instance of kTemplate: its picture, title and state, and a tap that fits
// or removes it on the player's car.
class UpgradeButton : public platform::Component {
 public:
  static constexpr const char* kTemplate = "GUI/UpgradeButton";
  static constexpr const char* kFittedSound = "GUI/Sounds/upgrade";
  static constexpr const char* kRefusedSound = "GUI/Sounds/error";
  static constexpr float kIconBox = 100;  // canvas units the picture is fitted into

  // --- Set in the template ---
  platform::Handle<platform::RawImage> icon;
  platform::Handle<platform::Text> labelCaption;
  platform::Handle<platform::Text> labelState;

  // --- Set by the window, then by Init ---
  std::string upgrade_caption;  // the part code
  std::string lang;             // "EN" or "RU"; the window's own language
  bool installed = false;
  bool canInstall = true;  // the car has the part and every part it requires is on
  platform::Handle<Upgrade> u;
  bool needMore = false;  // the car has the part, but a part it requires is not on

  // Reads the car's part and its requirements, the language, the state and the picture. Without a car in
  // the scene the button stays empty.
  void Init();
  void CheckInstalled();
  void OnClick();
  // Plays the clip at `path` once, from a child object that goes when it ends.
  void PlayAudio(const std::string& path);

  // The picture's size in the icon box: the longer side takes the whole box.
  static glm::vec2 IconSize(float width, float height);

 private:
  Upgradable* Parts() const;
  void ShowIcon();
  void ShowState(const char* english, const char* russian);
};

}  // namespace talvyn::level_upgrades
