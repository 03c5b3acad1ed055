#pragma once
// Texts, lists and buttons that follow the player's language, stored as "Lang" ("EN" or "RU").

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace talvyn {

// A text in two languages; "/n" in either breaks the line.
class LangLabel : public platform::Component {
 public:
  std::string EN, RU;

  void Start() override { UpdateText(); }
  void UpdateText();
};

// A dropdown whose items follow the language and whose chosen entry stays.
class LangPopup : public platform::Component {
 public:
  std::vector<std::string> itemsEN, itemsRU;

  void Start() override;
};

// A dropdown whose options are renamed in the language; anything but "EN" counts as Russian.
class DropDownLang : public platform::Component {
 public:
  std::vector<std::string> enCaptions, ruCaptions;

  void Start() override { UpdateLang(); }
  void UpdateLang();
};

// The race kind's dropdown: items by language, and the stored choice shown each time it is enabled. The page
// that holds it stores the choice.
class DropDownRaceKind : public platform::Component {
 public:
  std::vector<std::string> itemsEN, itemsRU;
  std::string KeyName;
  int DefaultValue = 0;

  void OnEnable() override;
  void Start() override;
};

// Chooses the language and reloads the garage in it.
class LangButton : public platform::Component {
 public:
  std::string lang;

  void OnClick();
};

// Shown only in its language.
class BtnFromLang : public platform::Component {
 public:
  std::string usedLang;

  void Start() override;
};

// The stored language, "EN" when none is stored.
std::string CurrentLang(platform::World& world);

}  // namespace talvyn
