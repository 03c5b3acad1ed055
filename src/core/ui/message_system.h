#pragma once
// The scene's message window: a caption, a text and, for a modal message, a row of buttons. A modal message
// hides every other element of its canvas until it closes. Closing runs the action left with the message and
// may fade to a scene.

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace platform {
class Object;
class Text;
class VerticalLayoutGroup;
}  // namespace platform

namespace talvyn {

class MessageSystem : public platform::Component {
 public:
  using Action = std::function<void()>;

  platform::Text* Caption = nullptr;
  platform::Text* Message = nullptr;
  platform::Object* background = nullptr;
  platform::Object* buttonArea = nullptr;
  platform::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
  platform::Object* wndUpgrades = nullptr;
  platform::Object* manControlInfoArea = nullptr;

  bool FactoryMode = false;
  bool isModal = false;
  std::string optionalSceneLoad;
  Action doLast;

  void Start() override;

  void ModalMessage(const std::string& caption, const std::string& text, const std::string& scene, Action action);
  void NonModalMessage(const std::string& caption, const std::string& text, const std::string& scene, Action action);
  void Hide();
  void ShowHideUpgrades(bool shown);
  // The on-foot controls' info panel, until the player has closed it often enough.
  void ShowManInfoPanel();
  void ManInfoPanelClick();

 private:
  void Keep(const std::string& scene, Action action);
  void ShowTexts(const std::string& caption, const std::string& text, bool with_buttons);
  void SetSiblingsShown(bool shown);
  void RefreshLayout();
};

}  // namespace talvyn
