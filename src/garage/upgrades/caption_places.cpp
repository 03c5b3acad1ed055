#include "garage/upgrades/caption_places.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace talvyn {

namespace {

using platform::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool UnderAPanel(const Rect& caption, std::span<const Rect> panels) {
  return std::any_of(panels.begin(), panels.end(), [&](const Rect& panel) { return Overlap(caption, panel); });
}

// From `place`, moves the caption off each panel that covers it, until none does: up or down when the panel
// covers no more than a share of its height, else away from its dot past the panel. Each pass clears a panel.
CaptionPlace ClearOfPanels(const MarkerShape& marker, CaptionPlace place, std::span<const Rect> panels) {
  constexpr float kGrazingShare = 0.5f;  // of the caption's height
  for (std::size_t pass = 0; pass <= panels.size(); ++pass) {
    const Rect caption = CaptionRect(marker, place);
    const auto covering =
        std::find_if(panels.begin(), panels.end(), [&](const Rect& p) { return Overlap(caption, p); });
    if (covering == panels.end()) break;
    const float grazing = caption.height * kGrazingShare;
    const float below = covering->y + covering->height - caption.y;  // how far the panel reaches up into it
    const float above = caption.y + caption.height - covering->y;    // and down into it
    if (below <= grazing) {
      place.lift += below;
    } else if (above <= grazing) {
      place.lift -= above;
    } else {
      place.push += place.side == CaptionSide::kRight ? covering->x + covering->width - caption.x
                                                      : caption.x + caption.width - covering->x;
    }
  }
  return place;
}

float Displacement(const CaptionPlace& place) { return std::abs(place.push) + std::abs(place.lift); }

}  // namespace

Rect CaptionRect(const MarkerShape& marker, const CaptionPlace& place) {
  const glm::vec2 middle = marker.dot.center();
  const float offset = marker.gap + place.push;
  const float x = place.side == CaptionSide::kRight ? middle.x + offset : middle.x - offset - marker.caption.x;
  return {x, middle.y - marker.caption.y / 2 + place.lift, marker.caption.x, marker.caption.y};
}

Rect MarkerRect(const MarkerShape& marker, const CaptionPlace& place) {
  const Rect caption = CaptionRect(marker, place);
  return Rect::FromMinMax(glm::min(marker.dot.min(), caption.min()), glm::max(marker.dot.max(), caption.max()));
}

std::vector<CaptionPlace> PlaceCaptions(std::span<const MarkerShape> markers, std::span<const Rect> panels,
                                        const Rect& screen) {
  std::vector<std::size_t> nearest_first(markers.size());
  std::iota(nearest_first.begin(), nearest_first.end(), 0);
  std::stable_sort(nearest_first.begin(), nearest_first.end(),
                   [&](std::size_t a, std::size_t b) { return markers[a].camDistance < markers[b].camDistance; });
  std::vector<CaptionPlace> places(markers.size());
  std::vector<Rect> placed;
  for (const std::size_t i : nearest_first) {
    const MarkerShape& marker = markers[i];
    // The least moved place clear of the panels and of the nearer markers; else the least moved clear of the
    // panels (the overlap rule then hides the farther marker); else the usual place.
    const CaptionPlace* clear = nullptr;
    const CaptionPlace* seen = nullptr;
    const CaptionPlace ways[] = {ClearOfPanels(marker, {CaptionSide::kRight, 0, 0}, panels),
                                 ClearOfPanels(marker, {CaptionSide::kLeft, 0, 0}, panels)};
    for (const CaptionPlace& way : ways) {
      const Rect caption = CaptionRect(marker, way);
      if (!Inside(caption, screen) || UnderAPanel(caption, panels)) continue;
      if (!seen || Displacement(way) < Displacement(*seen)) seen = &way;
      const Rect whole = MarkerRect(marker, way);
      const bool alone =
          std::none_of(placed.begin(), placed.end(), [&](const Rect& other) { return Overlap(whole, other); });
      if (alone && (!clear || Displacement(way) < Displacement(*clear))) clear = &way;
    }
    places[i] = clear ? *clear : seen ? *seen : CaptionPlace{};
    placed.push_back(MarkerRect(marker, places[i]));
  }
  return places;
}

}  // namespace talvyn
