#pragma once
// The showcase's interface page, built from the kit's widgets in English and Russian: a title and a
// language button, two tabs, a main button that answers, a switch, a slider, a name field that also names
// the car's plate, a dropdown, a scrolling list of parts with their pictures, and icon buttons that repaint
// the car.

namespace platform {
class World;
}

namespace talvyn::content {

void BuildShowcasePage(platform::World& world);

}  // namespace talvyn::content
