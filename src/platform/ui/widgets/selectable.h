#pragma once
// The base of the controls: takes pointers while interactable, and tints its target graphic by state
// (normal, highlighted under a hovering pointer, pressed while a pointer holds it, disabled).

#include <set>

#include "platform/math/color.h"
#include "platform/scene/handle.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

struct ColorBlock {
  Color normalColor = kWhite;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class State { kNormal, kHighlighted, kPressed, kSelected, kDisabled };

  ColorBlock colors;
  Handle<Graphic> targetGraphic;  // the graphic on the object when not set

  void Start() override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, and no canvas group above turns interaction off.
  bool IsInteractable() const;
  State state() const;
  bool isPressed() const { return !pressing_.empty(); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void ApplyState();

 private:
  Graphic* Target() const;

  bool interactable_ = true;
  bool selected_ = false;
  std::set<int> pressing_;  // pointer ids holding it
  std::set<int> hovering_;
};

}  // namespace platform
