/*
 * Puts the upgrade markers on the car and fills the button list for the marker that was tapped.
 * Marker codes are matched to child objects of the car, and through T4 to the kinds of parts
 * listed under that marker. Every frame the overlap rule compares the standing markers and
 * switches each one on or off. A click records its code, empties the list and fills it with wheel
 * sets or with parts sorted by price; a refresh replays that click. Markers and buttons are
 * destroyed only at the end of the frame, which is why several steps skip, hide or reorder
 * objects.
 */
#include "garage/upgrades/garage_upgrades.h"

#include <algorithm>

#include "core/helpers/t4.h"
#include "core/ui/rect_transform_extensions.h"
#include "garage/hub/garage.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/upgrades/garage_upgrade_btn.h"
#include "garage/upgrades/garage_upgrade_wheel_btn.h"
#include "garage/upgrades/marker_rules.h"
#include "garage/upgrades/upgrade_point.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {

constexpr const char* kCanvas = "Canvas";
constexpr const char* kPartsHolder = "Upgradable";
constexpr const char* kMarkerName = "UpgradePoint";
const std::string kButtonPrefix = "btn_";  // + the part's code or the wheel set's name

// Null for a child of the holder that is not a part, so callers must check.
Upgrade* PartOf(platform::Transform& child) { return child.object().GetComponent<Upgrade>(); }

}  // namespace

// The hub is looked up once. If it is not found, Car() stays null and the markers and buttons have
// nothing to work on.
void GarageUpgrades::Start() {
  if (auto* hub = world().Find<garage>("garage")) g = *hub;
}

// Read from the hub on each call, so a change of car is picked up without telling this class.
platform::Object* GarageUpgrades::Car() const { return g ? g->car.get() : nullptr; }

Upgradable* GarageUpgrades::CarParts() const {
  platform::Object* car = Car();
  if (!car) return nullptr;
  platform::Transform* holder = car->transform().Find(kPartsHolder);
  return holder ? holder->object().GetComponent<Upgradable>() : nullptr;
}

// One part of any kind listed under the point is enough, whether or not it is installed.
bool GarageUpgrades::CarHasUpgradesForPoint(std::string_view ptCaption) const {
  const Upgradable* parts = CarParts();
  if (!parts) return false;
  const std::vector<std::string> kinds = T4::AutopartSubtypesFrom(ptCaption);
  for (platform::Transform* child : parts->transform().children()) {
    const Upgrade* upgrade = PartOf(*child);
    if (upgrade && std::find(kinds.begin(), kinds.end(), upgrade->kind) != kinds.end()) return true;
  }
  return false;
}

// Searches the scene rather than `points`, so hiding and restoring also reach markers that the
// list does not hold.
std::vector<UpgradePoint*> GarageUpgrades::MarkersUnderCanvas() const {
  platform::Object* canvas = world().Find(kCanvas);
  return canvas ? canvas->GetComponentsInChildren<UpgradePoint>(true) : std::vector<UpgradePoint*>{};
}

// --- Markers ---

void GarageUpgrades::ShowUpgradesPoints() {
  for (const std::string& code : upgrades) {
    // Wheel sets come from `wheelUpgrades` and not from the car's parts, so the wheel point gets
    // its marker even when no part matches.
    if (CarHasUpgradesForPoint(code) || code == kWheelPoint) AddUpgradePoint(code);
  }
  points.clear();
  for (UpgradePoint* marker : MarkersUnderCanvas()) {
    // A marker deleted earlier in this frame is still under the canvas; without this test it would
    // return to the list.
    if (!marker->object().destroying()) points.emplace_back(marker);
  }
  // `upa` runs parallel to `points`. All markers count as shown until the next Update applies the
  // overlap rule.
  upa.assign(points.size(), true);
}

// The marker is attached to the car's direct child named after the code; a car without such a
// child gets no marker there.
void GarageUpgrades::AddUpgradePoint(const std::string& code) {
  platform::Object* car = Car();
  if (!car) return;
  platform::Transform* marker_object = nullptr;
  for (platform::Transform* child : car->transform().children()) {
    if (child->object().name() == code) {
      marker_object = child;
      break;
    }
  }
  if (!marker_object) return;
  platform::Object* instance = world().Instantiate(UpgradePoint::kTemplate);
  auto* marker = instance ? instance->GetComponent<UpgradePoint>() : nullptr;
  if (!marker) return;
  marker->Init(*marker_object);
  instance->SetName(kMarkerName);
}

void GarageUpgrades::DeleteUpgradePoints() {
  for (const auto& marker : points) {
    if (marker) world().Destroy(marker->object());
  }
  // The handles are dropped at once, though the objects themselves last until the frame ends.
  points.clear();
  upa.clear();
}

void GarageUpgrades::HideUpgradePoints() {
  for (UpgradePoint* marker : MarkersUnderCanvas()) marker->Hide();
}

void GarageUpgrades::RestoreUpgradePoints() {
  for (UpgradePoint* marker : MarkersUnderCanvas()) marker->Show();
}

void GarageUpgrades::UnselAllPoints() {
  for (const auto& marker : points) {
    if (marker) marker->Unselect();
  }
}

void GarageUpgrades::Update() { ApplyOverlapRule(); }

