#pragma once
// The garage's timed help hints: each hint belongs to one page and opens the speech bubble beside its
// element a while after that page appeared, and lets it fade when its time is up or the page changes. A hint
// shows at most once a visit, and may run one of the garage's operations by name when it shows. The hints
// are scene data; the stored "helpers" switches them all off. Other callers use the same component to place
// and fill the bubble beside an element of their own.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "garage/hub/garage_mode.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class RectTransform;
}  // namespace platform

namespace talvyn {

class garage;
class HelpMessage;

struct HelperDescription {
  std::string messageRU;
  std::string messageEN;  // empty: the hint shows no bubble (it may still run its operation)
  float showTime = 0;     // s after the last page change from which the hint may show
  float hideTime = 0;     // s after the last page change until which it may stay
  std::string method;     // a garage operation without arguments, run when the hint shows; "" for none
  platform::Handle<platform::Object> anchorObject;  // the bubble takes this element's place and anchors
  GarageMode mode = GarageMode::Menu;               // the page during which the hint may show
  bool active = false;                              // showing now
  bool showed = false;                              // shown since the component started
};

class HelpMessageControl : public platform::Component {
 public:
  static constexpr const char* kObjectName = "HelpMessageControl";
  static constexpr const char* kStoredKey = "helpers";  // int, 1 = hints on
  static constexpr float kMostAddedTime = 8;            // s that one held-back bubble may delay the hints

  std::vector<HelperDescription> helpers;
  platform::Handle<garage> _garage;   // the scene object "garage" unless set
  platform::Handle<HelpMessage> mes;  // the scene object "HelpMessage" unless set
  int active = 1;                     // the hints run while this is 1
  bool addingtime = false;
  float addtimestart = 0;  // s, game clock
  float addedtime = 0;     // s by which every hint's times are held back

  void Start() override;
  void Update() override;

  // Places the bubble where `anchorObject` stands and opens it with the text of the player's language. With
  // `addtime`, the hints' clocks stand still while the bubble is read, for up to kMostAddedTime.
  void ShowMessage(const std::string& messageEN, const std::string& messageRU, platform::Object* anchorObject,
                   bool addtime);
  void showHelper(HelperDescription& hint);
  void hideHelper(HelperDescription& hint);

  // The small step away from an anchor at the screen's left edge.
  static glm::vec2 GetDeltaPosition(const platform::RectTransform& anchor);
  static void SetAnchors(platform::RectTransform& rect, float anchorMinX, float anchorMinY, float anchorMaxX,
                         float anchorMaxY, float pivotX, float pivotY);
  static void CopyAnchors(const platform::RectTransform& from, platform::RectTransform& to);

 private:
  float now() const;
  void Step(HelperDescription& hint, GarageMode page, float since_page);
};

}  // namespace talvyn
