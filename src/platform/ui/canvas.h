#pragma once
// The root of a piece of interface drawn over the screen. Its rectangle covers the screen, in canvas units
// of `scaleFactor()` pixels each, so that its children scale with the screen. Canvases draw in sorting
// order (higher in front); a canvas inside another draws with it unless it overrides the sorting.

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace platform {

class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;  // a canvas inside another: draws and hit-tests on its own at its sorting order

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& rectTransform() const;
  // The outermost canvas above (or this one).
  Canvas& rootCanvas();
  bool isRootCanvas() const;
  // Drawn and hit-tested as its own layer: a root canvas, or one that overrides the sorting.
  bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
  int effectiveSortingOrder();
  // Pixels per canvas unit, from the root canvas's scaler (1 without one).
  float scaleFactor();

  // A root canvas takes the screen's size, scaled; done by every query of its rectangle.
  void FitToScreen();
};

}  // namespace platform
