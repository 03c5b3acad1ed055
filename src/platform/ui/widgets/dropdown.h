#pragma once
// A button that shows its chosen option and, clicked, opens the list of options over everything else;
// choosing one, or clicking beside the list, closes it.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/callback_list.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/selectable.h"

namespace platform {

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };

  std::vector<OptionData> options;
  Handle<Text> captionText;    // shows the chosen option's text
  Handle<Image> captionImage;  // shows the chosen option's picture
  CallbackList<int> onValueChanged;
  // How the opened list looks.
  float itemHeight = 40;  // canvas units
  Color listColor{0.15f, 0.15f, 0.15f, 1};
  Color itemColor{0.25f, 0.25f, 0.25f, 1};
  TextSettings itemText;

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

  int value() const { return value_; }
  // Clamped to the options; the caption follows.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void RefreshShownValue();
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The opened list's root object, for tests and tools; null while closed.
  Object* list() const { return list_.get(); }

  void OnPointerClick(const PointerEventData& event) override;

 private:
  void Set(int value, bool notify);
  void Choose(int index);
  Object& BuildListCanvas();
  void BuildItem(Object& list, int index);

  int value_ = 0;
  Handle<Object> list_;
};

}  // namespace platform
