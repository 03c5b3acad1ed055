#pragma once
// What shows under an off-roader or a lorry: a rigid beam across each axle, a drive shaft from the gearbox
// back to the driven beam, and a coil spring over each wheel, all following the wheels as they move.

namespace platform {
class Object;
}

namespace talvyn {
class Axles;
}

namespace talvyn::content {

struct CarLooks;
struct CarRow;

void AddRunningGear(platform::Object& root, const CarRow& row, const CarLooks& looks, const Axles& axles);

}  // namespace talvyn::content
