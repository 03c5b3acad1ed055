/*
 * Adds a Drivetrain to the object that holds the axles, fills in its engine and gearbox figures,
 * sets all four wheels to one radius and returns the component for further changes.
 */
#include "saloon_drivetrain.h"

#include "platform/scene/object.h"
#include "vehicle/body/axles.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace vehicle_test {

using namespace talvyn;

Drivetrain& AddSaloonDrivetrain(Axles& axles) {
  auto& dt = axles.object().AddComponent<Drivetrain>();
  dt.perfomance = {{450, 60},   {1050, 100}, {2050, 128}, {3050, 140},
                   {4050, 146}, {5050, 139}, {5850, 126}, {6550, 100}};
  dt.minRPM = 850;
  dt.maxRPM = 6500;
  dt.shiftUpRPM = 6300;
  dt.engineInertia = 0.2f;
  dt.nozzle_limit = 170;
  dt.nozzle_count = 4;
  // Reverse comes first and neutral second, so the forward gears start at index 2.
  dt.gearRatios = {-3.3f, 0, 3.45f, 1.95f, 1.36f, 1.03f, 0.82f};
  dt.finalDriveRatio = 4.1f;
  dt.transmission = Transmissions::FWD;
  dt.automatic = true;
  dt.canStall = true;
  for (Axle* axle : {&axles.frontAxle, &axles.rearAxle}) {
    for (Wheel* wheel : {axle->leftWheel.get(), axle->rightWheel.get()}) wheel->radius = 0.31f;
  }
  return dt;
}

}  // namespace vehicle_test
