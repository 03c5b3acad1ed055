#pragma once
// Widgets bound to a stored option (an int under the widget's key), the options page's tabs, and a button
// that raises an event.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/callback_list.h"

namespace platform {
class Dropdown;
class Image;
}  // namespace platform

namespace talvyn {

class DropdownSaver : public platform::Component {
 public:
  std::string KeyName;
  int DefaultValue = 0;

  void Awake() override { ShowStored(); }
  void OnEnable() override { ShowStored(); }
  void OnClick();

 private:
  void ShowStored();
};

// Shows an object only while its dropdown has one value.
class DropdownValueVisible : public platform::Component {
 public:
  int value_when_visible = 0;
  platform::Object* tr = nullptr;

  void OnEnable() override;
  void OnClick();

 private:
  platform::Dropdown* dropdown_ = nullptr;
};

class CheckButton : public platform::Component {
 public:
  std::string KeyName;

  void Start() override;
  void OnClick();
};

// One choice of a setting with several: selecting it stores its value and marks only it.
class OptionButton : public platform::Component {
 public:
  std::string KeyName;
  int value = 0;
  int valueDefault = 0;
  std::vector<platform::Object*> AllOptions;
  platform::Object* MyOption = nullptr;

  void Start() override;
  void Select();
  void OnClick() { Select(); }
};

class OptionTabButton : public platform::Component {
 public:
  std::vector<platform::Object*> panels;
  std::vector<platform::Image*> lnSelect;

  void OnClick1() { ShowTab(0); }
  void OnClick2() { ShowTab(1); }
  void OnClick3() { ShowTab(2); }
  void OnClick4() { ShowTab(3); }

 private:
  void ShowTab(std::size_t tab);
};

class ButtonAction : public platform::Component {
 public:
  platform::CallbackList<> action;

  void OnClick() { action.Invoke(); }
};

}  // namespace talvyn
