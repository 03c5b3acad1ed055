#pragma once
// Components that size their own rectangle: to their content, or to an aspect ratio.

#include "platform/scene/component.h"

namespace platform {

class ContentSizeFitter : public Component {
 public:
  enum class Fit { kUnconstrained, kMinSize, kPreferredSize };
  Fit horizontalFit = Fit::kUnconstrained;
  Fit verticalFit = Fit::kUnconstrained;

  void Apply();
};

class AspectRatioFitter : public Component {
 public:
  enum class Mode {
    kNone,
    kWidthControlsHeight,
    kHeightControlsWidth,
    kFitInParent,     // as large as fits inside the parent
    kEnvelopeParent,  // as small as covers the parent
  };
  Mode aspectMode = Mode::kNone;
  float aspectRatio = 1;  // width / height

  void Apply();
};

}  // namespace platform
