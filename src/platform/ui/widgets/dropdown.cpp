/*
 * Keeps a chosen index into the options, mirrors it in the caption, and builds the opened list
 * from scratch at each Show. A click leads to Show, which makes a separate root canvas with a
 * screen-wide blocker and one button per option; an item's button leads to Choose, the blocker's
 * to Hide. The handle to that root is the only record of being open, so Show and Hide both work
 * from it. Every change of the value through Set refreshes the caption before listeners hear of
 * it.
 */
#include "platform/ui/widgets/dropdown.h"

#include <algorithm>

#include "platform/scene/bound_call.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/widgets/button.h"

namespace platform {
namespace {

// The opened list draws this far above the dropdown's own canvas, in front of the rest of the interface.
constexpr int kListSortingLift = 30000;

// Makes the rectangle fill its parent: anchors at the parent's corners, with no extra size and no
// shift.
void Stretch(RectTransform& rect) {
  rect.SetAnchors(glm::vec2(0), glm::vec2(1));
  rect.SetSizeDelta(glm::vec2(0));
  rect.SetAnchoredPosition(glm::vec2(0));
}

}  // namespace

void Dropdown::Start() {
  Selectable::Start();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The list is created without the dropdown as its parent, so it has to be closed here
  // explicitly.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
  // The empty case is split off because std::clamp needs a lower bound not above the upper, and
  // size - 1 would be -1. With three options, 7 becomes 2 and -4 becomes 0.
  const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  // Runs last, so listeners find the value and the caption already up to date. Picking the option
  // already chosen notifies nobody.
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // The options are a public field and may be shorter than the value expects; the caption is then
  // blanked instead of reading past the end.
  const OptionData* shown = value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* caption = captionText.get()) caption->SetText(shown ? shown->text : std::string());
  if (Image* picture = captionImage.get()) {
    picture->sprite = shown ? shown->image : nullptr;
    picture->SetEnabled(picture->sprite != nullptr);
  }
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEventData& /*event*/) {
  if (isActiveAndEnabled() && IsInteractable()) Show();
}

Object& Dropdown::BuildListCanvas() {
  Canvas* own = object().GetComponentInParent<Canvas>();
  Object& root = world().CreateObject("DropdownList");
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = (own ? own->rootCanvas().sortingOrder : 0) + kListSortingLift;
  // The same scaling settings keep one canvas unit the same size in both canvases, so itemHeight
  // and the dropdown's width carry over to the list.
  if (const auto* scaler = own ? own->rootCanvas().GetComponent<CanvasScaler>() : nullptr) {
    CanvasScaler& copy = root.AddComponent<CanvasScaler>();
    copy.uiScaleMode = scaler->uiScaleMode;
    copy.scaleFactor = scaler->scaleFactor;
    copy.referenceResolution = scaler->referenceResolution;
    copy.screenMatchMode = scaler->screenMatchMode;
    copy.matchWidthOrHeight = scaler->matchWidthOrHeight;
  }
  // Covers the screen behind the list: a click beside the list closes it and reaches nothing else.
  Object& blocker = world().CreateObject("Blocker", &root.transform());
  Stretch(RectTransform::Of(blocker));
  blocker.AddComponent<Image>().color = kClear;
  blocker.AddComponent<Button>().onClick.AddListener(BindCall(*this, &Dropdown::Hide));
  return root;
}

void Dropdown::Show() {
  // A second click while open builds no second list, and an empty dropdown does not open.
  if (list_ || options.empty()) return;
  Object& root = BuildListCanvas();
  list_ = &root;
  Object& list = world().CreateObject("List", &root.transform());
  RectTransform& list_rect = RectTransform::Of(list);
  // Hangs from the dropdown's bottom edge, as wide as the dropdown.
  const RectTransform& own = RectTransform::Of(object());
  const Rect screen = own.ScreenRect();
  glm::vec2 top_left;
  // The list lives on another canvas, so the corner travels through screen pixels into that
  // canvas's local units.
  RectTransform::Of(root).ScreenPointToLocalPoint({screen.x, screen.y}, top_left);
  // The pivot is the list's top left corner, so it grows downwards from the point: three options
  // of 40 units make it 120 high.
  list_rect.SetPivot({0, 1});
  list_rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  list_rect.SetAnchoredPosition(top_left);
  list_rect.SetSizeDelta({own.rect().width, itemHeight * static_cast<float>(options.size())});
  list.AddComponent<Image>().color = listColor;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) BuildItem(list, i);
}

void Dropdown::BuildItem(Object& list, int index) {
  const OptionData& option = options[index];
  // Names without blanks, so that scripts can name the path to an item ("DropdownList/List/Item1").
  Object& item = world().CreateObject("Item" + std::to_string(index), &list.transform());
  RectTransform& rect = RectTransform::Of(item);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, itemHeight});
  // Items stack down from the list's top edge: with a height of 40, item 2 starts 80 units below
  // it.
  rect.SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
  item.AddComponent<Image>().color = index == value_ ? itemColor * 1.3f : itemColor;
  // The handle, unlike a bare pointer, lets a click find out that the dropdown is gone and do
  // nothing.
  item.AddComponent<Button>().onClick.AddListener([self = Handle<Dropdown>(this), index] {
    if (Dropdown* dropdown = self.get()) dropdown->Choose(index);
  });
  Object& label = world().CreateObject("ItemLabel", &item.transform());
  Stretch(RectTransform::Of(label));
  Text& text = label.AddComponent<Text>();
  text.settings = itemText;
  text.SetText(option.text);
}

void Dropdown::Choose(int index) {
  // Closing comes first, so an onValueChanged listener sees the dropdown closed and may open it
  // again.
  Hide();
  SetValue(index);
}

void Dropdown::Hide() {
  // Does nothing when already closed, so disabling and destroying may both call it.
  if (Object* list = list_.get()) world().Destroy(*list);
  list_.reset();
}

}  // namespace platform
