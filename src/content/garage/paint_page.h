#pragma once
// The garage's paint page: the part buttons and the LED program button on the left, the sliders under them,
// the style buttons along the bottom, and the colour panel on the right (square, hue bar and the six colour
// properties with their swatches), opened by its own button. The spray sounds and smoke live beside it.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class garage;
class KorTuning;
}  // namespace talvyn

namespace talvyn::content {

// Fills the page root `page` ("trCarPaint") and wires it to the scene's "Tuning" component.
void BuildCarPaintPage(platform::World& world, platform::Object& page, garage& hub);

// The right-hand colour panel, hidden until opened.
void BuildColourPanel(platform::World& world, platform::Object& page, KorTuning& tuning);

}  // namespace talvyn::content
