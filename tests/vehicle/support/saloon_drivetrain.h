#pragma once
// The saloon's engine and automatic gearbox with front-wheel drive, fitted to the test car's wheels.

namespace talvyn {
class Axles;
class Drivetrain;
}  // namespace talvyn

namespace vehicle_test {

// Adds the drivetrain to the car of `axles` (after whatever drives it) and gives the wheels the saloon's radius.
talvyn::Drivetrain& AddSaloonDrivetrain(talvyn::Axles& axles);

}  // namespace vehicle_test
