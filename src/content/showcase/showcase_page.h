#pragma once
// The showcase's interface page: a title, a button that switches the page between English and Russian, a
// button that answers, a toggle, a slider and an input field.

namespace platform {
class World;
}

namespace talvyn::content {

void BuildShowcasePage(platform::World& world);

}  // namespace talvyn::content