void GarageUpgrades::ApplyOverlapRule() {
  // Markers go at the end of a frame; the list keeps only those that still stand.
  std::erase_if(points, [](const platform::Handle<UpgradePoint>& marker) { return !marker; });
  // Built after the dead handles are dropped, because the code from here on dereferences each one
  // unchecked. Distances, flags and points share the same indices, so the list must not change
  // before the last loop.
  std::vector<float> distances;
  distances.reserve(points.size());
  for (const auto& marker : points) distances.push_back(marker->camDistance);
  const auto overlap = [this](std::size_t i, std::size_t j) {
    return RectTransformExtensions::Overlaps(*points[i]->rt, *points[j]->rt);
  };
  // Recomputed from scratch each frame, so a marker hidden behind a nearer one can come back once
  // the camera moves.
  upa = MarkersInFront(distances, overlap);
  for (std::size_t i = 0; i < points.size(); ++i) points[i]->SetActive(upa[i]);
}

// --- Buttons ---

void GarageUpgrades::ShowPanel(const platform::Handle<platform::Object>& panel, bool shown) const {
  platform::SetActiveIfAny(panel, shown);
}

void GarageUpgrades::HideEtShPanels() {
  ShowPanel(et_panel, false);
  ShowPanel(sh_panel, false);
}

// Stores the code first so that RefreshUpgradeBtns can repeat it, and empties the list before
// either branch fills it. The two side panels exclude each other: et_panel goes with the wheels,
// sh_panel with the suspension, and other points show neither.
void GarageUpgrades::ButtonClick(const std::string& command) {
  current_point = command;
  FreeUBContent();
  if (command == kWheelPoint) {
    ShowPanel(et_panel, true);
    ShowPanel(sh_panel, false);
    AddWheelUpgradesButtonsToPoint();
    return;
  }
  ShowPanel(et_panel, false);
  ShowPanel(sh_panel, command == kSuspensionPoint);
  AddRegularUpgradesButtonsToPoint(command);
}

// Rebuilds the whole list rather than updating buttons in place, so ownership, prices and
// requirements are all read again.
void GarageUpgrades::RefreshUpgradeBtns() { ButtonClick(current_point); }

// Hidden at once so that a layout of this frame no longer counts them; they go at the end of the frame.
void GarageUpgrades::FreeUBContent() {
  if (!contentForBtns) return;
  const auto children = contentForBtns->transform().children();
  // The objects are collected first so that none is hidden or destroyed while the child list is
  // being walked.
  std::vector<platform::Object*> old;
  for (platform::Transform* child : children) old.push_back(&child->object());
  for (platform::Object* button : old) {
    button->SetActive(false);
    world().Destroy(*button);
  }
}

// Buttons follow the order of `wheelUpgrades`; unlike parts, wheel sets are not sorted by price.
void GarageUpgrades::AddWheelUpgradesButtonsToPoint() {
  platform::Object* car = Car();
  Upgradable* parts = CarParts();
  if (!car || !parts || !contentForBtns) return;
  for (const WheelDescription& wd : wheelUpgrades) {
    platform::Object* instance = world().Instantiate(kWheelButton, &contentForBtns->transform());
    auto* button = instance ? instance->GetComponent<GarageUpgradeWheelBtn>() : nullptr;
    if (!button) continue;
    instance->SetName(kButtonPrefix + wd.model);
    button->LoadButtonForWHeelUpgrade(wd, T4::LangStr(wd.en_desc, wd.ru_desc), *car, *parts);
  }
}

// Must stay a strict "less than": the sort requires that two equal prices compare false both ways.
bool GarageUpgrades::SortByPrice(const Upgrade* a, const Upgrade* b) {
  return T4::FullUpgradePriceStage(*a) < T4::FullUpgradePriceStage(*b);
}

void GarageUpgrades::AddRegularUpgradesButtonsToPoint(std::string_view code) {
  platform::Object* car = Car();
  Upgradable* parts = CarParts();
  if (!car || !parts || !contentForBtns) return;
  std::vector<Upgrade*> collected;
  // Parts are gathered kind by kind, and within a kind in the holder's order. The stable sort
  // keeps that order among equal prices: 300, 100, 300 becomes 100, then the first 300, then the
  // second.
  for (const std::string& kind : T4::AutopartSubtypesFrom(code)) {
    for (platform::Transform* child : parts->transform().children()) {
      Upgrade* upgrade = PartOf(*child);
      if (upgrade && upgrade->kind == kind) collected.push_back(upgrade);
    }
  }
  std::stable_sort(collected.begin(), collected.end(), SortByPrice);
  for (Upgrade* upgrade : collected) {
    platform::Object* instance = world().Instantiate(kPartButton, &contentForBtns->transform());
    auto* button = instance ? instance->GetComponent<GarageUpgradeBtn>() : nullptr;
    // A template that fails to give a button costs only its own entry; the rest are still added.
    if (!button) continue;
    instance->SetName(kButtonPrefix + upgrade->object().name());
    button->LoadButtonForUpgrade(*upgrade, *car);
    // Moves each new button to the end, so the children follow the sorted order. Old buttons may
    // still be among the children until the frame ends, and the new ones have to come after them.
    instance->transform().SetSiblingIndex(contentForBtns->transform().childCount() - 1);
  }
}

// Returns a fresh copy of the names, in the order in which the wheel buttons are made.
std::vector<std::string> GarageUpgrades::wheelModels() {
  std::vector<std::string> models;
  for (const WheelDescription& wd : wheelUpgrades) models.push_back(wd.model);
  return models;
}

}  // namespace talvyn
