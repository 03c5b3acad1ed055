#pragma once
// The car's marker objects of the garage's upgrade screen: one empty child per upgrade point, named by the
// point's code and placed where that part of the car is, for the screen's markers to float over.

namespace platform {
class Object;
}

namespace talvyn::content {

struct CarRow;

void AddUpgradeMarkers(platform::Object& root, const CarRow& row);

}  // namespace talvyn::content
