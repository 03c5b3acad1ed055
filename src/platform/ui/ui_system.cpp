/*
 * Keeps the list of canvases of a world and runs layout, hit testing and drawing over them.
 * LayersBackToFront is the common basis: it filters and sorts the canvases afresh on each call,
 * and layout, drawing and text listing follow that order while Raycast walks it backwards.
 * Canvases are held through handles, so entries whose canvas is gone are passed over. In a frame,
 * the pointer stage lays out first and then processes events.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/graphic_walk.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_pass.h"

namespace platform {
namespace {

int RootIndex(const World& world, Object& object) {
  const Object* root = &object.transform().root().object();
  const auto roots = world.roots();
  // A root that is not in the list gets the list's size as its index and so sorts behind the
  // others.
  return static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
}

}  // namespace

UiSystem* UiSystem::Find(World& world) {
  Object* found = world.Find(kObjectName);
  return found ? found->GetComponent<UiSystem>() : nullptr;
}

UiSystem& UiSystem::Of(World& world) {
  if (UiSystem* found = Find(world)) return *found;
  Object& holder = world.CreateObject(kObjectName);
  world.KeepAcrossScenes(holder);
  return holder.AddComponent<UiSystem>();
}

void UiSystem::Awake() {
  // The handler captures a Handle instead of a bare pointer, so it does nothing once this
  // component is gone.
  world().AddStageHandler(FrameStage::kPointerEvents, [self = Handle<UiSystem>(this)] {
    if (UiSystem* ui = self.get()) ui->PointerStage();
  });
}

void UiSystem::PointerStage() {
  // Clearing comes first, so whatever is added to immediate_ during or after event processing is
  // still there when the draw lists are built.
  immediate_.Clear();
  UpdateLayout();
  events_.Process();
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  // Dead handles are swept out along with the canvas being removed.
  std::erase_if(canvases_, [&](const Handle<Canvas>& held) { return !held || held == &canvas; });
}

std::vector<Canvas*> UiSystem::LayersBackToFront() {
  std::vector<Canvas*> layers;
  for (const Handle<Canvas>& held : canvases_) {
    Canvas* canvas = held.get();
    if (canvas && canvas->isActiveAndEnabled() && canvas->drawsSeparately()) layers.push_back(canvas);
  }
  auto key = [&](Canvas* c) {
    // The sorting order decides first, then the place of the root object in the world, then
    // creation, so canvases of equal order keep a steady sequence from call to call.
    return std::tuple(c->effectiveSortingOrder(), RootIndex(world(), c->object()), c->object().creation());
  };
  std::stable_sort(layers.begin(), layers.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
  return layers;
}

// Works on the rectangles left by the last layout, as it runs none itself. Both loops go from
// front to back, so the first hit is the topmost graphic.
Graphic* UiSystem::Raycast(glm::vec2 screen_point) {
  const std::vector<Canvas*> layers = LayersBackToFront();
  std::vector<GraphicEntry> entries;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    entries.clear();
    CollectGraphics(**layer, entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (entry->Hits(screen_point)) return entry->graphic;
    }
  }
  return nullptr;
}

std::vector<std::string> UiSystem::VisibleTexts() {
  UpdateLayout();
  const Rect screen{0, 0, screen_size_.x, screen_size_.y};
  std::vector<std::string> texts;
  std::vector<GraphicEntry> entries;
  for (Canvas* layer : LayersBackToFront()) {
    entries.clear();
    CollectGraphics(*layer, entries);
    for (const GraphicEntry& entry : entries) {
      const auto* text = dynamic_cast<const Text*>(entry.graphic);
      if (!text || text->text().empty() || entry.drawnColor().a <= 0) continue;
      // A text counts as soon as some area of its rectangle lies on the screen and within its
      // clip; graphics drawn over it are not considered.
      Rect area = text->rectTransform().ScreenRect().Intersection(screen);
      if (entry.clipped) area = area.Intersection(entry.clip);
      if (area.width > 0 && area.height > 0) texts.push_back(text->text());
    }
  }
  return texts;
}

void UiSystem::UpdateLayout() {
  for (Canvas* layer : LayersBackToFront()) RunLayout(layer->object());
}

std::vector<DrawList> UiSystem::BuildDrawLists() {
  UpdateLayout();
  std::vector<DrawList> lists;
  std::vector<GraphicEntry> entries;
  for (Canvas* layer : LayersBackToFront()) {
    // The reference is used only within this pass, because the next emplace_back may move the
    // lists.
    DrawList& list = lists.emplace_back();
    list.sortingOrder = layer->effectiveSortingOrder();
    entries.clear();
    CollectGraphics(*layer, entries);
    for (const GraphicEntry& entry : entries) entry.Draw(list.quads);
  }
  // The immediate quads come last, on top of every canvas, and their list is added even when it is
  // empty.
  DrawList& immediate = lists.emplace_back();
  immediate_.Draw(text_layout_.get(), immediate.quads);
  return lists;
}

}  // namespace platform
